#pragma once

#include "core/utils/DeviceRules.h"

namespace velmora {

/// How the system adapts to its device: the size of a touch target and the handle sizes that follow from it.
class SystemUtil : public DeviceRules {
public:
    /// The visible part of a handle's radius.
    static constexpr double visibleThumbRadiusPercent = 12.0 / 15;

    /// The touch-target size in pixels, chosen by the screen's diagonal.
    static int getButtonSize();
    /// `getButtonSize`, capped at `maxButtonSize`.
    static int getAnnotationButtonSize();
    static int maxButtonSize();
    static void setMaxButtonSize(int size);

    /// The hit radius of a handle.
    static int getImageResizingThumbRadius();
    static int actualVisibleThumbRadius();
    /// The gap between a picture and its control frame.
    static int imageOffset();
};

} // namespace velmora
