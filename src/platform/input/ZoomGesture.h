#pragma once

#include "platform/input/Gesture.h"

namespace velmora {

/// A pinch; reports the ratio of the distance between two fingers to the previous one. A third finger is ignored.
class ZoomGesture : public Gesture {
public:
    using Gesture::Gesture;

private:
    std::size_t fewestFingers() const override { return 2; }
    std::size_t mostFingers() const override { return 2; }
    bool pastSlop() const override;
    void measure(GestureEvent& report) const override;
    double spread(Point Finger::*when) const;
};

} // namespace velmora
