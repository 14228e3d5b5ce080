/*
 * Shows a question with a row of answer buttons over a dimmed stage and passes the chosen label to
 * a callback. construct() builds everything and leaves it hidden; showAlert() then fits it to the
 * stage and starts listening for keys and resizing, and hideAlert() ends that. A click and a key
 * both lead to answer() with the index of a label, so the buttons and labels_ must stay in the
 * same order. The stage used for showing is remembered until the box is hidden, and the resize
 * handler relies on it.
 */
#include "annotation/ui/panel/kyCanvas_AlertBox.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"
#include "core/older/text/kyTextFieldSimple.h"
#include "core/older/util/kyColour.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Capabilities.h"

namespace velmora::older {

namespace {

constexpr double BOX_WIDTH = 300;
constexpr double BOX_HEIGHT = 150;
constexpr double BUTTON_HEIGHT = 30;
// The row starts at 90 and, with buttons 30 high, ends at 120, which leaves 30 below it.
constexpr double BUTTON_ROW_Y = BOX_HEIGHT - 60;
// Both sides together; the centred label gets 10 on each.
constexpr double LABEL_ROOM = 20;

Ref<TextFormat> textFormat(Colour colour)
{
    return make<TextFormat>("Arial", 18, colour);
}

// Measures the text by making a field that grows to fit it, on a sprite that is never shown. The
// format must be the size and font of the real label, or the button would not fit.
double labelWidth(const std::string& label)
{
    return kyTextFieldSimple::create(make<Sprite>(), {}, {.autoSize = AutoSize::Left, .text = label},
                                     textFormat(kyColour::WHITE))
        ->width();
}

Ref<kyButtonSimple> createAnswerButton(const Ref<Sprite>& box, const std::string& label)
{
    const double width = labelWidth(label) + LABEL_ROOM;
    ButtonLayers layers = roundedFace({kyColour::QUORLBLUE, kyColour::QUORLBLUEbrighter},
                                      {kyColour::BLACK, kyColour::QUORLBLUE}, {width, BUTTON_HEIGHT});
    const Ref<TextFormat> format = textFormat(kyColour::WHITE);
    format->setAlign(TextAlign::Center);
    layers.label = kyTextFieldSimple::pair({}, {.box = {0, 3, width, BUTTON_HEIGHT - 3}, .text = label}, format);
    return kyButtonSimple::create(box, {{"myLabel", label}, {"y", BUTTON_ROW_Y}}, layers);
}

/// How much of the stage the box fills in its tighter direction.
double stageShare()
{
    // Pixels divided by dots per inch give inches: 1920 pixels at 480 dpi make 4, so the box takes
    // 0.75 of the stage.
    const double longerSide =
        max(Capabilities::screenResolutionX(), Capabilities::screenResolutionY()) / Capabilities::screenDPI();
    return longerSide < 5 ? 0.75 : 0.5;
}

// Turns a key into the index of an answer: Enter picks the first, and 3 on either block of digits
// gives 2. The index may lie beyond the last label, so the caller must check it.
std::optional<std::size_t> answerOfKey(int keyCode)
{
    if (keyCode == KeyCode::ENTER)
        return 0;
    if (keyCode >= KeyCode::NUMBER_1 && keyCode <= KeyCode::NUMBER_9)
        return keyCode - KeyCode::NUMBER_1;
    if (keyCode >= KeyCode::NUMPAD_1 && keyCode <= KeyCode::NUMPAD_9)
        return keyCode - KeyCode::NUMPAD_1;
    return std::nullopt;
}

} // namespace

DESCRIBE(kyCanvas_AlertBox) {}

kyCanvas_AlertBox::kyCanvas_AlertBox(std::string question, std::vector<std::string> labels, Answer returnFunction)
    : question_(std::move(question)), labels_(std::move(labels)), returnFunction_(std::move(returnFunction))
{}

void kyCanvas_AlertBox::construct()
{
    Super::construct();
    // Added before the box, so that it lies beneath the box and above what is behind the alert.
    noTouchBackground_ = make<Sprite>();
    addChild(noTouchBackground_);
    alertBox_ = kyRoundedRectangleSimple::create(this, {}, {0, 0, BOX_WIDTH, BOX_HEIGHT, 7},
                                                 {crispLine(3, kyColour::QUORLBLUE), SolidFill{kyColour::WHITE}});
    changeText(question_);
    changeButtons(labels_);
    hideAlert();
}

void kyCanvas_AlertBox::changeText(const std::string& question)
{
    question_ = question;
    // Absent on the first call, from construct(); later the old field must go, or two texts would
    // overlap.
    if (theQuestionText_)
        theQuestionText_->removeFromParent();
    theQuestionText_ = kyTextFieldSimple::create(
        alertBox_, {{"mouseEnabled", false}},
        {.box = {25, 15, 260, 0}, .autoSize = AutoSize::Left, .multiline = true, .text = question, .wordWrap = true},
        textFormat(kyColour::BLACK));
}

void kyCanvas_AlertBox::changeButtons(const std::vector<std::string>& labels)
{
    labels_ = labels;
    // The exchange empties the member at once while the loop still holds the old buttons.
    for (const auto& button : std::exchange(buttonsArray_, {}))
        button->removeFromParent();
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        buttonsArray_.push_back(createAnswerButton(alertBox_, labels_[index]));
        // The handler keeps the index and not the text. That stays right because labels and
        // buttons are replaced together.
        buttonsArray_.back()->addEventListener(MouseEvent::CLICK, this, [this, index] { answer(index); });
    }
    layOutButtons();
}

void kyCanvas_AlertBox::showAlert()
{
    // Read before anything changes, so that showing a box that is already up does not report it a
    // second time.
    const bool wasShowing = isShowing();
    // The box must be on a stage by now, since fitToStage() and the listeners use this reference.
    // Keeping it lets hideAlert() remove the listeners from the same stage, even if the box has
    // been taken off it.
    shownOn_ = stage();
    fitToStage();
    noTouchBackground_->setVisible(true);
    alertBox_->setVisible(true);
    shownOn_->addEventListener(KeyboardEvent::KEY_DOWN, this, &kyCanvas_AlertBox::handleKey);
    shownOn_->addEventListener(Event::RESIZE, this, &kyCanvas_AlertBox::fitToStage);
    // The dialogs under the question hear its Escape too; it closes the question alone.
    DialogBox1::standInFrontOfDialogs(*alertBox_);
    if (!wasShowing)
        showingHandler_(true);
}

void kyCanvas_AlertBox::hideAlert()
{
    const bool wasShowing = isShowing();
    noTouchBackground_->setVisible(false);
    alertBox_->setVisible(false);
    DialogBox1::stopStandingInFront(*alertBox_);
    // Removes the key and resize listeners together. Leaving null behind makes a repeated
    // hideAlert() skip this step.
    if (shownOn_)
        std::exchange(shownOn_, nullptr)->removeEventListeners(this);
    if (wasShowing)
        showingHandler_(false);
}

// Spreads the buttons with equal gaps between them and at both ends. Widths of 60 and 90 leave
// 150, so three gaps of 50 put the buttons at 50 and 160.
void kyCanvas_AlertBox::layOutButtons()
{
    double freeWidth = BOX_WIDTH;
    for (const auto& button : buttonsArray_)
        freeWidth -= button->width();
    // The extra one also keeps the divisor above zero when there are no buttons.
    const double gap = freeWidth / static_cast<double>(buttonsArray_.size() + 1);
    double x = gap;
    for (const auto& button : buttonsArray_) {
        button->setX(x);
        x += button->width() + gap;
    }
}

void kyCanvas_AlertBox::fitToStage()
{
    const Point stageSize{shownOn_->stageWidth(), shownOn_->stageHeight()};
    Graphics& pen = noTouchBackground_->graphics();
    // This runs again at each resize, so the old rectangle has to be cleared first.
    pen.clear();
    pen.beginFill(kyColour::BLACK, 0.4);
    pen.drawRect(-1, -1, stageSize.x + 2, stageSize.y + 2);
    pen.endFill();

    // Measured in the box's own coordinates, so the scale from an earlier call does not enter into
    // the new one.
    const Rectangle natural = alertBox_->getBounds(alertBox_);
    // The smaller ratio belongs to the tighter direction. Bounds of 300 by 150 on a stage of 800
    // by 600 give 2.67 and 4; with a share of 0.5 the scale is 1.33 and the box is 400 wide.
    const double scale = stageShare() * min(stageSize.x / natural.width, stageSize.y / natural.height);
    alertBox_->setScaleX(scale);
    alertBox_->setScaleY(scale);
    // width() and height() include the scale, so centring has to follow the scaling.
    alertBox_->setX((stageSize.x - alertBox_->width()) / 2);
    alertBox_->setY((stageSize.y - alertBox_->height()) / 2);
}

void kyCanvas_AlertBox::handleKey(const KeyboardEvent& event)
{
    // Escape closes the question without calling returnFunction_. A digit beyond the last label
    // does nothing, and neither does Enter when there are no labels.
    if (event.keyCode == KeyCode::ESCAPE)
        hideAlert();
    else if (const auto index = answerOfKey(event.keyCode); index && *index < labels_.size())
        answer(*index);
}

void kyCanvas_AlertBox::answer(std::size_t index)
{
    // A copy, because the callback may call changeButtons(), which replaces labels_.
    const std::string label = labels_[index];
    returnFunction_(label);
    hideAlert();
}

} // namespace velmora::older
