#include "platform/xml/XML.h"

#include "platform/xml/XmlCharacters.h"

#include <pugixml.hpp>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <span>

namespace velmora {
namespace {

constexpr std::size_t INDENT = XML::INDENT;

/// Whether the character ends the name of an element, as white space, "/" or ">" does.
bool endsName(char letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n' || letter == '/' || letter == '>';
}

std::string_view withoutOuterSpace(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// Follows the markup of a text, without building anything, to tell whether its tree would keep to the limits.
/// It only has to be right for well-formed documents; pugixml refuses the others.
class LimitScan {
public:
    /// `within` names the element that the text lies in, if it is a stretch of a document.
    LimitScan(std::string_view document, const XML::Limits& limits, std::string_view within = {})
        : document_(document), limits_(limits), partCosts_(limits.partsByName.size() + 1)
    {
        for (const auto& [name, limit] : limits.childrenByName)
            named_.push_back({name, limit, NO_PART});
        for (std::size_t part = 0; part < limits.partsByName.size(); ++part)
            namedEntry(limits.partsByName[part].first).part = part + 1;
        for (const auto& [name, cost] : limits.nodeCostsWithin)
            namedEntry(name).nodeCost = cost;
        for (const auto& [name, held] : limits.heldByName)
            namedEntry(name).heldByChild = held;
        for (const Named& named : named_)
            namedLengths_.set(std::min(named.name.size(), namedLengths_.size() - 1));
        if (!within.empty())
            open_.push_back(openOf(namedOf(within)));
    }

    /// The first limit that the document goes beyond, if any. Beyond the memory, the scan goes on to the end, or to
    /// another limit, only to lay the memory to the parts: it builds nothing.
    std::optional<FailureCause> refusal()
    {
        std::optional<FailureCause> beyondMemory;
        for (auto next = document_.find('<'); next != std::string_view::npos; next = document_.find('<', at_)) {
            textBytes_ += inText_ ? next - at_ : 0;
            at_ = next;
            if (!readMarkup())
                break;
            if (!beyondMemory && (nodes_ > XML::MAX_NODES || beyondMemoryByEitherReckoning()))
                beyondMemory = FailureCause{.kind = FailureCause::Kind::TooCostly, .most = limits_.memory};
        }
        if (!beyondMemory || (!refusal_ && nodes_ <= XML::MAX_NODES && fitsWithWhatIsHeld()))
            return refusal_;
        while (!parts_.empty())
            endPart();
        beyondMemory->name = costliestPart();
        return beyondMemory;
    }

    /// What the whole text holds, whatever the limits.
    XML::Reckoning reckoning()
    {
        for (auto next = document_.find('<'); next != std::string_view::npos; next = document_.find('<', at_)) {
            textBytes_ += inText_ ? next - at_ : 0;
            at_ = next;
            if (!readMarkup())
                break;
        }
        return soFar();
    }

    /// The same, with what the limits' reader says it holds beyond the tree.
    XML::Reckoning reckoningWithWhatIsHeld()
    {
        XML::Reckoning whole = reckoning();
        if (const std::optional<std::size_t> held = limits_.heldOf ? limits_.heldOf(document_) : std::nullopt)
            whole.heldBytes = *held;
        return whole;
    }

private:
    /// Where an element begins no part of `partsByName`.
    static constexpr std::size_t NO_PART = 0;

    /// What the whole text holds so far, with the most that `heldByName` allows beyond the tree. Texts are counted
    /// where an element begins, so the space that indents the next element counts too; it is little beside the cost
    /// of the element.
    XML::Reckoning soFar() const
    {
        return {.bytes = document_.size(),
                .nodes = nodes_,
                .textBytes = textBytes_,
                .nodeBytes = nodeBytes_,
                .heldBytes = heldBytes_};
    }
    /// Beyond the plain reckoning, and beyond the most that `heldByName` allows unless a reader is asked instead. The
    /// plain reckoning comes first, as it is asked at every tag and nearly always fits.
    bool beyondMemoryByEitherReckoning() const
    {
        return plainMemory() > limits_.memory && (limits_.heldOf || !soFar().fitsWithin(limits_.memory));
    }
    std::size_t plainMemory() const { return document_.size() + XML::NODE_COST * nodes_ + 2 * textBytes_; }
    /// Whether the whole document fits when its reader is asked what it really holds, rather than the most it may.
    /// The reader is asked only where the tree alone leaves room for what it might hold.
    bool fitsWithWhatIsHeld() const
    {
        XML::Reckoning whole = soFar();
        if (!limits_.heldOf || whole.memory() - whole.heldBytes > limits_.memory)
            return false;
        const std::optional<std::size_t> held = limits_.heldOf(document_);
        if (!held)
            return false;
        whole.heldBytes = *held;
        return whole.fitsWithin(limits_.memory);
    }
    /// The same for what has been read so far alone.
    std::size_t costSoFar() const { return at_ + nodeBytes_ + 2 * textBytes_ + heldBytes_; }

    /// A part that several names begin, such as the elements of the table and those of the steps, costs what all of
    /// them spent.
    std::string costliestPart() const
    {
        std::vector<std::pair<std::string_view, std::size_t>> costs;
        for (std::size_t entry = 0; entry < limits_.partsByName.size(); ++entry) {
            const std::string_view part = limits_.partsByName[entry].second;
            auto found = std::ranges::find(costs, part, &std::pair<std::string_view, std::size_t>::first);
            if (found == costs.end())
                found = costs.insert(costs.end(), {part, 0});
            found->second += partCosts_[entry + 1];
        }
        const auto costliest = std::ranges::max_element(costs, {}, &std::pair<std::string_view, std::size_t>::second);
        if (costliest == costs.end() || costliest->second == 0)
            return "";
        return std::string(costliest->first);
    }

    /// What the limits say of the elements of a name: how many children each may have, the part it begins, what the
    /// elements within it cost and what each child may hold beyond the tree (none where 0).
    struct Named {
        std::string_view name;
        std::size_t limit = 0;
        std::size_t part = NO_PART;
        std::size_t nodeCost = 0;
        std::size_t heldByChild = 0;
    };

    Named& namedEntry(std::string_view name)
    {
        auto found = std::ranges::find(named_, name, &Named::name);
        if (found == named_.end())
            found = named_.insert(named_.end(), {name, limits_.children, NO_PART});
        return *found;
    }

    /// A handful of names, which a search in turn finds sooner than a hash would; most names of a document have a
    /// length that none of them has, and are passed over without a search.
    Named namedOf(std::string_view name) const
    {
        if (!namedLengths_.test(std::min(name.size(), namedLengths_.size() - 1)))
            return {name, limits_.children, NO_PART};
        const auto found = std::ranges::find(named_, name, &Named::name);
        return found == named_.end() ? Named{name, limits_.children, NO_PART} : *found;
    }

    /// An open element, the children it has met so far, whether it begins a part, what each element within it costs
    /// and what each child may hold beyond the tree.
    struct Open {
        std::size_t children = 0;
        std::size_t limit = 0;
        std::string_view name;
        bool beginsPart = false;
        std::size_t nodeCost = XML::NODE_COST;
        std::size_t heldByChild = 0;
    };

    Open openOf(const Named& named) const
    {
        const std::size_t inherited = open_.empty() ? XML::NODE_COST : open_.back().nodeCost;
        return {.limit = named.limit,
                .name = named.name,
                .beginsPart = named.part != NO_PART,
                .nodeCost = named.nodeCost != 0 ? named.nodeCost : inherited,
                .heldByChild = named.heldByChild};
    }

    /// A part that has begun: what had been spent when it began, and what the parts begun within it have spent.
    struct Begun {
        std::size_t part = NO_PART;
        std::size_t spentBefore = 0;
        std::size_t spentWithin = 0;
    };

    void endPart()
    {
        const Begun begun = parts_.back();
        parts_.pop_back();
        const std::size_t spent = costSoFar() - begun.spentBefore;
        partCosts_[begun.part] += spent - begun.spentWithin;
        if (!parts_.empty())
            parts_.back().spentWithin += spent;
    }

    /// Told apart by the character after the "<", since nearly all markup opens or closes an element.
    bool readMarkup()
    {
        const std::string_view rest = document_.substr(at_);
        switch (rest.size() > 1 ? rest[1] : '\0') {
        case '/':
            closeElement();
            return true;
        case '?':
            skipPast("?>");
            return true;
        case '!':
            if (rest.starts_with("<!--"))
                skipPast("-->");
            else if (rest.starts_with("<![CDATA["))
                readCharacterData();
            else
                skipDeclaration();
            return true;
        default:
            return openElement();
        }
    }

    void readCharacterData()
    {
        const std::size_t start = at_;
        ++nodes_;
        nodeBytes_ += XML::NODE_COST;
        skipPast("]]>");
        textBytes_ += at_ - start;
        inText_ = true;
    }

    void skipPast(std::string_view end)
    {
        const auto found = document_.find(end, at_ + 1);
        at_ = found == std::string_view::npos ? document_.size() : found + end.size();
    }

    /// The same for one character, as every closing tag ends.
    void skipPast(char end)
    {
        const auto found = document_.find(end, at_ + 1);
        at_ = found == std::string_view::npos ? document_.size() : found + 1;
    }

    /// A document type ends where pugixml ends it: at the ">" that closes as many "<!" as were opened, leaving out
    /// what is quoted, comments, instructions and ignored sections. Brackets mean nothing to it, so a ">" in brackets
    /// may end it, and what follows is read as elements.
    void skipDeclaration()
    {
        std::size_t open = 0;
        for (at_ += 2; at_ < document_.size();) {
            const std::string_view rest = document_.substr(at_);
            if (rest.starts_with("<![")) {
                skipIgnoredSection();
            } else if (rest.starts_with("<!") && !rest.starts_with("<!-")) {
                at_ += 2;
                ++open;
            } else if (rest.starts_with('<') || rest.starts_with('"') || rest.starts_with('\'')) {
                skipPrimitive();
            } else if (rest.starts_with('>') && open == 0) {
                ++at_;
                return;
            } else {
                open -= rest.starts_with('>') ? 1 : 0;
                ++at_;
            }
        }
    }

    /// A quoted text, a comment or an instruction inside a document type.
    void skipPrimitive()
    {
        const std::string_view rest = document_.substr(at_);
        if (rest.starts_with('"') || rest.starts_with('\'')) {
            const auto end = document_.find(rest.front(), at_ + 1);
            at_ = end == std::string_view::npos ? document_.size() : end + 1;
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else {
            // pugixml refuses the document.
            at_ = document_.size();
        }
    }

    /// "<![" up to its matching "]]>", sections inside it counted.
    void skipIgnoredSection()
    {
        std::size_t open = 0;
        for (at_ += 3; at_ < document_.size(); ++at_) {
            const std::string_view rest = document_.substr(at_);
            if (rest.starts_with("<![")) {
                at_ += 2;
                ++open;
            } else if (rest.starts_with("]]>")) {
                at_ += 2;
                if (open-- == 0) {
                    ++at_;
                    return;
                }
            }
        }
    }

    void closeElement()
    {
        inText_ = false;
        if (!open_.empty()) {
            if (open_.back().beginsPart)
                endPart();
            open_.pop_back();
        }
        skipPast('>');
    }

    bool openElement()
    {
        const std::size_t nameStart = at_ + 1;
        std::size_t nameEnd = nameStart;
        while (nameEnd < document_.size() && !endsName(document_[nameEnd]))
            ++nameEnd;
        ++nodes_;
        nodeBytes_ += open_.empty() ? XML::NODE_COST : open_.back().nodeCost;
        heldBytes_ += open_.empty() ? 0 : open_.back().heldByChild;
        at_ = nameEnd;
        if (!open_.empty() && ++open_.back().children > open_.back().limit) {
            const Open& list = open_.back();
            refusal_ = FailureCause{.kind = FailureCause::Kind::TooMany,
                                    .name = XmlCharacters::repaired(std::string(list.name)),
                                    .count = childrenInAll(list.children),
                                    .most = list.limit};
            return false;
        }
        inText_ = skipAttributes();
        if (!inText_)
            return true;
        const std::string_view name = document_.substr(nameStart, nameEnd - nameStart);
        const Named named = namedOf(name);
        open_.push_back(openOf(named));
        if (named.part != NO_PART)
            parts_.push_back({named.part, costSoFar(), 0});
        if (open_.size() <= static_cast<std::size_t>(XML::MAX_DEPTH))
            return true;
        refusal_ = FailureCause{.kind = FailureCause::Kind::TooDeep, .most = XML::MAX_DEPTH};
        return false;
    }

    /// How many children the list that went beyond its limit holds in all, `counted` of them met so far, the last of
    /// which has just begun. Nothing is built on the way to the end of the list, so it costs only the time of the scan.
    std::size_t childrenInAll(std::size_t counted)
    {
        std::size_t depth = skipAttributes() ? 1 : 0;
        for (auto next = document_.find('<', at_); next != std::string_view::npos; next = document_.find('<', at_)) {
            at_ = next;
            const std::string_view rest = document_.substr(at_);
            if (rest.starts_with("<!--")) {
                skipPast("-->");
            } else if (rest.starts_with("<![CDATA[")) {
                skipPast("]]>");
            } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
                skipPast(">");
            } else if (rest.starts_with("</")) {
                if (depth-- == 0)
                    return counted;
                skipPast(">");
            } else {
                ++at_;
                counted += depth == 0 ? 1 : 0;
                depth += skipAttributes() ? 1 : 0;
            }
        }
        return counted;
    }

    /// Counts the attributes up to the end of the tag; false when the element closes itself.
    bool skipAttributes()
    {
        const XmlCharacters::TagEnd end = XmlCharacters::tagEnd(document_, at_);
        nodes_ += end.attributes;
        nodeBytes_ += XML::NODE_COST * end.attributes;
        at_ = end.at;
        const bool closesItself = at_ < document_.size() && document_[at_ - 1] == '/';
        ++at_;
        return !closesItself;
    }

    std::string_view document_;
    const XML::Limits& limits_;
    std::size_t at_ = 0;
    std::size_t nodes_ = 0;
    std::size_t nodeBytes_ = 0;
    /// The most that what is read from the children of `Limits::heldByName` may hold beyond the tree.
    std::size_t heldBytes_ = 0;
    /// The characters of texts met so far, and whether the scan is in one.
    std::size_t textBytes_ = 0;
    bool inText_ = false;
    std::vector<Open> open_;
    std::optional<FailureCause> refusal_;
    /// The parts begun and not yet ended, the innermost last.
    std::vector<Begun> parts_;
    /// What each part has cost so far, after what no part holds.
    std::vector<std::size_t> partCosts_;
    /// The names that the limits name, looked up once for each element.
    std::vector<Named> named_;
    /// The lengths of those names; the last stands for every length from it on.
    std::bitset<64> namedLengths_;
};

bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

/// References are read here rather than by pugixml, so that one to a character that XML forbids, such as U+0000 or
/// one beyond Unicode, gives U+FFFD instead of cutting the text short or giving bytes that are no UTF-8.
std::string textOf(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xml_node piece : node) {
        if (piece.type() == pugi::node_cdata)
            text += piece.value();
        else
            XmlCharacters::appendUnescaped(piece.value(), text);
    }
    const std::string_view inner = withoutOuterSpace(text);
    if (inner.size() == text.size())
        return text;
    return std::string(inner);
}

/// The text that a tree is being copied out of. Its pages that lie wholly before what is still to be copied go back to
/// the system as the copy goes on, so that a large document is not held once as text and again as tree.
class TextBeingCopied {
public:
    explicit TextBeingCopied(std::span<char> text)
        : begin_(text.data()), end_(text.data() + text.size()), released_(pageAtOrAfter(text.data()))
    {}

    /// Everything before `rest` has been copied. Where the parser had to put the text in another encoding first,
    /// `rest` lies elsewhere and the text stays whole.
    void copiedBefore(const char* rest)
    {
        if (std::less<>()(rest, begin_) || !std::less<>()(rest, end_))
            return;
        char* const last = pageAtOrBefore(rest);
        if (last - released_ < static_cast<std::ptrdiff_t>(LEAST_RELEASED))
            return;
        madvise(released_, static_cast<std::size_t>(last - released_), MADV_DONTNEED);
        released_ = last;
    }

private:
    /// Fewer pages at a time would cost more in calls than they give back.
    static constexpr std::size_t LEAST_RELEASED = std::size_t{1} << 20;

    static std::uintptr_t pageSize()
    {
        static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        return size;
    }
    static char* pageAtOrBefore(const char* at)
    {
        return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(at) / pageSize() * pageSize());
    }
    static char* pageAtOrAfter(const char* at) { return pageAtOrBefore(at + pageSize() - 1); }

    const char* begin_;
    const char* end_;
    char* released_;
};

bool readElement(pugi::xml_node node, XML& element, int depth, const XML::Limits& limits, TextBeingCopied& text)
{
    if (depth > XML::MAX_DEPTH)
        return false;
    // What is no character of XML would make every later save of it unreadable to other programs.
    element.name = XmlCharacters::repaired(node.name());
    const auto childCount = std::count_if(node.begin(), node.end(), isElement);
    if (childCount == 0) {
        element.text = XmlCharacters::repaired(textOf(node));
        return true;
    }
    if (static_cast<std::size_t>(childCount) > limits.childrenOf(element.name))
        return false;
    element.children.reserve(childCount);
    return std::all_of(node.begin(), node.end(), [&](pugi::xml_node child) {
        if (!isElement(child))
            return true;
        text.copiedBefore(child.name());
        return readElement(child, element.children.emplace_back(), depth + 1, limits, text);
    });
}

/// pugixml takes a NUL byte for the end of the document, which would refuse all of it for one character: it becomes
/// another control character, which is read as U+FFFD as every control character but tab and line ends is. NULs that
/// end the document, as a program that writes a text's terminator with it leaves them, still end it.
void standInForNul(std::span<char> text)
{
    constexpr char STAND_IN = '\x01';
    const auto end = std::ranges::find_if(text.rbegin(), text.rend(), [](char c) { return c != '\0'; }).base();
    std::replace(text.begin(), end, '\0', STAND_IN);
}

/// The tree of a text whose limits were told, read in place: the buffer holds the text and, after it, its
/// terminator, and it is the parser's until the tree is copied out of it.
std::optional<XML> readTree(std::span<char> buffer, pugi::xml_encoding encoding, const XML::Limits& limits)
{
    // The buffer ends in the terminator, which is no NUL of the text.
    standInForNul(buffer.first(buffer.size() - 1));
    // Read as a fragment, text beside the root is kept and can be refused; otherwise it would pass unnoticed.
    pugi::xml_document tree;
    constexpr unsigned OPTIONS = (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes;
    // The terminator is read with the text: without one, pugixml drops the last letter of a text that ends the
    // buffer, and text beside the root would no longer be refused.
    if (!tree.load_buffer_inplace(buffer.data(), buffer.size(), OPTIONS, encoding))
        return std::nullopt;
    const pugi::xml_node root = tree.first_child();
    XML element;
    TextBeingCopied text(buffer);
    if (!isElement(root) || root.next_sibling() || !readElement(root, element, 1, limits, text))
        return std::nullopt;
    return element;
}

/// The same for a text that the call owns, which goes as soon as the tree is read.
/// The same for a text that the call owns, which goes as soon as the tree is read.
std::optional<XML> readTree(std::string document, pugi::xml_encoding encoding, const XML::Limits& limits)
{
    return readTree(std::span(document.data(), document.size() + 1), encoding, limits);
}

/// XML has no way to write the other control characters, so they are left out.
bool isWritable(char letter)
{
    return static_cast<unsigned char>(letter) >= ' ' || letter == '\n' || letter == '\t' || letter == '\r';
}

void writeCharacters(std::string_view text, std::string& out)
{
    for (const char letter : text) {
        if (letter == '&')
            out += "&amp;";
        else if (letter == '<')
            out += "&lt;";
        else if (letter == '>')
            out += "&gt;";
        else if (letter == '\r')
            out += "&#xD;";
        else
            out += letter;
    }
}

/// Control characters, which XML cannot write, are left out, and what is no UTF-8 becomes U+FFFD.
void writeText(std::string_view text, std::string& out)
{
    if (XmlCharacters::areAllowed(text)) {
        writeCharacters(text, out);
        return;
    }
    std::string writable;
    writable.reserve(text.size());
    std::ranges::copy_if(text, std::back_inserter(writable), isWritable);
    writeCharacters(XmlCharacters::repaired(writable), out);
}

void writeElement(const XML& element, std::size_t indent, std::string& out)
{
    out.append(indent, ' ').append("<").append(element.name);
    const std::string_view text = withoutOuterSpace(element.text);
    if (element.hasComplexContent()) {
        out += ">\n";
        for (const XML& child : element.children) {
            writeElement(child, indent + INDENT, out);
            out += '\n';
        }
        out.append(indent, ' ');
    } else if (!text.empty()) {
        out += '>';
        writeText(text, out);
    } else {
        out += "/>";
        return;
    }
    out.append("</").append(element.name).append(">");
}

} // namespace

std::size_t XML::Limits::childrenOf(std::string_view elementName) const
{
    const auto named = std::ranges::find(childrenByName, elementName, &std::pair<std::string, std::size_t>::first);
    return named == childrenByName.end() ? children : named->second;
}

std::optional<FailureCause> XML::refusalOf(std::string_view document, const Limits& limits)
{
    const std::optional<std::string> narrowed = XmlCharacters::fromWideEncoding(document);
    return LimitScan(narrowed ? *narrowed : document, limits).refusal();
}

XML::Reckoning& XML::Reckoning::operator+=(const Reckoning& other)
{
    bytes += other.bytes;
    nodes += other.nodes;
    textBytes += other.textBytes;
    nodeBytes += other.nodeBytes;
    heldBytes += other.heldBytes;
    return *this;
}

XML::Reckoning& XML::Reckoning::operator-=(const Reckoning& other)
{
    bytes -= other.bytes;
    nodes -= other.nodes;
    textBytes -= other.textBytes;
    nodeBytes -= other.nodeBytes;
    heldBytes -= other.heldBytes;
    return *this;
}

XML::Reckoning XML::reckoningOf(std::string_view elements)
{
    static const Limits unlimited{.children = SIZE_MAX};
    return LimitScan(elements, unlimited).reckoning();
}

XML::Reckoning XML::reckoningOf(std::string_view elements, const Limits& limits, std::string_view within)
{
    return LimitScan(elements, limits, within).reckoning();
}

XML::Reckoning XML::documentReckoningOf(std::string_view document, const Limits& limits)
{
    return LimitScan(document, limits).reckoningWithWhatIsHeld();
}

std::optional<XML> XML::parse(std::string_view document, const Limits& limits, FailureCause* refusal)
{
    // The limits are told from the markup in bytes, so a document in wider characters is first put in UTF-8.
    std::optional<std::string> narrowed = XmlCharacters::fromWideEncoding(document);
    if (narrowed)
        return parse(std::move(*narrowed), limits, refusal);
    if (const std::optional<FailureCause> beyond = LimitScan(document, limits).refusal()) {
        if (refusal)
            *refusal = *beyond;
        return std::nullopt;
    }
    return readTree(std::string(document), pugi::encoding_auto, limits);
}

std::optional<XML> XML::parse(std::string&& document, const Limits& limits, FailureCause* refusal)
{
    std::optional<std::string> narrowed = XmlCharacters::fromWideEncoding(document);
    const pugi::xml_encoding encoding = narrowed ? pugi::encoding_utf8 : pugi::encoding_auto;
    if (narrowed)
        document = std::move(*narrowed);
    if (const std::optional<FailureCause> beyond = LimitScan(document, limits).refusal()) {
        if (refusal)
            *refusal = *beyond;
        return std::nullopt;
    }
    return readTree(std::move(document), encoding, limits);
}

std::optional<XML> XML::parse(std::vector<std::uint8_t>&& document, const Limits& limits, FailureCause* refusal)
{
    std::vector<std::uint8_t> text = std::move(document);
    const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    if (std::optional<std::string> narrowed = XmlCharacters::fromWideEncoding(view))
        return parse(std::move(*narrowed), limits, refusal);
    if (const std::optional<FailureCause> beyond = LimitScan(view, limits).refusal()) {
        if (refusal)
            *refusal = *beyond;
        return std::nullopt;
    }
    // The terminator fits where the bytes were read with room for it; elsewhere it costs one copy.
    text.push_back(0);
    return readTree(std::span(reinterpret_cast<char*>(text.data()), text.size()), pugi::encoding_auto, limits);
}

std::string XML::toXMLString() const
{
    std::string out;
    writeElement(*this, 0, out);
    return out;
}

void XML::appendXMLString(std::string& out, std::size_t depth) const
{
    writeElement(*this, depth * INDENT, out);
}

const XML* XML::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XML::name);
    return found == children.end() ? nullptr : &*found;
}

} // namespace velmora
