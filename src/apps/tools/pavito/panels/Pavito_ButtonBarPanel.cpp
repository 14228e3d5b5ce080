/*
 * Opens the tabbed settings dialog and sees that the change-selected dialog ends up where it stood
 * before. addAppSettingsDialog notes that dialog's position, adds the new dialog and starts a
 * timer, and the timer's handler writes the position back. The timer is made in construct, which
 * must therefore run first.
 */
#include "apps/tools/pavito/panels/Pavito_ButtonBarPanel.h"

#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"

namespace velmora {

namespace {

constexpr Milliseconds PUT_BACK_DELAY{600};
constexpr double WIDTH_LIMIT_INCHES = 5;
constexpr Colour CONTENT_FILL = 0xD3D3D3;

} // namespace

DESCRIBE(Pavito_ButtonBarPanel) {}

void Pavito_ButtonBarPanel::construct()
{
    Super::construct();
    // The count of 1 lets the timer complete after a single delay of 600 ms; restart arms it
    // again.
    delayTimer_ = make<Timer>(PUT_BACK_DELAY, 1);
    delayTimer_->addEventListener(Timer::TIMER_COMPLETE, this, &Pavito_ButtonBarPanel::putChangeSelectedBack);
}

Ref<App_SettingsDialog> Pavito_ButtonBarPanel::addAppSettingsDialog()
{
    const auto root = as<Pavito>(toolTarget());
    const Ref<Halvex_SizingPanel>& sizing = root->sizingPanel();
    const Ref<Halvex_SelectedColourSettingDialog> changeSelected =
        sizing ? sizing->selectedColourSettingDialog() : nullptr;
    // Read before the new dialog joins the dialog area. Without a change-selected dialog the
    // earlier values stay, NaN at first.
    if (changeSelected) {
        oldX_ = changeSelected->x();
        oldY_ = changeSelected->y();
    }
    const auto dialog = DisplayObject1::create<Pavito_SettingsTabbedDialog>(
        nullptr, {{"appTarget", root}, {"contentAreaInit", Bag{{"fillColour", CONTENT_FILL}}}}, false);
    dialog->setToolTarget(root);
    dialog->draw();
    setSettingsDialog(dialog);
    root->setSettingsDialog(dialog);
    // The dialog must be drawn by now, because the height limit follows its drawn proportions: 400
    // wide and 300 high gives 5 by 3.75 inches.
    root->addToDialogArea(dialog, DialogAlign::Right, DialogVAlign::WindowTop, WIDTH_LIMIT_INCHES,
                          WIDTH_LIMIT_INCHES * dialog->drawHeight() / dialog->drawWidth(), true);
    if (changeSelected)
        delayTimer_->restart();
    return dialog;
}

void Pavito_ButtonBarPanel::putChangeSelectedBack()
{
    const Ref<Halvex_SizingPanel>& sizing = toolTarget()->sizingPanel();
    // The sizing panel or its dialog may have gone while the timer ran, and NaN means no position
    // was ever noted.
    if (!sizing || !sizing->selectedColourSettingDialog() || isnan(oldX_))
        return;
    sizing->selectedColourSettingDialog()->setX(oldX_);
    sizing->selectedColourSettingDialog()->setY(oldY_);
}

void Pavito_ButtonBarPanel::resetConfirmed()
{
    Super::resetConfirmed();
    const Ref<Halvex> root = toolTarget();
    if (!root->buildingForFirstTime() && !root->loadInProgress())
        root->showOpeningDialog();
}

} // namespace velmora
