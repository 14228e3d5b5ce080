/*
 * Draws the pencil from the eraser down to the lead in fractions of its width and height.
 * Neighbouring parts repeat the same curve where they meet, so a joint must be moved in both
 * outlines or a gap or overlap appears.
 */
#include "core/older/draw/glyphs/kyPencilSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {

void kyPencilSimple::draw(Graphics& graphics, const PencilDesign& pencil, const GlyphStyle&)
{
    const Pen pen(graphics, {pencil.width, pencil.height});
    const auto part = [&](Colour colour, std::initializer_list<Pen::Step> outline) {
        graphics.beginFill(colour, pencil.fillAlpha);
        pen.path(outline);
        graphics.endFill();
    };

    graphics.lineStyle(pencil.lineThickness, pencil.outlineColour);
    part(pencil.eraserColour, {{0.1, 0.043}, {0.9, 0.043, 0.5, 0}, {0.9, 0.16}, {0.1, 0.16, 0.5, 0.113}, {0.1, 0.043}});
    part(pencil.bodyColour, {{0.1, 0.16}, {0.1, 0.7}, {0.9, 0.7, 0.5, 0.65}, {0.9, 0.16}, {0.1, 0.16, 0.5, 0.113}});
    // The grooves come after the body, whose fill would otherwise cover them.
    for (const double groove : {0.35, 0.7})
        pen.line({groove, 0.13}, {groove, 0.67});
    part(pencil.woodColour, {{0.1, 0.7}, {0.9, 0.7, 0.5, 0.65}, {0.735, 0.81}, {0.265, 0.81, 0.5, 0.77}, {0.1, 0.7}});
    part(pencil.leadColour, {{0.735, 0.81}, {0.5, 1}, {0.265, 0.81}, {0.735, 0.81, 0.5, 0.77}});
}

} // namespace velmora::older
