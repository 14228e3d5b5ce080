/*
 * Turns markup into styled text and back. Reading eats one view from its front: small helpers cut
 * pieces off it, `takeTag` gathers a tag with its attributes, and `MarkupReader` alternates
 * between text and tags, appending characters in the style that the open tags have built up. A
 * closed paragraph leaves its line break pending until more text or another paragraph arrives.
 * Writing wraps each run in its own elements and each paragraph in a `p`.
 */
#include "platform/text/Markup.h"

#include "platform/object/Numbers.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

namespace velmora {

namespace {

constexpr std::string_view whiteSpace = " \t\r\n";
constexpr std::size_t npos = std::string_view::npos;

/// A named character of markup, such as `&amp;`.
struct Entity {
    std::string_view name;
    char32_t character;
};

constexpr std::array<Entity, 7> entities{{
    {"lt", U'<'},
    {"gt", U'>'},
    {"amp", U'&'},
    {"quot", U'"'},
    {"apos", U'\''},
    {"nbsp", U'\u00A0'},
    {"copy", U'\u00A9'},
}};

/// A tag as read: its name, whether it closes, and its attributes.
struct Tag {
    std::string name;
    bool closes = false;
    std::map<std::string, std::string, std::less<>> attributes;

    std::string_view attribute(std::string_view key) const
    {
        // The result views the map's own string, so it must not outlive this tag; a missing
        // attribute looks like an empty one.
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::string_view() : found->second;
    }
};

bool isLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    for (char& character : result) {
        if (isLetter(character))
            character |= 'a' - 'A';
    }
    return result;
}

/// Removes and returns the start of `text`, up to the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& text, char expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(1);
    return true;
}

void skip(std::string_view& text, std::string_view skipped)
{
    text.remove_prefix(std::min(text.find_first_not_of(skipped), text.size()));
}

std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base)
{
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

std::optional<char32_t> entityCharacter(std::string_view name)
{
    constexpr std::uint32_t lastCharacter = 0x10FFFF;
    if (take(name, '#')) {
        const int base = take(name, 'x') || take(name, 'X') ? 16 : 10;
        // Both "#65" and "#x41" give 65, an A. Unreadable digits become 0, which the range test
        // refuses.
        const std::uint32_t code = wholeNumber(name, base).value_or(0);
        return code > 0 && code <= lastCharacter ? std::optional<char32_t>(code) : std::nullopt;
    }
    const auto entity = std::ranges::find(entities, name, &Entity::name);
    return entity == entities.end() ? std::nullopt : std::optional(entity->character);
}

std::u32string unescaped(std::string_view text)
{
    constexpr std::size_t longestEntity = 10;
    std::u32string result = decodeUtf8(takeUntil(text, "&"));
    while (take(text, '&')) {
        // The semicolon must be among the ten bytes after the ampersand. Otherwise, as in "a & b",
        // the ampersand is kept as text and reading goes on right behind it.
        const std::size_t end = text.substr(0, longestEntity).find(';');
        const auto character = end == npos ? std::nullopt : entityCharacter(text.substr(0, end));
        if (character)
            text.remove_prefix(end + 1);
        result += character.value_or(U'&');
        result += decodeUtf8(takeUntil(text, "&"));
    }
    return result;
}

std::string_view takeAttributeValue(std::string_view& text)
{
    skip(text, whiteSpace);
    if (!take(text, '='))
        return {};
    skip(text, whiteSpace);
    for (const char quote : {'"', '\''}) {
        if (take(text, quote)) {
            // A quoted value may hold blanks and ">"; without its closing quote it runs to the end
            // of the markup.
            const std::string_view value = takeUntil(text, {&quote, 1});
            take(text, quote);
            return value;
        }
    }
    return takeUntil(text, " \t\r\n>");
}

/// Reads a tag from just after its "<".
Tag takeTag(std::string_view& text)
{
    Tag tag;
    tag.closes = take(text, '/');
    tag.name = lowered(takeUntil(text, " \t\r\n/>"));
    // Each pass takes at least one character, as an empty key can only stand before a "=", which
    // `takeAttributeValue` removes. So the loop ends on malformed tags too.
    for (skip(text, " \t\r\n/"); !text.empty() && !take(text, '>'); skip(text, " \t\r\n/")) {
        const std::string key = lowered(takeUntil(text, " \t\r\n=>"));
        tag.attributes[key] = encodeUtf8(unescaped(takeAttributeValue(text)));
    }
    return tag;
}

/// A size written "18", or "+2" and "-2" relative to the present one.
double fontSize(std::string_view written, double present)
{
    // `from_chars` refuses a leading plus but reads a minus, so only the plus is removed. With a
    // present size of 12, "+2" gives 14, "-2" gives 10 and "18" gives 18; a missing size keeps 12.
    const bool isRelative = take(written, '+') || written.starts_with('-');
    double number = 0;
    if (std::from_chars(written.data(), written.data() + written.size(), number).ec != std::errc())
        return present;
    return isRelative ? present + number : number;
}

void applyFont(const Tag& tag, TextStyle& style)
{
    if (!tag.attribute("face").empty())
        style.font = tag.attribute("face");
    style.size = fontSize(tag.attribute("size"), style.size);
    // A colour without "#" or with unreadable digits leaves the present one. The mask keeps the
    // low 24 bits, so "#1FF8000" becomes 0xFF8000.
    if (std::string_view colour = tag.attribute("color"); take(colour, '#'))
        style.color = wholeNumber(colour, 16).value_or(style.color) & 0xFFFFFF;
}

/// False for a tag that is not part of the markup.
bool applyTag(const Tag& tag, TextStyle& style)
{
    if (tag.name == "p") {
        style.align = fromText<TextAlign>(lowered(tag.attribute("align"))).value_or(style.align);
    } else if (tag.name == "font") {
        applyFont(tag, style);
    } else if (tag.name == "b") {
        style.bold = true;
    } else if (tag.name == "i") {
        style.italic = true;
    } else if (tag.name == "u") {
        style.underline = true;
    } else if (tag.name == "a") {
        style.url = tag.attribute("href");
        style.target = tag.attribute("target");
    } else {
        return false;
    }
    return true;
}

/// Reads markup into styled text, a tag at a time, keeping the open styles on a stack.
class MarkupReader {
public:
    MarkupReader(const TextStyle& baseStyle, bool condenseWhite) : style_(baseStyle), condenseWhite_(condenseWhite) {}

    StyledText read(std::string_view markup)
    {
        addText(unescaped(takeUntil(markup, "<")));
        while (take(markup, '<')) {
            // A "<" before anything else, as in "1 < 2", is ordinary text.
            if (!markup.empty() && (isLetter(markup.front()) || markup.front() == '/' || markup.front() == '!'))
                addTag(takeTag(markup));
            else
                addText(U"<");
            addText(unescaped(takeUntil(markup, "<")));
        }
        return std::move(text_);
    }

private:
    struct OpenTag {
        std::string name;
        TextStyle outerStyle;
    };

    void addTag(const Tag& tag)
    {
        if (tag.closes)
            close(tag.name);
        else if (tag.name == "br")
            addCharacter(U'\n');
        else
            open(tag);
    }

    void open(const Tag& tag)
    {
        // Runs before the style changes, so that the break keeps the earlier style. An unclosed
        // paragraph gets its break here; a closed one left it pending, which counts as a line
        // start, so the second branch adds it. Either way, paragraphs "a" and "b" read as "a\nb".
        if (tag.name == "p" && !isAtLineStart())
            addCharacter(U'\n');
        else if (tag.name == "p")
            breakAfterParagraph();
        TextStyle outerStyle = style_;
        // With 64 tags open, `applyTag` is not even called: a further tag leaves the style alone,
        // while its text is still read.
        if (openTags_.size() < deepestNesting && applyTag(tag, style_))
            openTags_.push_back({tag.name, std::move(outerStyle)});
    }

    void close(const std::string& name)
    {
        const auto tag =
            std::find_if(openTags_.rbegin(), openTags_.rend(), [&](const OpenTag& each) { return each.name == name; });
        if (tag == openTags_.rend())
            return;
        // Kept before the outer style returns, so that the pending break has the paragraph's own
        // alignment.
        if (name == "p")
            endedParagraph_ = style_;
        style_ = tag->outerStyle;
        // Tags opened inside this one end with it, even if never closed themselves. `base()`
        // points one past the match, hence `prev`; the erase comes last because it invalidates
        // `tag`.
        openTags_.erase(std::prev(tag.base()), openTags_.end());
    }

    void addText(std::u32string_view characters)
    {
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const char32_t character = characters[index];
            // Of a "\r\n" pair only the "\n" is added, so it breaks the line once. When
            // condensing, both ask for a space and the second request is ignored.
            if (condenseWhite_ && (character == U' ' || character == U'\t' || isLineBreak(character)))
                addCondensedSpace();
            else if (!characters.substr(index).starts_with(U"\r\n"))
                addCharacter(character);
        }
    }

    void addCondensedSpace()
    {
        // The line-start test must come first, as it covers empty text, where `back()` has nothing
        // to return. "a \n b" condenses to "a b".
        if (!isAtLineStart() && text_.characters().back() != U' ')
            addCharacter(U' ');
    }

    void addCharacter(char32_t character)
    {
        breakAfterParagraph();
        text_.append({&character, 1}, style_);
    }

    /// The break comes only once something follows, so that the last paragraph leaves no empty line.
    void breakAfterParagraph()
    {
        if (endedParagraph_)
            text_.append(U"\n", *endedParagraph_);
        endedParagraph_.reset();
    }

    bool isAtLineStart() const
    {
        return endedParagraph_ || text_.length() == 0 || isLineBreak(text_.characters().back());
    }

    static constexpr std::size_t deepestNesting = 64;

    StyledText text_;
    TextStyle style_;
    std::vector<OpenTag> openTags_;
    std::optional<TextStyle> endedParagraph_;
    bool condenseWhite_;
};

std::string escaped(std::string_view text)
{
    // Every character listed here must have an entry in `entities`, where its name is looked up.
    constexpr std::string_view reserved = "<>&\"";
    std::string result;
    for (const char character : text) {
        if (reserved.find(character) == npos)
            result += character;
        else
            result +=
                "&" + std::string(std::ranges::find(entities, char32_t(character), &Entity::character)->name) + ";";
    }
    return result;
}

std::string element(const std::string& name, const std::string& attributes, const std::string& content)
{
    return "<" + name + attributes + ">" + content + "</" + name + ">";
}

std::string attribute(const std::string& name, std::string_view value)
{
    return " " + name + "=\"" + escaped(value) + "\"";
}

std::string writeRun(std::u32string_view characters, const TextStyle& style)
{
    std::string markup = escaped(encodeUtf8(characters));
    // Wraps from the inside out: bold italic text becomes bold around italic, with the link and
    // then the font outside them.
    for (const auto& [name, isOn] : {std::pair{"u", style.underline}, {"i", style.italic}, {"b", style.bold}}) {
        if (isOn)
            markup = element(name, "", markup);
    }
    if (!style.url.empty())
        markup = element("a", attribute("href", style.url) + attribute("target", style.target), markup);

    // Room for seven characters and the terminating null. The mask limits the number to six
    // digits, so 0xFF gives "#0000FF".
    std::array<char, 8> colour{};
    std::snprintf(colour.data(), colour.size(), "#%06X", style.color & 0xFFFFFF);
    return element("font",
                   attribute("face", style.font) + attribute("size", numberText(style.size)) +
                       attribute("color", colour.data()),
                   markup);
}

} // namespace

StyledText parseMarkup(std::string_view markup, const TextStyle& baseStyle, bool condenseWhite)
{
    return MarkupReader(baseStyle, condenseWhite).read(markup);
}

std::string writeMarkup(const StyledText& text)
{
    if (text.length() == 0)
        return {};
    const TextStyle plain;
    std::string markup;
    for (const TextRange paragraph : text.paragraphs()) {
        std::string content;
        for (const StyledText::Run& run : text.runs(paragraph))
            content += writeRun(text.characters(run.range), run.style);
        // Alignment is taken once, at the paragraph's beginning, as `writeRun` leaves it out.
        markup += element("p", attribute("align", toText(text.styleAt(paragraph.begin, plain).align)), content);
    }
    return markup;
}

} // namespace velmora
