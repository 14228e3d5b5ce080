#pragma once

#include "platform/input/Gesture.h"

namespace velmora {

/// Fingers moving together; reports the offset of their centre. Fingers beyond the maximum are ignored.
class PanGesture : public Gesture {
public:
    using Gesture::Gesture;

    void setMinNumTouchesRequired(std::size_t count) { fewest_ = count; }
    void setMaxNumTouchesRequired(std::size_t count) { most_ = count; }

private:
    std::size_t fewestFingers() const override { return fewest_; }
    std::size_t mostFingers() const override { return most_; }
    bool pastSlop() const override;
    void measure(GestureEvent& report) const override;

    std::size_t fewest_ = 1;
    std::size_t most_ = 10;
};

} // namespace velmora
