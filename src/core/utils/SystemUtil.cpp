#include "core/utils/SystemUtil.h"

#include "platform/object/RunState.h"

namespace velmora {
namespace {

/// Under this diagonal, in inches, handles are enlarged so that a finger still finds them.
constexpr double SMALL_SCREEN_DIAGONAL = 6;
constexpr double SMALL_SCREEN_HANDLE_FACTOR = 1.5;

/// The largest size that a button may have in this run.
struct AnnotationButtonCap {
    int size = 10000;
};

} // namespace

int SystemUtil::getButtonSize()
{
    static constexpr SizeBand BANDS[] = {{6.5, 0.25}, {7, 0.3}, {8, 0.35}, {10, 0.4}, {12, 0.45}};
    return buttonSizeFrom(BANDS);
}

int SystemUtil::getAnnotationButtonSize()
{
    return std::min(getButtonSize(), maxButtonSize());
}

int SystemUtil::maxButtonSize()
{
    return runState<AnnotationButtonCap>().size;
}

void SystemUtil::setMaxButtonSize(int size)
{
    runState<AnnotationButtonCap>().size = size;
}

int SystemUtil::getImageResizingThumbRadius()
{
    const double radius = round(min(0.4 * getButtonSize(), 0.5 * getAnnotationButtonSize()));
    return toInt(diagonalScreensize() < SMALL_SCREEN_DIAGONAL ? round(radius * SMALL_SCREEN_HANDLE_FACTOR) : radius);
}

int SystemUtil::actualVisibleThumbRadius()
{
    return toInt(round(getImageResizingThumbRadius() * visibleThumbRadiusPercent));
}

int SystemUtil::imageOffset()
{
    return 2 * actualVisibleThumbRadius();
}

} // namespace velmora
