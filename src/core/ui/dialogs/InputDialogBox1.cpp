/*
 * Lays out a prompt, a text field and an OK button in units of the button size, and turns three
 * kinds of confirmation into one dialog event. A click on the button, the Enter key and a return
 * that arrives as text all end in `confirm()`. `textBeforeChange_` follows the field's text, so
 * that such a return can be taken out again.
 */
#include "core/ui/dialogs/InputDialogBox1.h"

#include "core/display/DisplayObject1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"

namespace velmora {
namespace {

constexpr double HEIGHT_IN_BUTTONS = 4.5;
constexpr double TITLE_BAR_IN_BUTTONS = 0.8;
constexpr double TITLE_MARGIN_SHARE = 5.0 / 24;

} // namespace

DESCRIBE(InputDialogBox1)
{
    info.field("textPrompt", &InputDialogBox1::textPrompt_);
    info.field("okButtonLabel", &InputDialogBox1::okButtonLabel_);
    info.field("localizationIndex", &InputDialogBox1::localizationIndex_);
    info.field("buttonSize", &InputDialogBox1::buttonSize_);
    info.field("restrict", &InputDialogBox1::restrict_);
    info.property("inputText", &InputDialogBox1::inputText, &InputDialogBox1::setInputText);
}

Bag InputDialogBox1::sizedFor(double buttonSize)
{
    // A button size of 24 gives a height of 108, a title bar of 19.2 and a margin of 4.
    const double titleHeight = TITLE_BAR_IN_BUTTONS * buttonSize;
    return {{"buttonSize", buttonSize},
            {"drawHeight", HEIGHT_IN_BUTTONS * buttonSize},
            {"titleBarInit", {{"drawHeight", titleHeight}, {"margin", TITLE_MARGIN_SHARE * titleHeight}}}};
}

void InputDialogBox1::construct()
{
    Super::construct();
    setDrawWidth(320);
    setDrawHeight(HEIGHT_IN_BUTTONS * buttonSize_);
    prompt_ = DisplayObject1::create<TextField1>(contentArea(), {{"border", false}, {"selectable", false}});
    // The field is multiline so that a long text can wrap, which also lets a return get into the
    // text; the change listener deals with that.
    inputField_ = DisplayObject1::create<TextField1>(contentArea(), {{"multiline", true},
                                                                     {"wordWrap", true},
                                                                     {"selectable", true},
                                                                     {"border", true},
                                                                     {"borderColor", kyColour::LIGHTBLUE},
                                                                     {"autoSize", AutoSize::None}});
    inputField_->addEventListener(Event::CHANGE, this, &InputDialogBox1::watchForReturn);
    okButton_ = DisplayObject1::create<Button1>(
        contentArea(), {{"shapeCreatorClass", classOf<Rectangle1>()}, {"colourScheme", ColourScheme1::DARK()}}, false);
    okButton_->addEventListener(ButtonEvent::CLICK_END, this, &InputDialogBox1::confirm);
}

std::string InputDialogBox1::inputText() const
{
    return inputField_->text();
}

void InputDialogBox1::setInputText(const std::string& text)
{
    inputField_->setText(text);
    // A return that comes next must bring back this text and not an older one.
    textBeforeChange_ = text;
}

void InputDialogBox1::draw()
{
    Super::draw();
    layOutText();
    layOutButton();
}

void InputDialogBox1::layOutText()
{
    const double textHeight = round(0.8 * buttonSize_);
    const Bag format{{"size", round(0.8 * textHeight)}};
    prompt_->setProps(
        {{"text", textPrompt_}, {"textFormatInit", format}, {"x", buttonSize_ / 2}, {"y", buttonSize_ / 2}});

    // The prompt needs its text and format first, because its width decides where the field
    // begins. The field takes the rest of the row.
    const double left = prompt_->x() + prompt_->width() + margin();
    inputField_->setTextFormatInit(format);
    inputField_->setRestrict(restrict_);
    inputField_->setX(left);
    inputField_->setY(buttonSize_ / 4);
    inputField_->setBoxSize(contentArea()->drawWidth() - margin() - left, textHeight + buttonSize_);
}

std::string InputDialogBox1::okLabel() const
{
    if (!okButtonLabel_.empty())
        return okButtonLabel_;
    return localizationIndex_ == 0 ? "OK" : "D'Accord";
}

void InputDialogBox1::layOutButton()
{
    const std::string label = okLabel();
    // Allows a third of the button size for each byte of the label, but at least three button
    // sizes in all: at 24, "OK" and "D'Accord" both get 72, and a label of twelve bytes gets 96.
    const double width = std::ceil(max(label.size() / 3.0, 3) * buttonSize_);
    okButton_->setProps({{"shapeInit", {{"drawWidth", width}, {"drawHeight", buttonSize_}}},
                         {"labelText", label},
                         {"x", (contentArea()->drawWidth() - width) / 2},
                         {"y", contentArea()->drawHeight() - 1.25 * buttonSize_}});
}

void InputDialogBox1::show()
{
    Super::show();
    textBeforeChange_ = inputText();
    inputField_->setTextAndFocus(textBeforeChange_, SelectionScheme::BeforePeriod);
}

void InputDialogBox1::close(bool doBroadcast)
{
    // Asked before the base class closes the dialog, so that closing one that is not showing
    // leaves the stage's focus alone.
    if (visible() && stage()) {
        SystemUtil::loseFocus(stage());
        TextField1::clearTimeouts();
    }
    Super::close(doBroadcast);
}

void InputDialogBox1::keyHandler(KeyboardEvent& event)
{
    Super::keyHandler(event);
    // The base class has had the key by now; if that closed the dialog, Enter must not confirm it
    // as well.
    if (!visible() || event.keyCode != KeyCode::ENTER)
        return;
    // The field is one line, wrapped: the Enter that confirms it does not go on into it as a line break.
    event.preventDefault();
    confirm();
}

/// An on-screen keyboard sends Enter as text alone.
void InputDialogBox1::watchForReturn()
{
    if (inputText().find('\r') == std::string::npos) {
        textBeforeChange_ = inputText();
        return;
    }
    // With "abc" in the field, a return makes it "abc\r". The field goes back to "abc", and the
    // dialog is confirmed if it is showing.
    inputField_->setText(textBeforeChange_);
    if (visible())
        confirm();
}

// The reason is `KeyPress` for a click on the button too, so listeners cannot tell the two apart
// by it.
void InputDialogBox1::confirm()
{
    dispatchDialogEvent(false, DialogReason::KeyPress);
}

} // namespace velmora
