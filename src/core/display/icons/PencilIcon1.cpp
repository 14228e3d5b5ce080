/*
 * Draws a pencil from top to bottom of its box as four filled pieces: body, eraser, wood and lead,
 * followed by two grooves. The pieces share their curved borders by repeating the same points, so
 * a border has to be changed in both neighbours or a gap will show.
 */
#include "core/display/icons/PencilIcon1.h"

#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {

DESCRIBE(PencilIcon1)
{
    info.field("woodColour", &PencilIcon1::woodColour_);
    info.field("eraserColour", &PencilIcon1::eraserColour_);
    info.field("leadColour", &PencilIcon1::leadColour_);
}

void PencilIcon1::construct()
{
    Super::construct();
    setFillColour(0xFBD108);
    setDrawHeight(200);
    setOutlineThickness(1);
    setOutlineColour(kyColour::BLACK);
}

INSTANCE_PROPERTIES(PencilIcon1, "woodColour", "eraserColour", "leadColour")

void PencilIcon1::draw()
{
    // The design runs from 0.1 to 0.9 across the width.
    const double scale = drawWidth() / 0.8;
    // At width 80 the scale is 100 and the offset -10, which takes 0.1 to 0 and 0.9 to 80.
    const Pen pen(graphics(), {scale, drawHeight()}, {-0.1 * scale, 0});

    startDraw();
    pen.path({{0.1, 0.16},
              {0.1, 0.7},
              {0.9, 0.7, 0.5, 0.65},
              {0.9, 0.16},
              {0.5, 0.117, 0.75, 0.117},
              {0.1, 0.16, 0.25, 0.117}});
    endDraw();

    // Passes its own fill, which leaves the inherited fill colour to the body.
    startDraw(false, {}, BeginFillArray{eraserColour_});
    pen.polygon({{0.1, 0.043},
                 {0.5, 0, 0.25, 0},
                 {0.9, 0.043, 0.75, 0},
                 {0.9, 0.16},
                 {0.5, 0.117, 0.75, 0.117},
                 {0.1, 0.16, 0.25, 0.117}});
    endDraw();

    startDraw(false, {}, BeginFillArray{woodColour_});
    pen.polygon({{0.1, 0.7}, {0.9, 0.7, 0.5, 0.65}, {0.735, 0.81}, {0.265, 0.81, 0.5, 0.77}});
    endDraw();

    // Starts on the wood's lower edge at 0.81 and ends in the point at the bottom of the box.
    startDraw(false, {}, BeginFillArray{leadColour_});
    pen.path({{0.735, 0.81}, {0.5, 1}, {0.265, 0.81}, {0.735, 0.81, 0.5, 0.77}});
    endDraw();

    // Drawn last so that no fill covers them; the ends stop about where the body's curved edges
    // pass.
    for (const double groove : {0.366, 0.633})
        pen.line({groove, 0.12}, {groove, 0.675});
}

} // namespace velmora
