/*
 * Creates the opening and information dialogs on first use, keeps them for later showings, and
 * passes a language change on to the panels. While the opening dialog is up, the shortcuts are
 * off, the annotation buttons are hidden and the layers are in a special order; closing it undoes
 * all three. The open and close listeners attached in makeOpeningDialog do most of this, and
 * showOpeningDialog turns the shortcuts off.
 */
#include "apps/tools/pavito/Pavito.h"

#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/dialogs/Pavito_InfoDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "core/events/DialogEvent.h"
#include "core/ui/buttons/CloseButton1.h"

// The opening dialog, the information dialog and the language.

namespace velmora {

namespace {

constexpr double COVER_ALPHA = 0.5;
constexpr double INFO_LIMIT_INCHES = 5;
constexpr double INFO_LIMIT_INCHES_ON_DESKTOP = 10;

} // namespace

// Also answers before the dialog has been made, which matters because shieldsDown and
// initiateResize ask during start-up.
bool Pavito::isOpeningDialogVisible() const
{
    return pavitoOpeningDialog_ && pavitoOpeningDialog_->visible();
}

void Pavito::makeOpeningDialog()
{
    pavitoOpeningDialog_ = DisplayObject1::create<Pavito_OpeningDialog>(
        nullptr,
        {{"appTarget", this},
         {"noHitRectangleInit", Bag{{"fillColour", QUORLBLUE}, {"alpha", COVER_ALPHA}}},
         {"closeOnClickOutside", false}},
        false);
    pavitoOpeningDialog_->setToolTarget(this);
    // Together with closeOnClickOutside being false, this means that neither a click beside the
    // dialog nor a close button dismisses it.
    pavitoOpeningDialog_->closeButton()->setVisible(false);
    pavitoOpeningDialog_->draw();
    setOpeningDialog(pavitoOpeningDialog_);
    addToDialogArea(pavitoOpeningDialog_, DialogAlign::Centre, DialogVAlign::Middle);
    // The listeners are attached before showOpeningDialog first calls show, so the first opening
    // is handled like later ones. They are attached once, as the dialog is made once.
    pavitoOpeningDialog_->addEventListener(DialogEvent::DIALOG_CLOSE, this, &Pavito::closeOpeningDialogHandler);
    pavitoOpeningDialog_->addEventListener(DialogEvent::DIALOG_OPEN, this, &Pavito::openingDialogShown);
}

void Pavito::showOpeningDialog()
{
    if (!pavitoOpeningDialog_)
        makeOpeningDialog();
    pavitoOpeningDialog_->show();
    setKeyboardShortcutsEnabled(false);
    Super::showOpeningDialog();
}

void Pavito::openingDialogShown()
{
    // The layers are arranged and the annotation buttons hidden even when there is no dialog area
    // to place the dialog in.
    orderLayersForOpeningDialogs();
    annotationButtonLayer()->setVisible(false);
    if (!dialogArea())
        return;
    // The dialog's y counts from the dialog area, so the negative of the area's own y reaches the
    // top of the stage: an area at 60 gives -60.
    pavitoOpeningDialog_->setY(-dialogArea()->y());
    // The kit placed the frame for the dialog where it stood before this move; place it again from the stage's top.
    adjustDialogAccordingToCollection(pavitoOpeningDialog_, DialogAlign::Centre, DialogVAlign::Middle);
}

// The counterpart of openingDialogShown and of the shortcut switch in showOpeningDialog; a state
// added there needs its reverse here.
void Pavito::closeOpeningDialogHandler()
{
    annotationButtonLayer()->setVisible(true);
    orderLayers();
    setKeyboardShortcutsEnabled(true);
}

void Pavito::showInfoDialog()
{
    // The limit is chosen when the dialog is made, 10 inches square on the desktop and 5
    // elsewhere. Later calls just show it.
    if (!pavitoInfoDialog_) {
        pavitoInfoDialog_ = DisplayObject1::create<Pavito_InfoDialog>(nullptr, {{"appTarget", this}}, false);
        pavitoInfoDialog_->setToolTarget(this);
        pavitoInfoDialog_->draw();
        setInfoDialog(pavitoInfoDialog_);
        const double limit = isDesktop() ? INFO_LIMIT_INCHES_ON_DESKTOP : INFO_LIMIT_INCHES;
        addToDialogArea(pavitoInfoDialog_, DialogAlign::Centre, DialogVAlign::WindowTop, limit, limit, true);
    }
    pavitoInfoDialog_->show();
}

void Pavito::changeLocalization(int language)
{
    Super::changeLocalization(language);
    // Without the button bar there are no panels to update yet, but the base class has already
    // taken the new language.
    if (!halvexButtonBarPanel())
        return;
    halvexButtonBarPanel()->switchLanguage();
    if (selectionPanel())
        selectionPanel()->switchLanguage();
    if (const Ref<Halvex_SizingPanel>& sizing = sizingPanel()) {
        sizing->switchLanguage();
        // The dialogs that hang from a panel are made on demand, so they are switched just when
        // they exist.
        if (sizing->selectedColourSettingDialog())
            sizing->selectedColourSettingDialog()->switchLanguage();
    }
    if (const Ref<Halvex_TotalTallyButtonPanel>& countPanel = totalTallyButtonPanel()) {
        countPanel->switchLanguage();
        if (countPanel->countDialog())
            countPanel->countDialog()->switchLanguage();
    }
}

} // namespace velmora
