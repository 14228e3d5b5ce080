#include "core/ui/pictures/catalog/PictureRecords.h"

namespace velmora {

void PictureRecord::set(PictureProperty property, double value)
{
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
    case PictureProperty::X:
        box.x = value;
        return;
    case PictureProperty::Y:
        box.y = value;
        return;
    case PictureProperty::DrawWidth:
        box.drawWidth = value;
        return;
    case PictureProperty::DrawHeight:
        box.drawHeight = value;
        return;
    case PictureProperty::GridX:
        cells.x = value;
        return;
    case PictureProperty::GridY:
        cells.y = value;
        return;
    case PictureProperty::GridDrawWidth:
        cells.drawWidth = value;
        return;
    case PictureProperty::GridDrawHeight:
        cells.drawHeight = value;
        return;
    }
}

PictureChange* PictureStepEntry::find(PictureProperty property)
{
    for (auto change = propertiesChanged.rbegin(); change != propertiesChanged.rend(); ++change) {
        if (change->property == property)
            return &*change;
    }
    return nullptr;
}

} // namespace velmora
