/*
 * Asks for a web address and hands the confirmed text to the callback given at construction.
 * Dialogs are kept in a map and shown again, with their geometry worked out anew from the stage at
 * each showing. While one is open the tool's keyboard shortcuts are off, and the close handler
 * turns them on again.
 */
#include "apps/appKit/history/dialogs/AddressDialogs.h"

#include "apps/appKit/App.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/DisplayObject1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr Localized<const char*> PROMPT{"Address:", "Adresse\u00A0:"};
/// A dialog that would reach lower moves to the top, clear of an on-screen keyboard.
constexpr double SHARE_ABOVE_KEYBOARD = 0.4;
constexpr double RAISED_TOP = 5;

} // namespace

AddressDialogs::AddressDialogs(const Ref<App>& app, Callback<const std::string&> onConfirmed)
    : app_(app), onConfirmed_(std::move(onConfirmed))
{}

void AddressDialogs::show(bool doImport, const std::string& suggestion)
{
    const Ref<App> app = app_;
    // The lookup adds an empty reference for a new pair of flag and language, which the block
    // below then fills through this same reference.
    Ref<InputDialogBox1>& dialog = dialogs_[{doImport, app->localizationIndex()}];
    if (!dialog) {
        const texts::File& texts = app->localization()->file;
        dialog = DisplayObject1::create<InputDialogBox1>(
            app, {{"title", app->localized(doImport ? texts.importFileWWW : texts.openFileWWW)},
                  {"textPrompt", app->localized(PROMPT)},
                  {"inputText", suggestion},
                  {"localizationIndex", app->localizationIndex()},
                  {"restrict", SystemUtil::fileRestrictCharacters}});
        dialog->addEventListener(DialogEvent::DIALOG_CLOSE, this, &AddressDialogs::pickWWWHandler);
    }
    dialog->setProps(geometry());
    dialog->show();
    // The import warning switches the shortcuts back on as it closes, which is after its button has led here.
    app->setKeyboardShortcutsEnabled(false);
    // Switches the shortcuts off a second time after the present handlers have run. A dialog
    // hidden by then leaves them as they are.
    delayedCall(0ms, dialog, [shown = Weak<InputDialogBox1>(dialog), app = app_] {
        if (shown->visible())
            app->setKeyboardShortcutsEnabled(false);
    });
}

Bag AddressDialogs::geometry() const
{
    const double stageWidth = app_->stage()->stageWidth();
    const double unit = std::ceil(0.75 * SystemUtil::getButtonSize());
    // The side margins together take a sixteenth of the stage, but at most 6 units, and the width
    // stops at 32 units. With a button size of 40 the unit is 30, so a stage 800 wide gives a
    // margin of 50, a width of 750 and an x of 25.
    const double width = min(stageWidth - min(6 * unit, stageWidth / 16), 32 * unit);
    const Bag sized = InputDialogBox1::sizedFor(unit);
    const double top = 3 * unit;
    const bool reachesTooLow =
        top + sized["drawHeight"].toNumber() > SHARE_ABOVE_KEYBOARD * app_->stage()->stageHeight();
    return sized.with({{"x", (stageWidth - width) / 2}, {"y", reachesTooLow ? RAISED_TOP : top}, {"drawWidth", width}});
}

void AddressDialogs::fitToStage()
{
    for (const auto& [kind, dialog] : dialogs_) {
        if (!dialog->visible())
            continue;
        dialog->setProps(geometry());
        dialog->show();
    }
}

void AddressDialogs::closeAll()
{
    for (const auto& [kind, dialog] : dialogs_) {
        if (dialog->visible())
            dialog->close(true);
    }
}

void AddressDialogs::dropAll()
{
    closeAll();
    // The exchange empties dialogs_ before the first removal, so the next show makes new dialogs
    // with a fresh suggestion.
    for (const auto& [kind, dialog] : std::exchange(dialogs_, {}))
        dialog->removeFromParent();
}

void AddressDialogs::pickWWWHandler(DialogEvent& event)
{
    // The shortcuts come back however the dialog was closed, but only a close by KeyPress passes
    // the address on.
    app_->setKeyboardShortcutsEnabled(true);
    if (event.reason == DialogReason::KeyPress)
        onConfirmed_(event.target<InputDialogBox1>()->inputText());
}

} // namespace velmora
