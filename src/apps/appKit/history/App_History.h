#pragma once

#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/history/documents/DocumentSave.h"
#include "core/utils/FileError.h"
#include "core/utils/FileUtil.h"
#include "platform/events/EventDispatcher.h"

#include <array>
#include <unordered_map>

namespace velmora {

class AddressDialogs;
class App;
class DialogBox1;
class DisplayObjectContainer;
class HistoryPictures;
class PermissionStrictUtil;
class PermissionTarget;
class RebuiltElements;
class XMLUtilMobile;
struct XML;

/// Undo and redo over full snapshots, and the documents that carry them: saving, opening and importing.
class App_History : public EventDispatcher {
    REFLECTED(App_History, EventDispatcher)

public:
    /// The description that begins a history afresh.
    static constexpr const char* INITIAL_STATE = "initial state";

    /// How far annotation and pictures reach on the stage.
    struct Extents {
        double rightMost = 0;
        double bottomMost = 0;
    };

    void construct() override;

    Ref<App> appTarget() const { return appTarget_; }
    /// Also makes the file access and the permission utility, and refills the Examples folder.
    virtual void setAppTarget(const Ref<App>& app);
    void switchLanguage(int localizationIndex);
    void hideWorkingMessage(Callback<> functionOnHide = nullptr);

    // Recording, undo and redo

    /// `objectsAltered` is a list of elements, `propertiesAltered` a list of names or of elements; either may be
    /// absent.
    virtual void addToHistory(const std::string& description, const Value& objectsAltered = {},
                              const Value& propertiesAltered = {});
    /// The next "initial state" keeps the pictures on the stage: a load that ends in one has just put them there.
    void keepPicturesAtNextInitialState() { keepPicturesAtNextInitialState_ = true; }
    /// Both answer whether the revert succeeded.
    virtual bool undo();
    virtual bool redo();
    /// Makes that entry the working one and, unless `skipAction`, restores it.
    virtual bool revertToHistory(int entryIndex, bool skipAction = false);
    /// Whether the undo (redo) button is enabled; without a button, whether there is a step to take.
    bool undoEnabled() const;
    bool redoEnabled() const;
    void setUndoButtonState();
    void setRedoButtonState();
    bool doesToolHaveWorkToLose() const;
    /// The entries that lead to the current one, then those that redo would visit. Sets `undoRedoStepNumber`.
    std::vector<int> undoBackToBeginning();

    /// Never shortened: an entry that a new action cut off is replaced by one described "-".
    const std::vector<Ref<HistoryEntry>>& historyArray() const { return historyArray_; }
    /// A log of the entries that have been current; the last one is.
    const std::vector<int>& undoStack() const { return undoStack_; }
    const std::vector<int>& redoStack() const { return redoStack_; }
    /// During a revert this names the entry of the action that is being undone or redone.
    int currentHistoryIndex() const { return currentHistoryIndex_; }
    /// The entry at `currentHistoryIndex`; empty before the first one is recorded.
    Ref<HistoryEntry> currentEntry() const;
    /// The entry being recorded, else the one last recorded or reverted to.
    const Ref<HistoryEntry>& historyEntry() const { return historyEntry_; }
    /// The working entry's description before and after the last revert.
    const std::string& oldDescription() const { return oldDescription_; }
    const std::string& newDescription() const { return newDescription_; }

    bool undoInProgress() const { return undoInProgress_; }
    void setUndoInProgress(bool inProgress) { undoInProgress_ = inProgress; }
    bool redoInProgress() const { return redoInProgress_; }
    bool currentlyRevertingToHistory() const { return currentlyRevertingToHistory_; }
    void setCurrentlyRevertingToHistory(bool reverting) { currentlyRevertingToHistory_ = reverting; }
    /// Set during a revert that changed nothing, to have undo or redo take one more step.
    bool needAnExtraRevert() const { return needAnExtraRevert_; }
    void setNeedAnExtraRevert(bool needed) { needAnExtraRevert_ = needed; }
    /// The entry a redo from `entry` comes back to, past entries showing no change, or -1 where it takes one step.
    int entryARedoReturnsTo(int entry) const
    {
        const auto returning = redoReturnsTo_.find(entry);
        return returning == redoReturnsTo_.end() ? -1 : returning->second;
    }

    /// The pictures that entries and documents take along.
    const Ref<HistoryPictures>& pictures() const { return pictures_; }
    void setPictures(const Ref<HistoryPictures>& pictures) { pictures_ = pictures; }

    // Saving

    void saveFile();
    void performSaveFile();
    /// The document as a save would write it now, with its whole history.
    XML buildDocument();
    /// The text that a save would write now: the whole history if the document then opens again, or else as many
    /// steps about the current one as let it open, the oldest left out first, so that the first one kept stands as
    /// the first state, then the furthest of those ahead. Changes nothing of the history.
    std::string documentTextThatOpensAgain();
    /// Why the work cannot be saved, as far as its counts tell before any of its document is built: the elements that
    /// its table would hold beyond their limit, which no leaving out of steps brings within it. None when they keep
    /// to it.
    std::optional<FailureCause> countedRefusal() const;
    /// How many of the oldest steps, and of the steps ahead that redo would reach last, the last file written left
    /// out.
    std::size_t foldedSteps() const { return foldedSteps_; }
    std::size_t stepsLeftAhead() const { return stepsLeftAhead_; }
    /// The lesson's save: its phase, announced at every change, and the writing of its text.
    const Ref<DocumentSave>& documentSave() const { return documentSave_; }
    /// Whether the lesson has changed since it was begun, opened or last written to a file.
    bool hasUnsavedWork() const { return unsavedWork_.hasChanged(); }
    /// The account of that: what a save writes is noted in it once the file holds it.
    UnsavedWork& unsavedWork() { return unsavedWork_; }
    const UnsavedWork& unsavedWork() const { return unsavedWork_; }
    /// The suggested file name; tools add their prefix and extension.
    virtual std::string getSaveString() const;
    List getStateArray();
    /// The states of `order` from its `first` on.
    List stateArrayOf(const std::vector<int>& order, std::size_t first);
    List encodeElementsArray();
    void saveAnnotationAndImages(Record document);
    double undoRedoStepNumber() const { return undoRedoStepNumber_; }
    /// The root element of the tool's documents, and the name of its folder of examples.
    const std::string& toolTagString() const { return toolTagString_; }
    void setToolTagString(const std::string& tag) { toolTagString_ = tag; }

    // Opening and importing

    void openFile(bool doImport = false);
    void openFileAfterWarning();
    void performOpenFile();
    void openFileFromWWW(const std::string& suggestedFile = "", bool doImport = false);
    void openFileFromWWWAfterWarning();
    /// Reads a document and, if it is sound and the window is large enough, loads it behind the busy indicator.
    void checkWindowSize(const XML& document);
    virtual bool isWorkspaceSizeOK();
    bool differentToolWorkspaceSizeOK(bool haveAnnotation = true, bool haveImages = true);
    void proceedToLoadAfterWorkspaceSizing();
    void proceedToLoadAfterWait();
    virtual void proceedToLoadAnnotation();
    void proceedToLoadAnnotationAfterWait();
    void cancelLoad();
    /// Ends a file operation, with an alert unless it was cancelled.
    void errorHandler(const FileFailure& failure);
    void imageHandler(const FileOrAddress& picture);
    void progressHandler();
    void bringOpenDialogToTop();

    bool doImport() const { return doImport_; }
    void setDoImport(bool doImport) { doImport_ = doImport; }
    /// The last document read, and its "workspaceLoadSettings" (empty when it has none).
    const Record& parsedLoadObject() const { return parsedLoadObject_; }
    Record loadSettings() const;
    /// The room that a drawer takes at the left.
    int panelXOffset() const { return panelXOffset_; }
    void setPanelXOffset(int offset) { panelXOffset_ = offset; }
    const Ref<XMLUtilMobile>& xmlUtil() const { return xmlUtil_; }
    const Ref<PermissionStrictUtil>& permissionGranter() const { return permissionGranter_; }
    /// The last failure alert.
    const Ref<DialogBox1>& alertBox() const { return alertBox_; }

    // Rebuilding

    virtual void createWorkspaceFromXML(const Record& document);
    /// The elements that the last load put on the workspace.
    const std::vector<Ref<App_Element>>& newElementsArray() const { return newElementsArray_; }
    void reselectImportedElementsIfNecessary();
    /// For tools whose elements set the scale of annotation and pictures: lowers the element size while annotation
    /// reaches past the window. Pictures are not fitted so: they are brought back into reach by moving them, so that
    /// one left hanging past an edge does not make every element smaller.
    virtual void shrinkObjectSizeToFitAnnotation() {}

protected:
    /// Starts `historyEntry`; an override then adds the tool's part.
    virtual void populateHistoryEntry(const std::string& description);
    void pushToHistoryArray();
    void resetArrays();
    /// Restores `historyEntry`.
    virtual bool revertBasedOnHistoryEntry();

    void storeSaveInfo(Record document);
    Record documentRecord();
    /// What a save writes, taken as it begins; sets the step number.
    DocumentWriting::Source saveSource();
    void tellOfFolding(std::size_t folded, std::size_t leftAhead);
    virtual Record getElementInitObj(const Ref<App_Element>& element) const;
    virtual Record encodeWorkspaceLoadSettings();
    void closeDialogsOnSaveLoad();
    /// Closes the settings and information dialogs, leaving the opening dialog to a refused document's user.
    void closeSettingsAndInformation();

    void massageWorkspaceLoadSettings(Record settings) const;
    void waitForLoad();

    void clearAllOnOpen();
    void loadWorkspaceSettings(const Record& settings);
    /// A tool may make its elements smaller here, so that the import fits.
    virtual void checkSizeOnImport(const Record& document);
    /// `record` holds only what saving writes, and is the override's to change.
    virtual Ref<App_Element> buildElementFromObject(const Class* elementClass,
                                                    const Ref<DisplayObjectContainer>& objectLayer, Record record);
    /// Applies the settings of the opened document's state of that index.
    virtual void applySettingsFromIndex(int index);
    /// An entry as a save writes it: the kit writes it as it stands.
    virtual Ref<HistoryEntry> entryToSave(const Ref<HistoryEntry>& entry) const { return entry; }
    /// Called after a rebuild in a window that is smaller than the document asks for. A tool whose workspace can
    /// re-place its elements does so here.
    virtual void placeObjectsInSmallWindow() {}
    virtual void addImportToHistory(int numberOfPictures);
    Ref<DisplayObjectContainer> getObjectLayer() const;

    void scaleImportedAnnotation(const Record& settings);
    virtual void setAnnotationScaleFactorToFitTool(const Record& settings);
    Extents getCombinedExtents();
    /// Runs when the last picture of a load is in.
    virtual void finishScaling();

private:
    void createFileAccess();
    void copyExamplesToDocumentsDirectory();
    void createDirectoriesAfterPermission();

    bool deferToPictureStep(const std::string& description, const Ref<Object>& selectedBefore,
                            const Value& objectsAltered, const Value& propertiesAltered);
    void reactToDescription(const std::string& description);
    void beginAfresh();
    bool canUndo() const;
    bool stepBack();
    bool stepForward();
    void noteWhereTheRedoReturns();
    void setReverting(bool reverting);
    void setImageSelection();

    void saveTextWritten();
    void saveWritten();
    void saveCancelled();
    void saveFailed(const FileFailure& failure);

    void encodeAnnotationExtents(Record settings) const;
    void encodeMinimumSize(Record settings) const;
    /// The keys under which a document tells the room its lesson needs.
    static constexpr std::array<const char*, 4> ROOM_KEYS{"toolMinimumStageWidth", "toolMinimumStageHeight",
                                                          "minimumStageWidth", "minimumStageHeight"};

    void askPermissionOpen();
    void loadAddress(const std::string& address);
    void resizeWindowHandler();
    void checkOwnDocument();
    /// Answers whether the document of another tool loads now. One that is refused, or that waits for the answer about
    /// the window's size, leaves the opening dialog showing: the load closes it as it begins.
    bool checkForeignDocument(const std::string& rootName);
    void askAboutWindowSize(Callback<> load);
    void restartBusyIndicator(Callback<> step);
    void reportFailure(const FileFailure& failure, const std::string& rootName);
    std::string failureText(const FileFailure& failure, const std::string& rootName) const;
    /// The last line of an alert, which names what lies behind the failure; empty when that is not known.
    std::string causeLine(const FailureCause& cause) const;
    void showAlert(const std::string& markup);
    void endFileOperation();

    void prepareForRebuild(const Record& document);
    RebuiltElements buildElements(const Record& document);
    std::vector<std::string> savedElementKeys() const;
    void addElementToMultiSelect(const Ref<App_Element>& element);
    void createHistoryEntries(const Record& document, const RebuiltElements& elements);
    void addCorrectElementsToObjectLayer(const RebuiltElements& elements);
    void positionHistory();
    ElementSnapshot sharedWithShown(const ElementSnapshot& snapshot);
    void keepRoomOfDocument(const Record& settings);
    int startPictures(const Record& document);
    void reselectImportedElements(const std::vector<Ref<App_Element>>& elements);

    void restoreOwnAnnotation(const Record& settings);
    void restoreIntoEmptyWorkspace();
    void restoreBesidePresentWork(const Record& settings);
    bool startPicturesOfOtherTool();
    bool annotationOverflowsStage() const;
    /// Whether the window is narrower or shorter than the one the document being opened was saved in: only then
    /// are its elements made smaller to fit its annotation.
    bool windowLostRoom() const;
    void scaleAnnotationToFit(Extents extents);
    void fitPicturesOfInfiniteTool();

    Weak<App> appTarget_;
    std::string toolTagString_ = "velmoraApp";
    Ref<HistoryPictures> pictures_;

    std::vector<Ref<HistoryEntry>> historyArray_;
    std::vector<int> undoStack_;
    std::vector<int> redoStack_;
    int currentHistoryIndex_ = 0;
    Ref<HistoryEntry> historyEntry_;
    SharedElementRecords sharedRecords_;
    std::string oldDescription_;
    std::string newDescription_;
    Ref<Object> imageSelectedAtLastHistoryStep_;
    bool undoInProgress_ = false;
    bool redoInProgress_ = false;
    bool currentlyRevertingToHistory_ = false;
    bool needAnExtraRevert_ = false;
    /// Where an undo that went on past entries showing no change ended, the entry it started from: a redo from there
    /// comes back to it, so that an undo and a redo leave the lesson where it was.
    std::unordered_map<int, int> redoReturnsTo_;
    int undoStartedAt_ = -1;
    /// The entry the redo under way comes back to, or -1.
    int redoHeadsFor_ = -1;
    /// The room an opened lesson asked for, until a step changes it: measured again in a larger window than the one
    /// it was saved in, the same lesson would ask for more, and a save of it unchanged keeps what it asked.
    Record roomOfOpenedLesson_;
    bool keepPicturesAtNextInitialState_ = false;
    double undoRedoStepNumber_ = -1;
    std::size_t foldedSteps_ = 0;
    std::size_t stepsLeftAhead_ = 0;
    /// Whether this lesson has been told that a save left out its oldest steps, and steps ahead.
    bool toldOfFolding_ = false;
    bool toldOfLeavingAhead_ = false;
    Ref<DocumentSave> documentSave_;
    UnsavedWork unsavedWork_{*this};

    Ref<XMLUtilMobile> xmlUtil_;
    Ref<PermissionStrictUtil> permissionGranter_;
    Ref<PermissionTarget> requestor_;
    Ref<AddressDialogs> addressDialogs_;
    Ref<DialogBox1> alertBox_;
    std::string suggestedFile_;
    int panelXOffset_ = 0;

    bool doImport_ = false;
    Record parsedLoadObject_;
    bool workspaceSizeOK_ = true;
    bool loadingOrImportingFromSameTool_ = true;
    List savedAnnotationArray_;
    bool annotationAndImagesWereEmpty_ = false;
    std::size_t numberNewElements_ = 0;
    std::vector<Ref<App_Element>> newElementsArray_;
    std::vector<Ref<App_Element>> selectedObjectsOnImport_;
};

} // namespace velmora
