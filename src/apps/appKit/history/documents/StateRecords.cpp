#include "apps/appKit/history/documents/StateRecords.h"

#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/documents/RebuiltElements.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/ObjectUtil.h"

namespace velmora {
namespace {

constexpr std::string_view UNDO_TO_INDEX = "undoToIndex";
constexpr std::string_view DESCRIPTION = "description";
constexpr std::string_view SETTINGS = "settings";
constexpr std::string_view SNAPSHOT = "objectCollectionsArray";
constexpr std::string_view OBJECTS_ALTERED = "objectsAlteredArray";
constexpr std::string_view PROPERTIES_ALTERED = "propertiesAlteredArray";

/// A number of an entry, which is written unless it is unset.
struct Measure {
    std::string_view key;
    double HistoryEntry::*member;
};

constexpr Measure MEASURES[] = {{"stageWidth", &HistoryEntry::stageWidth},
                                {"stageHeight", &HistoryEntry::stageHeight},
                                {"moveTopMargin", &HistoryEntry::moveTopMargin},
                                {"rotationWheelRadius", &HistoryEntry::rotationWheelRadius},
                                {"rotationWheelThumbRadius", &HistoryEntry::rotationWheelThumbRadius}};

Value shrinkByID(const std::optional<std::vector<Ref<App_Element>>>& elements)
{
    if (!elements)
        return {};
    List records;
    for (const Ref<App_Element>& element : *elements)
        records.push(Record{{"ID", element->ID()}});
    return records;
}

Value savedPropertyList(const Value& altered)
{
    if (!altered.list()[0].object<App_Element>())
        return altered;
    return shrinkByID(altered.to<std::vector<Ref<App_Element>>>());
}

Record recordOf(const ElementState& state)
{
    Record record;
    record.reserve(state.properties.size() + 2);
    record.setAll(state.properties);
    record.set("childIndex", state.childIndex);
    // The live element has no written form.
    record.set("childPointer", "");
    return record;
}

bool unchanged(const ElementState& before, const ElementState& after)
{
    return before.childIndex == after.childIndex && before.properties.sameAs(after.properties);
}

/// An empty element reads as the empty text.
Value handleEmptyString(const Value& value)
{
    return value.isText() ? Value() : value;
}

Record toolValuesOf(const Record& state)
{
    Record values = state.copy();
    for (const std::string_view key :
         {UNDO_TO_INDEX, DESCRIPTION, SETTINGS, SNAPSHOT, OBJECTS_ALTERED, PROPERTIES_ALTERED})
        values.erase(key);
    for (const Measure& measure : MEASURES)
        values.erase(measure.key);
    return values;
}

} // namespace

Record StateWriter::write(const HistoryEntry& entry)
{
    Record state{{UNDO_TO_INDEX, entry.undoToIndex}, {DESCRIPTION, entry.description}};
    for (const auto& [key, member] : MEASURES) {
        if (!isnan(entry.*member))
            state.set(key, entry.*member);
    }
    state.set(SETTINGS, atFirst_ ? Value(entry.settings) : ObjectUtil::diff(lastSettings_, entry.settings));
    const Value list = listOf(entry);
    if (list.isList() || lastList_.isList())
        state.set(SNAPSHOT, atFirst_ ? list : ArrayUtil::diff(lastList_, list));
    state.setAll(entry.toolValues);
    state.set(OBJECTS_ALTERED, shrinkByID(entry.objectsAlteredArray));
    state.set(PROPERTIES_ALTERED, savedPropertyList(entry.propertiesAlteredArray));

    atFirst_ = false;
    lastSettings_ = entry.settings;
    lastSnapshot_ = entry.objectCollectionsArray ? &*entry.objectCollectionsArray : nullptr;
    lastList_ = list;
    return state;
}

/// Takes over the last list's records where nothing changed, so that the difference can pass over them.
Value StateWriter::listOf(const HistoryEntry& entry) const
{
    if (!entry.objectCollectionsArray)
        return {};
    const ElementSnapshot& snapshot = *entry.objectCollectionsArray;
    const List last = lastList_.list();
    List list;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const bool same = lastSnapshot_ && i < lastSnapshot_->size() && unchanged((*lastSnapshot_)[i], snapshot[i]);
        list.push(same ? last[i] : Value(recordOf(snapshot[i])));
    }
    return list;
}

Ref<HistoryEntry> StateReader::read(const Record& state)
{
    advanceTo(state);
    const auto entry = make<HistoryEntry>();
    entry->description = state[DESCRIPTION].to<std::string>();
    for (const auto& [key, member] : MEASURES)
        (*entry).*member = state[key].isNumber() ? state[key].toNumber() : NaN;
    entry->settings = settings_.record();
    entry->objectCollectionsArray = snapshot();
    entry->toolValues = toolValuesOf(state);
    entry->objectsAlteredArray = alteredElements(state[OBJECTS_ALTERED]);

    const Value& properties = state[PROPERTIES_ALTERED];
    if (properties.list()[0].isRecord())
        entry->propertiesAlteredArray = alteredElements(properties);
    else if (properties.isList())
        entry->propertiesAlteredArray = properties;
    return entry;
}

void StateReader::advanceTo(const Record& state)
{
    const Value settings = handleEmptyString(state[SETTINGS]);
    const Value elements = handleEmptyString(state[SNAPSHOT]);
    const List before = list_.list();
    if (std::exchange(atFirst_, false)) {
        settings_ = settings;
        list_ = elements;
    } else {
        if (!settings.isAbsent())
            settings_ = ObjectUtil::unDiff(settings_, settings, Unchanged::Shared);
        if (!elements.isAbsent())
            list_ = ArrayUtil::unDiff(list_, elements, Unchanged::Shared);
    }

    const List after = list_.list();
    states_.resize(after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!(after[i] == before[i]))
            states_[i] = stateOf(after[i]);
    }
}

ElementState StateReader::stateOf(const Value& record) const
{
    const Ref<App_Element> element = elements_.resolve(record);
    if (!element)
        return {};
    Record properties = elements_.savedPropertiesOf(record.record());
    properties.set("ID", element->ID());
    return {element, record["childIndex"].toInt(), properties};
}

std::optional<ElementSnapshot> StateReader::snapshot() const
{
    if (!list_.isList())
        return std::nullopt;
    ElementSnapshot resolved = states_;
    std::erase_if(resolved, [](const ElementState& state) { return !state.childPointer; });
    return resolved;
}

std::optional<std::vector<Ref<App_Element>>> StateReader::alteredElements(const Value& saved) const
{
    const List items = saved.list();
    const bool standsForNone = items.size() == 1 && items[0]["ID"].isUnset() && isnan(items[0].toNumber());
    if (!saved.isList() || standsForNone)
        return std::nullopt;
    std::vector<Ref<App_Element>> found;
    for (const Value& item : items) {
        if (const Ref<App_Element> element = elements_.resolve(item))
            found.push_back(element);
    }
    return found;
}

} // namespace velmora
