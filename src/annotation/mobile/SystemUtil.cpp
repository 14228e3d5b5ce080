/*
 * Hands this library's own table of screen bands to the shared buttonSizeFrom().
 */
#include "annotation/mobile/SystemUtil.h"

namespace velmora::older {

int SystemUtil::getButtonSize()
{
    static constexpr SizeBand BANDS[] = {{6, 0.25}, {8, 0.35}, {10, 0.4}, {12, 0.45}};
    return buttonSizeFrom(BANDS);
}

} // namespace velmora::older
