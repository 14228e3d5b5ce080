#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Rectangle1;
class Shape;
class SliderThumb1;
class Stage;

namespace older {
enum class SliderSource;
}

/// A horizontal slider from 0 to 1 that is pressed anywhere and dragged. Dispatches `kyEvent::SLIDER_CHANGE`, whose
/// parameter is a record of "value" and "source" (an `older::SliderSource`).
class Slider1 : public DrawPrimitive1 {
    REFLECTED(Slider1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    double value() const { return value_; }
    /// Clamps and moves the thumb, without an event.
    void setValue(double value);
    Ref<SliderThumb1> thumb() const { return thumb_; }
    /// The invisible press area.
    Ref<Rectangle1> backgroundRectangle() const { return backgroundRectangle_; }

private:
    void drawTrack();
    void placeThumb();
    void handlePress();
    void handleMove();
    void handleRelease();
    void takeValueFromPointer(older::SliderSource source);

    double value_ = 0;
    Ref<Shape> track_;
    Ref<SliderThumb1> thumb_;
    Ref<Rectangle1> backgroundRectangle_;
    Weak<Stage> draggingOn_;
};

} // namespace velmora
