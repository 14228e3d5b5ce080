/*
 * Registers areas and workspaces with the area collection, and looks after the elements in the
 * current workspace: finding, measuring, clearing and selecting them. The workspace added last is
 * the target that the element methods work on; without one they find nothing. Clearing either
 * removes the objects at once and records one history step here, or hands them to the workspace to
 * animate along with the wish for a step. The selector is made by initiateMultiSelect, and the
 * methods that may run before it test for it.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/areas/App_AreaPanning.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/shapes/Rectangle1.h"

// Areas, the workspace's elements and their selection.

namespace velmora {

namespace {

// Larger than any expected coordinate, so the first element measured replaces it.
constexpr double FAR_AWAY = 1000000;
constexpr Milliseconds ANNOTATION_DESELECTION_TIME = 1s;

// An element's highlight is a display object of its own and would stay behind if only the element
// were removed. The multi-select highlight is taken if it is being displayed, otherwise the
// element's own one.
void removeWithHighlight(const Ref<DisplayObject>& object)
{
    if (const auto element = as<App_Element>(object)) {
        if (const auto highlight = element->multiSelectHighlight(); highlight && highlight->parent())
            highlight->removeFromParent();
        else if (element->myHighlight())
            element->myHighlight()->removeFromParent();
    }
    object->removeFromParent();
}

} // namespace

void App::addArea(const Ref<App_Area>& area, const App_AreaParameters& parameters)
{
    // With a factor of 1.5, a capped area gets 1 and others get 1.5; a factor of 0.8 is passed on
    // unchanged either way.
    if (area->scaleable() != Scaleable::N)
        area->setAppAreaScaleFactor(area->capScaleFactorOnMobile() ? min(1.0, appAreaScaleFactor_)
                                                                   : appAreaScaleFactor_);
    addChild(area);
    appAreaCollection_->appAreasArray().push_back({area, parameters});
}

void App::addStatusArea(const Class* statusAreaClass)
{
    Bag bag{{"appTarget", this}};
    // The property is set only for classes that declare it, so status areas with and without a
    // tool target can both be made here.
    if (statusAreaClass->property("toolTarget"))
        bag.set("toolTarget", this);
    bag.setAll({{"vPadding", margin_},
                {"hPadding", margin_},
                {"name", "statusArea"},
                {"orientation", "horizontal"},
                {"align", "centre"},
                {"vAlign", "middle"},
                {"scaleable", "children"},
                {"backgroundAlpha", 0},
                {"visible", false}});
    statusArea_ = DisplayObject1::create<App_StatusArea>(statusAreaClass, this, bag);
    // The area follows saving only if the history already exists at this point.
    if (appHistory_)
        statusArea_->followSave(appHistory_->documentSave());
    addArea(statusArea_, {.relative = RelativeSlot::CentreTop, .xOffset = margin_, .yOffset = margin_});
}

// The panel is recorded like other areas, so it is positioned with them, but its parent is the
// annotation button layer instead of the root. It also skips the scaling done in addArea.
void App::addAnnotationButtonArea(const Ref<App_AnnotationButtonPanel>& panel, const App_AreaParameters& parameters)
{
    appAreaCollection_->appAreasArray().push_back({panel, parameters});
    annotationButtonLayer_->addChild(panel);
    floatToTop(annotationButtonLayer_);
    panel->addDrawButton();
}

void App::addWorkspace(const Ref<App_Area>& workspace, const App_AreaParameters& parameters)
{
    // Only the object layer is scaled here, not the workspace around it.
    if (workspace->scaleable() == Scaleable::Y) {
        workspace->objectLayer()->setScaleX(appAreaScaleFactor_);
        workspace->objectLayer()->setScaleY(appAreaScaleFactor_);
    }
    workspace->draw();
    addChild(workspace);
    // Workspaces have a list of their own, which areWorkspacesEmpty goes through.
    appAreaCollection_->appWorkspacesArray().push_back({workspace, parameters});
    workspaceTarget_ = workspace;
}

// A panning workspace can also hold objects in its panning layer, so both layers must be empty.
// With no workspaces at all the answer is true.
bool App::areWorkspacesEmpty() const
{
    return std::ranges::none_of(appAreaCollection_->appWorkspacesArray(), [](const App_AreaArrayType& workspace) {
        const auto panning = as<App_AreaPanning>(workspace.area);
        return workspace.area->objectLayer()->numChildren() > 0 ||
               (panning && panning->panningLayer()->numChildren() > 0);
    });
}

// The limits start inside out, left far to the right and right far to the left. An element from 10
// to 60 then gives exactly 10 and 60; with no elements, left stays greater than right, which
// callers can take as no bounds.
void App::resetCurrentBounds()
{
    currentLeftMost_ = currentTopMost_ = FAR_AWAY;
    currentRightMost_ = currentBottomMost_ = -FAR_AWAY;
}

void App::recalculateCurrentBounds()
{
    resetCurrentBounds();
    for (const Ref<DisplayObject>& element : getAllHalvexObjectsOnStage()) {
        // Measured in the workspace's coordinates, so the limits do not depend on where the
        // workspace lies on the stage.
        const Rectangle bounds = element->getBounds(workspaceTarget_);
        currentLeftMost_ = min(currentLeftMost_, bounds.left());
        currentTopMost_ = min(currentTopMost_, bounds.top());
        currentRightMost_ = max(currentRightMost_, bounds.right());
        currentBottomMost_ = max(currentBottomMost_, bounds.bottom());
    }
}

// Filters a separate list, so the layer itself is not changed. forceType drops whatever is not an
// App_Element; the ignored classes, and those derived from them, are dropped with or without it.
std::vector<Ref<DisplayObject>> App::getAllHalvexObjectsOnStage(bool forceType,
                                                                const Classes& ignoreObjectClasses) const
{
    if (!workspaceTarget_)
        return {};
    std::vector<Ref<DisplayObject>> objects = workspaceTarget_->objectLayer()->children();
    std::erase_if(objects, [&](const Ref<DisplayObject>& object) {
        const auto isOfClass = [&](const Class* type) { return object->classInfo().derivesFrom(*type); };
        return (forceType && !is<App_Element>(object)) || std::ranges::any_of(ignoreObjectClasses, isOfClass);
    });
    return objects;
}

void App::clearAllObjects(bool doAnimation, bool doAddToHistory, const Classes& ignoreObjectClasses)
{
    // The animated way takes only elements, because animateRemoval casts each object to one. The
    // immediate way takes everything in the layer and does not use ignoreObjectClasses.
    const auto objects =
        doAnimation ? getAllHalvexObjectsOnStage(true, ignoreObjectClasses) : getAllHalvexObjectsOnStage(false);
    if (doAnimation)
        animateRemoval(objects, doAddToHistory);
    else
        std::for_each(objects.rbegin(), objects.rend(), removeWithHighlight);
    if (multiSelector_)
        multiSelector_->setupArrays();
    // The layer always holds the selection's own rectangle, whose removal is no step of the user's.
    const bool removedAnElement =
        std::ranges::any_of(objects, [](const Ref<DisplayObject>& object) { return is<App_Element>(object); });
    // The animated way has already been given doAddToHistory, so a step here would be a second one
    // for the same removal.
    if (!doAnimation && doAddToHistory && removedAnElement)
        addToHistory("removed all");
}

void App::animateRemoval(const std::vector<Ref<DisplayObject>>& objects, bool doAddToHistory)
{
    if (!workspaceTarget_)
        return;
    std::vector<Ref<App_Element>> elements;
    for (const Ref<DisplayObject>& object : objects)
        elements.push_back(as<App_Element>(object));
    // The workspace is told how many deletions to expect before the first one starts, and is told
    // zero when there are none.
    workspaceTarget_->setNumberOfExpectedDeletions(static_cast<int>(elements.size()));
    if (!elements.empty())
        workspaceTarget_->animateGroupRemoval(elements, doAddToHistory);
}

void App::recycleAll()
{
    trace("recycleAll is the tool's to provide");
}

void App::recycleSelected()
{
    trace("recycleSelected is the tool's to provide");
}

void App::resetApp()
{
    if (buttonBarPanel_)
        buttonBarPanel_->manualReset(false);
}

// Without a history, or while skipNextAddToHistory_ is set, the step is dropped silently. The flag
// is not cleared here.
void App::addToHistory(const std::string& description, const Value& objectsAltered, const Value& propertiesAltered)
{
    if (appHistory_ && !skipNextAddToHistory_)
        appHistory_->addToHistory(description, objectsAltered, propertiesAltered);
}

// Needs the settings and foregroundLayer_ to exist. The selector is fully set up before it is
// enabled.
void App::initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                              const Ref<DisplayObjectContainer>& objectLayer)
{
    multiSelector_ = multiSelectClass->create<App_MultiSelect>();
    App_MultiSelect& selector = *multiSelector_;
    selector.setAppTarget(this);
    selector.setMultiSelectBackgroundLayer(
        App_MultiSelectBackground::create(appSettings_->multiSelectBackgroundClass(), multiSelector_, backgroundLayer));
    selector.setMultiSelectObjectLayer(objectLayer);
    selector.setMultiSelectCopyLayer(foregroundLayer_);
    // Distances follow the button size: 40 gives a copy distance of 80 and a top margin of 60.
    selector.setMultiSelectCopyDistance(2 * buttonSize_);
    selector.setAllowMultiSelectCopy(true);
    selector.setMoveTopMargin(1.5 * buttonSize_);
    selector.setMoveLeftMargin(5 * appAreaScaleFactor_ + 1);
    selector.enable();
    if (imageLayer_)
        PictureCalls::setBackgroundTarget(*this, backgroundLayer);
    setHighlightMetrics();
}

// Works from the initial scale factor, not the current one. A factor of 1 gives an offset of 8, a
// thickness of 2 and a gap of 4, so the differential is 6 on a desktop and 5 elsewhere, where half
// the thickness is added and the sum rounded up.
void App::setHighlightMetrics()
{
    const double offset = 8 * initialAppAreaScaleFactor_;
    const double thickness = 2 * initialAppAreaScaleFactor_;
    const double gap = round(offset / 2);
    multiSelector_->setHighlightOffset(offset);
    multiSelector_->setHighlightThickness(thickness);
    multiSelector_->setHighlightBoundsDifferential(isDesktop() ? gap + thickness : std::ceil(gap + thickness / 2));
}

int App::numberItemsMultiSelected() const
{
    // While multi-select is disabled the count is 0, whatever the selector still holds.
    return multiSelectEnabled_ && multiSelector_ ? multiSelector_->multiSelectObjectsArray()->length() : 0;
}

void App::deselectAll(bool doWorkspaceObjects, bool doImages, bool doAnnotation, bool doHistory)
{
    if (doWorkspaceObjects && multiSelector_)
        multiSelector_->deselectAll(doHistory);
    if (doImages && imageLayer_)
        PictureCalls::deselectAll(*this);
    if (doAnnotation && annotationLayer_)
        annotationLayer_->deselectAllFor(ANNOTATION_DESELECTION_TIME);
}

void App::traceOutObjectArray(const std::string& comment) const
{
    if (!tracing() || !multiSelector_)
        return;
    trace(comment);
    for (const Ref<App_Element>& element : *multiSelector_->multiSelectObjectsArray())
        trace(element->name());
}

} // namespace velmora
