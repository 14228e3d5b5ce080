/*
 * Makes two fields reachable by bag key and draws a rectangle of the current size, counting each
 * draw.
 */
#include "tests/core/display/Block.h"

namespace velmora {

DESCRIBE(Block)
{
    info.field("marks", &Block::marks);
    info.field("partner", &Block::partner);
}

INSTANCE_PROPERTIES(Block, "marks", "partner")

void Block::draw()
{
    ++drawings;
    startDraw();
    graphics().drawRect(drawOffsetX(), drawOffsetY(), drawWidth(), drawHeight());
    endDraw();
}

} // namespace velmora
