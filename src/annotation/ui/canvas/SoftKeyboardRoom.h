#pragma once

#include "platform/display/Stage.h"

namespace velmora::older {

/// Whether Android's on-screen keyboard may cover something that far down the stage.
inline bool liesUnderSoftKeyboard(const Stage& stage, double y)
{
    const bool landscape = stage.stageWidth() > stage.stageHeight();
    return y > (landscape ? 0.4 : 0.5) * stage.stageHeight();
}

} // namespace velmora::older
