/*
 * Draws a hollow frame through the base class, then a ridge line with filled peaks and a sun.
 */
#include "core/display/icons/PictureIcon1.h"

#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {

DESCRIBE(PictureIcon1) {}

void PictureIcon1::construct()
{
    Super::construct();
    setFillColour(kyColour::WHITE);
    setDrawHeight(200);
    setOutlineThickness(1);
    setOutlineColour(fillColour());
}

void PictureIcon1::draw()
{
    // Repeated at each draw so that the frame follows a changed fill colour.
    setOutlineColour(fillColour());
    setFillType(FillType::None);
    Super::draw();

    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    pen.path({{0, 0.9}, {0.2, 0.6}, {0.3, 0.8}, {0.5, 0.5}, {0.7, 0.8}, {0.8, 0.6}, {1, 0.9}});

    graphics().beginFill(fillColour());
    // The outer corners lie on the ridge line, so move both together.
    pen.polygon({{0.1, 0.75}, {0.2, 0.6}, {0.25, 0.7}});
    pen.polygon({{0.4, 0.65}, {0.5, 0.5}, {0.6, 0.65}});
    pen.polygon({{0.75, 0.7}, {0.8, 0.6}, {0.9, 0.75}});
    // Measured by height both ways: at 300 by 200 the sun is at 250, 50 with radius 20.
    const double sunInset = 0.25 * drawHeight();
    graphics().drawCircle(drawWidth() - sunInset, sunInset, 0.1 * drawHeight());
    graphics().endFill();
}

} // namespace velmora
