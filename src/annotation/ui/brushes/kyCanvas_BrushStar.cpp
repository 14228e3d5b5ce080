/*
 * Replaces the star of the previous pass with a new starburst, then scales it on each axis to the
 * proportions of the box.
 */
#include "annotation/ui/brushes/kyCanvas_BrushStar.h"

#include "annotation/ui/drawings/DrawingLayer.h"
#include "core/older/draw/glyphs/kyStarburstSimple.h"

namespace velmora::older {

namespace {

constexpr int SMALLEST_STAR = 25;
constexpr double MITRE_LIMIT = 4;

} // namespace

void kyCanvas_BrushStar::draw(const kyCanvas_InteractionInstance& interaction)
{
    Box box = boxOf(interaction, SMALLEST_STAR);
    const double size = std::max(box.deltaX, box.deltaY);
    if (drawsDefaultSize(size > 2 * copyDistance()))
        box.deltaX = box.deltaY = 2 * copyDistance();
    place(box);

    Ref<Sprite>& star = drawingLayer()->parts().theStar;
    // Without this, the stars of earlier passes would stay in the drawing layer.
    if (star)
        star->removeFromParent();
    LineStyle line = outlineStyle();
    line.caps = CapsStyle::None;
    line.miterLimit = MITRE_LIMIT;
    star = kyStarburstSimple::create(drawingLayer(), {}, {size / 2, size / 2, size},
                                     {line, SolidFill{fillColour(), fillAlpha()}});
    // A box of 60 by 30 gives scales of 1 and 0.5. The 1 in the list prevents a division by zero
    // for an empty box.
    const double longerSide = std::max({box.deltaX, box.deltaY, 1});
    star->setScaleX(box.deltaX / longerSide);
    star->setScaleY(box.deltaY / longerSide);
}

} // namespace velmora::older
