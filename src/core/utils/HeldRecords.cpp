#include "core/utils/HeldRecords.h"

#include "core/utils/DiffEncoding.h"
#include "core/utils/XMLMapping.h"
#include "platform/xml/XmlCharacters.h"

#include <numeric>
#include <utility>

namespace velmora {
namespace {

constexpr std::string_view ELEMENTS = "objectCollectionsArray";
constexpr std::string_view SETTINGS = "settings";
/// Where an element stands in the stacking order, which reading keeps beside its record rather than in it.
constexpr std::string_view PLACE_KEYS[] = {"childIndex", "childPointer"};
constexpr std::string_view ID = "ID";
constexpr std::string_view STATE_LISTS[] = {"undoArray", "stateArray"};

std::size_t mixed(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

std::size_t digestOf(const Value& value)
{
    if (value.isText())
        return std::hash<std::string_view>()(value.text());
    if (value.isRecord()) {
        std::size_t digest = 1;
        for (const auto& [key, field] : value.record())
            digest = mixed(mixed(digest, std::hash<std::string_view>()(key)), digestOf(field));
        return digest;
    }
    if (value.isList()) {
        std::size_t digest = 2;
        for (const Value& item : value.list())
            digest = mixed(digest, digestOf(item));
        return digest;
    }
    return value.hash();
}

std::size_t keyDigest(std::string_view key)
{
    return std::hash<std::string_view>()(key);
}

/// The records as a list difference changes them, each kept as its digests.
struct DigestedItems {
    std::vector<HeldRecords::Digested>& items;

    std::size_t size() const { return items.size(); }
    const HeldRecords::Digested& operator[](std::size_t index) const { return items[index]; }
    void set(std::size_t index, HeldRecords::Digested item) { items[index] = std::move(item); }
    void set(std::size_t index, const Value& item) { items[index] = HeldRecords::Digested::of(item); }
    void push_back(const Value& item) { items.push_back(HeldRecords::Digested::of(item)); }
    void resize(std::size_t count) { items.resize(count); }
};

/// The elements' list or difference of a state, as reading takes it: an empty element reads as a text, which
/// changes nothing.
Value elementsOf(const Record& state)
{
    const Value elements = state[ELEMENTS];
    return elements.isText() ? Value() : elements;
}

/// Finds the states of a document's text as reading takes them, each as the text of its element, without building
/// anything.
class StateFinder {
public:
    explicit StateFinder(std::string_view document) : document_(document) {}

    /// Those of `undoArray` where the root has one, even empty, as reading takes them; otherwise those of
    /// `stateArray`. Of a list given twice, reading keeps the later.
    std::vector<std::string_view> states()
    {
        while (at_ < document_.size() && readMarkup()) {
        }
        return given_[0] ? found_[0] : found_[1];
    }

private:
    bool readMarkup()
    {
        const auto next = document_.find('<', at_);
        if (next == std::string_view::npos)
            return false;
        at_ = next;
        const std::string_view rest = document_.substr(at_);
        if (rest.starts_with("<!--"))
            return skipPast("-->");
        if (rest.starts_with("<![CDATA["))
            return skipPast("]]>");
        if (rest.starts_with("<?"))
            return skipPast("?>");
        if (rest.starts_with("<!"))
            return skipPast(">");
        if (rest.starts_with("</"))
            return closeElement();
        return openElement();
    }

    bool skipPast(std::string_view end)
    {
        const auto found = document_.find(end, at_ + 1);
        at_ = found == std::string_view::npos ? document_.size() : found + end.size();
        return found != std::string_view::npos;
    }

    /// Past the ">" that ends a tag, passing over any within the quotes of its attributes.
    bool skipPastTag()
    {
        at_ = XmlCharacters::tagEnd(document_, at_ + 1).at;
        if (at_ == document_.size())
            return false;
        ++at_;
        return true;
    }

    bool openElement()
    {
        const std::size_t start = at_;
        if (!skipPastTag())
            return false;
        const bool closesItself = document_[at_ - 2] == '/';
        if (depth_ == 1 && list_ < 0) {
            const std::string_view tag = document_.substr(start + 1, at_ - start - 2);
            const auto named = std::ranges::find(STATE_LISTS, tag.substr(0, tag.find_first_of(" \t\r\n/")));
            if (named != std::end(STATE_LISTS)) {
                const auto list = static_cast<std::size_t>(named - STATE_LISTS);
                given_[list] = true;
                found_[list].clear();
                list_ = closesItself ? -1 : static_cast<int>(list);
            }
        }
        if (depth_ == 2 && list_ >= 0)
            stateStart_ = start;
        if (closesItself && depth_ == 2 && list_ >= 0)
            found_[list_].push_back(document_.substr(start, at_ - start));
        depth_ += closesItself ? 0 : 1;
        return true;
    }

    bool closeElement()
    {
        if (!skipPast(">"))
            return false;
        --depth_;
        if (depth_ == 2 && list_ >= 0)
            found_[list_].push_back(document_.substr(stateStart_, at_ - stateStart_));
        if (depth_ == 1)
            list_ = -1;
        return depth_ > 0;
    }

    std::string_view document_;
    std::size_t at_ = 0;
    int depth_ = 0;
    /// Which of `STATE_LISTS` the scan is in, if any.
    int list_ = -1;
    std::size_t stateStart_ = 0;
    bool given_[std::size(STATE_LISTS)] = {};
    std::vector<std::string_view> found_[std::size(STATE_LISTS)];
};

} // namespace

HeldRecords::Digested HeldRecords::Digested::of(const Value& record)
{
    Digested digested;
    if (!record.isRecord()) {
        digested.fields.emplace_back(0, digestOf(record));
        return digested;
    }
    for (const auto& [key, value] : record.record())
        digested.fields.emplace_back(keyDigest(key), digestOf(value));
    digested.element = digestOf(record[ID]);
    return digested;
}

/// A record's keys take the values that the change gives them; a nested difference, which no element's record
/// holds, gives a digest of the earlier value and the difference, the same wherever the same steps are read.
HeldRecords::Digested HeldRecords::Digested::changedBy(const Value* change) const
{
    if (!change)
        return *this;
    if (!change->isRecord() || fields.empty() || fields.front().first == 0)
        return of(*change);
    Digested changed = *this;
    for (const auto& [key, value] : change->record()) {
        const std::size_t digest = keyDigest(key);
        auto field = std::ranges::find(changed.fields, digest, &std::pair<std::size_t, std::size_t>::first);
        if (field == changed.fields.end())
            field = changed.fields.insert(changed.fields.end(), {digest, 0});
        field->second = value.isPrimitive() ? digestOf(value) : mixed(field->second, digestOf(value));
        if (key == ID)
            changed.element = field->second;
    }
    return changed;
}

std::size_t HeldRecords::Digested::properties() const
{
    static const std::size_t placeKeys[] = {keyDigest(PLACE_KEYS[0]), keyDigest(PLACE_KEYS[1])};
    std::size_t digest = 0;
    for (const auto& [key, value] : fields) {
        if (std::ranges::find(placeKeys, key) == std::end(placeKeys))
            digest += mixed(key, value);
    }
    return digest;
}

HeldRecords::Own HeldRecords::next(const Record& state)
{
    const std::size_t settingsFields = settingsFieldsOf(state);
    Own own = recordsOf(state);
    own.settingsFields = settingsFields;
    atFirst_ = false;
    return own;
}

/// The settings of the first state, and those that a step changes in a difference of their own, are rebuilt with the
/// fields of the first; a step that leaves them as they were writes nothing, or an empty element.
std::size_t HeldRecords::settingsFieldsOf(const Record& state)
{
    const Value settings = state[SETTINGS];
    const bool given = settings.isRecord() && !settings.record().empty();
    if (atFirst_)
        settingsFields_ = given ? settings.record().size() : 0;
    return given ? std::max(settingsFields_, mostSettingsFields_) : 0;
}

HeldRecords::Own HeldRecords::recordsOf(const Record& state)
{
    const Value elements = elementsOf(state);
    if (atFirst_)
        return takeWholeList(elements);
    if (elements.isAbsent())
        return {};
    DigestedItems items{records_};
    const diffEncoding::AppliedListDifference applied = diffEncoding::applyListDifference(
        items, elements, [](const Digested& earlier, const Value* change) { return earlier.changedBy(change); });
    if (applied.whole)
        return takeWholeList(*applied.whole);
    return countSet(applied.set);
}

HeldRecords::Own HeldRecords::takeWholeList(const Value& elements)
{
    records_.clear();
    for (const Value& record : elements.list())
        records_.push_back(Digested::of(record));
    std::vector<std::size_t> everywhere(records_.size());
    std::iota(everywhere.begin(), everywhere.end(), std::size_t{0});
    return countSet(everywhere);
}

/// Counts the records at `positions` (ascending) whose element held something else in the state before, and the runs
/// they lie in; the elements of the places past the list's new end leave.
HeldRecords::Own HeldRecords::countSet(const std::vector<std::size_t>& positions)
{
    const std::size_t size = records_.size();
    for (std::size_t position = size; position < placed_.size(); ++position)
        leave(position);
    const std::size_t earlierSize = placed_.size();
    placed_.resize(size);
    Own own;
    std::size_t lastRun = SIZE_MAX;
    bool changed = size != earlierSize;
    for (const std::size_t position : positions) {
        if (position >= size)
            continue;
        changed = true;
        if (position < earlierSize)
            leave(position);
        const Digested& record = records_[position];
        const std::size_t properties = record.properties();
        placed_[position] = record.element;
        auto [held, isNew] = held_.try_emplace(record.element, Held{properties, 0});
        const bool ofItsOwn = isNew || held->second.properties != properties;
        held->second.properties = properties;
        ++held->second.places;
        if (!ofItsOwn)
            continue;
        ++own.records;
        own.runs += position / PLACES_A_RUN != lastRun ? 1 : 0;
        lastRun = position / PLACES_A_RUN;
    }
    forgetElementsThatLeft();
    own.runs = changed ? std::max<std::size_t>(own.runs, 1) : 0;
    return own;
}

void HeldRecords::leave(std::size_t position)
{
    const auto held = held_.find(placed_[position]);
    if (held != held_.end() && --held->second.places == 0)
        left_.push_back(held->first);
}

void HeldRecords::forgetElementsThatLeft()
{
    for (const std::size_t element : left_) {
        const auto held = held_.find(element);
        if (held != held_.end() && held->second.places == 0)
            held_.erase(held);
    }
    left_.clear();
}

std::optional<std::size_t> HeldRecords::heldBytesOf(std::string_view document)
{
    HeldRecords records;
    std::size_t held = 0;
    bool readInOrder = false;
    bool readByName = false;
    for (const std::string_view text : StateFinder(document).states()) {
        const std::optional<XML> state = XML::parse(text);
        if (!state)
            return std::nullopt;
        // Reading takes the states in order when some are named as items of a list of records, and then only those
        // that hold anything; otherwise it places them by the numbers in their names, which no save writes.
        const bool isItem = XMLMapping::namesARecordItem(state->name);
        readInOrder = readInOrder || isItem;
        readByName = readByName || !isItem;
        if (!isItem || !state->hasComplexContent())
            continue;
        const std::optional<Value> read = XMLMapping::xml2obj(*state);
        held += records.next(read ? read->record() : Record()).bytes();
    }
    if (readByName && !readInOrder)
        return std::nullopt;
    return held;
}

} // namespace velmora
