/*
 * Extends the framework's history with a tool's own state: entries gain a snapshot of the
 * workspace and of the drawer, and a revert puts that snapshot back and refits it when the window
 * differs. A pressed undo or redo first shows the busy indicator, whose callback does the real
 * work; further steps that the base class asks for skip that wait. Loading and importing compare
 * the saved cell width with the present one to decide whether the window is large enough, how far
 * to lower the zoom step and how to scale annotation. The lowest step reached while fitting is
 * kept in newMaximumHistoryObjectZoomFactor_ and handed to the settings once scaling finishes. NaN
 * stands for an unknown measurement throughout, and many comparisons are written so that NaN falls
 * on the harmless side.
 */
#include "apps/tools/halvex/history/Halvex_History.h"

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/grids/GridRectangular1.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr Milliseconds SELECTION_PANEL_FADE = 600ms;

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Anything that is not a number, and also zero, a negative number or NaN, comes out as NaN,
// because NaN > 0 is false. Callers can therefore divide by the result after a single isnan test.
double positiveOrNaN(const Value& value)
{
    const double number = value.isNumber() ? value.toNumber() : NaN;
    return number > 0 ? number : NaN;
}

/// A document's grid coordinate, held within reach of any screen; a value that is no number starts at the edge.
double heldGridCoordinate(double stored)
{
    if (isnan(stored))
        return 0;
    return clamp(stored, -Halvex_Workspace::MAX_GRID_COORDINATE, Halvex_Workspace::MAX_GRID_COORDINATE);
}

/// The lower of two steps, either of which may be no number.
double lowerStep(double first, double second)
{
    // A NaN in `second` makes the comparison false, so `first` stays: (25, NaN) gives 25, (NaN,
    // 30) gives 30, and two NaNs give NaN.
    return isnan(first) || second < first ? second : first;
}

// NaN when there is no workspace or its grid is not a GridRectangular1; the callers treat that as
// a cell width they cannot compare.
double cellWidthOf(const Ref<Halvex_Workspace>& workspace)
{
    const auto grid = workspace ? as<GridRectangular1>(workspace->grid()) : nullptr;
    return grid ? grid->cellWidth() : NaN;
}

} // namespace

DESCRIBE(Halvex_History) {}

void Halvex_History::construct()
{
    Super::construct();
    selectionPanelFadeTimer_ = make<Timer>(SELECTION_PANEL_FADE, 1);
    selectionPanelFadeTimer_->addEventListener(Timer::TIMER, this, &Halvex_History::restoreSelectionPanel);
}

void Halvex_History::setAppTarget(const Ref<App>& app)
{
    // Filled before the base call, so that an override reached from there already finds the tool.
    toolTarget_ = as<Halvex>(app);
    Super::setAppTarget(app);
}

// Recording

void Halvex_History::addToHistory(const std::string& description, const Value& objectsAltered,
                                  const Value& propertiesAltered)
{
    // A zoom change that pushed elements aside is recorded as ZOOM_BUMP with the elements that
    // moved, in place of the description, objects and properties the caller passed. The
    // description is matched by substring, so a longer text that contains objectZoomFactor counts
    // too.
    const Ref<Halvex> root = toolTarget_;
    const Ref<Halvex_Workspace> workspace = root ? root->workspace() : nullptr;
    if (workspace && contains(description, "objectZoomFactor") && workspace->hadBumpingOnUpdate()) {
        Super::addToHistory(ZOOM_BUMP, workspace->bumpedOnUpdateArray(), List{"x", "y", "multiSelected"});
        return;
    }
    Super::addToHistory(description, objectsAltered, propertiesAltered);
}

void Halvex_History::populateHistoryEntry(const std::string& description)
{
    // A new entry cuts off what the redos would have come back to.
    shownWhereUndoWentOn_.clear();
    // The base call goes first because the lines below add to the entry that historyEntry() gives
    // afterwards.
    Super::populateHistoryEntry(description);
    const Ref<Halvex> root = toolTarget_;
    if (!root)
        return;
    if (root->workspace())
        historyEntry()->objectCollectionsArray = root->workspace()->toHistoryArray();
    const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel();
    // Without a drawer the entry records it as shown.
    historyEntry()->toolValues.set("cashDrawerShown", drawer ? drawer->isOpen() : true);
}

// Undo and redo

bool Halvex_History::undo()
{
    // An extra step belongs to a revert that is already running behind the indicator. Sent through
    // startRevertBehindWait it would be refused, since the indicator is visible, so it goes
    // straight to the work.
    if (needAnExtraRevert()) {
        undoAfterWait();
        return true;
    }
    return startRevertBehindWait(undoEnabled(), {this, &Halvex_History::undoAfterWait});
}

bool Halvex_History::redo()
{
    if (needAnExtraRevert()) {
        redoAfterWait();
        return true;
    }
    return startRevertBehindWait(redoEnabled(), {this, &Halvex_History::redoAfterWait});
}

// True means only that the revert was started: `afterWait` does it once the indicator calls back.
// A visible indicator refuses the request, which keeps a second press from starting another revert
// while one is still pending.
bool Halvex_History::startRevertBehindWait(bool enabled, Callback<> afterWait)
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<App_StatusArea> indicator = root->statusArea();
    if (!indicator || indicator->visible() || !enabled)
        return false;
    fadeSelectionPanel();
    indicator->show(std::move(afterWait));
    return true;
}

void Halvex_History::undoAfterWait()
{
    // Extra steps come back here from within the press's own undo, and only an undo of a size step goes on.
    const bool mayGoOn =
        !needAnExtraRevert() && currentEntry() && Halvex_Settings::isZoomStepDescription(currentEntry()->description);
    // The index and the positions are read before the base undo changes both; afterwards there
    // would be nothing left to tell where the press began or what showed there.
    const int startedAt = currentHistoryIndex();
    Shown shown = mayGoOn ? shownNow() : Shown{};
    if (!Super::undo())
        Super::undo();
    // By now the extra steps nested in the base call have returned, so the current index is where
    // the whole press ended, not where its first step did.
    if (mayGoOn)
        keepWhatAnUndoLeft(startedAt, std::move(shown));
    // While another extra step is due the indicator stays up, and the run that finds none due
    // hides it.
    if (!needAnExtraRevert())
        Ref<Halvex>(toolTarget_)->statusArea()->hide();
}

void Halvex_History::redoAfterWait()
{
    // Both values are taken before the base redo moves the index. A nested extra step gets -1 and
    // so never puts elements back; that is left to the run that the press itself started.
    const bool pressed = !needAnExtraRevert();
    const int returnsTo = pressed ? entryARedoReturnsTo(currentHistoryIndex()) : -1;
    if (!Super::redo())
        Super::redo();
    // The kept positions belong to one entry, so they are used only if the redo really arrived at
    // the entry predicted before it.
    if (pressed && returnsTo >= 0 && currentHistoryIndex() == returnsTo)
        putBackWhatTheUndoLeft(returnsTo);
    if (!needAnExtraRevert())
        Ref<Halvex>(toolTarget_)->statusArea()->hide();
}

Halvex_History::Shown Halvex_History::shownNow() const
{
    const Ref<Halvex> root = toolTarget_;
    Shown shown{.stageWidth = root->stage()->stageWidth(), .stageHeight = root->stage()->stageHeight()};
    if (!root->workspace())
        return shown;
    // Children are taken in layer order, so comparing two of these lists also compares the
    // stacking. Children that are not a Halvex_Element are passed over.
    for (const Ref<DisplayObject>& child : root->workspace()->objectLayer()->children()) {
        if (const auto element = as<Halvex_Element>(child))
            shown.elements.push_back({element, element->gridX(), element->gridY()});
    }
    return shown;
}

// Keeps the positions only if a redo from where the undo ended would lead back to where it began.
// For an undo from entry 7 that ends at 4, they are stored under 7 when entryARedoReturnsTo(4) is
// 7; otherwise whatever an earlier undo left under 7 is dropped as out of date.
void Halvex_History::keepWhatAnUndoLeft(int startedAt, Shown shown)
{
    if (entryARedoReturnsTo(currentHistoryIndex()) == startedAt)
        shownWhereUndoWentOn_[startedAt] = std::move(shown);
    else
        shownWhereUndoWentOn_.erase(startedAt);
}

/// Only where the same elements stand in the same order in a window of the same size: anything else has changed
/// what the undo left, and the entries say what shows.
void Halvex_History::putBackWhatTheUndoLeft(int entry)
{
    const auto kept = shownWhereUndoWentOn_.find(entry);
    if (kept == shownWhereUndoWentOn_.end())
        return;
    // Taken out of the map before the checks, so a kept state is used at most once, even when the
    // comparison below turns it down.
    const Shown left = std::move(kept->second);
    shownWhereUndoWentOn_.erase(kept);
    const Shown now = shownNow();
    const Ref<Halvex_Grid> grid = Ref<Halvex>(toolTarget_)->workspace()->ssGrid();
    // The projections compare only which elements stand where in the list. Their grid coordinates
    // are left out on purpose, since a difference there is exactly what the loop below puts right.
    const bool same =
        grid && now.stageWidth == left.stageWidth && now.stageHeight == left.stageHeight &&
        std::ranges::equal(now.elements, left.elements, {}, &Shown::Placed::element, &Shown::Placed::element);
    if (!same)
        return;
    for (const auto& [element, gridX, gridY] : left.elements) {
        if (element->gridX() != gridX || element->gridY() != gridY)
            grid->placeObjectByGridCoordinates(element, gridX, gridY);
    }
    if (const Ref<App_MultiSelect> selector = Ref<Halvex>(toolTarget_)->multiSelector())
        selector->showCopyButtonIfNeeded();
}

// The timer, not the end of the revert, brings the drawer back to full alpha. Restarting it means
// that a second press 400 ms after the first keeps the drawer faded until 1000 ms after the first,
// instead of letting it return at 600.
void Halvex_History::fadeSelectionPanel()
{
    const Ref<Halvex> root = toolTarget_;
    if (const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel())
        drawer->setAlpha(root->toolSettings()->selectionPanelAlphaOnDrag());
    selectionPanelFadeTimer_->restart();
}

void Halvex_History::restoreSelectionPanel()
{
    if (const Ref<Halvex_SelectionPanel> drawer = Ref<Halvex>(toolTarget_)->selectionPanel())
        drawer->setAlpha(1);
}

// Reverting

bool Halvex_History::revertToHistory(int entryIndex, bool skipAction)
{
    // Must be read before the base call moves on to another entry: it tells whether the entry
    // being left was a bump. needsRefitAfterRevert uses it, so that stepping away from such an
    // entry refits just as arriving at one does.
    wasBumped_ = historyEntry() && historyEntry()->description == BUMPED_OBJECTS;
    return Super::revertToHistory(entryIndex, skipAction);
}

bool Halvex_History::revertBasedOnHistoryEntry()
{
    Super::revertBasedOnHistoryEntry();
    const Ref<Halvex> root = toolTarget_;
    const Ref<Halvex_Workspace> workspace = root->workspace();
    if (!workspace)
        return true;
    // The snapshot is restored first and refitted afterwards, because the refit works on the
    // elements as they then stand on the workspace.
    workspace->revertWorkspace(*historyEntry());
    if (needsRefitAfterRevert(historyEntry()))
        refitAfterRevert();
    return true;
}

// An entry recorded in a window of 1024 by 768 needs a refit when the window is now 1024 by 700.
// At an equal size the recorded places are kept as they are, unless the entry arrived at or the
// one just left is a bump.
bool Halvex_History::needsRefitAfterRevert(const Ref<HistoryEntry>& entry) const
{
    const Ref<Stage> stage = Ref<Halvex>(toolTarget_)->stage();
    return entry->stageWidth != stage->stageWidth() || entry->stageHeight != stage->stageHeight() ||
           entry->description == BUMPED_OBJECTS || wasBumped_;
}

void Halvex_History::refitAfterRevert()
{
    const Ref<Halvex> root = toolTarget_;
    root->toolSettings()->objectZoomFactorValue()->setMaxMinFromTool(root);
    root->workspace()->placeObjectsProportionally(true, NaN, NaN, true);
    root->workspace()->enforceSizeAndPosition();
    if (root->multiSelector())
        root->multiSelector()->showCopyButtonIfNeeded();
}

// Documents

Record Halvex_History::encodeWorkspaceLoadSettings()
{
    // The base settings are extended, not replaced. Without a rectangular grid cellWidthAtSave is
    // NaN, which the loading code reads as unknown; without a drawer selectionPanelOpen is left
    // out, and adjustSelectionPanel then takes the drawer as open.
    Record settings = Super::encodeWorkspaceLoadSettings();
    const Ref<Halvex> root = toolTarget_;
    const Ref<Halvex_Settings> toolSettings = root->toolSettings();
    settings.set("objectZoomFactor", toolSettings->objectZoomFactor());
    settings.set("toolObjectSizeStepperMax", toolSettings->sizeStepperMax());
    settings.set("toolObjectSizeStepperMin", toolSettings->sizeStepperMin());
    settings.set("objectOutlineThickness", toolSettings->objectOutlineThickness());
    settings.set("cellWidthAtSave", cellWidthOf(root->workspace()));
    if (root->selectionPanel())
        settings.set("selectionPanelOpen", root->selectionPanel()->isOpen());
    return settings;
}

bool Halvex_History::isWorkspaceSizeOK()
{
    if (!Super::isWorkspaceSizeOK())
        return false;
    const Record settings = loadSettings();
    const double cellWidthAtSave = positiveOrNaN(settings["cellWidthAtSave"]);
    const double smallest = Ref<Halvex>(toolTarget_)->smallestCellWidthAllowed();
    // With an unknown saved width, or cells that were already at least as large as the smallest
    // allowed, nothing has to grow and the base class's approval stands.
    if (isnan(cellWidthAtSave) || smallest <= cellWidthAtSave)
        return true;
    // The saved minimum window grows in proportion to the cells. If cells of 20 must become 30,
    // the factor is 1.5, and a minimum width of 801 becomes 1201.5, rounded up to 1202; a stage
    // 1201 wide is then too small.
    const double factor = smallest / cellWidthAtSave;
    const Ref<Stage> stage = Ref<Halvex>(toolTarget_)->stage();
    const double width = settings["minimumStageWidth"].toNumber();
    const double height = settings["minimumStageHeight"].toNumber();
    return !(stage->stageWidth() < std::ceil(width * factor) || stage->stageHeight() < std::ceil(height * factor));
}

// Lowers the present zoom step, before an import, until the document's saved extents would fit the
// window at that step. The cell width at each step is estimated on a straight line between the
// present and the saved width. With a step size of 1, a step of 5 against a saved 3 and cells of
// 60 against 40, each step takes off 10. A saved width of 900 would need 1350 at step 5 and 1125
// at step 4, so a stage 1200 wide stops the loop at 4.
void Halvex_History::checkSizeOnImport(const Record& document)
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<Halvex_Settings> settings = root->toolSettings();
    const Record saved = document["workspaceLoadSettings"].record();
    const double savedStep = saved["objectZoomFactor"].toNumber();
    const double cellWidthAtSave = positiveOrNaN(saved["cellWidthAtSave"]);
    const double steps = settings->objectZoomFactor() - savedStep;
    // Written as a negation so that a NaN difference returns here as well.
    if (!(steps > 0) || isnan(cellWidthAtSave))
        return;

    double cellWidth = cellWidthOf(root->workspace());
    const double shrinkPerStep = (cellWidth - cellWidthAtSave) / steps;
    const double stepSize = settings->objectZoomFactorValue()->stepSize();
    if (!(stepSize > 0))
        return;
    const Ref<Stage> stage = root->stage();
    double step = settings->objectZoomFactor();
    for (double i = 0; i < steps && step > settings->sizeStepperMin(); ++i) {
        const double growth = cellWidth / cellWidthAtSave;
        const double width = max(saved["toolMinimumStageWidth"].toNumber(), saved["annotationRightMost"].toNumber());
        const double height = max(saved["toolMinimumStageHeight"].toNumber(), saved["annotationBottomMost"].toNumber());
        // Without a rectangular grid `growth` is NaN, both comparisons are false and the loop ends
        // on its first pass with the step unchanged.
        if (!(width * growth > stage->stageWidth()) && !(height * growth > stage->stageHeight()))
            break;
        step -= stepSize;
        cellWidth -= shrinkPerStep;
    }
    // The loop only calculates; the setting is changed once, with the final step, and left alone
    // when no lowering was needed.
    if (step != settings->objectZoomFactor())
        settings->setObjectZoomFactor(step);
}

Ref<App_Element> Halvex_History::buildElementFromObject(const Class* elementClass,
                                                        const Ref<DisplayObjectContainer>& objectLayer, Record record)
{
    const Ref<Halvex> root = toolTarget_;
    // The alpha stored in the document gives way to the tool's present setting, so rebuilt
    // elements match new ones.
    record.set("alpha", root->toolSettings()->objectAlpha());
    const Ref<App_Element> element = DisplayObject1::create<App_Element>(elementClass, objectLayer, record);
    const Ref<Halvex_Workspace> workspace = root->workspace();
    if (element && workspace && workspace->ssGrid())
        workspace->ssGrid()->placeObjectByGridCoordinates(element, heldGridCoordinate(element->gridX()),
                                                          heldGridCoordinate(element->gridY()));
    return element;
}

// Scales annotation by how much the cells have changed since the save, so that drawings stay in
// proportion to the grid. A saved factor of 0.8 with cells grown from 40 to 50 gives 0.8 * 50 / 40
// = 1. If either width is unknown, the base class's way is used.
void Halvex_History::setAnnotationScaleFactorToFitTool(const Record& settings)
{
    const double cellWidthAtSave = positiveOrNaN(settings["cellWidthAtSave"]);
    const double cellWidth = cellWidthOf(Ref<Halvex>(toolTarget_)->workspace());
    if (isnan(cellWidthAtSave) || isnan(cellWidth)) {
        Super::setAnnotationScaleFactorToFitTool(settings);
        return;
    }
    Ref<Halvex>(toolTarget_)
        ->annotationLayer()
        ->setScaleMultiplier(settings["annotationScaleFactor"].toNumber() * cellWidth / cellWidthAtSave);
}

void Halvex_History::createWorkspaceFromXML(const Record& document)
{
    // The lowest step and the kept positions belong to the document shown before; left in place,
    // they would limit the new one or move its elements on a redo.
    newMaximumHistoryObjectZoomFactor_ = NaN;
    shownWhereUndoWentOn_.clear();
    // The flag spans only the base call, during which annotationReachToFit may cut drawings off at
    // the edge of the saved window.
    fittingALoad_ = true;
    Super::createWorkspaceFromXML(document);
    fittingALoad_ = false;
    const Ref<Halvex> root = toolTarget_;
    root->setLoadInProgress(true);
    if (root->workspace())
        root->workspace()->updateCount();
    const Value& pictures = document["imageCatalog"];
    const bool hasPictures = pictures.isList() && !pictures.list().empty();
    // An import leaves the drawer alone here. With pictures in the document the drawer is left to
    // finishScaling, which makes the same call.
    if (!doImport() && !hasPictures)
        adjustSelectionPanel();
    root->setLoadInProgress(false);
}

// The step shown when the lesson was saved is what comes back. Its current state may hold a larger one that the
// window it was saved in cut without a step of its own; it is held to the step shown, as it was in that window. The
// other states keep the sizes they were made at, which undo and redo bring back where the window has room.
void Halvex_History::applySettingsFromIndex(int index)
{
    const double shown = loadSettings()["objectZoomFactor"].toNumber();
    // With a shown step of 40, a current entry holding 55 is lowered to 40 before the base call
    // works with it. If either number is NaN the comparison is false and the entry is left as it
    // is.
    if (const Ref<HistoryEntry>& entry = historyArray().at(index);
        entry->settings["objectZoomFactor"].toNumber() > shown)
        Halvex_Settings::holdRecordToStep(entry->settings, shown);
    Super::applySettingsFromIndex(index);
}

// A shrink that the elements needed to fit the window holds every step that undo and redo restore to the size it
// reached; the lesson is saved as they restore it, so that it undoes and redoes alike once reopened, where nothing
// remembers that shrink.
Ref<HistoryEntry> Halvex_History::entryToSave(const Ref<HistoryEntry>& entry) const
{
    // When no limit has been set and this is NaN, none of the comparisons below holds and the
    // entry is saved unchanged.
    const double held = Ref<Halvex>(toolTarget_)->toolSettings()->maximumHistoryObjectZoomFactor();
    const auto holdsMore = [&](const char* key) { return entry->settings[key].toNumber() > held; };
    if (!std::ranges::any_of(Halvex_Settings::ZOOM_STEP_KEYS, holdsMore))
        return entry;
    // The limit is applied to a copy, because the entry still serves the running history and must
    // keep its own steps there.
    const Record settings = entry->settings.copy();
    Halvex_Settings::holdRecordToStep(settings, held);
    return entry->withSettings(settings);
}

// While an opened lesson is fitted, a drawing left hanging past the edge of the window the lesson was saved in
// counts only as far as that edge, scaled as the drawings are now: the lesson comes back as it showed there.
App_History::Extents Halvex_History::annotationReachToFit() const
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<older::kyCanvas_panel> layer = root->annotationLayer();
    const Extents reach{layer->rightMost(), layer->bottomMost()};
    if (!fittingALoad_ || doImport())
        return reach;
    const Record saved = loadSettings();
    const double scale = layer->scaleMultiplier() / saved["annotationScaleFactor"].toNumber();
    // Finds where the saved window's edge lies now. With a saved stage width of 1000, a margin of
    // 10 and a saved origin of 90, 900 units showed; at half the scale that is 450, and from a
    // present origin of 50 the edge is at 500. A drawing reaching 620 then counts as 500, one
    // reaching 480 as 480.
    const auto shownTo = [&](double extent, const char* stageKey, const char* originKey, double origin) {
        const double edge =
            origin + (saved[stageKey].toNumber() - root->margin() - saved[originKey].toNumber()) * scale;
        // An edge that is NaN, zero or negative says nothing usable, so the full extent counts.
        return edge > 0 ? min(extent, edge) : extent;
    };
    return {shownTo(reach.rightMost, "stageWidth", "annotationGlobalX", layer->annotationGlobalX()),
            shownTo(reach.bottomMost, "stageHeight", "annotationGlobalY", layer->annotationGlobalY())};
}

void Halvex_History::holdCurrentEntryToStep(double step)
{
    // A negative index turns into a huge unsigned one, so the bounds check below rejects it too.
    const auto index = static_cast<std::size_t>(currentHistoryIndex());
    if (index < historyArray().size() && historyArray()[index])
        Halvex_Settings::holdRecordToStep(historyArray()[index]->settings, step);
}

void Halvex_History::placeObjectsInSmallWindow()
{
    const Ref<Halvex> root = toolTarget_;
    if (root && root->workspace())
        root->workspace()->placeObjectsProportionally(true, NaN, NaN, true);
}

void Halvex_History::adjustSelectionPanel()
{
    const Ref<Halvex_SelectionPanel> drawer = Ref<Halvex>(toolTarget_)->selectionPanel();
    if (!drawer)
        return;
    const Value& wanted = loadSettings()["selectionPanelOpen"];
    // A document that lacks the setting, or holds something other than a boolean there, opens the
    // drawer.
    const bool open = wanted.isBoolean() ? wanted.toBoolean() : true;
    if (open == drawer->isOpen())
        return;
    if (open)
        drawer->openPanel(false, 0);
    else
        drawer->closePanel(false, 0);
}

void Halvex_History::finishScaling()
{
    // Set again because createWorkspaceFromXML clears the flag when its own base call returns.
    fittingALoad_ = true;
    Super::finishScaling();
    fittingALoad_ = false;
    // Comes after the base call, so that a shrink made during the final fit is already included in
    // the limit.
    Ref<Halvex>(toolTarget_)->toolSettings()->holdRestoredStepsTo(newMaximumHistoryObjectZoomFactor_);
    adjustSelectionPanel();
}

void Halvex_History::shrinkObjectSizeToFitAnnotation()
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<Halvex_Settings> settings = root ? root->toolSettings() : nullptr;
    if (!settings)
        return;
    // A load fits more than once (its drawings, then its pictures); each fit starts from the lowest step so far.
    newMaximumHistoryObjectZoomFactor_ =
        lowerStep(newMaximumHistoryObjectZoomFactor_, settings->maximumHistoryObjectZoomFactor());
    const Ref<Stage> stage = root->stage();
    while (settings->objectZoomFactor() > settings->sizeStepperMin()) {
        // Measured anew on each pass, since lowering the step can change how far the drawings
        // reach.
        const Extents extents = annotationReachToFit();
        if (!(extents.rightMost > stage->stageWidth() - root->margin()) &&
            !(extents.bottomMost > stage->stageHeight() - root->margin()))
            return;
        const double before = settings->objectZoomFactor();
        settings->setObjectZoomFactor(before - settings->objectZoomFactorValue()->stepSize());
        // The setter may leave the step where it was; without this exit the loop would then never
        // end.
        if (settings->objectZoomFactor() == before)
            return;
        // Read back instead of calculated, so that the limit records the step the settings really
        // took.
        const double step = settings->objectZoomFactor();
        if (isnan(newMaximumHistoryObjectZoomFactor_) || step < newMaximumHistoryObjectZoomFactor_)
            newMaximumHistoryObjectZoomFactor_ = step;
    }
}

} // namespace velmora
