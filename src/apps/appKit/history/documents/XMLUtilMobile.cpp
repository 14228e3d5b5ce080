/*
 * Runs the dialogs through which a user saves, opens or imports a document, and writes the chosen
 * file. A save moves through phases held by the DocumentSave object: naming, perhaps replacing,
 * then writing while the text is still awaited, and last written, failed or cancelled. Opening may
 * first ask about work that would be lost, then shows a file dialog and hands the selected file to
 * the reading code. Dialogs are made on first use and kept by language, so their handlers rely on
 * members such as the chosen file and the awaited step for the request in hand.
 */
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "core/text/TextField1.h"

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/dialogs/ImportFileWarningDialogBox1.h"
#include "apps/appKit/history/documents/DocumentSave.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/DisplayObject1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr const char* FAMILY_NAME = "velmora";
/// Lets the confirmation go and the busy indicator come before the load starts.
constexpr Milliseconds PAUSE_AFTER_CONFIRMATION = 500ms;
constexpr double REPLACE_WARNING_INSET_IN_BUTTONS = 1.5;

/// The filters' extensions, with all files last.
std::vector<std::string> extensionsOf(const std::vector<FileFilter>& filters)
{
    std::vector<std::string> extensions;
    for (const FileFilter& filter : filters) {
        for (const std::string& pattern : filter.patterns()) {
            // "*.xml" becomes "xml". The pattern for all files stays whole, so that it can be
            // found below and put at the end once, however many filters named it.
            const bool isExtension = pattern.starts_with("*.") && pattern != FileUtil::ALL_FILES;
            extensions.push_back(isExtension ? pattern.substr(2) : pattern);
        }
    }
    if (std::erase(extensions, FileUtil::ALL_FILES) > 0)
        extensions.push_back(FileUtil::ALL_FILES);
    return extensions;
}

/// Whether the name is that of a file in the folder shown or below it.
bool isAcceptableName(const std::string& name)
{
    // The test for ".." covers the whole text, so "plan..xml" is refused as well as "../plan",
    // while "sub/plan.xml" passes.
    return !FileUtil::getFileName(name).empty() && !name.starts_with('/') && !name.starts_with('\\') &&
           name.find("..") == std::string::npos && name.find('^') == std::string::npos;
}

/// A write that failed for the name or the folder given, not for the disk, is a refusal of the save.
FileFailure writeFailure(const FailureCause& cause)
{
    using enum FailureCause::Kind;
    const bool refused = cause.kind == NameTooLong || cause.kind == NoSuchFolder;
    return {refused ? FileError::SaveRefused : FileError::IoError, cause};
}

/// A new folder not made for its name, not for the disk, is a refusal of the folder.
FileFailure folderFailure(const FailureCause& cause)
{
    using enum FailureCause::Kind;
    const bool refused = cause.kind == NameTaken || cause.kind == NameTooLong || cause.kind == NoSuchFolder;
    return {refused ? FileError::FolderRefused : FileError::IoError, cause};
}

/// Why no file can be written under the name typed, if it is not one that a file can have.
std::optional<FailureCause> nameRefusal(const std::string& typed, const File& chosen)
{
    // The text is judged before the disk is asked about the file. When it holds no file name, the
    // refusal carries an empty name.
    if (!isAcceptableName(typed))
        return FailureCause{.kind = FailureCause::Kind::UnusableName,
                            .name = FileUtil::getFileName(typed).empty() ? "" : typed};
    if (chosen.isDirectory())
        return FailureCause{.kind = FailureCause::Kind::IsFolder, .name = chosen.name()};
    return std::nullopt;
}

const TextPair& titleFor(FileDialogMode mode, const texts::File& texts)
{
    if (mode == FileDialogMode::Save)
        return texts.saveFile;
    return mode == FileDialogMode::Import ? texts.importFile : texts.openFile;
}

template <class Dialog>
Ref<Dialog> makeWarning(const Ref<App>& app, const std::vector<Callback<>>& functions)
{
    const Ref<Dialog> warning = make<Dialog>();
    warning->setAppTarget(app);
    warning->setKeyboardShortcutHandler(app);
    warning->setFunctionArray(functions);
    return warning;
}

Bag replaceWarningGeometry(const Stage& stage)
{
    // All lengths follow the button size. With buttons of 40 on a stage of 320 by 568 the inset is
    // 60, the width min(320, 200) = 200 and the height min(200, 448) = 200, so a narrow stage
    // shrinks the box instead of letting it run over the edge.
    const double unit = SystemUtil::getButtonSize();
    const double inset = REPLACE_WARNING_INSET_IN_BUTTONS * unit;
    return {{"x", inset},
            {"y", inset},
            {"drawWidth", min(8 * unit, stage.stageWidth() - 2 * inset)},
            {"drawHeight", min(5 * unit, stage.stageHeight() - 2 * inset)},
            {"titleBarInit", {{"drawHeight", 0.8 * unit}, {"margin", 0.8 * unit * 5 / 24}}}};
}

void raise(const Ref<DialogBox1>& dialog)
{
    if (dialog->visible())
        dialog->parent()->addChild(dialog);
}

} // namespace

XMLUtilMobile::XMLUtilMobile(const Ref<App>& app, const Ref<DocumentSave>& save) : app_(app), save_(save) {}

File XMLUtilMobile::documentsDir()
{
    // On iOS the documents lie directly in the system's folder, and the file dialog shows the
    // family name in place of that folder's; elsewhere they have a subfolder of that name.
    return SystemUtil::isIOS() ? File::documentsDirectory() : File::documentsDirectory().resolvePath(FAMILY_NAME);
}

// The file dialogs

Ref<FileDialogBox1> XMLUtilMobile::fileDialog(FileDialogMode mode, const std::vector<FileFilter>& filters)
{
    // One dialog is kept for each mode and language, so the filters count only when it is made.
    // Its geometry is worked out at each call, as the stage may have changed while it was hidden.
    Ref<FileDialogBox1>& dialog = fileDialogs_[mode][localizationIndex_];
    if (!dialog)
        dialog = makeFileDialog(mode, filters);
    dialog->onResize(geometryFor(mode));
    return dialog;
}

Ref<FileDialogBox1> XMLUtilMobile::makeFileDialog(FileDialogMode mode, const std::vector<FileFilter>& filters)
{
    const texts::File& texts = app_->localization()->file;
    const bool saving = mode == FileDialogMode::Save;
    const auto dialog = make<FileDialogBox1>(
        FileDialogBox1::Options{.mode = mode,
                                .directory = documentsDir(),
                                .validExtensions = extensionsOf(filters),
                                .excludedFilesArray = saving ? excludedFilesArray_ : std::vector<File>(),
                                .hasParentDirectory = !SystemUtil::isIOS(),
                                .showCurrentDirectoryName = SystemUtil::isIOS(),
                                .pseudoCurrentDirectoryName = SystemUtil::isIOS() ? FAMILY_NAME : "",
                                .texts = {.title = titleFor(mode, texts)[localizationIndex_],
                                          .folderEmpty = texts.folderEmpty[localizationIndex_],
                                          .name = texts.name[localizationIndex_],
                                          .newFolder = texts.newFolder[localizationIndex_]},
                                .localizationIndex = localizationIndex_});
    app_->addChild(dialog);
    if (saving) {
        dialog->addEventListener(FileDialogBox1::SELECT, this, &XMLUtilMobile::handleSaveChoice);
        dialog->addEventListener(DialogEvent::DIALOG_CLOSE, this, &XMLUtilMobile::handleSaveDialogClosed);
        dialog->addEventListener(FileDialogBox1::FOLDER_FAILED, this, [this](Event& event) {
            failSave(folderFailure(as<FileDialogBox1>(event.target())->folderFailure()));
        });
    } else {
        dialog->addEventListener(FileDialogBox1::SELECT, this, &XMLUtilMobile::handleOpenChoice);
        dialog->addEventListener(DialogEvent::DIALOG_CLOSE, this, [this] { fail(FileError::Cancel); });
    }
    return dialog;
}

FileDialogGeometry XMLUtilMobile::geometryFor(FileDialogMode mode) const
{
    const auto measure = mode == FileDialogMode::Save ? FileDialogGeometry::forSaving : FileDialogGeometry::forOpening;
    return measure(app_->stage()->stageWidth(), app_->stage()->stageHeight(), SystemUtil::getButtonSize());
}

void XMLUtilMobile::showFileDialog(const Ref<FileDialogBox1>& dialog)
{
    dialog->show();
    app_->shieldsDown();
    // Keys would otherwise move or deselect the work behind the dialog, and Escape, which dismisses it, would do both.
    app_->setKeyboardShortcutsEnabled(false);
}

bool XMLUtilMobile::isShowingFileDialog() const
{
    // Each entry can be asked without a null check, because fileDialog fills an entry as soon as
    // it creates it.
    return std::ranges::any_of(fileDialogs_, [](const auto& kind) {
        return std::ranges::any_of(kind.second, [](const auto& language) { return language.second->visible(); });
    });
}

bool XMLUtilMobile::focusTheSaveName()
{
    if (!saveDialog_ || !saveDialog_->visible())
        return false;
    // Shortcuts go off again, so that the keys typed into the name field do not act on the work
    // behind it.
    app_->setKeyboardShortcutsEnabled(false);
    saveDialog_->nameField()->setFocus();
    return true;
}

void XMLUtilMobile::onResize()
{
    // The order of the three loops sets the order of the layers: what is raised last lies on top,
    // so the question about replacing a file ends up above the file dialogs.
    for (const auto& [language, confirmation] : confirmations_) {
        confirmation->positionDialogBox();
        raise(confirmation);
    }
    for (const auto& [mode, dialogs] : fileDialogs_) {
        for (const auto& [language, dialog] : dialogs) {
            if (!dialog->visible())
                continue;
            dialog->onResize(geometryFor(mode));
            dialog->raiseWithInput();
        }
    }
    for (const auto& [language, warning] : replaceWarnings_)
        raise(warning);
}

// Saving

void XMLUtilMobile::saveXML(const XML& document, const std::string& suggestedName,
                            const std::vector<FileFilter>& filters, ErrorHandler errorHandler)
{
    saveXMLText(document.toXMLString(), suggestedName, filters, std::move(errorHandler));
}

void XMLUtilMobile::saveXMLText(std::string text, const std::string& suggestedName,
                                const std::vector<FileFilter>& filters, ErrorHandler errorHandler)
{
    // Comes first, since the failures below are reported to this request's error handler. The
    // hooks and the waiting flag are then reset, because an earlier saveXMLLater may have left its
    // own.
    beginRequest(nullptr, std::move(errorHandler), false);
    saveHooks_ = {};
    awaitingText_ = false;
    if (FailureCause cause; !documentsDir().createDirectory(&cause)) {
        failSave({FileError::IoError, cause});
        return;
    }
    documentText_ = std::move(text);
    // A file that this program would refuse to open again is not worth the user's naming it.
    if (const std::optional<FailureCause> refusal = refusalOf(documentText_)) {
        documentText_.clear();
        failSave({FileError::SaveRefused, *refusal});
        return;
    }
    showSaveDialog(suggestedName, filters);
}

// Shows the save dialog before the text exists, so that the name and the text can arrive in either
// order. If giveSaveText comes first, the text is kept until a name is chosen. If the name comes
// first, writeChosenFile only sets the writing phase, and giveSaveText does the write when it sees
// that phase. The caller has to end the wait with giveSaveText or refuseSave.
void XMLUtilMobile::saveXMLLater(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                                 ErrorHandler errorHandler, SaveHooks hooks)
{
    beginRequest(nullptr, std::move(errorHandler), false);
    saveHooks_ = std::move(hooks);
    documentText_.clear();
    awaitingText_ = true;
    if (FailureCause cause; !documentsDir().createDirectory(&cause)) {
        awaitingText_ = false;
        failSave({FileError::IoError, cause});
        return;
    }
    showSaveDialog(suggestedName, filters);
}

void XMLUtilMobile::giveSaveText(std::string text)
{
    // Text that comes after the save was dropped or refused, or comes a second time, is ignored.
    // Clearing the flag also lets writeChosenFile write below instead of waiting again.
    if (!std::exchange(awaitingText_, false))
        return;
    documentText_ = std::move(text);
    if (const std::optional<FailureCause> refusal = refusalOf(documentText_)) {
        refuseSave(*refusal);
        return;
    }
    if (save_->isWriting())
        writeChosenFile();
}

void XMLUtilMobile::refuseSave(const FailureCause& cause)
{
    awaitingText_ = false;
    documentText_.clear();
    // The dialogs are closed before failSave is called, because that marks the save as failed only
    // when the save dialog is no longer visible.
    if (saveDialog_ && saveDialog_->visible()) {
        saveDialog_->close();
        app_->setKeyboardShortcutsEnabled(true);
    }
    // Its OK would otherwise write a text that is no longer there over the file it asks about.
    for (const auto& [language, warning] : replaceWarnings_) {
        if (warning->visible()) {
            warning->close();
            app_->setKeyboardShortcutsEnabled(true);
        }
    }
    failSave({FileError::SaveRefused, cause});
}

void XMLUtilMobile::showSaveDialog(const std::string& suggestedName, const std::vector<FileFilter>& filters)
{
    saveDialog_ = fileDialog(FileDialogMode::Save, filters);
    saveDialog_->setInputText(suggestedName);
    showFileDialog(saveDialog_);
    save_->setPhase(SavePhase::naming);
}

void XMLUtilMobile::handleSaveDialogClosed(DialogEvent& event)
{
    app_->setKeyboardShortcutsEnabled(true);
    // Choosing a name closes the dialog too, as does a text that cannot be written.
    if (event.reason != DialogReason::CloseProgrammatically)
        dropSave();
}

/// Its buttons and keys write the file or go back to the save dialog; any other close drops the save.
void XMLUtilMobile::handleReplaceWarningClosed(DialogEvent& event)
{
    using enum DialogReason;
    if (event.reason != WarningButton && event.reason != KeyPress && event.reason != CloseProgrammatically)
        dropSave();
}

void XMLUtilMobile::dropSave()
{
    // A save that is no longer under way has nothing to drop, so a dialog closed afterwards
    // neither calls the cancelled hook nor changes the phase.
    if (!save_->isUnderway())
        return;
    awaitingText_ = false;
    documentText_.clear();
    if (saveHooks_.cancelled)
        saveHooks_.cancelled();
    save_->setPhase(SavePhase::cancelled);
}

void XMLUtilMobile::failSave(const FileFailure& failure)
{
    // While the save dialog is still open, as when a new folder could not be made in it, the error
    // is reported but the phase stays, so the user can go on naming the file.
    if (!saveDialog_ || !saveDialog_->visible())
        save_->setPhase(SavePhase::failed);
    fail(failure);
}

void XMLUtilMobile::handleSaveChoice()
{
    chosenFile_ = saveDialog_->selectedFile();
    if (const std::optional<FailureCause> refusal = nameRefusal(saveDialog_->typedName(), chosenFile_))
        failSave({FileError::SaveRefused, *refusal});
    else if (chosenFile_.exists())
        showReplaceWarning();
    else
        writeChosenFile();
}

void XMLUtilMobile::showReplaceWarning()
{
    const App_Localization& texts = *app_->localization();
    Ref<App_WarningDialog>& warning = replaceWarnings_[localizationIndex_];
    if (!warning) {
        // The functions stand in the order of the labels set below, OK then Cancel. Cancel brings
        // the save dialog back and returns the phase to naming.
        warning = makeWarning<App_WarningDialog>(
            app_, {{this, &XMLUtilMobile::writeChosenFile}, {this, [this] {
                                                                 showFileDialog(saveDialog_);
                                                                 save_->setPhase(SavePhase::naming);
                                                             }}});
        warning->setLabelArray({texts.dialog.ok[localizationIndex_], texts.dialog.cancel[localizationIndex_]});
        DisplayObject1::setUp(warning, app_, replaceWarningGeometry(*app_->stage()));
        warning->addEventListener(DialogEvent::DIALOG_CLOSE, this, &XMLUtilMobile::handleReplaceWarningClosed);
    }
    warning->showWarning(texts.file.fileExistsWarning[localizationIndex_]);
    // Since this is not the writing phase, text that giveSaveText brings while the question is
    // open is only kept, and the existing file stays untouched until OK.
    save_->setPhase(SavePhase::replacing);
}

void XMLUtilMobile::writeChosenFile()
{
    // The busy ring follows the phase while the named file waits for its text.
    if (awaitingText_) {
        save_->setPhase(SavePhase::writing);
        return;
    }
    FailureCause cause;
    // The exchange empties documentText_ whether or not the write succeeds, so a save that failed
    // here cannot be repeated without being given its text anew.
    if (!chosenFile_.writeText(std::exchange(documentText_, {}), &cause)) {
        failSave(writeFailure(cause));
        return;
    }
    app_->setKeyboardShortcutsEnabled(true);
    if (saveHooks_.written)
        saveHooks_.written();
    save_->setPhase(SavePhase::written);
}

// Opening and importing

void XMLUtilMobile::loadXML(LoadHandler loadHandler, const std::vector<FileFilter>& filters, ErrorHandler errorHandler,
                            bool doImport)
{
    beginRequest(std::move(loadHandler), std::move(errorHandler), doImport);
    // Kept in a member because the dialog may open only after the confirmation. An import goes
    // straight to the dialog, even when there is work on the stage.
    openFilters_ = filters;
    if (!doImport && hasWorkToLose())
        confirmLosingWork({this, &XMLUtilMobile::showOpenDialog});
    else
        showOpenDialog();
}

void XMLUtilMobile::showOpenDialog()
{
    // The listing is tried as well, since a folder can exist and still not be readable; the dialog
    // would then have nothing to show.
    if (!documentsDir().createDirectory() || !documentsDir().getDirectoryListing()) {
        fail(FileError::IoError);
        return;
    }
    showFileDialog(fileDialog(doImport() ? FileDialogMode::Import : FileDialogMode::Open, openFilters_));
}

void XMLUtilMobile::handleOpenChoice(Event& event)
{
    // The indicator raises the shields, so that whatever hides it lowers them; it may have given up meanwhile.
    showWaiting();
    // The event's target tells which dialog was used, as this handler serves both opening and
    // importing in each language.
    readFile(event.target<FileDialogBox1>()->selectedFile());
}

bool XMLUtilMobile::hasWorkToLose() const
{
    return !app_->annotationLayer()->isAnnotationEmpty() || app_->appHistory()->doesToolHaveWorkToLose();
}

// Holds the next step in confirmedStep_ until the user answers. OK runs proceedWithOpen, which
// takes the step out and starts it after a pause; a close that still finds the step there counts
// as cancelling. This relies on OK's function running before the close event: the other way round,
// a confirmed open would be reported as cancelled.
void XMLUtilMobile::confirmLosingWork(Callback<> proceed)
{
    confirmedStep_ = std::move(proceed);
    Ref<App_OpenFileWarningDialog>& confirmation = confirmations_[localizationIndex_];
    if (!confirmation) {
        confirmation = makeWarning<App_OpenFileWarningDialog>(app_, {{this, &XMLUtilMobile::proceedWithOpen}});
        DisplayObject1::setUp(confirmation, app_);
        confirmation->addEventListener(DialogEvent::DIALOG_CLOSE, this, &XMLUtilMobile::handleConfirmationClosed);
    }
    showWaiting();
    confirmation->positionDialogBox();
    confirmation->show();
}

void XMLUtilMobile::proceedWithOpen()
{
    showWaiting();
    continueAfter(PAUSE_AFTER_CONFIRMATION, std::exchange(confirmedStep_, nullptr));
}

void XMLUtilMobile::handleConfirmationClosed()
{
    if (std::exchange(confirmedStep_, nullptr))
        fail(FileError::Cancel);
}

// True means that the warning was set up and now holds the step to go on with; false means that
// the step was not taken over and the caller has to go on itself. It appears at most once for each
// language. With no work to lose it is not counted as shown, so a later import can still bring it
// up.
bool XMLUtilMobile::showOneTimeImportWarning(Callback<> proceed)
{
    if (importWarnings_.contains(localizationIndex_) || !hasWorkToLose())
        return false;
    const auto warning = makeWarning<ImportFileWarningDialogBox1>(app_, {std::move(proceed)});
    importWarnings_[localizationIndex_] = warning;
    DisplayObject1::setUp(warning, app_->stage());
    return true;
}

} // namespace velmora
