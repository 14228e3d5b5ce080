/*
 * Registers the hand cursor settings as properties and hands dragging over to the current stage;
 * without a stage, starting or stopping a drag does nothing.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace velmora {

DESCRIBE(Sprite)
{
    info.property("buttonMode", &Sprite::buttonMode, &Sprite::setButtonMode);
    info.property("useHandCursor", &Sprite::useHandCursor, &Sprite::setUseHandCursor);
}

void Sprite::startDrag(bool lockCentre, std::optional<Rectangle> bounds)
{
    if (const Ref<Stage> current = Stage::current())
        current->beginDrag(this, lockCentre, bounds);
}

void Sprite::stopDrag()
{
    if (const Ref<Stage> current = Stage::current())
        current->endDrag();
}

} // namespace velmora
