/*
 * Builds a message with a row of buttons and turns a click or a key into one choice. Drawing makes
 * the text field and the buttons, so it has to come before `showWarning`, which fills in the
 * message and places it. A click and a key both end in `choose`, which calls the function at the
 * button's index and then reports the dialog as hidden. Labels, buttons and functions are matched
 * by index alone.
 */
#include "apps/appKit/dialogs/App_WarningDialog.h"

#include "apps/appKit/App.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include <algorithm>

namespace velmora {

namespace {

// As designed, for a title bar of the standard height.
constexpr double STANDARD_TITLE_HEIGHT = 24;
constexpr double MESSAGE_MARGIN = 10;
constexpr double MESSAGE_FONT_SIZE = 14;
constexpr double BUTTON_HEIGHT = 30;
constexpr double BUTTON_GAP = 15;
constexpr double BUTTON_WIDTH_PER_CHARACTER = 12;
constexpr double BUTTON_PADDING = 36;
constexpr double BUTTON_ROOM = 75;

double characterCount(const std::string& text)
{
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so skipping those counts
    // characters: an é of two bytes counts once.
    const auto beginsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    return static_cast<double>(std::count_if(text.begin(), text.end(), beginsCharacter));
}

} // namespace

DESCRIBE(App_WarningDialog)
{
    info.field("labelArray", &App_WarningDialog::labelArray_);
    info.field("keyboardShortcutHandler", &App_WarningDialog::keyboardShortcutHandler_);
}

void App_WarningDialog::construct()
{
    Super::construct();
    setDrawWidth(300);
    setDrawHeight(300);
    setName("App_WarningDialog_" + fixedText(getTimer(), 0));
}

double App_WarningDialog::scaled(double length) const
{
    // A title bar 36 high gives a factor of 1.5, so a length of 10 becomes 15.
    return length * titleBar()->drawHeight() / STANDARD_TITLE_HEIGHT;
}

void App_WarningDialog::draw()
{
    makeTitle();
    setLoadingMessage(localized(texts().dialog.loading));
    Super::draw();
    makeMessage();
    makeButtons();
    placeButtons();
}

void App_WarningDialog::makeTitle()
{
    setTitle(localized(texts().dialog.warning));
}

void App_WarningDialog::makeMessage()
{
    const double inset = scaled(MESSAGE_MARGIN);
    const double width = contentArea()->drawWidth() - 2 * inset;
    // The field is made once and kept through later drawings; its width is set each time, its font
    // size only here.
    if (!messageTextField_)
        messageTextField_ = DisplayObject1::create<TextField1>(
            contentArea(), paragraphInit(inset, inset, width, AutoSize::Center)
                               .with({{"textFormatInit", {{"size", round(scaled(MESSAGE_FONT_SIZE))}}}}));
    messageTextField_->setWidth(width);
}

void App_WarningDialog::makeButtons()
{
    // Labels may have changed since the last drawing, so the whole row is replaced.
    if (buttonLayer_)
        buttonLayer_->removeFromParent();
    buttonLayer_ = DisplayObject1::create<Sprite>(contentArea(), {{"y", drawHeight() - scaled(BUTTON_ROOM)}});
    buttonArray_.clear();
    double left = 0;
    for (const std::string& label : labelArray_) {
        // At the standard scale a label of four characters gets 12 * 4 + 36 = 84, and the next
        // button starts at 84 + 15 = 99.
        const double width = std::trunc(scaled(BUTTON_WIDTH_PER_CHARACTER * characterCount(label) + BUTTON_PADDING));
        buttonArray_.push_back(DisplayObject1::create<Button1>(
            buttonLayer_, buttonInit(width, scaled(BUTTON_HEIGHT), label).with({{"x", left}})));
        buttonArray_.back()->addEventListener(MouseEvent::CLICK, this, &App_WarningDialog::clickHandler);
        left = std::trunc(left + width + scaled(BUTTON_GAP));
    }
}

void App_WarningDialog::placeButtons()
{
    const double room = contentArea()->drawWidth();
    // A row that is too wide is squeezed as a whole. This comes before the centring, which
    // measures the result and counts on the layer still being at x 0, as `makeButtons` leaves it.
    if (buttonLayer_->width() > room)
        buttonLayer_->setWidth(room);
    buttonLayer_->setX(room / 2 - buttonLayer_->getBounds(contentArea()).centre().x);
}

void App_WarningDialog::showWarning(const std::string& message, bool closeOnClickOutside)
{
    setCloseOnClickOutside(closeOnClickOutside);
    messageTextField_->setHtmlText(message);
    // The height left between the message and the buttons. At the standard scale, 276 - 75 - 41 =
    // 160 puts the message at 10 + 80 = 90; a long message that leaves 10 or less stays at the top
    // margin.
    const double spare = contentArea()->drawHeight() - scaled(BUTTON_ROOM) - messageTextField_->height();
    messageTextField_->setY(scaled(MESSAGE_MARGIN) + (spare > MESSAGE_MARGIN ? spare / 2 : 0));
    show();
}

void App_WarningDialog::show()
{
    Super::show();
    // The handler is held weakly, so it may be unset or already gone.
    if (keyboardShortcutHandler_)
        keyboardShortcutHandler_->setKeyboardShortcutsEnabled(false);
}

void App_WarningDialog::close(bool doBroadcast)
{
    Super::close(doBroadcast);
    if (keyboardShortcutHandler_)
        keyboardShortcutHandler_->setKeyboardShortcutsEnabled(true);
}

void App_WarningDialog::clickHandler(MouseEvent& click)
{
    const auto button = std::find(buttonArray_.begin(), buttonArray_.end(), click.currentTarget<Button1>());
    buttonIndexClicked_ = static_cast<unsigned>(button - buttonArray_.begin());
    choose(buttonIndexClicked_, DialogReason::WarningButton);
}

void App_WarningDialog::keyHandler(KeyboardEvent& event)
{
    Super::keyHandler(event);
    // A question asked over this one takes the keys that answer it.
    if (!visible() || hasKeyedDialogInFront())
        return;
    const std::optional<std::size_t> index =
        event.keyCode == KeyCode::ENTER ? defaultButtonIndex_ : buttonIndexOf(event);
    // The default index can be set to any number, so one beyond the row is ignored.
    if (index && *index < buttonArray_.size())
        choose(*index, DialogReason::KeyPress);
}

void App_WarningDialog::choose(std::size_t index, DialogReason reason)
{
    // The function runs before the dialog is reported as hidden.
    callFunction(index);
    dispatchDialogEvent(false, reason);
}

void App_WarningDialog::callFunction(std::size_t index)
{
    // There may be fewer functions than labels.
    if (index < functionArray_.size())
        functionArray_[index]();
}

} // namespace velmora
