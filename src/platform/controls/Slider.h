#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/SliderEvent.h"

namespace velmora {

class KeyboardEvent;
class MouseEvent;

enum class SliderDirection { horizontal, vertical };

/// A thumb that is dragged along a track to choose a number; dispatches `SliderEvent`s.
///
/// Its origin is the start of the track's centre line. A horizontal track runs to the right from the minimum. A
/// vertical one runs down from the maximum, 8 units to the left of the origin.
class Slider : public Sprite {
    REFLECTED(Slider, Sprite)

public:
    void construct() override;

    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection direction);
    /// Of the track, in the slider's own units.
    double length() const { return length_; }
    void setLength(double length);

    double minimum() const { return minimum_; }
    void setMinimum(double minimum);
    double maximum() const { return maximum_; }
    void setMaximum(double maximum);
    double value() const { return value_; }
    /// Held between the limits; reports nothing. The thumb itself moves in whole steps from the minimum.
    void setValue(double value);
    /// The distance in value between tick marks; 0 for none.
    double tickInterval() const { return tickInterval_; }
    void setTickInterval(double interval);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a press gives it the keyboard focus, with which the arrow keys step it.
    bool focusEnabled() const { return focusEnabled_; }
    void setFocusEnabled(bool enabled);

    /// Callers may hide the track and add to the thumb, whose origin lies on the track at the value.
    Ref<Sprite> track() const { return track_; }
    Ref<Sprite> thumb() const { return thumb_; }
    void setThumbSize(double width, double height);

private:
    void redraw();
    void drawTrack();
    void drawThumb();
    Point pointOf(double value) const;
    double valueAt(Point local) const;
    void report(EventType<SliderEvent> type);
    void settleOn(double value);

    void handleThumbPress(const MouseEvent& event);
    void handleThumbMove(const MouseEvent& event);
    void handleThumbRelease();
    void handleTrackPress(const MouseEvent& event);
    void handleKey(const KeyboardEvent& event);

    Ref<Sprite> track_;
    Ref<Sprite> thumb_;
    Weak<EventDispatcher> draggingOn_;
    SliderDirection direction_ = SliderDirection::horizontal;
    Point thumbSize_{13, 13};
    Point grabOffset_;
    double length_ = 80;
    double minimum_ = 0;
    double maximum_ = 10;
    double value_ = 0;
    double valueAtPress_ = 0;
    double tickInterval_ = 0;
    bool enabled_ = true;
    bool focusEnabled_ = true;
};

} // namespace velmora
