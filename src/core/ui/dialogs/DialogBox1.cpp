/*
 * Builds and runs a dialog: a shield over the stage, and a body with a title bar and a masked
 * content area. construct() makes the parts, draw() sizes them from the dialog's size and margin,
 * and positionDialogBox() scales and centres the body. show() makes the dialog listen for keys and
 * enters it in a list that dialogs share through runState(); the frontmost shown entry on a stage
 * decides who answers Escape there. close() hides the dialog and undoes both the listening and the
 * entry.
 */
#include "core/ui/dialogs/DialogBox1.h"

#include "core/text/TextField1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/object/RunState.h"
#include "platform/system/Capabilities.h"
#include "platform/time/Scheduler.h"

namespace velmora {
namespace {

/// How far the shield reaches beyond the stage on every side, so that hosts may move the dialog.
constexpr Point SHIELD_REACH{2048, 1536};
constexpr double SHIELD_ALPHA = 0.2;
constexpr int FRAMES_BEFORE_READY = 2;

constexpr double SMALL_SCREEN_INCHES = 5;
constexpr double SMALL_SCREEN_SHARE = 0.75;
constexpr double LARGE_SCREEN_SHARE = 0.5;

// Judges the screen by its longer side in inches. 1920 pixels at 400 per inch make 4.8, which is
// below 5 and gives 0.75; at 96 per inch they make 20 and give 0.5.
double shareOfStageForThisScreen()
{
    const double longerSide = max(Capabilities::screenResolutionX(), Capabilities::screenResolutionY());
    return longerSide / Capabilities::screenDPI() < SMALL_SCREEN_INCHES ? SMALL_SCREEN_SHARE : LARGE_SCREEN_SHARE;
}

Bag boxBag(const Rectangle& box)
{
    return {{"x", box.x}, {"y", box.y}, {"drawWidth", box.width}, {"drawHeight", box.height}};
}

/// The shown dialogs that listen for keys, and the modal questions that stand among them, in the order in which they
/// were shown or pressed: the last one stands in front, and one Escape closes that one alone.
struct KeyedDialogs {
    std::vector<Weak<DisplayObject>> order;
    /// The press of Escape that closed a dialog. Every shown dialog hears it, and the next one down must not close too.
    Weak<KeyboardEvent> spentEscape;

    void forget(const DisplayObject* dialog)
    {
        // Entries whose object has been destroyed go out along with the given one, so that dead
        // entries do not gather.
        std::erase_if(order, [dialog](const Weak<DisplayObject>& kept) {
            const Ref<DisplayObject> shown = kept.lock();
            return !shown || shown.get() == dialog;
        });
    }

    void putInFront(DisplayObject* dialog)
    {
        // Removing the old entry first keeps a dialog from standing in the list twice.
        forget(dialog);
        order.emplace_back(dialog);
    }

    bool holds(const DisplayObject* dialog) const
    {
        return std::ranges::any_of(order, [dialog](const Weak<DisplayObject>& kept) { return kept == dialog; });
    }
};

// A null stage accepts an object on whichever stage it stands; otherwise the stages must match. A
// hidden or destroyed object does not count as shown.
bool isShownOn(const Weak<DisplayObject>& entry, const Stage* stage)
{
    const Ref<DisplayObject> shown = entry.lock();
    return shown && shown->visible() && shown->stage() && (!stage || shown->stage().get() == stage);
}

} // namespace

DESCRIBE(DialogBox1)
{
    using Self = DialogBox1;
    info.field("drawWidth", &Self::drawWidth_);
    info.field("drawHeight", &Self::drawHeight_);
    info.field("margin", &Self::margin_);
    info.property("title", &Self::title, &Self::setTitle);
    info.property("allowTitleMove", &Self::allowTitleMove, &Self::setAllowTitleMove);
    info.property("borderColour", &Self::borderColour, &Self::setBorderColour);
    info.field("closeOnClickOutside", &Self::closeOnClickOutside_);
    info.field("listenForESC", &Self::listenForESC_);
    info.field("closeOnEnter", &Self::closeOnEnter_);
    info.field("fillScreen", &Self::fillScreen_);
    info.field("upperScreenPercentageTheshold", &Self::upperScreenPercentageTheshold_);
    info.field("useLocalPositioning", &Self::useLocalPositioning_);
    info.field("dispatchReady", &Self::dispatchReady_);
    info.field("loadingMessage", &Self::loadingMessage_);
    info.property("noHitRectangleInit", &Self::noHitRectangleInit, &Self::setNoHitRectangleInit);
    info.property("backgroundRectangleInit", &Self::backgroundRectangleInit, &Self::setBackgroundRectangleInit);
    info.property("contentAreaInit", &Self::contentAreaInit, &Self::setContentAreaInit);
    info.property("titleBarInit", &Self::titleBarInit, &Self::setTitleBarInit);
}

INSTANCE_PROPERTIES(DialogBox1, "drawWidth", "drawHeight", "margin", "title", "allowTitleMove", "borderColour",
                    "noHitRectangleInit", "backgroundRectangleInit", "contentAreaInit", "titleBarInit")

void DialogBox1::construct()
{
    Super::construct();
    // The parts come first, because setBorderColour() colours two of them and a listener below is
    // hung on the title bar.
    addParts();
    setBorderColour(kyColour::QUORLBLUE);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &DialogBox1::raise);
    // A draggable title bar keeps its presses to itself.
    titleBar_->addEventListener(MouseEvent::MOUSE_DOWN, this, &DialogBox1::raise);
    addEventListener(MouseEvent::CLICK, this, &DialogBox1::onClicked);
    addEventListener(Event::ADDED_TO_STAGE, this, &DialogBox1::handleAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &DialogBox1::handleRemovedFromStage);
}

void DialogBox1::addParts()
{
    // Growing by the reach on every side turns the 2048 by 1536 box into one that starts at
    // (-2048, -1536) and measures 6144 by 4608.
    const Rectangle shield = Rectangle{0, 0, SHIELD_REACH.x, SHIELD_REACH.y}.inflated(SHIELD_REACH.x, SHIELD_REACH.y);
    const Bag shieldLook{{"fillColour", kyColour::BLACK}, {"solidFillAlpha", SHIELD_ALPHA}, {"mouseEnabled", true}};
    noHitRectangle_ = DisplayObject1::create<Rectangle1>(this, boxBag(shield).with(shieldLook), false);
    backgroundRectangle_ = DisplayObject1::create<Rectangle1>(this, {{"mouseEnabled", true}}, false);
    contentArea_ = DisplayObject1::create<Rectangle1>(backgroundRectangle_, {{"fillColour", kyColour::WHITE}}, false);
    // The mask starts as a clone of the content area and must keep its box. setContentAreaInit()
    // and layOutParts() therefore give both the same bag; otherwise content would be cut off at
    // the wrong edges.
    contentAreaMask_ = contentArea_->clone<Rectangle1>(backgroundRectangle_, {}, false);
    contentArea_->setMask(contentAreaMask_);
    titleBar_ = DisplayObject1::create<TitleBar1>(backgroundRectangle_, {{"margin", 0}}, false);
}

// Properties

std::string DialogBox1::title() const
{
    return titleBar_->label()->text();
}

void DialogBox1::setTitle(const std::string& title)
{
    if (title == titleBar_->label()->text())
        return;
    titleBar_->label()->setText(title);
    // A new title is laid out again, so that a longer one shrinks clear of the close button.
    titleBar_->drawLabel();
}

void DialogBox1::setAllowTitleMove(bool allow)
{
    if (!titleBar_)
        return warn("the dialog has no title bar to be moved by yet");
    allowTitleMove_ = allow;
    titleBar_->makeDraggable(allow);
}

void DialogBox1::setBorderColour(Colour colour)
{
    borderColour_ = colour;
    backgroundRectangle_->setFillColour(colour);
    titleBar_->setFillColour(colour);
}

void DialogBox1::setNoHitRectangleInit(const Bag& bag)
{
    noHitRectangleInit_ = bag;
    noHitRectangle_->setProps(bag, false);
}

void DialogBox1::setBackgroundRectangleInit(const Bag& bag)
{
    backgroundRectangleInit_ = bag;
    backgroundRectangle_->setProps(bag, false);
}

void DialogBox1::setContentAreaInit(const Bag& bag)
{
    contentAreaInit_ = bag;
    // A position or size given here lasts until layOutParts() sets both again from the dialog's
    // size and margin.
    contentArea_->setProps(bag, false);
    contentAreaMask_->setProps(bag, false);
}

void DialogBox1::setTitleBarInit(const Bag& bag)
{
    titleBarInit_ = bag;
    titleBar_->setProps(bag, false);
}

// Drawing and placing

void DialogBox1::draw()
{
    // keyHandler() calls this handler with true, so closing by Enter is broadcast. It is bound
    // during a drawing, so closeOnEnter_ has to be set before one to take effect.
    if (closeOnEnter_)
        enterHandler_ = {this, &DialogBox1::close};
    layOutParts();
    if (dispatchReady_)
        beginReadyCountdown();
}

void DialogBox1::layOutParts()
{
    const double innerWidth = drawWidth_ - 2 * margin_;
    const double titleHeight = titleBar_->drawHeight();
    // A 300 by 200 dialog with a margin of 5 and a title bar 20 high gets its content area at (5,
    // 25), 290 wide and 200 - 10 - 20 = 170 high.
    const Bag content = boxBag({margin_, margin_ + titleHeight, innerWidth, drawHeight_ - 2 * margin_ - titleHeight});
    noHitRectangle_->draw();
    stretchShieldOverStage();
    backgroundRectangle_->setProps({{"drawWidth", drawWidth_}, {"drawHeight", drawHeight_}});
    contentArea_->setProps(content);
    contentAreaMask_->setProps(content);
    titleBar_->setProps(boxBag({margin_, margin_, innerWidth, titleHeight}));
}

void DialogBox1::stretchShieldOverStage()
{
    const Ref<Stage> screen = stage();
    if (!screen)
        return;
    // The stage's corners are turned into the dialog's own coordinates, since the host may have
    // moved or scaled the dialog.
    const Point first = globalToLocal({0, 0});
    const Point last = globalToLocal({screen->stageWidth(), screen->stageHeight()});
    // The first shield ends at 4096 across. For an unscaled dialog at the stage's origin, a stage
    // 3000 wide needs 3000 + 1024 = 4024 and keeps it, while one 3200 wide needs 4224 and gets a
    // new box.
    const Rectangle wanted = Rectangle::fromEdges(first.x, first.y, last.x, last.y);
    const Rectangle shield{noHitRectangle_->x(), noHitRectangle_->y(), noHitRectangle_->drawWidth(),
                           noHitRectangle_->drawHeight()};
    // Half the reach must be left, for a host that moves the dialog after the stage has been resized.
    if (wanted.isEmpty() || shield.containsRect(wanted.inflated(SHIELD_REACH.x / 2, SHIELD_REACH.y / 2)))
        return;
    // Before its first drawing the shield only takes on the new box; layOutParts() draws it before
    // it stretches it.
    const bool drawn = noHitRectangle_->graphics().drawing() != nullptr;
    noHitRectangle_->setProps(boxBag(wanted.inflated(SHIELD_REACH.x, SHIELD_REACH.y)), drawn);
}

void DialogBox1::beginReadyCountdown()
{
    // A drawing during the countdown starts it over, so the earlier loading text has to go.
    if (loadingText_)
        loadingText_->removeFromParent();
    loadingText_ = DisplayObject1::create<TextField1>(contentArea_, {{"text", loadingMessage_}, {"selectable", false}},
                                                      true, Align::Centre, VAlign::Middle);
    framesUntilReady_ = FRAMES_BEFORE_READY;
    addFrameCallback(this, &DialogBox1::countDownToReady);
}

void DialogBox1::countDownToReady()
{
    // From a start of 2, the first frame leaves 1 and returns; the second reaches 0 and goes on to
    // fire.
    if (--framesUntilReady_ > 0)
        return;
    removeFrameCallback(this, &DialogBox1::countDownToReady);
    // The text goes before the event is fired, so a listener can fill the content area without it.
    // The member is emptied in the same step, so that a later countdown does not try to remove it
    // again.
    std::exchange(loadingText_, nullptr)->removeFromParent();
    Event1::fire(this, DialogEvent::DIALOG_READY, {.dialogBox = this});
}

void DialogBox1::scaleToScreen()
{
    if (const Ref<Stage> screen = stage()) {
        drawWidth_ = screen->stageWidth();
        drawHeight_ = screen->stageHeight();
    } else {
        warn("a dialog off the stage cannot be scaled to the screen");
    }
    // Off the stage the drawing still takes place, with the size that the dialog already had.
    draw();
}

void DialogBox1::positionDialogBox()
{
    const Ref<Stage> screen = stage();
    if (!screen)
        return warn("a dialog off the stage cannot be positioned");
    const double share =
        upperScreenPercentageTheshold_ > 0 ? upperScreenPercentageTheshold_ : shareOfStageForThisScreen();
    Rectangle1& body = *backgroundRectangle_;
    // Width and height include the present scale, so it is put back to 1 before measuring;
    // otherwise a second call would start from the result of the first.
    body.setScaleX(1);
    body.setScaleY(1);
    // The tighter direction decides. A 400 by 200 body on a 1000 by 800 stage with a share of 0.5
    // gets 0.5 * min(4, 2.5) = 1.25, becomes 500 by 250 and is placed at (250, 275).
    const double scale = share * min(screen->stageHeight() / body.height(), screen->stageWidth() / body.width());
    // An undrawn body measures zero, and the division then gives no finite scale; the body is left
    // at scale 1.
    if (!isfinite(scale))
        return warn("a dialog cannot be positioned before it is drawn");
    body.setScaleX(scale);
    body.setScaleY(scale);
    body.setX((screen->stageWidth() - body.width()) / 2);
    body.setY((screen->stageHeight() - body.height()) / 2);
}

// Opening and closing

void DialogBox1::setVisible(bool visible)
{
    Super::setVisible(visible);
    // Hiding fires nothing here. A closing that should be reported goes through close(true) or
    // dispatchDialogEvent().
    if (!visible)
        return;
    stretchShieldOverStage();
    dispatchDialogEvent(true, DialogReason::Open);
}

void DialogBox1::show()
{
    setVisible(true);
    if (!parent())
        return warn("a dialog without a parent cannot be shown");
    raise();
    if (listenForESC_ && stage()) {
        stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, &DialogBox1::keyHandler);
        // raise() moves only a dialog that is already listed, so a newly shown one is entered
        // here.
        runState<KeyedDialogs>().putInFront(this);
    }
}

void DialogBox1::close(bool doBroadcast)
{
    setVisible(false);
    if (stage())
        stage()->removeEventListener(KeyboardEvent::KEY_DOWN, this, &DialogBox1::keyHandler);
    runState<KeyedDialogs>().forget(this);
    // dispatchDialogEvent() calls close() once more, now with false, which ends the recursion
    // before the event is fired.
    if (doBroadcast)
        dispatchDialogEvent(false, DialogReason::CloseProgrammatically);
}

bool DialogBox1::hasKeyedDialogInFront() const
{
    const std::vector<Weak<DisplayObject>>& order = runState<KeyedDialogs>().order;
    const auto self = std::ranges::find_if(order, [this](const Weak<DisplayObject>& kept) { return kept == this; });
    // The list runs from back to front, so only entries after this one are tested, on whichever
    // stage they stand. A dialog that is not listed gets false.
    return self != order.end() && std::any_of(std::next(self), order.end(),
                                              [](const Weak<DisplayObject>& kept) { return isShownOn(kept, nullptr); });
}

void DialogBox1::standInFrontOfDialogs(DisplayObject& question)
{
    // As the last entry, a shown question is what takesEscape() finds first on its stage, so the
    // dialogs behind it leave Escape alone until it is hidden or taken out.
    runState<KeyedDialogs>().putInFront(&question);
}

void DialogBox1::stopStandingInFront(const DisplayObject& question)
{
    runState<KeyedDialogs>().forget(&question);
}

std::vector<Ref<DisplayObject>> DialogBox1::modalQuestionsOn(const Stage& stage)
{
    std::vector<Ref<DisplayObject>> questions;
    for (const Weak<DisplayObject>& entry : runState<KeyedDialogs>().order) {
        if (!isShownOn(entry, &stage))
            continue;
        const Ref<DisplayObject> shown = entry.lock();
        const Ref<DialogBox1> dialog = as<DialogBox1>(shown);
        // An entry that is no dialog counts as modal just by being listed; a dialog counts only
        // while its shield is visible. The result keeps the list's order, from back to front.
        if (!dialog || (dialog->noHitRectangle_ && dialog->noHitRectangle_->visible()))
            questions.push_back(shown);
    }
    return questions;
}

void DialogBox1::dispatchDialogEvent(bool isVisible, DialogReason reason)
{
    // Closing comes before the event, so a listener finds the dialog hidden and off the key list.
    if (!isVisible)
        close();
    Event1::fire(this, isVisible ? DialogEvent::DIALOG_OPEN : DialogEvent::DIALOG_CLOSE,
                 {.dialogBox = this, .reason = reason});
}

bool DialogBox1::takesEscape(KeyboardEvent& press) const
{
    KeyedDialogs& keyed = runState<KeyedDialogs>();
    if (keyed.spentEscape.get() == &press)
        return false;
    const std::vector<Weak<DisplayObject>>& order = keyed.order;
    const Ref<Stage> own = stage();
    // The search starts at the front and passes over entries that are hidden or on another stage.
    // With A, B and a hidden C listed in that order, B takes the press and A refuses it.
    const auto topmost = std::find_if(order.rbegin(), order.rend(),
                                      [&own](const Weak<DisplayObject>& entry) { return isShownOn(entry, own.get()); });
    if (topmost == order.rend() || *topmost != this)
        return false;
    // Noted before the caller closes the dialog, because closing removes its entry and the next
    // dialog would then look like the topmost one to the same press.
    keyed.spentEscape = &press;
    return true;
}

void DialogBox1::keyHandler(KeyboardEvent& event)
{
    if (event.keyCode == KeyCode::ESCAPE) {
        if (!takesEscape(event))
            return;
        close();
        dispatchDialogEvent(false, DialogReason::CloseEsc);
    } else if (event.keyCode == KeyCode::ENTER) {
        enterHandler_(true);
    }
}

void DialogBox1::onClicked(MouseEvent& event)
{
    // The target tells the close button from the shield; a click on another part of the dialog
    // closes nothing.
    if (event.target() == closeButton())
        dispatchDialogEvent(false, DialogReason::CloseButton);
    else if (event.target() == noHitRectangle_ && closeOnClickOutside_)
        dispatchDialogEvent(false, DialogReason::CloseOutside);
}

void DialogBox1::raise()
{
    // Adding a child again moves it to the top of its parent's children.
    if (parent())
        parent()->addChild(this);
    // A dialog that a press brings in front of the others is the one that the next Escape closes.
    KeyedDialogs& keyed = runState<KeyedDialogs>();
    if (keyed.holds(this))
        keyed.putInFront(this);
}

void DialogBox1::handleAddedToStage()
{
    // The shield can be fitted only once there is a stage, and its size may no longer do after a
    // resize, so it is checked now and at each one.
    stage()->addEventListener(Event::RESIZE, this, &DialogBox1::stretchShieldOverStage);
    stretchShieldOverStage();
}

void DialogBox1::handleRemovedFromStage()
{
    // The stage is still reachable while this event is handled, which lets the resize listener go
    // here and the key listener go in close().
    stage()->removeEventListener(Event::RESIZE, this, &DialogBox1::stretchShieldOverStage);
    close();
}

} // namespace velmora
