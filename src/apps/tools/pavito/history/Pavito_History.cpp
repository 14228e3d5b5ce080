/*
 * Adapts the shared history to tiles: saving adds the palette type, rebuilding snaps tiles to the
 * grid, and each restore ends by refreshing the drawer's cloners. Opening a document from the
 * opening dialog with the drawer closed runs as a chain, where each step waits for the drawer's
 * next slide to end: load the annotation one frame later, close the drawer, reopen it, then record
 * the initial state. nextSlideStep_ holds the one step that is waiting, so a step must be
 * registered before the slide it waits for is started.
 */
#include "apps/tools/pavito/history/Pavito_History.h"

#include "apps/appKit/App_Event.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"

namespace velmora {

namespace {

constexpr Milliseconds ONE_FRAME{17};
constexpr double QUICK_SLIDE_SECONDS = 0.2;
constexpr double SLIDE_SECONDS = 1;

/// A grid coordinate from a document: a whole number held within reach of any screen.
double heldCoordinate(const Value& value)
{
    // Anything that is not a finite number becomes 0, and the rest is rounded and then clamped, so
    // 3.6 gives 4. Infinity is caught before the clamp, which would otherwise turn it into the
    // farthest cell.
    const double coordinate = value.isNumber() ? value.toNumber() : 0;
    if (!std::isfinite(coordinate))
        return 0;
    return clamp(round(coordinate), -Halvex_Workspace::MAX_GRID_COORDINATE, Halvex_Workspace::MAX_GRID_COORDINATE);
}

} // namespace

DESCRIBE(Pavito_History) {}

void Pavito_History::construct()
{
    Super::construct();
    setToolTagString(TOOL_TAG);
}

Ref<Pavito> Pavito_History::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

std::string Pavito_History::getSaveString() const
{
    return FILE_PREFIX + Super::getSaveString() + FILE_EXTENSION;
}

Record Pavito_History::encodeWorkspaceLoadSettings()
{
    Record settings = Super::encodeWorkspaceLoadSettings();
    settings.set("colourPaletteType", tileRoot()->tileSettings()->colourPaletteType());
    return settings;
}

Ref<App_Element> Pavito_History::buildElementFromObject(const Class* elementClass,
                                                        const Ref<DisplayObjectContainer>& objectLayer, Record record)
{
    const Ref<Pavito> root = tileRoot();
    const Ref<Pavito_Settings> settings = root->tileSettings();
    const double gridX = heldCoordinate(record["gridX"]);
    const double gridY = heldCoordinate(record["gridY"]);
    // The cleaned coordinates go back into the record, so the tile is created with the same values
    // the grid places it by.
    record.set("gridX", gridX);
    record.set("gridY", gridY);
    // Size, outline and alpha come from the present settings and replace whatever the record held.
    record.set("elementSize", settings->elementSize());
    record.set("elementOutlineThickness", settings->objectOutlineThickness());
    record.set("alpha", settings->objectAlpha());
    const Ref<App_Element> tile = DisplayObject1::create<App_Element>(elementClass, objectLayer, record);
    const Ref<Pavito_Workspace> tiles = root->tileWorkspace();
    if (tile && tiles && tiles->ctGrid())
        tiles->ctGrid()->placeObjectByGridCoordinates(tile, gridX, gridY);
    return tile;
}

void Pavito_History::redrawCloners() const
{
    if (const Ref<Pavito_SelectionPanel> drawer = tileRoot()->tileSelectionPanel())
        drawer->redrawCloners();
}

bool Pavito_History::revertToHistory(int entryIndex, bool skipAction)
{
    const bool answer = Super::revertToHistory(entryIndex, skipAction);
    // Follows the base call, because the cloners are compared with the settings which that call
    // restores.
    redrawCloners();
    return answer;
}

void Pavito_History::applySettingsFromIndex(int index)
{
    Super::applySettingsFromIndex(index);
    redrawCloners();
}

// Another tool's document, opened while the opening dialog shows

void Pavito_History::proceedToLoadAnnotation()
{
    const Ref<Pavito> root = tileRoot();
    const Ref<Pavito_SelectionPanel> drawer = root->tileSelectionPanel();
    if (root->isOpeningDialogVisible() && drawer && !drawer->isOpen()) {
        // Registered before the dialogs close, so a slide set off by the closing cannot end
        // unheard.
        listenForNextSlide(&Pavito_History::loadAfterDrawerOpened);
        closeDialogsOnSaveLoad();
        return;
    }
    // Only a dialog that shows is closed: closing a hidden one would record "initial state" over the history.
    if (root->isOpeningDialogVisible())
        root->pavitoOpeningDialog()->close();
    Super::proceedToLoadAnnotation();
}

void Pavito_History::listenForNextSlide(void (Pavito_History::*step)())
{
    nextSlideStep_ = step;
    tileRoot()->selectionPanel()->addEventListener(App_Event::APP_AREA_SLID, this, &Pavito_History::nextSlideEnded);
}

void Pavito_History::nextSlideEnded(App_Event&)
{
    // Listener and stored step are both cleared before the step runs, because the step may
    // register the next one. Clearing them afterwards would wipe out that registration and break
    // the chain.
    tileRoot()->selectionPanel()->removeEventListener(App_Event::APP_AREA_SLID, this, &Pavito_History::nextSlideEnded);
    if (const auto step = std::exchange(nextSlideStep_, nullptr))
        (this->*step)();
}

void Pavito_History::loadAfterDrawerOpened()
{
    frameWait_ = delayedCall(ONE_FRAME, this, &Pavito_History::runAnnotationLoad);
}

void Pavito_History::runAnnotationLoad()
{
    Super::proceedToLoadAnnotation();
    listenForNextSlide(&Pavito_History::reopenDrawerAfterLoad);
    closeDrawerAfterLoad();
}

void Pavito_History::closeDrawerAfterLoad()
{
    // Marks that this chain owes an initial state; recordLoadedState() pays it once.
    initialStateDue_ = true;
    tileRoot()->selectionPanel()->closePanel(true, QUICK_SLIDE_SECONDS);
}

void Pavito_History::reopenDrawerAfterLoad()
{
    const Ref<Pavito> root = tileRoot();
    root->closeOpeningDialogHandler();
    root->selectionPanel()->setAlpha(1);
    // Suppresses a history entry while the drawer reopens. The flag is lifted again when that
    // slide ends.
    root->setSkipNextAddToHistory(true);
    listenForNextSlide(&Pavito_History::recordLoadedState);
    root->selectionPanel()->openPanel(true, SLIDE_SECONDS);
}

void Pavito_History::recordLoadedState()
{
    const Ref<Pavito> root = tileRoot();
    // Has to come before addToHistory() below, or the initial state would itself be the entry that
    // is skipped.
    root->setSkipNextAddToHistory(false);
    // Reads and clears the mark in one step, so a second call records nothing.
    if (!std::exchange(initialStateDue_, false))
        return;
    keepPicturesAtNextInitialState();
    root->addToHistory(INITIAL_STATE);
}

} // namespace velmora
