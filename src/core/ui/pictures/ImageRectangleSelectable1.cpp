/*
 * Sets up a rectangle that paints nothing, with a NaN outline and a fill of zero alpha, yet acts
 * as a button over a picture, which it finds through its parent.
 */
#include "core/ui/pictures/ImageRectangleSelectable1.h"

#include "core/ui/pictures/ImageContainer1.h"

namespace velmora {

DESCRIBE(ImageRectangleSelectable1)
{
    info.field("fitFrame", &ImageRectangleSelectable1::fitFrame_);
    info.field("rotationAngle", &ImageRectangleSelectable1::rotationAngle_);
}

INSTANCE_PROPERTIES(ImageRectangleSelectable1, "fitFrame")

void ImageRectangleSelectable1::construct()
{
    Super::construct();
    setOutlineThickness(NaN);
    setSolidFillAlpha(0);
    setButtonMode(true);
}

Ref<ImageContainer1> ImageRectangleSelectable1::imageContainer() const
{
    return as<ImageContainer1>(parent());
}

} // namespace velmora
