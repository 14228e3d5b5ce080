/*
 * Maps a value to a place along a track and back, for a horizontal or a vertical slider. Setters
 * that change the geometry end in `redraw`, which paints both parts and puts the value through
 * `setValue` again to clamp it and place the thumb. `setValue` itself is silent; the mouse and key
 * handlers compare the value before and after it and report the events. A drag lasts from
 * `handleThumbPress` to `handleThumbRelease`, and `draggingOn_` is set only in between.
 */
#include "platform/controls/Slider.h"

#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double VERTICAL_TRACK_X = -8;
constexpr double TRACK_THICKNESS = 4;
constexpr double TRACK_REACH = 7;
constexpr double TICK_LENGTH = 3;
constexpr double MOST_TICKS = 200;
constexpr double DISABLED_ALPHA = 0.5;
constexpr Colour OUTLINE_COLOUR = 0x5B5D5E;
constexpr Colour TRACK_COLOUR = 0xCCCCCC;
constexpr Colour THUMB_COLOUR = 0xF7F7F7;

} // namespace

DESCRIBE(Slider)
{
    info.property("length", &Slider::length, &Slider::setLength);
    info.property("minimum", &Slider::minimum, &Slider::setMinimum);
    info.property("maximum", &Slider::maximum, &Slider::setMaximum);
    info.property("value", &Slider::value, &Slider::setValue);
    info.property("tickInterval", &Slider::tickInterval, &Slider::setTickInterval);
    info.property("enabled", &Slider::enabled, &Slider::setEnabled);
    info.property("focusEnabled", &Slider::focusEnabled, &Slider::setFocusEnabled);
}

void Slider::construct()
{
    Super::construct();
    track_ = make<Sprite>();
    thumb_ = make<Sprite>();
    addChild(track_);
    addChild(thumb_);
    setTabEnabled(focusEnabled_);
    track_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::handleTrackPress);
    thumb_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::handleThumbPress);
    thumb_->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &Slider::handleThumbRelease);
    // A release over the slider arrives here and one elsewhere arrives through the thumb's
    // listener above; `handleThumbRelease` ignores a call when no drag is on.
    addEventListener(MouseEvent::MOUSE_UP, this, &Slider::handleThumbRelease);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &Slider::handleKey);
    redraw();
}

void Slider::setDirection(SliderDirection direction)
{
    direction_ = direction;
    redraw();
}

void Slider::setLength(double length)
{
    length_ = length;
    redraw();
}

void Slider::setMinimum(double minimum)
{
    minimum_ = minimum;
    redraw();
}

void Slider::setMaximum(double maximum)
{
    maximum_ = maximum;
    redraw();
}

void Slider::setValue(double value)
{
    // NaN leaves the old value in place. Clamping overwrites the stored value, so lowering the
    // maximum from 100 to 10 turns 50 into 10, and raising it again does not bring 50 back.
    if (!isnan(value))
        value_ = clamp(value, minimum_, maximum_);
    const Point place = pointOf(value_);
    thumb_->setX(place.x);
    thumb_->setY(place.y);
}

void Slider::setTickInterval(double interval)
{
    tickInterval_ = interval;
    redraw();
}

void Slider::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // This only dims the parts. The handlers test `enabled_` themselves, and code can still set
    // the value.
    for (const auto& part : {track_, thumb_})
        part->setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void Slider::setFocusEnabled(bool enabled)
{
    focusEnabled_ = enabled;
    setTabEnabled(enabled);
}

void Slider::setThumbSize(double width, double height)
{
    thumbSize_ = {width, height};
    redraw();
}

void Slider::redraw()
{
    drawTrack();
    drawThumb();
    setValue(value_);
}

void Slider::drawTrack()
{
    const bool vertical = direction_ == SliderDirection::vertical;
    // The track is always drawn along its own x axis; a quarter turn makes that axis run
    // downwards.
    track_->setRotation(vertical ? 90 : 0);
    track_->setX(vertical ? VERTICAL_TRACK_X : 0);

    Graphics& pen = track_->graphics();
    pen.clear();
    // An invisible band, 14 pixels across, makes the 4-pixel track easier to press.
    pen.beginFill(TRACK_COLOUR, 0);
    pen.drawRect(0, -TRACK_REACH, length_, 2 * TRACK_REACH);
    pen.endFill();
    pen.lineStyle(1, OUTLINE_COLOUR);
    pen.beginFill(TRACK_COLOUR);
    pen.drawRoundRect(0, -TRACK_THICKNESS / 2, length_, TRACK_THICKNESS, TRACK_THICKNESS);
    pen.endFill();

    const double intervals = (maximum_ - minimum_) / tickInterval_;
    // An interval of zero makes `intervals` infinite or NaN, which fails these tests, so no ticks
    // are drawn. A range of 10 with an interval of 3 gives 3.33 intervals: ticks 0 to 3, the last
    // at 90% of the length.
    for (int tick = 0; intervals > 0 && intervals <= MOST_TICKS && tick <= intervals; ++tick) {
        // A vertical track runs downwards but its minimum is at the bottom, so the ticks are
        // counted from the far end.
        const double along = length_ * (vertical ? 1 - tick / intervals : tick / intervals);
        pen.moveTo(along, -TRACK_REACH);
        pen.lineTo(along, -TRACK_REACH + TICK_LENGTH);
    }
}

/// A knob whose tip points across the track; it is a little narrower than its nominal size.
void Slider::drawThumb()
{
    thumb_->setRotation(direction_ == SliderDirection::vertical ? 90 : 0);
    // A nominal size of 20 by 20 gives a knob 14 wide, from 7 above the origin to 10 below it. The
    // origin is the point that `setValue` puts on the track.
    const double half = thumbSize_.x * 0.35;
    const double tip = -thumbSize_.y * 0.35;
    const double shoulder = -thumbSize_.y * 0.05;
    const double foot = thumbSize_.y * 0.5;
    const double corner = half / 2;

    Graphics& pen = thumb_->graphics();
    pen.clear();
    pen.lineStyle(1, OUTLINE_COLOUR);
    pen.beginFill(THUMB_COLOUR);
    pen.moveTo(0, tip);
    pen.lineTo(half, shoulder);
    pen.lineTo(half, foot - corner);
    pen.curveTo(half, foot, half - corner, foot);
    pen.lineTo(corner - half, foot);
    pen.curveTo(-half, foot, -half, foot - corner);
    pen.lineTo(-half, shoulder);
    pen.endFill();
}

Point Slider::pointOf(double value) const
{
    // An empty range would divide by zero, so its thumb rests at the minimum's end.
    const double fraction = maximum_ > minimum_ ? (value - minimum_) / (maximum_ - minimum_) : 0;
    return direction_ == SliderDirection::vertical ? Point{VERTICAL_TRACK_X, length_ * (1 - fraction)}
                                                   : Point{length_ * fraction, 0};
}

double Slider::valueAt(Point local) const
{
    const double fraction = direction_ == SliderDirection::vertical ? 1 - local.y / length_ : local.x / length_;
    // Values go in whole steps from the minimum, whatever the tick interval. The end is a case of
    // its own because rounding could miss it: from 0 to 2.4, the last whole step is 2, yet the far
    // end gives 2.4. A place before the start gives less than the minimum, which `setValue`
    // clamps.
    return fraction >= 1 ? maximum_ : minimum_ + round(fraction * (maximum_ - minimum_));
}

void Slider::report(EventType<SliderEvent> type)
{
    const auto event = make<SliderEvent>(type);
    event->value = value_;
    dispatchEvent(event);
}

void Slider::settleOn(double value)
{
    const double before = value_;
    setValue(value);
    if (value_ != before)
        report(SliderEvent::CHANGE);
}

void Slider::handleThumbPress(const MouseEvent& event)
{
    if (!enabled_ || !stage())
        return;
    if (focusEnabled_)
        stage()->setFocus(this);
    // Keeps the thumb from jumping to the pointer. With a length of 100 and a range of 0 to 10, a
    // value of 5 sits at 50; pressed at 53 the offset is -3, so moving to 63 gives 60, a value of
    // 6.
    grabOffset_ = pointOf(value_) - globalToLocal(event.stagePoint());
    valueAtPress_ = value_;
    // Moves are heard on the stage, so the drag goes on when the pointer leaves the slider. The
    // stage is remembered so that the listener comes off the same one, even if the slider has left
    // it by then.
    draggingOn_ = stage();
    draggingOn_->addEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::handleThumbMove);
    report(SliderEvent::THUMB_PRESS);
}

void Slider::handleThumbMove(const MouseEvent& event)
{
    // The button may have gone up without a release reaching the slider; the next move then ends
    // the drag.
    if (!event.buttonDown) {
        handleThumbRelease();
        return;
    }
    const double before = value_;
    // If the slider is disabled during a drag, the value stands still but the drag can still end
    // normally.
    if (enabled_)
        setValue(valueAt(globalToLocal(event.stagePoint()) + grabOffset_));
    if (value_ != before)
        report(SliderEvent::THUMB_DRAG);
}

void Slider::handleThumbRelease()
{
    if (!draggingOn_)
        return;
    // The field is emptied before any event goes out, so a listener that leads back here cannot
    // end the drag twice.
    std::exchange(draggingOn_, nullptr)->removeEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::handleThumbMove);
    report(SliderEvent::THUMB_RELEASE);
    // However many values a drag passes through, it reports at most one `CHANGE`, and none if it
    // ends where it began.
    if (value_ != valueAtPress_)
        report(SliderEvent::CHANGE);
}

void Slider::handleTrackPress(const MouseEvent& event)
{
    if (!enabled_)
        return;
    if (focusEnabled_ && stage())
        stage()->setFocus(this);
    // A press on the track moves the thumb there at once and starts no drag.
    settleOn(valueAt(globalToLocal(event.stagePoint())));
}

void Slider::handleKey(const KeyboardEvent& event)
{
    if (!enabled_)
        return;
    // Keys step by 1 whatever the tick interval. At either end clamping leaves the value as it
    // was, so `settleOn` reports nothing.
    if (event.keyCode == KeyCode::RIGHT || event.keyCode == KeyCode::UP)
        settleOn(value_ + 1);
    else if (event.keyCode == KeyCode::LEFT || event.keyCode == KeyCode::DOWN)
        settleOn(value_ - 1);
}

} // namespace velmora
