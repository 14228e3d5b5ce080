/*
 * Keeps undo history as a list of entries addressed by index, with one stack logging the entries
 * that were current and another holding those that redo can reach. addToHistory() settles the
 * picture selection, fills historyEntry_ and pushes it, which cuts off the redo branch. undo() and
 * redo() move indices between the stacks and have revertToHistory() restore an entry. If
 * needAnExtraRevert_ is set after a step, they run again. setAppTarget() has to come before
 * recording or stepping, because both use the app without checking for it.
 */
#include "apps/appKit/history/App_History.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/history/HistoryPictures.h"
#include "apps/appKit/history/dialogs/AddressDialogs.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/pictures/App_HistoryPictures.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "platform/display/Stage.h"

// Recording, undo and redo. Saving, opening and rebuilding are in "documents".

namespace velmora {
namespace {

constexpr const char* DISCARDED = "-";

bool contains(const std::string& description, std::string_view words)
{
    return description.find(words) != std::string::npos;
}

// Picture steps are told by words anywhere in the description: "setting change" is one, "setting
// change deferred" is not. addToHistory() and setImageSelection() do not call deselectAll() for
// such steps.
bool isImageStepDescription(const std::string& description)
{
    return !contains(description, "deferred") &&
           (contains(description, "imageStep") || contains(description, "setting change") ||
            contains(description, "restoreDefaults"));
}

// An empty optional means that no list was given, as opposed to a list without elements. Items of
// another type are dropped, so three objects with one such among them yield two elements.
std::optional<std::vector<Ref<App_Element>>> elementsIn(const Value& objects)
{
    if (!objects.isList())
        return std::nullopt;
    std::vector<Ref<App_Element>> elements;
    for (const Value& object : objects.list()) {
        if (const Ref<App_Element> element = object.object<App_Element>())
            elements.push_back(element);
    }
    return elements;
}

Ref<App_Button1> undoButtonOf(const Ref<App>& app)
{
    return app && app->undoRedoPanel() ? app->undoRedoPanel()->undoButton() : nullptr;
}

Ref<App_Button1> redoButtonOf(const Ref<App>& app)
{
    return app && app->undoRedoPanel() ? app->undoRedoPanel()->redoButton() : nullptr;
}

void waitWithoutShields(const Ref<App>& app)
{
    if (app->statusArea())
        app->statusArea()->setTriggerShields(false);
}

} // namespace

DESCRIBE(App_History) {}

void App_History::construct()
{
    Super::construct();
    // These plain instances serve until an app is set and a step recorded; revertToHistory() reads
    // historyEntry_ without a null check.
    pictures_ = make<HistoryPictures>();
    historyEntry_ = make<HistoryEntry>();
    documentSave_ = make<DocumentSave>();
}

void App_History::setAppTarget(const Ref<App>& app)
{
    appTarget_ = app;
    pictures_ = make<App_HistoryPictures>(app);
    setUndoButtonState();
    setRedoButtonState();
    createFileAccess();
    if (const Ref<App_StatusArea> busy = app->statusArea())
        busy->followSave(documentSave_);
    copyExamplesToDocumentsDirectory();
}

void App_History::hideWorkingMessage(Callback<> functionOnHide)
{
    appTarget_->statusArea()->hide(std::move(functionOnHide));
}

Ref<HistoryEntry> App_History::currentEntry() const
{
    return historyArray_.empty() ? nullptr : historyArray_.at(currentHistoryIndex_);
}

// Recording

void App_History::addToHistory(const std::string& description, const Value& objectsAltered,
                               const Value& propertiesAltered)
{
    // Both are noted before deselectAll(), which can record an entry of its own and so change
    // imageSelectedAtLastHistoryStep_.
    const Ref<Object> selectedBefore = pictures_->selected();
    const Ref<Object> selectedAtLastEntry = imageSelectedAtLastHistoryStep_;
    const bool deferred = contains(description, "deferred");
    if (!deferred && !isImageStepDescription(description))
        pictures_->deselectAll();
    // A deselection that made its own entry just now is recorded already.
    const bool deselectionRecorded = imageSelectedAtLastHistoryStep_ != selectedAtLastEntry;
    if (!deselectionRecorded && deferToPictureStep(description, selectedBefore, objectsAltered, propertiesAltered))
        return;
    if (deferred && !contains(description, "imageStep"))
        pictures_->ignorePendingDeselect();
    // Has to run before the entry is populated: an initial state empties undoStack_ here, so
    // populateHistoryEntry() finds no predecessor and undo cannot go behind the new entry.
    reactToDescription(description);

    populateHistoryEntry(description);
    historyEntry_->objectsAlteredArray = elementsIn(objectsAltered);
    if (propertiesAltered.isList())
        historyEntry_->propertiesAlteredArray = propertiesAltered.list().copy();
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    if (const Ref<RotationWheel1> wheel = selector ? selector->rotationWheel() : nullptr) {
        historyEntry_->rotationWheelRadius = wheel->radius();
        historyEntry_->rotationWheelThumbRadius = wheel->thumb() ? wheel->thumb()->radius() : NaN;
    }
    roomOfOpenedLesson_ = {};
    pushToHistoryArray();
    imageSelectedAtLastHistoryStep_ = pictures_->selected();
    if (description == INITIAL_STATE)
        unsavedWork_.noteBegun();
}

/// An action that comes with a change of the selected picture is recorded as part of that picture step.
bool App_History::deferToPictureStep(const std::string& description, const Ref<Object>& selectedBefore,
                                     const Value& objectsAltered, const Value& propertiesAltered)
{
    const bool isPlainPictureStep = contains(description, "imageStep") && !contains(description, "deferred");
    // The selection before the action, the one now and the one at the last step must all agree; if
    // one differs, the picture change still has to be recorded along with the action.
    const bool unchanged =
        selectedBefore == imageSelectedAtLastHistoryStep_ && pictures_->selected() == imageSelectedAtLastHistoryStep_;
    if (description == INITIAL_STATE || isPlainPictureStep || unchanged)
        return false;
    // A picture was selected at the last step and none is now. It is handed over as the one to
    // deselect and the member is emptied in the same move, so a later call that still finds
    // nothing selected counts as unchanged and is not deferred again.
    if (!pictures_->selected() && imageSelectedAtLastHistoryStep_) {
        pictures_->deselectWithNextEntry(std::exchange(imageSelectedAtLastHistoryStep_, nullptr));
    } else {
        imageSelectedAtLastHistoryStep_ = selectedBefore;
        pictures_->selectWithNextEntry(selectedBefore);
    }
    // The added word keeps addToHistory() from calling deselectAll() when it is given this
    // description.
    pictures_->deferEntry(description + " deferred", objectsAltered, propertiesAltered);
    return true;
}

void App_History::reactToDescription(const std::string& description)
{
    if (description == INITIAL_STATE) {
        beginAfresh();
        return;
    }
    const Ref<App_RecycleArea> bin = appTarget_->recycleArea();
    if (!bin)
        return;
    if (contains(description, "add"))
        bin->setWorkspaceEmpty(false);
    else if (contains(description, "recycle") && !bin->workspaceEmpty() && bin->isWorkspaceEmpty())
        Event1::fire(appTarget(), App_Event::WORKSPACE_EMPTIED, {});
}

void App_History::beginAfresh()
{
    appTarget_->setBuildingForFirstTime(false);
    needAnExtraRevert_ = false;
    resetArrays();
    if (appTarget_->recycleArea())
        appTarget_->recycleArea()->setWorkspaceEmpty(true);
    if (addressDialogs_)
        addressDialogs_->dropAll();
    // The request to keep the pictures holds for one initial state: the exchange reads and resets
    // it, so the next one clears the stage again.
    if (!std::exchange(keepPicturesAtNextInitialState_, false))
        pictures_->removeAllFromStage();
    appTarget_->orderLayers();
}

void App_History::populateHistoryEntry(const std::string& description)
{
    historyEntry_ = make<HistoryEntry>();
    // The predecessor is the entry now current, not the one recorded last. After entries 0, 1 and
    // 2 and one undo, undoStack_ ends in 1, so the new entry 3 leads back to 1 and passes over 2.
    historyEntry_->undoToIndex = undoStack_.empty() ? HistoryEntry::NO_ENTRY : undoStack_.back();
    historyEntry_->settings = appTarget_->appSettings()->toHistoryObject();
    historyEntry_->stageWidth = appTarget_->stage()->stageWidth();
    historyEntry_->stageHeight = appTarget_->stage()->stageHeight();
    if (appTarget_->multiSelector())
        historyEntry_->moveTopMargin = appTarget_->multiSelector()->moveTopMargin();
    historyEntry_->description = description;
}

void App_History::pushToHistoryArray()
{
    // Has to precede the change of currentHistoryIndex_, as sharedWithShown() compares the
    // snapshot with the entry that is still current.
    if (auto& snapshot = historyEntry_->objectCollectionsArray)
        *snapshot = sharedWithShown(*snapshot);
    currentHistoryIndex_ = static_cast<int>(historyArray_.size());
    historyArray_.push_back(historyEntry_);
    undoStack_.push_back(currentHistoryIndex_);
    // Erasing would shift the positions that undoStack_ and undoToIndex refer to, so cut-off
    // entries are replaced where they stand.
    for (const int cutOff : redoStack_) {
        historyArray_[cutOff] = make<HistoryEntry>();
        historyArray_[cutOff]->description = DISCARDED;
    }
    redoStack_.clear();
    redoReturnsTo_.clear();
    setUndoButtonState();
    setRedoButtonState();
}

/// The snapshot as the shown entry's, changed where the two differ, so that the entries share every state that the
/// step left alone. A snapshot that already shares them, as a document's do, costs only what it changed, and is kept
/// as it is when sharing records altered none of its states, so that the next one still shares with it.
ElementSnapshot App_History::sharedWithShown(const ElementSnapshot& snapshot)
{
    const Ref<HistoryEntry> entry = currentEntry();
    const ElementSnapshot shown =
        entry && entry->objectCollectionsArray ? *entry->objectCollectionsArray : ElementSnapshot();
    bool altered = false;
    const auto shared = [&](const ElementState& given) {
        ElementState state = given;
        sharedRecords_.share(state);
        altered = altered || !state.properties.sameAs(given.properties);
        return state;
    };
    std::vector<std::size_t> places;
    std::vector<ElementState> states;
    ElementSnapshot::forEachDifferentState(
        shown, snapshot, [&](std::size_t index, const ElementState& before, const ElementState& given) {
            // The comparison uses the state with its records shared; one that equals the shown
            // state is left out, so the result keeps the shown entry's.
            ElementState state = shared(given);
            if (sameState(state, before))
                return;
            places.push_back(index);
            states.push_back(std::move(state));
        });
    // States past the end of the shown snapshot have no counterpart and are all taken. With 5
    // shown and 7 given, places 5 and 6 are added; with 3 given the loop does not run, and
    // change() gets the size 3.
    for (std::size_t index = std::min(shown.size(), snapshot.size()); index < snapshot.size(); ++index) {
        places.push_back(index);
        states.push_back(shared(snapshot[index]));
    }
    ElementSnapshot result = shown;
    result.change(places, states, snapshot.size());
    return altered ? result : snapshot;
}

void App_History::resetArrays()
{
    historyArray_.clear();
    undoStack_.clear();
    redoStack_.clear();
    redoReturnsTo_.clear();
    roomOfOpenedLesson_ = {};
    sharedRecords_.clear();
    toldOfFolding_ = false;
    toldOfLeavingAhead_ = false;
    currentHistoryIndex_ = 0;
    setUndoButtonState();
    setRedoButtonState();
    imageSelectedAtLastHistoryStep_ = nullptr;
    oldDescription_.clear();
    newDescription_.clear();
}

// Undo and redo

bool App_History::undo()
{
    // Only the first step of a chain notes its start; a repeat finds needAnExtraRevert_ set and
    // leaves the mark alone.
    if (!needAnExtraRevert_)
        undoStartedAt_ = currentHistoryIndex_;
    undoInProgress_ = true;
    waitWithoutShields(appTarget_);
    const bool succeeded = undoEnabled() || needAnExtraRevert_ ? stepBack() : true;
    undoInProgress_ = false;
    if (!needAnExtraRevert_)
        noteWhereTheRedoReturns();
    // Repeats until a step leaves the flag unset. stepBack() clears it when nothing is left to
    // undo, which ends the chain at the first entry at the latest. The answer returned is this
    // step's, not that of the repeats.
    if (needAnExtraRevert_)
        undo();
    if (newDescription_ == INITIAL_STATE)
        pictures_->removeAllFromStage();
    return succeeded;
}

bool App_History::stepBack()
{
    bool succeeded = true;
    if (canUndo()) {
        // undoStack_ is a log, so an undo adds to it. With entry 2 current, it goes from 0, 1, 2
        // to 0, 1, 2, 1 while redoStack_ gets 2; another undo follows undoToIndex of entry 1 and
        // appends 0.
        const int target = historyArray_[undoStack_.back()]->undoToIndex;
        redoStack_.push_back(undoStack_.back());
        succeeded = revertToHistory(target);
        undoStack_.push_back(target);
        // Set only after the revert, which until then sees the index of the entry being undone;
        // stepForward() sets it before.
        currentHistoryIndex_ = target;
    } else {
        needAnExtraRevert_ = false;
    }
    setUndoButtonState();
    setRedoButtonState();
    pictures_->setReverting(true);
    setImageSelection();
    pictures_->setReverting(false);
    return succeeded;
}

// An undo that went on past entries showing no change ended further back than one step; the redo from where it ended
// goes on to the entry it started from, and ends there.
void App_History::noteWhereTheRedoReturns()
{
    // An undo from entry 3 that passes 2 and ends at 1 finds that undoToIndex of 3 is 2, not 1,
    // and stores 3 under 1. A single step from 3 to 2 finds them equal and removes any older note
    // for 2.
    const bool wentOn = undoStartedAt_ >= 0 && undoStartedAt_ < std::ssize(historyArray_) &&
                        undoStartedAt_ != currentHistoryIndex_ &&
                        historyArray_[undoStartedAt_]->undoToIndex != currentHistoryIndex_;
    if (wentOn)
        redoReturnsTo_[currentHistoryIndex_] = undoStartedAt_;
    else
        redoReturnsTo_.erase(currentHistoryIndex_);
}

bool App_History::redo()
{
    if (!needAnExtraRevert_) {
        // Looked up only as a redo begins: the current index moves with each repeat, while the
        // destination has to stay.
        const auto returning = redoReturnsTo_.find(currentHistoryIndex_);
        redoHeadsFor_ = returning == redoReturnsTo_.end() ? -1 : returning->second;
    }
    redoInProgress_ = true;
    waitWithoutShields(appTarget_);
    const bool succeeded = redoEnabled() || needAnExtraRevert_ ? stepForward() : true;
    redoInProgress_ = false;
    if (!needAnExtraRevert_)
        redoHeadsFor_ = -1;
    if (needAnExtraRevert_)
        redo();
    return succeeded;
}

bool App_History::stepForward()
{
    bool succeeded = true;
    if (redoStack_.empty()) {
        needAnExtraRevert_ = false;
    } else {
        currentHistoryIndex_ = redoStack_.back();
        redoStack_.pop_back();
        undoStack_.push_back(currentHistoryIndex_);
        succeeded = revertToHistory(currentHistoryIndex_);
        // With a destination, this overrides whatever the revert left in the flag. Going from 1 to
        // 3 with 3, 2 on the stack, reaching 2 sets it and reaching 3 clears it.
        if (redoHeadsFor_ >= 0)
            needAnExtraRevert_ = currentHistoryIndex_ != redoHeadsFor_ && !redoStack_.empty();
    }
    setUndoButtonState();
    setRedoButtonState();
    // As on an undo, the pictures a redo deselects are part of the entry it reaches, not a step of their own: one
    // recorded here would cut off the rest of the redo stack.
    pictures_->setReverting(true);
    setImageSelection();
    pictures_->setReverting(false);
    return succeeded;
}

bool App_History::revertToHistory(int entryIndex, bool skipAction)
{
    if (entryIndex < 0 || entryIndex >= std::ssize(historyArray_))
        return false;
    setReverting(true);
    oldDescription_ = historyEntry_->description;
    historyEntry_ = historyArray_[entryIndex];
    newDescription_ = historyEntry_->description;
    bool succeeded = true;
    // A fault in a tool's part must not leave recording switched off for the rest of the run.
    guarded([&] { succeeded = skipAction || revertBasedOnHistoryEntry(); });
    setReverting(false);
    imageSelectedAtLastHistoryStep_ = pictures_->selected();
    return succeeded;
}

void App_History::setReverting(bool reverting)
{
    currentlyRevertingToHistory_ = reverting;
    pictures_->setReverting(reverting);
    appTarget_->setSkipNextAddToHistory(reverting);
}

bool App_History::revertBasedOnHistoryEntry()
{
    // The settings go in before the event, so its listeners find the restored values.
    appTarget_->appSettings()->fromObject(historyEntry_->settings);
    Event1::fire(appTarget(), App_Event::MULTI_SELECT_CHANGE, {.appTarget = appTarget_});
    return true;
}

void App_History::setImageSelection()
{
    const std::string description = currentEntry() ? currentEntry()->description : "";
    // A marquee step that holds no objects leaves the pictures' selection alone, while one with
    // objects clears it below.
    const bool emptyMarquee = contains(description, "marqueeSelect") && appTarget_->multiSelector() &&
                              appTarget_->multiSelector()->multiSelectObjectsArray()->empty();
    if (!emptyMarquee && !contains(description, "deselectingBlocks") && !isImageStepDescription(description))
        pictures_->deselectAll();
}

bool App_History::canUndo() const
{
    // The size of undoStack_ would not tell, as the log grows with undos too; what counts is
    // whether the current entry has a predecessor.
    return !undoStack_.empty() && historyArray_[undoStack_.back()]->undoToIndex != HistoryEntry::NO_ENTRY;
}

bool App_History::undoEnabled() const
{
    // The button's state takes precedence, so a disabled button keeps undo() from starting even
    // with steps left.
    const Ref<App_Button1> button = undoButtonOf(appTarget_);
    return button ? button->buttonEnabled() : canUndo();
}

bool App_History::redoEnabled() const
{
    const Ref<App_Button1> button = redoButtonOf(appTarget_);
    return button ? button->buttonEnabled() : !redoStack_.empty();
}

void App_History::setUndoButtonState()
{
    if (const Ref<App_Button1> button = undoButtonOf(appTarget_))
        button->setButtonEnabled(canUndo());
}

void App_History::setRedoButtonState()
{
    if (const Ref<App_Button1> button = redoButtonOf(appTarget_))
        button->setButtonEnabled(!redoStack_.empty());
}

std::vector<int> App_History::undoBackToBeginning()
{
    std::vector<int> order;
    // Follows the predecessors from the current entry, which leaves out cut-off branches, then
    // puts the oldest first. With entry 1 current and redoStack_ holding 3, 2, the result is 0, 1,
    // 2, 3, and undoRedoStepNumber_ is 2, the count up to and including the current entry.
    int index = undoStack_.empty() ? HistoryEntry::NO_ENTRY : undoStack_.back();
    for (; index != HistoryEntry::NO_ENTRY; index = historyArray_[index]->undoToIndex)
        order.push_back(index);
    std::reverse(order.begin(), order.end());
    undoRedoStepNumber_ = order.size();
    order.insert(order.end(), redoStack_.rbegin(), redoStack_.rend());
    return order;
}

} // namespace velmora
