#pragma once

#include "core/ui/dialogs/DialogBox1.h"
#include "core/ui/dialogs/FileDialogGeometry.h"
#include "core/utils/FileUtil.h"

namespace velmora {

class Button1;
class InputDialogBox1;
class ScrollPane1;
enum class SelectionScheme;

enum class FileDialogMode { Open, Import, Save };

/// The in-app file browser. It shows one folder at a time, beginning with `Options::directory` at every showing. A
/// choice closes it and dispatches `SELECT`; a close event is therefore always a dismissal.
class FileDialogBox1 : public DialogBox1 {
    REFLECTED(FileDialogBox1, DialogBox1)

public:
    static constexpr EventType<Event> SELECT{"select"};
    /// A new folder could not be made, for `folderFailure`; the dialog stays open.
    static constexpr EventType<Event> FOLDER_FAILED{"folderFailed"};

    /// The dialog's texts in the current language.
    struct Texts {
        std::string title;
        std::string folderEmpty;
        std::string name;
        std::string newFolder;
    };

    /// What the dialog is for, where it starts and which files it shows.
    struct Options {
        FileDialogMode mode = FileDialogMode::Open;
        File directory;
        /// As `FileUtil::getFilesArray` takes them.
        std::vector<std::string> validExtensions;
        std::vector<File> excludedFilesArray;
        /// Whether the user may go up from `directory`.
        bool hasParentDirectory = false;
        /// Whether the header names a folder without its path.
        bool showCurrentDirectoryName = false;
        /// What the header calls `directory`, when not empty.
        std::string pseudoCurrentDirectoryName;
        Texts texts;
        int localizationIndex = 0;
    };

    FileDialogBox1() = default;
    explicit FileDialogBox1(Options options) : options_(std::move(options)) {}

    void draw() override;
    void show() override;
    void close(bool doBroadcast = false) override;
    /// Enter saves under the typed name, as the save button does.
    void keyHandler(KeyboardEvent& event) override;
    /// Takes new measures and draws the dialog.
    void onResize(const FileDialogGeometry& geometry);
    /// Brings the dialog to the front, though not over its own question for a folder's name.
    void raiseWithInput();
    /// Reads the folder again.
    void refreshView();

    const File& shownFolder() const { return shownFolder_; }
    const FailureCause& folderFailure() const { return folderFailure_; }
    /// The name that the save dialog offers at its next showing.
    void setInputText(const std::string& name);
    /// The choice that `SELECT` announced. When saving, check `typedName` before trusting it.
    const File& selectedFile() const { return selectedFile_; }
    /// The name field's text without line breaks.
    std::string typedName() const;
    /// The save dialog's name field; none in the other modes.
    const Ref<TextField1>& nameField() const { return nameField_; }

private:
    bool isSaving() const { return options_.mode == FileDialogMode::Save; }
    bool isAtStart() const { return shownFolder_ == options_.directory; }
    double listWidth() const;

    void addHeader();
    Ref<Button1> addHeaderButton(const char* label, double x, void (FileDialogBox1::*action)());
    void updateHeader();
    void addListWindow();
    Ref<Rectangle1> makeList(const std::vector<FileEntry>& entries);
    void addLine(const Ref<Rectangle1>& list, const FileEntry& entry, int position);
    void addNameRow();
    void placeNameField(const Bag& format, const Rectangle& box);

    void enterFolder(const File& folder);
    void goUp();
    void focusName(const std::string& name, SelectionScheme scheme);
    void chooseFile(const File& file);
    void chooseTypedName();
    void select(const File& file);
    void askForNewFolder();
    void createNewFolder(DialogEvent& event);

    Options options_;
    FileDialogGeometry geometry_;
    File shownFolder_ = options_.directory;
    FailureCause folderFailure_;
    File selectedFile_;
    /// The name as it stood when the first folder was last shown.
    std::string nameAtStart_;

    Ref<Sprite> controls_;
    Ref<Button1> upButton_;
    Ref<TextField1> folderLabel_;
    Ref<ScrollPane1> listWindow_;
    Ref<TextField1> nameField_;
    Ref<InputDialogBox1> newFolderDialog_;
};

} // namespace velmora
