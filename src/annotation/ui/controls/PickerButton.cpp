/*
 * Joins a colour picker with the sliders that live in its pop-up panel. adoptPicker has to come
 * first, since the strips, the sliders and the fading all reach through the adopted picker.
 * Sliders made here report presses and releases back to the button, which blocks colour changes
 * and covers the stage while a thumb is held. When the panel opens, the remembered sliders are put
 * on top of it again.
 */
#include "annotation/ui/controls/PickerButton.h"

#include "core/older/draw/glyphs/kyCircleSimple.h"
#include "core/older/draw/glyphs/kyRectangleSimple.h"
#include "core/older/events/kyEvent.h"
#include "core/older/util/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/SliderEvent.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

namespace {

constexpr double DESIGN_HEIGHT = 24;
constexpr double THUMB_SIZE = 20;
constexpr Colour STRIP_COLOUR = 0x555555;
constexpr Milliseconds REST_AFTER_RELEASE_OUTSIDE = 100ms;

/// Lets a finger grab the thumb from well outside it.
void widenThumb(const Ref<Sprite>& thumb)
{
    thumb->setButtonMode(true);
    // Makes the thumb itself the target of a press on the disc drawn below.
    thumb->setMouseChildren(false);
    // The disc has its left edge at -20 and a radius of 20, so it is centred on the thumb's origin
    // across and lies about 11.4 down. Alpha 0 hides it, but it still catches the mouse.
    kyCircleSimple::create(thumb, {{"alpha", 0}}, {-THUMB_SIZE, THUMB_SIZE / 1.75, THUMB_SIZE},
                           {{0, kyColour::BLACK}, SolidFill{0xD3D3D3, 0.3}});
}

} // namespace

DESCRIBE(PickerButton) {}

// A missing colour is stored as 0 with alpha 0, while a given black is 0 with alpha 1, so the
// alpha alone tells them apart.
PickerButton::PickerButton(int colourRow, int colourColumn, std::optional<Colour> backgroundColour)
    : colourRow_(colourRow), colourColumn_(colourColumn), backgroundColour_(backgroundColour.value_or(0)),
      backgroundAlpha_(backgroundColour ? 1 : 0)
{}

void PickerButton::construct()
{
    Super::construct();
    setX(60);
    setY(10);
    setDesign(DESIGN_HEIGHT, SLOT_SIZE / DESIGN_HEIGHT);
    sliderProtectionRectangle_ = make<Sprite>();
}

void PickerButton::adoptPicker(const Ref<kyPickerSimple>& picker, Point place, Point scale, Point trianglePlace)
{
    myPicker_ = picker;
    picker->setX(place.x);
    picker->setY(place.y);
    picker->setScaleX(scale.x);
    picker->setScaleY(scale.y);
    picker->floating()->setX(trianglePlace.x);
    picker->floating()->setY(trianglePlace.y);
    picker->addEventListener(kyEvent::PICKER_PANEL_CHANGE, this, &PickerButton::raiseSliders);
}

Ref<Sprite> PickerButton::addStrip(const Rectangle& box)
{
    // The box's corner goes into the sprite's position and the shape is drawn from 0, so a strip
    // can be moved by its x and y.
    return kyRectangleSimple::create(myPicker_->panel(), {{"x", box.x}, {"y", box.y}}, {0, 0, box.width, box.height},
                                     {{1, kyColour::BLACK}, SolidFill{STRIP_COLOUR}});
}

void PickerButton::addAlphaStrip()
{
    // 84 by 63 is four columns and three rows of 21-unit cells, so the strip starts right below a
    // palette of that size.
    addStrip({0, 63, 84, 27});
}

Ref<Slider> PickerButton::addSlider(SliderDirection direction, Point place, double length, double minimum,
                                    double maximum)
{
    const auto slider = make<Slider>();
    slider->setDirection(direction);
    slider->setX(place.x);
    slider->setY(place.y);
    slider->setLength(length);
    slider->setMinimum(minimum);
    slider->setMaximum(maximum);
    slider->setFocusEnabled(false);
    slider->setThumbSize(THUMB_SIZE, THUMB_SIZE);
    widenThumb(slider->thumb());
    slider->addEventListener(SliderEvent::THUMB_PRESS, this, &PickerButton::holdThumb);
    slider->addEventListener(SliderEvent::THUMB_RELEASE, this, &PickerButton::releaseThumb);
    slider->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &PickerButton::releaseOutside);
    myPicker_->panel()->addChild(slider);
    sliders_.push_back(slider);
    return slider;
}

Ref<Slider> PickerButton::addAlphaSlider()
{
    return addSlider(SliderDirection::horizontal, {10, 73}, 65, 0, OPAQUE);
}

void PickerButton::fadeDisplay(double percent)
{
    for (const auto& cell : myPicker_->picker()->objects())
        cell->setAlpha(percent / OPAQUE);
}

void PickerButton::holdThumb()
{
    myPicker_->setAllowChange(false);
    const Ref<kyTable2Simple> popUp = myPicker_->panel();
    const Point from = popUp->globalToLocal({0, 0});
    const Point size = popUp->globalToLocal({stage()->stageWidth(), stage()->stageHeight()}) - from;
    Graphics& pen = sliderProtectionRectangle_->graphics();
    // The one sprite is reused for each press, and the stage or the panel may have changed since
    // the last.
    pen.clear();
    // Alpha 0 keeps the red unseen, yet a filled area still takes the mouse.
    pen.beginFill(kyColour::RED, 0);
    pen.drawRect(from.x, from.y, size.x, size.y);
    pen.endFill();
    popUp->addChild(sliderProtectionRectangle_);
}

void PickerButton::releaseThumb()
{
    myPicker_->setAllowChange(true);
    sliderProtectionRectangle_->removeFromParent();
    // The button may be off the stage by the time the thumb is let go.
    if (stage())
        stage()->setFocus(nullptr);
}

/// The protection rectangle takes every release, so only the pointer's place tells whether it left the slider.
void PickerButton::releaseOutside(const Event& event)
{
    const auto slider = event.currentTarget<Slider>();
    const Point pointer = Stage::current()->pointerPosition();
    if (slider->hitTestPoint(pointer.x, pointer.y))
        return;
    slider->setEnabled(false);
    delayedCall(REST_AFTER_RELEASE_OUTSIDE, slider, [rested = slider.get()] { rested->setEnabled(true); });
}

void PickerButton::raiseSliders(const kyEvent& event)
{
    if (event.state() != kyState::Open)
        return;
    // Adding a child that is already there moves it to the top, and the order of the sliders among
    // themselves is kept.
    for (const auto& slider : sliders_)
        myPicker_->panel()->addChild(slider);
}

} // namespace velmora::older
