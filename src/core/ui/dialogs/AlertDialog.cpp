/*
 * Builds a dialog with a message and one button, and shows it. showOn() fixes the order: the
 * message goes in first, since a long one makes the dialog taller, then the button is placed from
 * the resulting height, and only then is the whole scaled, centred and shown. The button closes
 * the alert, and closing schedules its removal from the stage.
 */
#include "core/ui/dialogs/AlertDialog.h"

#include "core/display/DisplayObject1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/display/Stage.h"
#include "platform/time/Scheduler.h"

namespace velmora {
namespace {

constexpr double MESSAGE_INSET = 10;
constexpr double BUTTON_WIDTH = 50;
constexpr double BUTTON_HEIGHT = 30;
// Measured from the bottom of the content area to the button's top; with a height of 30 the button
// ends 10 above that bottom.
constexpr double BUTTON_TOP_ABOVE_BOTTOM = 40;

} // namespace

DESCRIBE(AlertDialog) {}

Ref<AlertDialog> AlertDialog::showOn(const Ref<Stage>& stage, const std::string& title, const std::string& message,
                                     const std::string& buttonLabel, bool closeOnEnter)
{
    const auto alert = DisplayObject1::create<AlertDialog>(stage, {{"title", title}, {"closeOnEnter", closeOnEnter}});
    alert->addMessage(message);
    alert->addButton(buttonLabel);
    alert->positionDialogBox();
    alert->show();
    return alert;
}

void AlertDialog::close(bool doBroadcast)
{
    // With true, the base class comes back through this override with false, by way of
    // dispatchDialogEvent(), so one closing can pass here twice.
    Super::close(doBroadcast);
    // Not at once: leaving the stage is one of the things that close a dialog.
    delayedCall(0ms, this, &AlertDialog::removeFromParent);
}

void AlertDialog::addMessage(const std::string& message)
{
    const auto field =
        DisplayObject1::create<TextField1>(contentArea(), {{"x", MESSAGE_INSET},
                                                           {"y", MESSAGE_INSET},
                                                           {"width", contentArea()->drawWidth() - 2 * MESSAGE_INSET},
                                                           {"multiline", true},
                                                           {"wordWrap", true},
                                                           {"border", false},
                                                           {"autoSize", AutoSize::Center}});
    // The text goes in before the height is read, because the field grows with its content.
    field->setHtmlText(message);
    // In a content area 200 high, a message of 170 leaves 200 - 40 - 10 - 170 = -20, so the dialog
    // becomes 20 taller and is drawn again.
    const double spare = contentArea()->drawHeight() - BUTTON_TOP_ABOVE_BOTTOM - MESSAGE_INSET - field->height();
    if (spare >= 0)
        return;
    setDrawHeight(drawHeight() - spare);
    draw();
}

void AlertDialog::addButton(const std::string& label)
{
    const auto button = DisplayObject1::create<Button1>(
        contentArea(), {{"shapeCreatorClass", classOf<RoundedRectangle1>()},
                        {"x", (contentArea()->drawWidth() - BUTTON_WIDTH) / 2},
                        {"y", contentArea()->drawHeight() - BUTTON_TOP_ABOVE_BOTTOM},
                        {"shapeInit", {{"drawWidth", BUTTON_WIDTH}, {"drawHeight", BUTTON_HEIGHT}}},
                        {"colourScheme", ColourScheme1::DARK()},
                        {"labelText", label}});
    // Passing true makes the base class report the closing as CloseProgrammatically.
    button->addEventListener(ButtonEvent::CLICK_END, this, [this] { close(true); });
}

} // namespace velmora
