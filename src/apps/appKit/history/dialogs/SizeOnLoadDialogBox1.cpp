/*
 * Warns that the window is too small for the lesson being loaded and offers to load it anyway or
 * to cancel. While the dialog is visible it follows the stage's resize events, and it chooses Load
 * by itself once the window fits. Buttons, keys and dismissals all end in actionFor, which finds
 * the action in functionArray_ by the value of the choice. Hiding the dialog by close or
 * setVisible also stops the following.
 */
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/DisplayObject1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"

namespace velmora {
namespace {

// Lengths for a title bar of the standard height.
constexpr double STANDARD_TITLE_HEIGHT = 24;
constexpr double MESSAGE_INSET = 10;
constexpr double FONT_SIZE = 14;
constexpr double ROW_TOP_ABOVE_BOTTOM = 75;
constexpr double BUTTON_HEIGHT = 30;
constexpr double BUTTON_GAP = 15;
constexpr double BUTTON_PADDING = 36;
constexpr double CHARACTER_WIDTH = 12;

constexpr double SHARE_OF_STAGE = 0.75;
constexpr Milliseconds PAUSE_AFTER_BUTTON = 50ms;
/// A window may still be changing size when it reports a resize.
constexpr Milliseconds SECOND_LOOK = 100ms;

} // namespace

DESCRIBE(SizeOnLoadDialogBox1)
{
    info.field("capableOfRotating", &SizeOnLoadDialogBox1::capableOfRotating_);
}

SizeOnLoadDialogBox1::SizeOnLoadDialogBox1(const Ref<App>& toolTarget)
    : toolTarget_(toolTarget), localizationIndex_(toolTarget ? toolTarget->localizationIndex() : ENGLISH)
{}

void SizeOnLoadDialogBox1::construct()
{
    Super::construct();
    setDrawWidth(470);
    setDrawHeight(200);
    setUpperScreenPercentageTheshold(SHARE_OF_STAGE);
}

const texts::Dialog& SizeOnLoadDialogBox1::dialogTexts() const
{
    return toolTarget_->localization()->dialog;
}

double SizeOnLoadDialogBox1::unit() const
{
    // Scales the standard lengths to the actual title bar: at a height of 36 the unit is 1.5, so
    // the text size becomes 21 and the buttons 45 high.
    return titleBar()->drawHeight() / STANDARD_TITLE_HEIGHT;
}

// Drawing

void SizeOnLoadDialogBox1::draw()
{
    Super::draw();
    // The text field doubles as the sign that the contents exist, so drawing again does not add a
    // second message and row of buttons.
    if (messageTextField_)
        return;
    makeMessage();
    makeButtons();
}

void SizeOnLoadDialogBox1::makeMessage()
{
    const texts::Dialog& texts = dialogTexts();
    const double inset = MESSAGE_INSET * unit();
    messageTextField_ = DisplayObject1::create<TextField1>(
        contentArea(),
        {{"x", inset},
         {"y", inset},
         {"width", contentArea()->drawWidth() - 2 * inset},
         {"multiline", true},
         {"wordWrap", true},
         {"border", false},
         {"autoSize", AutoSize::Center},
         {"textFormatInit", {{"size", round(FONT_SIZE * unit())}, {"align", "center"}}},
         {"text", texts.loadDeviceTooSmall[localizationIndex_] + ".\n\n" + texts.appearAsIntended[localizationIndex_] +
                      "\n\n" + texts.loadWindowSizeScrivetScaled[localizationIndex_]}});
}

void SizeOnLoadDialogBox1::makeButtons()
{
    const auto row = DisplayObject1::create<Sprite>(contentArea());
    double left = 0;
    for (const Choice choice : {Choice::Load, Choice::Cancel}) {
        const std::string& label =
            (choice == Choice::Load ? dialogTexts().load : dialogTexts().loadWindowSizeCancel)[localizationIndex_];
        // The width is estimated from the label's length, not measured: at unit 1 a label of four
        // characters gives 12 * 4 + 36 = 84.
        const double width = std::floor((CHARACTER_WIDTH * label.size() + BUTTON_PADDING) * unit());
        const auto button = DisplayObject1::create<Button1>(
            row, {{"shapeCreatorClass", classOf<RoundedRectangle1>()},
                  {"x", left},
                  {"shapeInit", {{"drawWidth", width}, {"drawHeight", BUTTON_HEIGHT * unit()}}},
                  {"colourScheme", ColourScheme1::DARK()},
                  {"labelText", label}});
        button->addEventListener(ButtonEvent::CLICK_END, this, [this, choice] { chooseByButton(choice); });
        left += width + BUTTON_GAP * unit();
    }
    // The loop adds a gap after the last button too, which is taken off here so that the row
    // centres properly.
    const double rowWidth = left - BUTTON_GAP * unit();
    // A row too wide for the content area is narrowed, never widened, and its height stays. A row
    // of 500 in an area of 400 gets a scale of 0.8 and starts at 0.
    row->setScaleX(min(1, contentArea()->drawWidth() / rowWidth));
    row->setX((contentArea()->drawWidth() - rowWidth * row->scaleX()) / 2);
    row->setY(drawHeight() - ROW_TOP_ABOVE_BOTTOM * unit());
}

// Following the window

void SizeOnLoadDialogBox1::show()
{
    // These are the sizes that changeWarningText compares the window with, so they are set before
    // the first updateWarningText.
    oldWindowWidth_ = minimumStageWidth_;
    oldWindowHeight_ = minimumStageHeight_;
    Super::show();
    // This may find that the window fits and close the dialog at once, so visibility is tested
    // afterwards, before the resize listener is added.
    updateWarningText();
    if (visible())
        stage()->addEventListener(Event::RESIZE, this, &SizeOnLoadDialogBox1::performResizeUpdate);
}

void SizeOnLoadDialogBox1::close(bool doBroadcast)
{
    stopFollowingWindow();
    Super::close(doBroadcast);
}

void SizeOnLoadDialogBox1::setVisible(bool visible)
{
    if (!visible)
        stopFollowingWindow();
    Super::setVisible(visible);
}

void SizeOnLoadDialogBox1::stopFollowingWindow()
{
    // A pending second look is dropped along with the listener, so that neither updates a dialog
    // that is no longer followed.
    secondLook_.cancel();
    if (stage())
        stage()->removeEventListener(Event::RESIZE, this, &SizeOnLoadDialogBox1::performResizeUpdate);
}

void SizeOnLoadDialogBox1::performResizeUpdate()
{
    // Each resize restarts the delay: a burst of them updates the text every time, but leads to
    // one late look, 100 ms after the last.
    secondLook_.cancel();
    secondLook_ = delayedCall(SECOND_LOOK, this, &SizeOnLoadDialogBox1::updateWarningText);
    updateWarningText();
}

void SizeOnLoadDialogBox1::updateWarningText()
{
    if (!visible())
        return;
    parent()->addChild(this);
    positionDialogBox();
    changeWarningText();
}

void SizeOnLoadDialogBox1::changeWarningText()
{
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    // A lesson from a 1024 by 768 stage counts as turned in a window of 768 by 1024. An unknown
    // old size is NaN, which equals nothing, so both this and asSaved are then false.
    const bool turned = oldStageWidth_ == height && oldStageHeight_ == width;
    const bool asSaved = !turned && oldStageWidth_ == width && oldStageHeight_ == height;
    // Loading needs no question when the stage has its old size or reaches the minimum in both
    // directions; being large enough in only one keeps the dialog open.
    if (asSaved || (width >= oldWindowWidth_ && height >= oldWindowHeight_)) {
        chooseAtOnce(Choice::Load, DialogReason::WarningButton);
        return;
    }
    // The title blames another device only when the old size is known and is not just the present
    // one turned round.
    const bool otherDevice = !turned && !isnan(oldStageWidth_) && !isnan(oldStageHeight_);
    const texts::Dialog& texts = dialogTexts();
    setTitle((otherDevice ? texts.loadWindowSizeTitleMobileWrongDevice
                          : texts.loadWindowSizeTitleMobile)[localizationIndex_]);
    titleBar()->drawLabel();
}

// Choosing

Callback<> SizeOnLoadDialogBox1::actionFor(Choice choice) const
{
    const auto index = static_cast<std::size_t>(choice);
    // A choice past the end of the array gets an empty callback.
    return index < functionArray_.size() ? functionArray_[index] : nullptr;
}

void SizeOnLoadDialogBox1::chooseByButton(Choice choice)
{
    // The action is looked up now and run after the pause, so the dialog event below goes out
    // first. Its reason is not one that dispatchDialogEvent treats as a cancel, so the choice runs
    // one action.
    delayedCall(PAUSE_AFTER_BUTTON, this, [action = actionFor(choice)] { action(); });
    dispatchDialogEvent(false, DialogReason::WarningButton);
}

/// Closes first, so that the action finds the window free of the dialog.
void SizeOnLoadDialogBox1::chooseAtOnce(Choice choice, DialogReason reason)
{
    close();
    actionFor(choice)();
    dispatchDialogEvent(false, reason);
}

void SizeOnLoadDialogBox1::keyHandler(KeyboardEvent& event)
{
    // The base class handles the key first and may hide the dialog; the test after it keeps the
    // same key from also making a choice.
    Super::keyHandler(event);
    if (!visible())
        return;
    const int key = event.keyCode;
    if (key == KeyCode::ENTER || key == KeyCode::NUMBER_1 || key == KeyCode::NUMPAD_1)
        chooseAtOnce(Choice::Load, DialogReason::KeyPress);
    else if (key == KeyCode::NUMBER_2 || key == KeyCode::NUMPAD_2)
        chooseAtOnce(Choice::Cancel, DialogReason::KeyPress);
}

void SizeOnLoadDialogBox1::dispatchDialogEvent(bool isVisible, DialogReason reason)
{
    // Listeners hear of the dismissal before the cancel action runs. The three reasons below are
    // ways of leaving without a choice, and count as Cancel.
    Super::dispatchDialogEvent(isVisible, reason);
    if (reason == DialogReason::CloseEsc || reason == DialogReason::CloseButton || reason == DialogReason::CloseOutside)
        actionFor(Choice::Cancel)();
}

} // namespace velmora
