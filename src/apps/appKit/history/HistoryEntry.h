#pragma once

#include "apps/appKit/history/ElementSnapshot.h"

namespace velmora {

/// The whole state of a tool after one action.
class HistoryEntry : public Object {
public:
    static constexpr int NO_ENTRY = -1;

    /// The names in `propertiesAlteredArray`; none when it lists anything else.
    std::vector<std::string> propertiesAltered() const;
    /// The same entry with other settings, sharing everything else with this one.
    Ref<HistoryEntry> withSettings(Record otherSettings) const;

    /// The entry that undo returns to.
    int undoToIndex = NO_ENTRY;
    std::string description;
    Record settings;
    double stageWidth = NaN;
    double stageHeight = NaN;
    double moveTopMargin = NaN;
    /// Filled by a tool that has elements.
    std::optional<ElementSnapshot> objectCollectionsArray;
    /// A tool's further keys, such as "cashDrawerShown"; documents carry them as they are.
    Record toolValues;
    /// No list differs from an empty one: undoing such an entry leaves the elements alone.
    std::optional<std::vector<Ref<App_Element>>> objectsAlteredArray;
    /// A list of property names or of elements; or absent.
    Value propertiesAlteredArray;
    double rotationWheelRadius = NaN;
    double rotationWheelThumbRadius = NaN;
};

} // namespace velmora
