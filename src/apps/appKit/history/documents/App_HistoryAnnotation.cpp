/*
 * Draws a document's saved annotation on the layer and, once its pictures have loaded, settles
 * both on the present stage. scaleImportedAnnotation chooses the route: a document of the same
 * tool, another tool's document on an empty workspace, or one laid beside present work. Every
 * route hands finishScaling to the picture loader, and that handler does the final fitting, grid
 * placement and reselection. What was empty before the load is remembered in a member, because the
 * handler needs it after the layer has been filled.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryPictures.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/utils/SavedWindow.h"
#include "platform/display/Stage.h"

// Bringing a document's annotation and pictures to where they belong on the present workspace.

namespace velmora {
namespace {

/// How much of the window annotation fills when it has to be shrunk into it.
constexpr double FITTED_SHARE = 0.95;

/// Whether the document comes from a tool whose workspace has no edges.
bool isInfinite(const Record& settings)
{
    return settings["infiniteSpaceTool"].toBoolean();
}

// Turns NaN and infinity into 0, so a saved scale factor of 0, which makes the division in
// shiftToOrigin blow up, ends as no shift.
double finiteOrZero(double value)
{
    return isfinite(value) ? value : 0;
}

/// The shift that brings annotation back to the saved origin of the canvas; never to the right or down.
double shiftToOrigin(const Record& settings, std::string_view edgeKey, std::string_view originKey)
{
    // With an edge of 300 saved at scale 1.5 and an origin of 50, the edge is 200 and the shift
    // -150; an origin of 250 gives 0.
    const double edge = settings[edgeKey].toNumber() / settings["annotationScaleFactor"].toNumber();
    return finiteOrZero(min(0, settings[originKey].toNumber() - edge));
}

double leadingEdge(const Record& settings, std::string_view annotationKey, std::string_view imageKey)
{
    // std::fmin passes over a NaN operand, so when one of the two edges is not a number the other
    // decides.
    return finiteOrZero(std::fmin(settings[annotationKey].toNumber(), settings[imageKey].toNumber()));
}

} // namespace

void App_History::scaleImportedAnnotation(const Record& settings)
{
    // Must be read before any annotation is created, since that fills the layer.
    annotationAndImagesWereEmpty_ = appTarget_->annotationLayer()->isAnnotationEmpty() && pictures_->empty();
    if (loadingOrImportingFromSameTool_) {
        restoreOwnAnnotation(settings);
        return;
    }
    // Another tool's document brings no elements, so a list left from an earlier load must not be
    // reselected by finishScaling.
    selectedObjectsOnImport_.clear();
    if (annotationAndImagesWereEmpty_ && !isInfinite(settings))
        restoreIntoEmptyWorkspace();
    else
        restoreBesidePresentWork(settings);
}

void App_History::restoreOwnAnnotation(const Record& settings)
{
    const Ref<older::kyCanvas_panel> layer = appTarget_->annotationLayer();
    // Only the handler is set here; createWorkspaceFromXML starts the pictures after this returns.
    pictures_->setFinishedHandler({this, &App_History::finishScaling});
    // The multiplier belongs to the whole layer, so an import over existing drawings leaves it
    // alone.
    if (!doImport_ || layer->isAnnotationEmpty())
        setAnnotationScaleFactorToFitTool(settings);
    layer->createAnnotationsFromSave(savedAnnotationArray_);
    if (annotationOverflowsStage() && windowLostRoom())
        shrinkObjectSizeToFitAnnotation();
}

void App_History::restoreIntoEmptyWorkspace()
{
    const Ref<older::kyCanvas_panel> layer = appTarget_->annotationLayer();
    layer->createAnnotationsFromSave(savedAnnotationArray_);
    if (startPicturesOfOtherTool())
        return;
    appTarget_->statusArea()->setTriggerShields(false);
    if (annotationOverflowsStage())
        scaleAnnotationToFit({layer->rightMost(), layer->bottomMost()});
}

void App_History::restoreBesidePresentWork(const Record& settings)
{
    Point shift{shiftToOrigin(settings, "annotationLeftMost", "annotationGlobalX"),
                shiftToOrigin(settings, "annotationTopMost", "annotationGlobalY")};
    // Without edges there is no origin to return to, so the leftmost content goes to panelXOffset_
    // and the topmost to 0. With left edges of -400 and -250 and an offset of 100, the shift is
    // 500.
    if (isInfinite(settings))
        shift = {panelXOffset_ - leadingEdge(settings, "annotationLeftMost", "imageLeftMost"),
                 -leadingEdge(settings, "annotationTopMost", "imageTopMost")};
    appTarget_->annotationLayer()->createAnnotationsFromSave(savedAnnotationArray_, shift.x, shift.y);
    pictures_->setLoadingOffset(isInfinite(settings) ? shift : Point());
    startPicturesOfOtherTool();
    appTarget_->statusArea()->setTriggerShields(false);
}

/// False when there are none; the load is then over.
bool App_History::startPicturesOfOtherTool()
{
    pictures_->setFinishedHandler({this, &App_History::finishScaling});
    if (startPictures(parsedLoadObject_) > 0)
        return true;
    // No load will call the handler, so it is taken back along with the offset.
    pictures_->setFinishedHandler(nullptr);
    pictures_->setLoadingOffset({});
    hideWorkingMessage();
    return false;
}

void App_History::setAnnotationScaleFactorToFitTool(const Record& settings)
{
    appTarget_->annotationLayer()->setScaleMultiplier(settings["annotationScaleFactor"].toNumber());
}

bool App_History::annotationOverflowsStage() const
{
    const Ref<App> app = appTarget_;
    return app->annotationLayer()->rightMost() > app->stage()->stageWidth() - app->margin() ||
           app->annotationLayer()->bottomMost() > app->stage()->stageHeight() - app->margin();
}

bool App_History::windowLostRoom() const
{
    const Ref<Stage> stage = appTarget_->stage();
    // The qualifier is needed: the member of the same name hides the free function.
    return velmora::windowLostRoom(loadSettings(), stage->stageWidth(), stage->stageHeight());
}

void App_History::scaleAnnotationToFit(Extents extents)
{
    const Ref<App> app = appTarget_;
    const Ref<older::kyCanvas_panel> layer = app->annotationLayer();
    const double width = app->stage()->stageWidth() - app->margin() - layer->annotationGlobalX();
    const double height = app->stage()->stageHeight() - app->margin() - layer->annotationGlobalY();
    // The tighter axis decides for both, which keeps proportions. Room of 900 by 600 for extents
    // of 1800 by 800 gives 0.5 and 0.75, hence a multiplier of 0.475.
    layer->setScaleMultiplier(FITTED_SHARE * min(width / extents.rightMost, height / extents.bottomMost));
}

App_History::Extents App_History::getCombinedExtents()
{
    const HistoryPictures::Bounds pictures = pictures_->currentBounds();
    const Ref<older::kyCanvas_panel> layer = appTarget_->annotationLayer();
    return {max(layer->rightMost(), pictures.rightMost), max(layer->bottomMost(), pictures.bottomMost)};
}

void App_History::finishScaling()
{
    currentlyRevertingToHistory_ = true;
    pictures_->setReverting(true);
    pictures_->setLoadingOffset({});
    const bool infinite = isInfinite(loadSettings());
    if (infinite)
        fitPicturesOfInfiniteTool();
    pictures_->matchImageHistoryToGrid();
    pictures_->setFinishedHandler(nullptr);
    if (doImport_)
        pictures_->deselectAll();
    // A lesson opened in a window as large as its own comes back at its size, drawings hanging past the edge or not.
    if (windowLostRoom())
        shrinkObjectSizeToFitAnnotation();
    if (!infinite)
        pictures_->placeOnGrid();
    // Comes after the shrinking and placing, and does nothing if elements are already selected.
    reselectImportedElementsIfNecessary();

    currentlyRevertingToHistory_ = false;
    imageSelectedAtLastHistoryStep_ = pictures_->selected();
    pictures_->setImportingInfiniteToolFile(false);
    pictures_->setReverting(false);
    hideWorkingMessage();
}

void App_History::fitPicturesOfInfiniteTool()
{
    const Extents extents = getCombinedExtents();
    const Ref<Stage> stage = appTarget_->stage();
    const bool overflows = extents.rightMost > stage->stageWidth() - panelXOffset_ ||
                           extents.bottomMost > stage->stageHeight() - appTarget_->margin();
    // Present work would be resized along with the import, so only a workspace that began empty is
    // scaled.
    if (annotationAndImagesWereEmpty_ && overflows)
        scaleAnnotationToFit(extents);
    pictures_->setImportingInfiniteToolFile(true);
    pictures_->scaleWithAnnotation();
}

} // namespace velmora
