/*
 * Carries out commands that reach across the whole tool and passes them to the workspace, the
 * drawer and the multi-selector. Parts that may be absent are tested first, so a command such as
 * updateGridAlpha does nothing without a workspace. Outline changes go by way of the status area,
 * which is handed the step that applies them. initiateMultiSelect gives the selector its sandbox
 * and avoid lists, and settingChangeHandler renews the sandbox when the zoom step changes.
 */
#include "apps/tools/halvex/Halvex.h"

#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_LanguageButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/grids/GridRectangular1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/utils/ArrayUtil.h"
#include "platform/display/Stage.h"

// The workspace-wide commands that panels, settings and keys call, and the reaction to settings.

namespace velmora {

namespace {

constexpr double SANDBOX_LEFT_SCALE = 5;
constexpr double SANDBOX_TOP_BUTTONS = 1.5;

// Appends an item unless it is null or already listed. Panels that a tool leaves out, such as the
// language panel, are thus skipped, and a second initiateMultiSelect adds no duplicates to lists
// that are still filled.
template <class Item>
void addOnce(std::vector<Ref<DisplayObject>>& list, const Ref<Item>& item)
{
    if (item && std::ranges::find(list, Ref<DisplayObject>(item)) == list.end())
        list.push_back(item);
}

} // namespace

// Recycling

void Halvex::recycleAll()
{
    clearAllObjects(true, true);
    if (multiSelector())
        multiSelector()->recheckObjectArray();
}

void Halvex::recycleSelected()
{
    if (!multiSelector())
        return;
    multiSelector()->hideCopyButton();
    clearSelectedObjects();
    multiSelector()->recheckObjectArray();
}

// Gathers the selected elements first and removes them as one animated group. Only a
// Halvex_Element lying directly on the object layer leaves; anything else selected is not removed
// but loses its selection, because the selector gets a fresh list at the end.
void Halvex::clearSelectedObjects()
{
    const Ref<App_MultiSelect> selector = multiSelector();
    if (!selector || !workspace_)
        return;
    std::vector<Ref<App_Element>> leaving;
    const Ref<App_MultiSelectObjectsArray> selection = selector->multiSelectObjectsArray();
    // Counts down with an unsigned index: a size of 3 visits 2, 1, 0, and an empty selection never
    // enters the loop.
    for (std::size_t index = selection->size(); index-- > 0;) {
        const Ref<App_Element> element = selection->at(index);
        if (is<Halvex_Element>(element) && element->parent() == workspace_->objectLayer())
            leaving.push_back(element);
    }
    if (!leaving.empty())
        workspace_->animateGroupRemoval(leaving, true);
    selector->setMultiSelectObjectsArray(selector->newSelectionList());
}

// Passed on to the workspace

void Halvex::updateGridAlpha(double alpha)
{
    if (workspace_)
        workspace_->updateGridAlpha(alpha);
}

void Halvex::updateObjectAlpha(double alpha)
{
    if (workspace_)
        workspace_->updateObjectAlpha(alpha);
}

void Halvex::updateGridLabels(bool show)
{
    if (workspace_)
        workspace_->updateGridLabels(show);
}

void Halvex::updateObjectOutlineThickness(double thickness)
{
    // Kept in a field because the callback below takes no argument. If a second change arrives
    // before the callback runs, the later thickness is the one applied.
    pendingOutlineThickness_ = thickness;
    const Ref<Halvex_StatusArea> indicator = halvexStatusArea();
    if (!indicator) {
        applyObjectOutlineThickness();
        return;
    }
    indicator->showSelectively({this, &Halvex::applyObjectOutlineThickness});
}

void Halvex::applyObjectOutlineThickness()
{
    if (workspace_)
        workspace_->updateObjectOutlineThickness(pendingOutlineThickness_);
    if (selectionPanel_)
        selectionPanel_->updateObjectOutlineThickness(pendingOutlineThickness_);
    if (statusArea())
        statusArea()->hide();
}

void Halvex::matchSelected()
{
    if (multiSelector())
        multiSelector()->matchSelected();
}

void Halvex::settingChangeHandler(App_Event& event)
{
    Super::settingChangeHandler(event);
    if (event.setting != "objectZoomFactor")
        return;
    // The move increment and the margins derive from the element size, which follows the zoom
    // step. The margins are recalculated before the sandbox is set, because the sandbox is built
    // from them.
    if (const Ref<App_MultiSelect> selector = multiSelector()) {
        selector->setMoveIncrement(toolSettings_->elementSize());
        recalculateMultiSelectorMargins();
        selector->setSandboxCoordinates({.minX = selector->moveLeftMargin(),
                                         .minY = selector->moveTopMargin(),
                                         .maxX = stage()->stageWidth() - selector->moveRightMargin(),
                                         .maxY = stage()->stageHeight() - selector->moveBottomMargin()});
    }
    setPanelXOffset();
}

// Dialogs

void Halvex::adjustDialogAccordingToCollection(const Ref<DialogBox1>& dialog, DialogAlign align, DialogVAlign vAlign)
{
    Super::adjustDialogAccordingToCollection(dialog, align, vAlign);
    if (!dialog || dialog != Ref<DialogBox1>(warningDialog()) || !dialogArea())
        return;
    const Ref<Rectangle1> box = dialog->backgroundRectangle();
    const double areaY = dialogArea()->y();
    const double stageHeight = stage()->stageHeight();
    if (areaY + box->y() + box->height() <= stageHeight)
        return;
    // Lifts an overflowing warning so that it ends one edge margin above the stage's bottom, but
    // never above the stage's top. Box positions are relative to the dialog area: with areaY 100,
    // a stage 350 high, a box 300 high and a margin of 10 at scale 1, y becomes max(-100, -60) =
    // -60, which is 40 on the stage.
    box->setY(max(-areaY, stageHeight - areaY - box->height() - dialogEdgeMargin() * max(1.0, appAreaScaleFactor())));
}

// Selection

void Halvex::initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                                 const Ref<DisplayObjectContainer>& objectLayer)
{
    Super::initiateMultiSelect(multiSelectClass, backgroundLayer, objectLayer);
    // The base class must have made the selector by now, as it is used from here on without a
    // test.
    const Ref<App_MultiSelect> selector = multiSelector();
    // With a scale of 2 and buttons of 40, the sandbox starts at x = 5 * 2 + 1 = 11 and y = 1.5 *
    // 40 = 60.
    selector->setSandboxCoordinates({.minX = SANDBOX_LEFT_SCALE * appAreaScaleFactor() + 1,
                                     .minY = SANDBOX_TOP_BUTTONS * buttonSize(),
                                     .maxX = stage()->stageWidth() - recycleArea()->width(),
                                     .maxY = stage()->stageHeight() - recycleArea()->height()});
    addOnce(selector->avoidTheseObjectsArray(), totalTallyButtonPanel_);
    addOnce(selector->avoidCopyingOntoTheseObjectsArray(), totalTallyButtonPanel_);
    addOnce(selector->avoidCopyingOntoTheseObjectsArray(), recycleArea());
    for (const Ref<DisplayObject>& panel : std::vector<Ref<DisplayObject>>{
             sizingPanel_, langPanel_, annotationButtonPanel(), undoRedoPanel(), buttonBarPanel()})
        addOnce(selector->avoidCopyButtonPlacementAtTopArray(), panel);
    addOnce(selector->avoidCopyButtonPlacementAtBottomArray(), totalTallyButtonPanel_);
    addOnce(selector->avoidCopyButtonPlacementAtBottomArray(), recycleArea());
    if (workspace_)
        selector->setMultiSelectGrid(as<GridRectangular1>(workspace_->grid()));
    selector->setSnapToGrid(true);
    selector->setAllowRotationSingle(toolSettings_->allowMultiSelectRotationSingle());
    selector->setAllowRotationMultiple(toolSettings_->allowMultiSelectRotationMultiple());
    selector->setWorkspaceObjectTypes({classOf<Halvex_Element>()});
    selector->setObjectActiveComponent("elementContainer");
}

} // namespace velmora
