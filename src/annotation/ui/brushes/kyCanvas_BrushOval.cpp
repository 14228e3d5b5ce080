/*
 * Draws an ellipse in the interaction's box, or at a default size about twice as wide as high.
 */
#include "annotation/ui/brushes/kyCanvas_BrushOval.h"

namespace velmora::older {

void kyCanvas_BrushOval::draw(const kyCanvas_InteractionInstance& interaction)
{
    const int defaultWidth = 3 * copyDistance();
    Box box = boxOf(interaction);
    const bool passes = std::max(box.deltaX, box.deltaY) > 0.75 * defaultWidth;
    // Reading the flag clears it, so a carried-over pass can't carry the default size further.
    const bool carriedOver = std::exchange(oneMoreTime_, false);
    if (drawsDefaultSize(passes) || carriedOver) {
        oneMoreTime_ = passes && !carriedOver;
        box.deltaX = defaultWidth;
        box.deltaY = defaultWidth / 2;
    }
    drawEllipse(box);
    place(box);
}

} // namespace velmora::older
