/*
 * Thins out what a marquee has caught, so that a stack of tiles on one cell is reduced to its top
 * tile. Each selected element becomes a record of its cell and its child index in the selection
 * layer, a filter flags the ones to drop, and those lose their selected state and highlight. The
 * base class finishes the gesture last, so it works on the thinned selection.
 */
#include "apps/tools/pavito/selection/Pavito_MultiSelectBackground.h"

#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(Pavito_MultiSelectBackground) {}

std::vector<Pavito_MultiSelectBackground::StackRecord>
Pavito_MultiSelectBackground::filterStacks(std::vector<StackRecord> records, bool keepLevels)
{
    // Sorting by cell and then depth puts the tiles of a stack next to each other, lowest first,
    // so comparing neighbours is enough.
    std::ranges::sort(records, [](const StackRecord& a, const StackRecord& b) {
        return std::tie(a.gridX, a.gridY, a.depth) < std::tie(b.gridX, b.gridY, b.depth);
    });
    for (std::size_t index = 0; index + 1 < records.size(); ++index) {
        StackRecord& lower = records[index];
        StackRecord& upper = records[index + 1];
        if (lower.gridX != upper.gridX || lower.gridY != upper.gridY)
            continue;
        lower.deselect = true;
        // Three tiles on one cell get levels 1, 2 and 3, and the first two are flagged.
        upper.level = lower.level + 1;
    }
    if (!keepLevels)
        return records;
    // With a stack of three and a lone tile elsewhere, the kept levels are 3 and 1, so the stack's
    // bottom tile is spared and its middle one is still dropped.
    std::vector<int> keptLevels;
    for (const StackRecord& record : records) {
        if (!record.deselect)
            keptLevels.push_back(record.level);
    }
    for (StackRecord& record : records) {
        if (record.deselect && std::ranges::find(keptLevels, record.level) != keptLevels.end())
            record.deselect = false;
    }
    return records;
}

void Pavito_MultiSelectBackground::completeMarqueeSelect(MouseEvent& event)
{
    if (!event.altKey) {
        const Ref<App_MultiSelect> selector = multiSelector();
        const Ref<DisplayObjectContainer> layer = selector->multiSelectObjectLayer();
        std::vector<StackRecord> records;
        for (const Ref<App_Element>& element : *selector->multiSelectObjectsArray())
            records.push_back({element, element->gridX(), element->gridY(), layer->getChildIndex(element)});
        // Ctrl turns on `keepLevels`.
        for (const StackRecord& record : filterStacks(std::move(records), event.ctrlKey)) {
            if (!record.deselect)
                continue;
            selector->appMultiSelectObjects()->setPressHandler(record.element,
                                                               App_MultiSelectObjects::PressHandler::Unselected);
            selector->hideHighlightAroundObject(record.element);
        }
    }
    Super::completeMarqueeSelect(event);
}

} // namespace velmora
