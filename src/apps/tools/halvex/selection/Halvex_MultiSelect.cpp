/*
 * Carries the selection's drags, registrations and reflections over to the workspace, and keeps
 * the copy button's search for a free place up to date. A drag gets its bounds from the workspace
 * as it starts, passes through the workspace on each move, and ends there as a drop or, if nothing
 * moved, as a click for the recycle area. Reflections run in two halves: the request stores its
 * line and shows the busy indicator, and the callback does the work and hides it again. The tool's
 * target must be set before these calls.
 */
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"

#include "apps/appKit/App_Element.h"
#include "apps/appKit/App_Event.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"

namespace velmora {

namespace {

/// Where a new copy button waits until it is first placed.
constexpr Point COPY_BUTTON_HOME{350, 50};

/// The size settings after whose change the next copy searches afresh.
bool isSizeSetting(const std::string& name)
{
    return name == "objectZoomFactor" || name == "currencyZoomFactor";
}

} // namespace

DESCRIBE(Halvex_MultiSelect) {}

void Halvex_MultiSelect::construct()
{
    Super::construct();
    setMoveLeftMargin(6);
    setMoveTopMargin(100);
    setMoveRightMargin(6);
    setMoveBottomMargin(5);
    setSnapToGrid(true);
}

void Halvex_MultiSelect::setAppTarget(const Ref<App>& app)
{
    // The tool is kept a second time under its own type, so that the methods here reach its
    // workspace and panels without a cast.
    Super::setAppTarget(app);
    toolTarget_ = as<Halvex>(app);
}

bool Halvex_MultiSelect::isBusy() const
{
    const Ref<App_StatusArea> status = appTarget()->statusArea();
    return status && status->visible();
}

// The copy button

double Halvex_MultiSelect::createCopyButton(double overrideButtonSize)
{
    // The kit's call comes first because it makes the button that the lines below configure. Its
    // size is handed back unchanged.
    const double size = Super::createCopyButton(overrideButtonSize);
    // The settings may name another button class. Such a button misses the tool target and the
    // side, but still gets its place and the listeners.
    if (const auto button = as<Halvex_MultiSelectCopyButton1>(copyButton())) {
        button->setToolTarget(toolTarget());
        button->setWhichSideToTarget(App_MultiSelectCopyButton1::Side::FreshRight);
    }
    copyButton()->setX(COPY_BUTTON_HOME.x);
    copyButton()->setY(COPY_BUTTON_HOME.y);
    const Ref<App> root = appTarget();
    root->addEventListener(App_Event::MULTI_SELECT_CHANGE, this, &Halvex_MultiSelect::resetCopySearch);
    // This event comes for every kind of setting, so the handler filters by name, whereas a change
    // of the selection resets the search without a test.
    root->addEventListener(App_Event::SETTING_CHANGE, this, &Halvex_MultiSelect::handleSettingChange);
    return size;
}

void Halvex_MultiSelect::resetCopySearch()
{
    // The listeners sit on the tool and not on the button, so an event may come while there is no
    // button.
    if (copyButton())
        copyButton()->resetEdges();
}

void Halvex_MultiSelect::handleSettingChange(App_Event& event)
{
    if (isSizeSetting(event.setting))
        resetCopySearch();
}

// Drags of the selection

void Halvex_MultiSelect::multiSelectDragStartHandler(DragEvent& event)
{
    const Ref<Halvex_Workspace> workspace = toolTarget()->workspace();
    // The bounds are set before the drag starts, so that its first move is already held by them.
    workspace->setDragGlobalExtrema(event.target<DraggableInteractiveObject>(), false);
    workspace->startObjectDrag(event);
}

void Halvex_MultiSelect::multiSelectDragMoveHandler(DragEvent& event)
{
    // The workspace handles the move before the kit does, so the kit's part runs on what the
    // workspace has left.
    toolTarget()->workspace()->dragMoveHandler(event);
    Super::multiSelectDragMoveHandler(event);
}

void Halvex_MultiSelect::multiSelectDragEndHandler(DragEvent& event)
{
    // A press and release without movement is no drop. It returns no object to the workspace and
    // instead makes the recycle area listen for a click.
    if (currentObjectHasMoved()) {
        toolTarget()->workspace()->objectMoved(event);
        return;
    }
    if (const Ref<App_RecycleArea> bin = appTarget()->recycleArea())
        bin->listenForClick(true);
}

void Halvex_MultiSelect::restrictDraggingForObject(const Ref<DraggableInteractiveObject>& controller)
{
    // Every drag sets its bounds again as it starts. A load registers each element in turn, and the box of the
    // selection so far, for each, made opening a lesson saved with its elements selected cost their square. A tile
    // that leaves its selection to be dragged alone needs bounds of its own at once, also while a picture is being
    // chosen, which counts as a load too.
    if (appTarget()->loadInProgress() && !appMultiSelectObjects()->currentlyDragging())
        return;
    toolTarget()->workspace()->setDragGlobalExtrema(controller, false);
}

std::vector<Ref<DisplayObjectContainer>> Halvex_MultiSelect::otherAppPanels() const
{
    const Ref<Halvex> root = toolTarget();
    return {root->selectionPanel(), root->halvexButtonBarPanel(), root->sizingPanel(), root->undoRedoPanel(),
            root->annotationButtonPanel()};
}

void Halvex_MultiSelect::mouseEnableOtherAppPanels(bool enabled)
{
    mouseEnablePanels(otherAppPanels(), enabled);
}

// Registering and counting

void Halvex_MultiSelect::registerAllObjects(bool doSnap)
{
    Super::registerAllObjects(doSnap);
    // The count follows the kit's registration, because it is taken from the list which that
    // fills.
    toolTarget()->workspace()->updateCount();
}

void Halvex_MultiSelect::registerObject(const Ref<DisplayObject>& object, bool registerAsSelected, bool doSnap,
                                        bool doCountUpdate)
{
    Super::registerObject(object, registerAsSelected, doSnap, doCountUpdate);
    // A caller that registers many objects can pass false and count once at the end, which spares
    // a full pass over the list for each object.
    if (doCountUpdate)
        toolTarget()->workspace()->updateCount();
}

int Halvex_MultiSelect::countAllObjects() const
{
    int count = 0;
    for (const Ref<App_Element>& element : *allObjectsArray()) {
        // An element can stay in the list after it has left the display, and then it has no
        // parent. With five tool elements registered and one of them taken off, the answer is 4.
        if (is<Halvex_Element>(element) && element->parent())
            ++count;
    }
    return count;
}

// Neither argument is used: the highlights are redrawn from the objects as they now stand.
void Halvex_MultiSelect::updateObjectZoomFactor(double, double)
{
    resizeHighlights();
    const Ref<App_RecycleArea> bin = appTarget()->recycleArea();
    // With a recycle area, the copy button is considered unless that area reports an empty
    // workspace. Without one, it is always considered.
    if (!bin || !bin->workspaceEmpty())
        showCopyButtonIfNeeded();
}

// Reflections

void Halvex_MultiSelect::reflectSelectedHorizontal(double horizontalReflectionY)
{
    // The busy test also protects the stored line: a second request during the wait would
    // otherwise overwrite the value that the first one is about to use.
    if (isBusy() || !allowReflectionHorizontal())
        return;
    // The callback takes no arguments, so the line has to wait in a field. It must be stored
    // before the indicator is shown, as the callback reads it.
    reflectionParameter_ = horizontalReflectionY;
    direction_ = "horizontal";
    appTarget()->statusArea()->show({this, &Halvex_MultiSelect::reflectSelectedHorizontalAfterWait});
}

void Halvex_MultiSelect::reflectSelectedVertical(double verticalReflectionX)
{
    if (isBusy() || !allowReflectionVertical())
        return;
    reflectionParameter_ = verticalReflectionX;
    direction_ = "vertical";
    appTarget()->statusArea()->show({this, &Halvex_MultiSelect::reflectSelectedVerticalAfterWait});
}

void Halvex_MultiSelect::reflectSelectedHorizontalAfterWait()
{
    // The qualified call reaches the kit's reflection. A plain call would come back to the
    // override above, which would find the indicator showing and return.
    Super::reflectSelectedHorizontal(reflectionParameter_);
    toolTarget()->halvexStatusArea()->hideSelectively();
    toolTarget()->workspace()->removeAppropriateCloneButtons();
}

void Halvex_MultiSelect::reflectSelectedVerticalAfterWait()
{
    Super::reflectSelectedVertical(reflectionParameter_);
    toolTarget()->halvexStatusArea()->hideSelectively();
    // The clone buttons are dealt with last, when the objects already lie at their reflected
    // places.
    toolTarget()->workspace()->removeAppropriateCloneButtons();
}

} // namespace velmora
