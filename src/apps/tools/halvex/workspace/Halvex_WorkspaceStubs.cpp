/*
 * Gives Halvex_Workspace and Halvex_WorkspaceFolding member definitions that do no work: void
 * members have empty bodies, and the others return a value-initialised result without reading
 * their arguments. The exception is construct, which still runs the base class's step. Several
 * members, such as animateGroupRemoval and binTarget, are also defined in the recycling code, so
 * one program can link only one of the two sets.
 */
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "core/display/grids/GridRectangular1.h"
#include "platform/system/Sound.h"
namespace velmora {
DESCRIBE(Halvex_Workspace) {}
DESCRIBE(Halvex_WorkspaceFolding) {}
// Forwards to the base class, so the inherited construction step still runs even though this class
// adds nothing to it.
void Halvex_Workspace::construct()
{
    Super::construct();
}

// The reference is dropped unread, so calling this stores no tool; setAppTarget treats its app the
// same way.
void Halvex_Workspace::setToolTarget(const Ref<Halvex>&) {}

void Halvex_Workspace::setAppTarget(const Ref<App>&) {}

void Halvex_Workspace::draw() {}

// Yields 0.0 for any pair of arguments.
double Halvex_Workspace::calculateGestureSlop(double, double) const
{
    return {};
}

void Halvex_Workspace::drawGrid() {}

void Halvex_Workspace::calculateGridOffsets() {}

Bag Halvex_Workspace::getGridInit(double) const
{
    return {};
}

void Halvex_Workspace::updateObjectZoomFactor(double, double, double) {}

// Nothing is redrawn, and the caller gets a default-built Elements whatever size it asks for.
Halvex_Workspace::Elements Halvex_Workspace::redrawElementsAtNewSize(double)
{
    return {};
}

void Halvex_Workspace::updateGridAlpha(double) {}

void Halvex_Workspace::updateObjectAlpha(double) {}

void Halvex_Workspace::updateGridLabels(bool) {}

void Halvex_Workspace::updateObjectOutlineThickness(double) {}

void Halvex_Workspace::reactToWheel(MouseEvent&) {}

// False for every event, and the event itself is not examined.
bool Halvex_Workspace::useWheelToSize(const MouseEvent&) const
{
    return {};
}

void Halvex_Workspace::setZoomFactor(int) {}

void Halvex_Workspace::onZoomGestureBegin(GestureEvent&) {}

void Halvex_Workspace::onZoomGestureChange(GestureEvent&) {}

void Halvex_Workspace::onZoomGestureEnd(GestureEvent&) {}

void Halvex_Workspace::addSelectionToWorkspace(const Ref<Halvex_Element>&, double, double) {}

void Halvex_Workspace::handleLanding(CloneEvent&) {}

void Halvex_Workspace::startObjectDrag(DragEvent&) {}

void Halvex_Workspace::dragMoveHandler(DragEvent&) {}

void Halvex_Workspace::objectMoved(DragEvent&) {}

void Halvex_Workspace::setDragGlobalExtrema(const Ref<DraggableInteractiveObject>&, bool) {}

void Halvex_Workspace::updateCount(bool) {}

// Reports false without moving an object, as do the two snapGroupToGrid overloads.
bool Halvex_Workspace::snapAllValidObjectsToGrid()
{
    return {};
}

bool Halvex_Workspace::snapGroupToGrid(const Elements&)
{
    return {};
}

void Halvex_Workspace::enforceSizeAndPosition() {}

bool Halvex_Workspace::placeObjectsProportionally(bool, double, double, bool)
{
    return {};
}

ElementSnapshot Halvex_Workspace::toHistoryArray() const
{
    return {};
}

std::string Halvex_Workspace::testValidLocation(const Ref<Halvex_Element>&, bool)
{
    return {};
}

Halvex_Workspace::Elements Halvex_Workspace::makeMultipleCopies(const Ref<Halvex_Element>&,
                                                                const Ref<DisplayObjectContainer>&)
{
    return {};
}

bool Halvex_Workspace::enforceMaxGrid(const Ref<Halvex_Element>&, const Ref<GridRectangular1>&)
{
    return {};
}

// The recycling code calls this from the start callback of both its group and single flights; here
// such a call changes nothing.
void Halvex_Workspace::hideCopy() {}

// No tween is created and interaction is not switched off, so there is no completion step to wait
// for.
void Halvex_Workspace::animateGroupRemoval(const std::vector<Ref<App_Element>>&, bool) {}

void Halvex_Workspace::animatedRemoval(const Ref<Halvex_Element>&, bool) {}

void Halvex_Workspace::onRemovalTweenFinish(Tween&, bool, bool) {}

// Returns false even when the flag is true, whereas the recycling definition removes the element
// and hands the flag back.
bool Halvex_Workspace::removeRecycledElement(const Ref<App_Element>&, bool)
{
    return {};
}

void Halvex_Workspace::revertWorkspace(HistoryEntry&) {}

void Halvex_Workspace::removeElement(const Ref<App_Element>&) {}

// Zero for every element, as with the height and overhang queries that follow. A caller that
// divides by the result has to allow for that.
double Halvex_Workspace::getGridWidth(const Ref<Halvex_Element>&) const
{
    return {};
}

double Halvex_Workspace::getGridHeight(const Ref<Halvex_Element>&) const
{
    return {};
}

double Halvex_Workspace::getGridWidthOverhang(const Ref<Halvex_Element>&) const
{
    return {};
}

double Halvex_Workspace::getGridHeightOverhang(const Ref<Halvex_Element>&) const
{
    return {};
}

// This zero is an int, so dividing by it is undefined behaviour rather than a floating-point
// infinity. The height counterpart is the same.
int Halvex_Workspace::getGridWidthFromInitialPos(const Ref<Halvex_Element>&, int, double) const
{
    return {};
}

int Halvex_Workspace::getGridHeightFromInitialPos(const Ref<Halvex_Element>&, int, double) const
{
    return {};
}

Halvex_Workspace::Elements Halvex_Workspace::elementsOnLayer() const
{
    return {};
}

// The value-initialised pointer is null, so callers must test it before reaching through it.
GridRectangular1* Halvex_Workspace::rectangularGrid() const
{
    return {};
}

void Halvex_Workspace::checkValidDrag(const Ref<Halvex_Element>&, bool, double, double) {}

void Halvex_Workspace::handleInitialDrag(const Ref<Halvex_Element>&, double, double, bool) {}

Halvex_Workspace::Elements Halvex_Workspace::disaggregateObject(const Ref<Halvex_Element>&)
{
    return {};
}

double Halvex_Workspace::calculateMarginOffset(bool) const
{
    return {};
}

DragExtremes Halvex_Workspace::calculateExtremeObject(bool)
{
    return {};
}

// Separate overload from the one-argument form. The Elements pointer is never dereferenced, so
// null is accepted and a list passed in keeps its contents.
bool Halvex_Workspace::snapGroupToGrid(const Elements&, Elements*)
{
    return {};
}

void Halvex_Workspace::addElement(const Ref<App_Element>&) {}

void Halvex_Workspace::placeAddedObjectOnGrid(const Ref<Halvex_Element>&, double, double) {}

// The four revert situations share this parameter list and take their lists by const reference;
// none of them alters an element or calls another member.
void Halvex_Workspace::revertWorkspaceDeleteSituation(int, int, const CurrentList&, const SnapshotList&, bool,
                                                      const AlteredList&, const std::vector<std::string>&)
{}

void Halvex_Workspace::revertWorkspaceAddSituation(int, int, const CurrentList&, const SnapshotList&, bool,
                                                   const AlteredList&, const std::vector<std::string>&)
{}

void Halvex_Workspace::revertWorkspaceSameSituation(int, int, const CurrentList&, const SnapshotList&, bool,
                                                    const AlteredList&, const std::vector<std::string>&)
{}

void Halvex_Workspace::revertWorkspaceMismatchSituation(int, int, const CurrentList&, const SnapshotList&, bool,
                                                        const AlteredList&, const std::vector<std::string>&)
{}

void Halvex_Workspace::setCurrentElementProperties(const Ref<Halvex_Element>&, const ElementState&) {}

void Halvex_Workspace::placeObjectInSameSituation(const Ref<Halvex_Element>&, double, double) {}

void Halvex_Workspace::finishSameSituation(const Ref<Halvex_Element>&, const Bag&, bool, const ElementState&) {}

bool Halvex_Workspace::reestablishSelections(const SnapshotList&, bool)
{
    return {};
}

void Halvex_Workspace::establishHighlight(const Ref<App_Element>&) {}

// The result holds no runs whatever the flags are: a vector of eight entries gives the same empty
// list as a vector of none.
std::vector<FreeRun> Halvex_Workspace::getFreeIntervals(const std::vector<bool>&) const
{
    return {};
}

void Halvex_Workspace::listenToWheel() {}

void Halvex_Workspace::moveAnnotationToGrid() {}

void Halvex_Workspace::scaleAnnotationWithGrid(double, double) {}

bool Halvex_Workspace::replaceGridIfChanged(const Bag&)
{
    return {};
}

void Halvex_Workspace::requestSizeStep(bool) {}

void Halvex_Workspace::applyRequestedZoomFactor() {}

// Neither the bin nor the element's parent is consulted; every element gets the same
// value-initialised Point.
Point Halvex_Workspace::binTarget(const Ref<DisplayObject>&) const
{
    return {};
}

Milliseconds Halvex_Workspace::flightDuration(const Ref<DisplayObject>&, Point) const
{
    return {};
}

// The element's deletion mark, mouse setting and saved rotation all stay as they were.
void Halvex_Workspace::markForFlight(const Ref<Halvex_Element>&) {}

void Halvex_Workspace::playPoof() {}

void Halvex_Workspace::recycleOnRelease(const Ref<Halvex_Element>&, bool) {}

bool Halvex_Workspace::isGroupMove() const
{
    return {};
}

bool Halvex_Workspace::pointerOverBin() const
{
    return {};
}

bool Halvex_Workspace::overlapsBin(const Ref<DisplayObject>&) const
{
    return {};
}

bool Halvex_Workspace::overlapsPanel(const Ref<DisplayObject>&) const
{
    return {};
}

void Halvex_Workspace::deselectWorkspace() {}

// Here the braces produce an empty optional, not one holding index 0. Callers must check for a
// value before using it, since position 0 would be a valid hit.
std::optional<std::size_t> Halvex_Workspace::advanceTo(const SnapshotList&, std::size_t, const Ref<App_Element>&) const
{
    return {};
}

void Halvex_Workspace::placeAfterRevertShrink(const Elements&) {}

// Same signature as the Halvex_Workspace member and the same answer, false, with no object placed.
bool Halvex_WorkspaceFolding::placeObjectsProportionally(bool, double, double, bool)
{
    return {};
}

bool Halvex_WorkspaceFolding::startFolding(bool)
{
    return {};
}

ObjectAdjustment Halvex_WorkspaceFolding::currentObjectAdjustmentArrayObject(const Ref<Halvex_Element>&) const
{
    return {};
}

// The flags and adjustments come in by non-const reference but are left exactly as passed, so a
// false result never comes with partial changes.
bool Halvex_WorkspaceFolding::fold(std::vector<bool>&, const std::string&, const std::string&, double, Adjustments&)
{
    return {};
}

// Both lists keep their contents and order, and the result is false even for empty ones.
bool Halvex_WorkspaceFolding::bumpAdjoining(Elements&, Adjustments&)
{
    return {};
}

void Halvex_WorkspaceFolding::moveOutOfBoundsObjects(Elements&, Adjustments&, const Ref<GridRectangular1>&) {}

// Adds nothing to the Elements list: one passed in empty stays empty, and one with entries keeps
// them.
void Halvex_WorkspaceFolding::collectNeighboringObjects(const Ref<Halvex_Element>&, Elements&, const Adjustments&) const
{}

// False for any element and grid; neither reference is followed, so null ones cause no trouble
// here.
bool Halvex_WorkspaceFolding::isStillNeeded(const Ref<Halvex_Element>&, const Ref<GridRectangular1>&) const
{
    return {};
}

} // namespace velmora
