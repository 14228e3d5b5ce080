#pragma once

#include "core/utils/XMLUtil.h"
#include "platform/files/FileFilter.h"

#include <map>

namespace velmora {

class App;
class App_OpenFileWarningDialog;
class App_WarningDialog;
class DialogEvent;
class DocumentSave;
class FileDialogBox1;
class ImportFileWarningDialogBox1;
enum class FileDialogMode;
struct FileDialogGeometry;

/// The way between documents and the documents folder: the file dialogs, and the questions asked before work or a file
/// is replaced. Every dialog is made on first use, once for each language. Its save dialogs move the lesson's save
/// from phase to phase.
class XMLUtilMobile : public XMLUtil {
public:
    XMLUtilMobile(const Ref<App>& app, const Ref<DocumentSave>& save);

    /// Where documents are kept; it need not exist yet.
    static File documentsDir();

    /// Shows the save dialog; the file is written once the user has named it.
    void saveXML(const XML& document, const std::string& suggestedName, const std::vector<FileFilter>& filters,
                 ErrorHandler errorHandler);
    /// The same for a document's text.
    void saveXMLText(std::string text, const std::string& suggestedName, const std::vector<FileFilter>& filters,
                     ErrorHandler errorHandler);
    /// What a save whose text comes later tells its owner, beside the failures its error handler hears.
    struct SaveHooks {
        Callback<> written;
        /// The user closed the save dialog without naming a file.
        Callback<> cancelled;
    };
    /// Shows the save dialog at once. The text follows through `giveSaveText` while the user names the file, and the
    /// file is written once both have come; while a named file waits for its text, the program shows that it is busy.
    void saveXMLLater(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                      ErrorHandler errorHandler, SaveHooks hooks);
    /// The text for the save that `saveXMLLater` began; refused, whatever the user chose, if it would not open again.
    void giveSaveText(std::string text);
    /// Ends that save with the cause: no file can hold the work.
    void refuseSave(const FailureCause& cause);
    /// Lets the user choose a document or a picture.
    void loadXML(LoadHandler loadHandler, const std::vector<FileFilter>& filters, ErrorHandler errorHandler,
                 bool doImport);
    /// True when the warning is now shown and its button will call `proceed`; false when the caller is to go on.
    bool showOneTimeImportWarning(Callback<> proceed);
    /// Fits every dialog to the stage again.
    void onResize();
    /// Whether a save, open or import dialog is shown, which keeps the keyboard shortcuts off.
    bool isShowingFileDialog() const;
    /// Gives the keys back to the name of a save dialog that is still shown, as after an alert over it; whether there
    /// was one.
    bool focusTheSaveName();
    /// Whether the question before the current work is lost waits for its answer.
    bool isAskingBeforeOpening() const { return static_cast<bool>(confirmedStep_); }

    void setLocalizationIndex(int index) { localizationIndex_ = index; }
    /// Entries that the save dialogs leave out.
    void setExcludedFilesArray(std::vector<File> files) { excludedFilesArray_ = std::move(files); }

protected:
    bool hasWorkToLose() const override;
    void confirmLosingWork(Callback<> proceed) override;

private:
    template <class Dialog>
    using ByLanguage = std::map<int, Ref<Dialog>>;

    Ref<FileDialogBox1> fileDialog(FileDialogMode mode, const std::vector<FileFilter>& filters);
    Ref<FileDialogBox1> makeFileDialog(FileDialogMode mode, const std::vector<FileFilter>& filters);
    FileDialogGeometry geometryFor(FileDialogMode mode) const;
    void showFileDialog(const Ref<FileDialogBox1>& dialog);
    void showSaveDialog(const std::string& suggestedName, const std::vector<FileFilter>& filters);
    void handleSaveDialogClosed(DialogEvent& event);
    void handleReplaceWarningClosed(DialogEvent& event);
    void dropSave();
    /// Reports a failure of the save, which ends it unless its dialog still waits for a name.
    void failSave(const FileFailure& failure);
    void handleSaveChoice();
    void showReplaceWarning();
    void writeChosenFile();
    void showOpenDialog();
    void handleOpenChoice(Event& event);
    void proceedWithOpen();
    void handleConfirmationClosed();

    Weak<App> app_;
    int localizationIndex_ = 0;
    std::vector<File> excludedFilesArray_;

    std::vector<FileFilter> openFilters_;
    Callback<> confirmedStep_;
    std::string documentText_;
    Ref<DocumentSave> save_;
    /// Whether `documentText_` is still to come.
    bool awaitingText_ = false;
    SaveHooks saveHooks_;
    File chosenFile_;
    Ref<FileDialogBox1> saveDialog_;

    std::map<FileDialogMode, ByLanguage<FileDialogBox1>> fileDialogs_;
    ByLanguage<App_WarningDialog> replaceWarnings_;
    ByLanguage<App_OpenFileWarningDialog> confirmations_;
    ByLanguage<ImportFileWarningDialogBox1> importWarnings_;
};

} // namespace velmora
