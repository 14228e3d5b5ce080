/*
 * Draws the box, its tick and a clickable background with the sprite's own graphics, and holds the
 * label as its one child. The setters store their value and call `redraw`, which works out the
 * layout afresh from `room_`.
 */
#include "platform/controls/CheckBox.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace velmora {

namespace {

constexpr double BOX_X = 5;
constexpr double BOX_SIZE = 14;
constexpr double LABEL_X = BOX_X + BOX_SIZE + 5;
constexpr double LABEL_SIZE = 12;
constexpr Colour OUTLINE_COLOUR = 0x5B5D5E;
constexpr Colour BOX_COLOUR = 0xFFFFFF;
constexpr Colour TICK_COLOUR = 0x000000;

} // namespace

DESCRIBE(CheckBox)
{
    info.property("selected", &CheckBox::selected, &CheckBox::setSelected);
    info.property("label", &CheckBox::label, &CheckBox::setLabel);
}

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

void CheckBox::construct()
{
    Super::construct();
    // Clicks on the label then count as clicks on the check box itself.
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, this, &CheckBox::toggle);
    redraw();
}

void CheckBox::setSelected(bool selected)
{
    selected_ = selected;
    redraw();
}

void CheckBox::setLabel(const std::string& label)
{
    label_ = label;
    // The old label is the only child, so removing all children clears it before a new field is
    // made.
    removeChildren();
    labelField_ = nullptr;
    if (label.empty())
        return;
    labelField_ = make<TextField>();
    labelField_->setDefaultTextFormat(make<TextFormat>("Arial", LABEL_SIZE));
    labelField_->setAutoSize(AutoSize::Left);
    labelField_->setText(label);
    labelField_->setX(LABEL_X);
    addChild(labelField_);
    redraw();
}

void CheckBox::setHeight(double height)
{
    // The base class's setter is not called, so nothing is stretched.
    room_ = height;
    redraw();
}

void CheckBox::redraw()
{
    // With the initial room of 22 the box starts at (22 - 14) / 2 = 4.
    const double top = round((room_ - BOX_SIZE) / 2);
    Graphics& pen = graphics();
    pen.clear();
    // An invisible fill takes the mouse over the full height and across the gap before the label,
    // not just on the box.
    pen.beginFill(BOX_COLOUR, 0);
    pen.drawRect(0, 0, LABEL_X, room_);
    pen.endFill();
    pen.lineStyle(1, OUTLINE_COLOUR, 1, true);
    pen.beginFill(BOX_COLOUR);
    pen.drawRect(BOX_X, top, BOX_SIZE, BOX_SIZE);
    pen.endFill();
    if (selected_) {
        pen.lineStyle(2, TICK_COLOUR);
        pen.moveTo(BOX_X + BOX_SIZE * 0.25, top + BOX_SIZE * 0.55);
        pen.lineTo(BOX_X + BOX_SIZE * 0.45, top + BOX_SIZE * 0.78);
        pen.lineTo(BOX_X + BOX_SIZE * 0.8, top + BOX_SIZE * 0.25);
    }
    if (labelField_)
        labelField_->setY((room_ - labelField_->height()) / 2);
}

void CheckBox::toggle()
{
    // The state changes before the event, so listeners read the new value. Calling `setSelected`
    // from code dispatches nothing.
    setSelected(!selected_);
    dispatchEvent(Event::CHANGE);
}

} // namespace velmora
