/*
 * Reads the altered property names out of an entry, and makes a copy of an entry that differs only
 * in its settings.
 */
#include "apps/appKit/history/HistoryEntry.h"

namespace velmora {

std::vector<std::string> HistoryEntry::propertiesAltered() const
{
    // The first item alone decides for the whole list, so a list of elements gives no names.
    const bool listsNames = propertiesAlteredArray.list()[0].isText();
    return listsNames ? propertiesAlteredArray.to<std::vector<std::string>>() : std::vector<std::string>();
}

Ref<HistoryEntry> HistoryEntry::withSettings(Record otherSettings) const
{
    // Each field is carried over by hand: one added to HistoryEntry needs a line here too, or the
    // new entry keeps its default.
    const auto entry = make<HistoryEntry>();
    entry->undoToIndex = undoToIndex;
    entry->description = description;
    entry->settings = std::move(otherSettings);
    entry->stageWidth = stageWidth;
    entry->stageHeight = stageHeight;
    entry->moveTopMargin = moveTopMargin;
    entry->objectCollectionsArray = objectCollectionsArray;
    entry->toolValues = toolValues;
    entry->objectsAlteredArray = objectsAlteredArray;
    entry->propertiesAlteredArray = propertiesAlteredArray;
    entry->rotationWheelRadius = rotationWheelRadius;
    entry->rotationWheelThumbRadius = rotationWheelThumbRadius;
    return entry;
}

} // namespace velmora
