/*
 * Draws a track with a thumb and turns the pointer's place into a number from 0 to 1. A press on
 * the invisible rectangle starts a drag, whose moves and release are heard on the stage, so that
 * it goes on when the pointer leaves the slider. Pointer input passes through setValue, which
 * clamps and moves the thumb, before the change event is fired.
 */
#include "core/ui/values/Slider1.h"

#include "core/display/icons/SliderThumb1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/older/events/kyEvent.h"
#include "core/utils/kyColour.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

using older::kyEvent;
using older::SliderSource;

namespace {

constexpr double THUMB_SIZE = 15;
/// From the thumb's point to the slider's bottom edge.
constexpr double THUMB_LIFT = 5;
constexpr double TRACK_HEIGHT = 4;
constexpr Colour TRACK_SHADE = 0x444444;
constexpr Colour END_MARK_COLOUR = 0xAAAAAA;

} // namespace

DESCRIBE(Slider1)
{
    info.property("value", &Slider1::value, &Slider1::setValue);
}

void Slider1::construct()
{
    Super::construct();
    setDrawWidth(150);
    setDrawHeight(30);

    track_ = make<Shape>();
    addChild(track_);
    thumb_ = DisplayObject1::create<SliderThumb1>(this,
                                                  {{"drawWidth", THUMB_SIZE},
                                                   {"drawHeight", THUMB_SIZE},
                                                   {"triangleDirection", ShapeDirection::Down},
                                                   {"outlineThickness", 1},
                                                   {"fillColour", kyColour::DARKGREY}},
                                                  false);
    // Made last, so that it lies over the track and the thumb and takes the press wherever it
    // falls.
    backgroundRectangle_ = DisplayObject1::create<Rectangle1>(
        this, {{"fillColour", kyColour::RED}, {"alpha", 0}, {"mouseEnabled", true}, {"buttonMode", true}}, false);
    backgroundRectangle_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider1::handlePress);
}

void Slider1::draw()
{
    drawTrack();
    // At the default height of 30 the thumb stands at 10 and its point at 25, just above the
    // track's top at 26.
    thumb_->setProps({{"y", drawHeight() - THUMB_SIZE - THUMB_LIFT}});
    placeThumb();
    backgroundRectangle_->setProps({{"drawWidth", drawWidth()}, {"drawHeight", drawHeight()}});
}

void Slider1::drawTrack()
{
    Graphics& pen = track_->graphics();
    pen.clear();
    pen.lineStyle(1, kyColour::BLACK, 0.5);
    pen.beginGradientFill(GradientType::Linear, {TRACK_SHADE, kyColour::WHITE}, {1, 1}, {0, 255},
                          Matrix::gradientBox(drawWidth(), THUMB_SIZE / 4, -PI / 2));
    pen.drawRoundRect(0, 0, drawWidth(), TRACK_HEIGHT, TRACK_HEIGHT);
    pen.endFill();

    pen.lineStyle(2, END_MARK_COLOUR);
    // The marks stand half a thumb in from the ends, where the thumb rests at 0 and at 1.
    for (const double x : {THUMB_SIZE / 2, drawWidth() - THUMB_SIZE / 2}) {
        pen.moveTo(x, -TRACK_HEIGHT / 2);
        pen.lineTo(x, 1.5 * TRACK_HEIGHT);
    }
    track_->setY(drawHeight() - TRACK_HEIGHT);
}

void Slider1::setValue(double value)
{
    value_ = clamp(value, 0, 1);
    placeThumb();
}

void Slider1::placeThumb()
{
    // At a width of 150 the values 0, 0.5 and 1 put the thumb at 7.5, 75 and 142.5.
    thumb_->setX(value_ * (drawWidth() - THUMB_SIZE) + THUMB_SIZE / 2);
}

void Slider1::handlePress()
{
    // The stage is remembered so that the release takes the listeners off the same one, even if
    // the slider has left it by then.
    draggingOn_ = stage();
    if (!draggingOn_)
        return;
    draggingOn_->addEventListener(MouseEvent::MOUSE_MOVE, this, &Slider1::handleMove);
    draggingOn_->addEventListener(MouseEvent::MOUSE_UP, this, &Slider1::handleRelease);
    takeValueFromPointer(SliderSource::StartDrag);
}

void Slider1::handleMove()
{
    takeValueFromPointer(SliderSource::Drag);
}

void Slider1::handleRelease()
{
    // The listeners go before the last event is fired, so its handlers already find the drag over.
    draggingOn_->removeEventListeners(this);
    takeValueFromPointer(SliderSource::EndDrag);
}

void Slider1::takeValueFromPointer(SliderSource source)
{
    // The pointer's place is turned into a value by the reverse of placeThumb: 75 on a width of
    // 150 gives 67.5 / 135 = 0.5.
    const double before = value_;
    // Off the stage the pointer has no place on the slider, and the drag ends on the last value.
    if (stage())
        setValue((mouseX() - THUMB_SIZE / 2) / (drawWidth() - THUMB_SIZE));
    // A move that leaves the value alone, as beyond an end, is silent. The start and the end of a
    // drag are reported in any case.
    if (value_ != before || source != SliderSource::Drag)
        kyEvent::fire(this, kyEvent::SLIDER_CHANGE, {{"value", value_}, {"source", source}});
}

} // namespace velmora
