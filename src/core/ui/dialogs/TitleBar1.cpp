/*
 * Draws the bar, places the close button at its right end and fits a centred title into the room
 * that is left. After `makeDraggable()`, a press on the bar drags the parent until the mouse is
 * released on the stage.
 */
#include "core/ui/dialogs/TitleBar1.h"

#include "core/text/TextField1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {
namespace {

constexpr double DEFAULT_HEIGHT = 24;
// Shares of the bar's height.
constexpr double CLOSE_BUTTON_SHARE = 0.8;
constexpr double FONT_SHARE = 0.6;
constexpr double SMALLEST_FONT = 8;

} // namespace

DESCRIBE(TitleBar1)
{
    info.field("margin", &TitleBar1::margin_);
    info.property("labelInit", &TitleBar1::labelInit, &TitleBar1::setLabelInit);
    info.property("closeButtonInit", &TitleBar1::closeButtonInit, &TitleBar1::setCloseButtonInit);
}

INSTANCE_PROPERTIES(TitleBar1, "margin", "labelInit", "closeButtonInit")

void TitleBar1::construct()
{
    Super::construct();
    setDrawHeight(DEFAULT_HEIGHT);
    setFillColour(kyColour::QUORLBLUE);
    label_ = DisplayObject1::create<TextField1>(this, {{"mouseEnabled", false}, {"selectable", false}});
    closeButton_ = DisplayObject1::create<CloseButton1>(this, {}, false);
}

void TitleBar1::setLabelInit(const Bag& bag)
{
    // The bag is kept for the getter and applied at once, but a position or box size in it lasts
    // only until the next `drawLabel()`.
    labelInit_ = bag;
    label_->setProps(bag);
}

void TitleBar1::setCloseButtonInit(const Bag& bag)
{
    closeButtonInit_ = bag;
    closeButton_->setProps(bag, false);
}

void TitleBar1::draw()
{
    Super::draw();
    drawCloseButton();
    drawLabel();
}

double TitleBar1::closeButtonOverhang() const
{
    const double outline = closeButton_->outlineThickness();
    // An outline that is not a number counts as none; otherwise it would spread into the button's
    // position.
    return isnan(outline) ? 0 : outline / 2;
}

void TitleBar1::drawCloseButton()
{
    const double side = CLOSE_BUTTON_SHARE * drawHeight();
    const double overhang = closeButtonOverhang();
    closeButton_->setSide(side);
    closeButton_->draw();
    // For a bar of 320 by 24 with a margin of 5 and an outline of 2, the side is 19.2 and the
    // overhang 1, which puts the button at 294.8 and 1.4.
    closeButton_->setX(drawWidth() - margin_ - side - overhang);
    closeButton_->setY((drawHeight() - side) / 2 - overhang);
}

void TitleBar1::drawLabel()
{
    const auto layOut = [this](double size) {
        // Automatic sizing is off while the box is set, and on again afterwards so that `width()`
        // measures the text and not the box.
        label_->setAutoSize(AutoSize::None);
        label_->setTextFormatInit(
            {{"color", kyColour::WHITE}, {"bold", true}, {"align", TextAlign::Center}, {"size", size}});
        label_->setX(margin_);
        label_->setBoxSize(drawWidth() - 2 * margin_, drawHeight());
        label_->setAutoSize(AutoSize::Center);
    };
    double size = FONT_SHARE * drawHeight();
    layOut(size);
    // A centred title longer than the room between the close button and its mirror is made smaller, not overlapped.
    const double closeButtonRoom =
        closeButton_->visible() ? margin_ + CLOSE_BUTTON_SHARE * drawHeight() + closeButtonOverhang() : 0;
    const double room = drawWidth() - 2 * (margin_ + closeButtonRoom);
    // In a bar of 320 by 24 with a margin of 5 and a close button outline of 2, the room is 259.6.
    // A title 300 wide at size 14.4 is laid out again at 12.
    if (room > 0 && label_->width() > room) {
        size = std::floor(size * room / label_->width());
        layOut(size);
        // Text does not shrink exactly with its font size, so single steps may have to follow.
        // Each lays out `size - 1` before `--size` runs, which keeps `size` equal to the size on
        // show at every test.
        for (; label_->width() > room && size > SMALLEST_FONT; --size)
            layOut(size - 1);
    }
    label_->setY((drawHeight() - label_->height()) / 2);
}

void TitleBar1::makeDraggable(bool isDraggable)
{
    setMouseEnabled(isDraggable);
    setButtonMode(isDraggable);
    if (isDraggable)
        addEventListener(MouseEvent::MOUSE_DOWN, this, &TitleBar1::beginDrag);
    else
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &TitleBar1::beginDrag);
}

void TitleBar1::beginDrag(MouseEvent& press)
{
    press.stopPropagation();
    const Ref<Sprite> window = as<Sprite>(parent());
    // Remembered because the bar may have left the stage by the time the mouse is released, and
    // the listener must come off the stage it was put on.
    draggingOn_ = stage();
    if (!window || !draggingOn_)
        return;
    window->startDrag();
    // The release is awaited on the stage, since it can happen away from the bar.
    draggingOn_->addEventListener(MouseEvent::MOUSE_UP, this, &TitleBar1::endDrag);
}

void TitleBar1::endDrag()
{
    draggingOn_->removeEventListener(MouseEvent::MOUSE_UP, this, &TitleBar1::endDrag);
    draggingOn_->endDrag();
}

} // namespace velmora
