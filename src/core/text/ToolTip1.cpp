/*
 * Shows a short text beside a target once the pointer has rested there. Rolling on records the
 * target's position, starts the timer and places the still hidden tip; when the timer ends, the
 * tip appears unless the target has moved. Rolling out, pressing or a moving target hides it and
 * resets the timer. Placement aligns the tip to its reference, adds the offsets and then pulls it
 * back onto the stage.
 */
#include "core/text/ToolTip1.h"

#include "core/events/ToolTipEvent.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

/// Where a tip that would stick out left of or above the stage goes, in its parent.
constexpr double edgeInset = 5;

} // namespace

DESCRIBE(ToolTip1)
{
    info.property("buttonTarget", &ToolTip1::buttonTarget, &ToolTip1::setButtonTarget);
    info.field("boundsTarget", &ToolTip1::boundsTarget_);
    info.field("fontSize", &ToolTip1::fontSize_);
    info.field("toolTipTextAlign", &ToolTip1::toolTipTextAlign_);
    info.field("offsetX", &ToolTip1::offsetX_);
    info.field("offsetY", &ToolTip1::offsetY_);
    info.field("startXPosition", &ToolTip1::startXPosition_);
    info.field("startYPosition", &ToolTip1::startYPosition_);
    info.field("timeDelay", &ToolTip1::timeDelay_);
}

INSTANCE_PROPERTIES(ToolTip1, "fontSize", "offsetX", "offsetY", "timeDelay")

void ToolTip1::construct()
{
    Super::construct();
    setVisible(false);
    setBorder(true);
    setBackground(true);
    setBackgroundColor(kyColour::LEMONCHIFFON);
    setAutoSize(AutoSize::Center);
    setSelectable(false);
    // The tip may appear under the pointer; deaf to the mouse, it does not take the pointer from
    // its target.
    setMouseEnabled(false);
    timer_ = make<Timer>(Milliseconds(timeDelay_), 1);
    timer_->addEventListener(Timer::TIMER, this, &ToolTip1::showIfResting);
}

void ToolTip1::setProps(const Bag& initObj, bool doDraw, Align align, VAlign vAlign)
{
    if (isSetUp_ && !initObj["text"].text().empty())
        warn("a tooltip is given its text through setProps again");
    Super::setProps(initObj, doDraw);
    setTextFormatInit({{"align", toolTipTextAlign_}, {"size", fontSize_}});
    // Until this is on, `setText` does not place the tip, as the alignments are stored just below.
    isSetUp_ = true;
    align_ = align;
    vAlign_ = vAlign;
    if (doDraw)
        rePlace();
}

void ToolTip1::setText(const std::string& text)
{
    Super::setText(text);
    // A new text can change the tip's size, which makes the old alignment stale.
    if (parent() && isSetUp_)
        rePlace();
}

void ToolTip1::setButtonTarget(const Ref<DisplayObject>& target)
{
    // The old target must stop driving this tip before another takes over; a null target leaves it
    // with none.
    if (buttonTarget_)
        buttonTarget_->removeEventListeners(this);
    buttonTarget_ = target;
    if (!target)
        return;
    target->addEventListener(MouseEvent::ROLL_OVER, this, &ToolTip1::callRollOn);
    target->addEventListener(MouseEvent::ROLL_OUT, this, &ToolTip1::rollOff);
    target->addEventListener(MouseEvent::MOUSE_DOWN, this, &ToolTip1::rollOff);
    target->addEventListener(MouseEvent::MOUSE_MOVE, this, &ToolTip1::handleMove);
}

void ToolTip1::callRollOn()
{
    if (!buttonTarget_)
        return;
    startXPosition_ = buttonTarget_->x();
    startYPosition_ = buttonTarget_->y();
    // A wait already under way is not lengthened by another roll-over.
    if (!timer_->running())
        timer_->restart();
    rePlace();
}

void ToolTip1::showIfResting()
{
    // The target may have moved or gone during the wait.
    if (visible() || hasTargetMoved())
        return;
    setVisible(true);
    // Adding the tip to its own parent again brings it in front of its siblings.
    if (parent())
        parent()->addChild(this);
    Event1::fire(this, ToolTipEvent::TOOLTIP_SHOWN);
}

void ToolTip1::handleMove()
{
    // Pointer movement alone does not hide the tip; the target itself must have left its recorded
    // place, as when it is dragged.
    if (hasTargetMoved())
        rollOff();
}

void ToolTip1::rollOff()
{
    // The event is fired just for a tip that was showing, but the timer is reset either way, so
    // leaving early cancels the wait.
    if (visible()) {
        setVisible(false);
        Event1::fire(this, ToolTipEvent::TOOLTIP_HID);
    }
    timer_->reset();
}

bool ToolTip1::hasTargetMoved() const
{
    return !buttonTarget_ || buttonTarget_->x() != startXPosition_ || buttonTarget_->y() != startYPosition_;
}

void ToolTip1::rePlace()
{
    const Ref<DisplayObject> reference = boundsTarget_ ? boundsTarget_ : buttonTarget_;
    if (!reference)
        return;
    // Measured in the parent's coordinates, the ones that the tip's own x and y use.
    const Point corner = alignedWithin(reference->getBounds(parent()));
    setX(corner.x + offsetX_);
    setY(corner.y + offsetY_);
    keepOnStage();
}

Point ToolTip1::alignedWithin(const Rectangle& reference) const
{
    Point corner{reference.x, reference.y};
    if (!parent() || align_ == Align::None || vAlign_ == VAlign::None)
        return corner;

    // For a reference at x 100, 80 wide, and a tip 40 wide, Centre gives 120 and Right 140. Other
    // values, apart from ExtremeLeft, keep the left edge at 100.
    if (align_ == Align::Centre)
        corner.x += (reference.width - width()) / 2;
    else if (align_ == Align::Right)
        corner.x += reference.width - width();
    else if (align_ == Align::ExtremeLeft)
        corner.x -= width() + SystemUtil::getButtonSize();

    // Bottom lines up the lower edges, so the tip lies over the target and not beneath it.
    if (vAlign_ == VAlign::Middle)
        corner.y += (reference.height - height()) / 2;
    else if (vAlign_ == VAlign::Bottom)
        corner.y += reference.height - height();
    return corner;
}

void ToolTip1::keepOnStage()
{
    if (!stage())
        return;
    const Point origin = localToGlobal({0, 0});
    // The stage's content takes in the tip itself, so only the window can tell that it overhangs.
    const Point extent{min(stage()->width(), stage()->stageWidth()), min(stage()->height(), stage()->stageHeight())};
    // The furthest corner at which the tip still fits: with an extent of 800 and a tip 120 wide it
    // is 680, so a tip at 700 moves back by 20.
    const Point limit = extent - Point{width(), height()};
    if (origin.x < 0)
        setX(edgeInset);
    if (origin.y < 0)
        setY(edgeInset);
    if (origin.x > limit.x)
        setX(x() - (origin.x - limit.x));
    if (origin.y > limit.y)
        setY(y() - (origin.y - limit.y));
}

} // namespace velmora
