/*
 * Applies one property change to a picture's record, and finds the newest change of a property
 * within a step's entry.
 */
#include "core/ui/pictures/catalog/PictureRecords.h"

namespace velmora {

void PictureRecord::set(PictureProperty property, double value)
{
    // The table pairs each measure with two properties: GridX writes cells.x and leaves box.x
    // alone.
    for (const BoxMeasure& measure : BOX_MEASURES) {
        if (property == measure.inPixels)
            box.*measure.member = value;
        else if (property == measure.inCells)
            cells.*measure.member = value;
    }
    switch (property) {
    case PictureProperty::HasParent:
        hasParent = value != 0;
        return;
    case PictureProperty::IsSelected:
        isSelected = value != 0;
        return;
    case PictureProperty::ChildIndex:
        childIndex = toInt(value);
        return;
    case PictureProperty::RotationAngle:
        rotationAngle = value;
        return;
    default:
        // One of the box's measures.
        return;
    }
}

PictureChange* PictureStepEntry::find(PictureProperty property)
{
    // Searched from the back, so of two changes to X the later one is found. The pointer leads
    // into the vector and is lost when propertiesChanged grows.
    for (auto change = propertiesChanged.rbegin(); change != propertiesChanged.rend(); ++change) {
        if (change->property == property)
            return &*change;
    }
    return nullptr;
}

} // namespace velmora
