/*
 * Creates the root's dialogs when they are first needed and places them by alignment within the
 * room that the area collection reports. The warning, info and copy-controls dialogs are kept and
 * shown again, and go through addToDialogArea(), which needs the dialog area to exist. The
 * size-on-load dialog is kept once per language and put straight on the stage. Visibility reports
 * come back to the root, which adjusts the image importer and the shortcuts and lets a waiting
 * document try again.
 */
#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/dialogs/App_WindowSizeDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

#include <algorithm>

// Hosting dialogs, and the kit's standard ones.

namespace velmora {

namespace {

// Written with 4.0 because 4 / 3 in integers is 1. It turns the 5 inches of a standard dialog into
// about 6.67 on the desktop.
constexpr double DESKTOP_ENLARGEMENT = 4.0 / 3;
constexpr double STANDARD_DIALOG_INCHES = 5;
constexpr double WINDOW_SIZE_DIALOG_INCHES = 4;
constexpr double SMALL_SCREEN_DIAGONAL = 7;

template <class Dialog>
Ref<Dialog> createDialog(App& app)
{
    return DisplayObject1::create<Dialog>(nullptr, {{"appTarget", &app}});
}

// Gives the stage x of the box's left side. With the room ending at 1000, a width of 300 and a
// margin of 10, Right gives 690; WindowLeft ignores the room and gives 10.
double leftEdge(const App_AreaCollection& room, DialogAlign align, double width, double margin)
{
    switch (align) {
    case DialogAlign::Right:
        return room.xHugRight() - width - margin;
    case DialogAlign::Left:
        return room.xHugLeft() + margin;
    case DialogAlign::WindowLeft:
        return margin;
    // Leaves the switch for the centring below, so that the function returns a value whatever the
    // alignment.
    case DialogAlign::Centre:
        break;
    }
    return room.xCentre() - width / 2;
}

// The vertical counterpart of leftEdge(): Bottom and Top keep the margin from the room's edges,
// and Middle uses no margin at all.
double topEdge(const App_AreaCollection& room, DialogVAlign vAlign, double height, double margin)
{
    switch (vAlign) {
    case DialogVAlign::Bottom:
        return room.yHugBottom() - height - margin;
    case DialogVAlign::Top:
        return room.yHugTop() + margin;
    case DialogVAlign::WindowTop:
        return margin;
    case DialogVAlign::Middle:
        break;
    }
    return room.yMiddle() - height / 2;
}

} // namespace

void App::addToDialogArea(const Ref<DialogBox1>& dialog, DialogAlign align, DialogVAlign vAlign,
                          double maxWidthInInches, double maxHeightInInches, bool useMaxWidthIfPossible,
                          bool ignoreRescale)
{
    // The request is not kept: a dialog turned away here has to be passed in again once there is
    // an area.
    if (!dialogArea_) {
        warn("there is no dialog area yet");
        return;
    }
    dialogArea_->addToDialogArea(dialog, align, vAlign, maxWidthInInches, maxHeightInInches, useMaxWidthIfPossible,
                                 ignoreRescale);
    dialogArea_->repositionDialogBoxes(true, false);
}

void App::adjustDialogAccordingToCollection(const Ref<DialogBox1>& dialog, DialogAlign align, DialogVAlign vAlign)
{
    const Ref<Rectangle1> box = dialog->backgroundRectangle();
    // The free room is measured on the stage, and the box lies in its dialog, which the dialog layer may have moved.
    const Ref<DisplayObjectContainer> space = box->parent();
    // The stage position of the parent's own zero point; a box without a parent is taken to lie at
    // the stage's origin.
    const Point origin = space ? space->localToGlobal({0, 0}) : Point{};
    // A left edge of 210 on the stage becomes 160 in a parent that starts at 50. WindowLeft is
    // converted in the same way, so it is measured from the stage, unlike WindowTop below.
    box->setX(leftEdge(*appAreaCollection_, align, box->width(), dialogEdgeMargin_) - origin.x);
    // "TOP" is measured from the top of the dialog layer itself.
    const double top = topEdge(*appAreaCollection_, vAlign, box->height(), dialogEdgeMargin_);
    box->setY(vAlign == DialogVAlign::WindowTop ? top : top - origin.y);
}

bool App::isOpeningDialogShown() const
{
    return openingDialog_ && openingDialog_->visible();
}

void App::reactToDialogVisibility(bool visible)
{
    if (annotationButtonPanel_)
        annotationButtonPanel_->enableImageImporter(!visible, visible ? ImageEnableStatus::WaitForTrue
                                                                      : ImageEnableStatus::StopWait);
    // Asks about the opening dialog, not the one that reported: when another dialog closes while
    // the opening one still shows, the shortcuts are switched off all the same.
    if (isOpeningDialogShown())
        setKeyboardShortcutsEnabled(false);
    // Not every dialog that closes tells of it, but each of the root's does here.
    if (!visible)
        lessonMayBeFree();
}

// One dialog serves all warnings, so each call replaces the labels, functions and size of the one
// before. The vertical position counts only on the first call, when the dialog is added.
void App::showWarningDialog(const std::string& message, const std::vector<std::string>& labelArray,
                            const std::vector<Callback<>>& functionArray, double newWidth, double newHeight,
                            DialogVAlign customVerticalPosition)
{
    const bool isFirst = !warningDialog_;
    if (isFirst) {
        warningDialog_ = createDialog<App_WarningDialog>(*this);
        warningDialog_->setKeyboardShortcutHandler(this);
    }
    warningDialog_->setLabelArray(labelArray);
    warningDialog_->setFunctionArray(functionArray);
    // Sized before it is added, because adding it also repositions the dialogs.
    resizeWarningDialog(newWidth, newHeight);
    if (isFirst)
        addToDialogArea(warningDialog_, DialogAlign::Centre, customVerticalPosition, STANDARD_DIALOG_INCHES,
                        STANDARD_DIALOG_INCHES, true);
    warningDialog_->showWarning(message);
}

void App::resizeWarningDialog(double newWidth, double newHeight)
{
    // Before the first warning there is nothing to resize, and the sizes passed in are not
    // remembered.
    if (!warningDialog_)
        return;
    warningDialog_->setDrawWidth(newWidth);
    warningDialog_->setDrawHeight(newHeight);
    warningDialog_->draw();
}

void App::showInfoDialog()
{
    if (!infoDialog_) {
        infoDialog_ = createDialog<App_InfoDialog>(*this);
        // Worked out once, when the dialog is made: 5 inches, or about 6.67 on the desktop, where
        // the maximum width is not asked for either.
        const double inches = STANDARD_DIALOG_INCHES * (isDesktop() ? DESKTOP_ENLARGEMENT : 1);
        addToDialogArea(infoDialog_, DialogAlign::Centre, DialogVAlign::Top, inches, inches, !isDesktop());
    }
    infoDialog_->show();
}

void App::showCompactCopyControlsDialog(bool visible)
{
    // Made even when the first call asks for it to be hidden, so the close() below has a dialog to
    // act on.
    if (!compactCopyControlsDialog_) {
        compactCopyControlsDialog_ = createDialog<App_CompactCopyControlsDialog>(*this);
        // Small screens get 1 inch and others 1.5, doubled on the desktop: a 10-inch tablet has
        // 1.5 and a 24-inch desktop screen 3.
        const double inches =
            (SystemUtil::diagonalScreensize() < SMALL_SCREEN_DIAGONAL ? 1 : 1.5) * (isDesktop() ? 2 : 1);
        addToDialogArea(compactCopyControlsDialog_, DialogAlign::Right, DialogVAlign::WindowTop, inches, inches,
                        !isDesktop());
    }
    if (visible)
        compactCopyControlsDialog_->show();
    else
        compactCopyControlsDialog_->close();
}

// Each call makes another dialog, and the root keeps no reference of its own in a member; the
// caller gets it to work with.
Ref<App_WindowSizeDialog> App::addWindowSizeDialog()
{
    const auto dialog = createDialog<App_WindowSizeDialog>(*this);
    addToDialogArea(dialog, DialogAlign::WindowLeft, DialogVAlign::WindowTop,
                    WINDOW_SIZE_DIALOG_INCHES * (isDesktop() ? DESKTOP_ENLARGEMENT : 1));
    return dialog;
}

void App::showWorkspaceSizeOnLoadDialog(bool show, const std::vector<Callback<>>& callbacks, const Record& sizes)
{
    const int language = localizationIndex();
    // The length is the same on every call, so after the first one this changes nothing and
    // dialogs already made stay.
    sizeOnLoadDialogs_.resize(App_Localization::numberOfLocalizations);
    // A reference to the slot, not a copy: addWorkspaceSizeOnLoadDialog() fills that slot without
    // resizing the vector, so the new dialog is seen through this name below.
    const Ref<SizeOnLoadDialogBox1>& dialog = sizeOnLoadDialogs_[language];
    if (!show) {
        if (dialog)
            dialog->close();
        return;
    }
    if (!dialog)
        addWorkspaceSizeOnLoadDialog(language);
    dialog->setFunctionArray(callbacks);
    // With no sizes given, a dialog that is shown again keeps those it was given before.
    if (!sizes.empty())
        setWorkspaceSizeOnLoadParameters(sizes, language);
    dialog->show();
    // Its keys are its own: Escape, which cancels the load, must not also deselect the work behind it.
    if (dialog->visible())
        setKeyboardShortcutsEnabled(false);
}

bool App::isSizeOnLoadDialogShown() const
{
    // Looks at every language, since a dialog opened before a change of language sits in another
    // slot; slots not used yet are null.
    return std::ranges::any_of(sizeOnLoadDialogs_,
                               [](const Ref<SizeOnLoadDialogBox1>& dialog) { return dialog && dialog->visible(); });
}

bool App::isDocumentDialogShown() const
{
    const bool choosingFile = appHistory_ && appHistory_->xmlUtil() && appHistory_->xmlUtil()->isShowingFileDialog();
    return choosingFile || isSizeOnLoadDialogShown();
}

// Needs the vector to have its full length already, since at() throws for a slot that is not
// there. The dialog goes on the stage itself and so does not depend on the dialog area.
void App::addWorkspaceSizeOnLoadDialog(int language)
{
    const auto dialog = make<SizeOnLoadDialogBox1>(this);
    dialog->setCapableOfRotating(!lockMobileIntoLandscape_);
    stage()->addChild(dialog);
    dialog->draw();
    sizeOnLoadDialogs_.at(language) = dialog;
}

void App::setWorkspaceSizeOnLoadParameters(const Record& sizes, int language)
{
    using Dialog = SizeOnLoadDialogBox1;
    // Passes on a size only if it is a number other than zero. From a stageWidth of 1024 and a
    // stageHeight of 0 only the width is set, and the height stays as the dialog had it.
    const auto pass = [&](const char* key, void (Dialog::*setter)(double)) {
        if (sizes[key].isNumber() && sizes[key].toBoolean())
            (*sizeOnLoadDialogs_.at(language).*setter)(sizes[key].toNumber());
    };
    pass("minimumStageWidth", &Dialog::setMinimumStageWidth);
    pass("minimumStageHeight", &Dialog::setMinimumStageHeight);
    pass("stageWidth", &Dialog::setOldStageWidth);
    pass("stageHeight", &Dialog::setOldStageHeight);
}

} // namespace velmora
