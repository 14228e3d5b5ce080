/*
 * Answers the history's questions about pictures by passing them on to two places: the shared
 * picture catalog, for records, bounds and deferred entries, and the root's picture layer, for
 * what is on the stage. The root is held weakly, so methods that need it take a strong reference
 * first and fall back to null, zero, false or doing nothing when it or its layer is gone. Methods
 * that need just the catalog work without a root.
 */
#include "apps/appKit/pictures/App_HistoryPictures.h"

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/ui/pictures/ImageCatalog.h"

namespace velmora {
namespace {

ImageCatalog& catalog()
{
    return ImageCatalog::instance();
}

/// As documents keep them.
HistoryPictures::Bounds toBounds(const PictureExtents& measured)
{
    // The extents are converted by `saved` first, then handed over in the order left, right, top,
    // bottom.
    const PictureExtents extents = measured.saved();
    return {extents.leftMost, extents.rightMost, extents.topMost, extents.bottomMost};
}

} // namespace

Ref<Object> App_HistoryPictures::selected() const
{
    const Ref<App> app = appTarget_;
    return app && app->imageLayer() ? app->imageLayer()->currentlySelectedImage() : nullptr;
}

void App_HistoryPictures::deselectAll()
{
    const Ref<App> app = appTarget_;
    if (app && app->imageLayer())
        app->imageLayer()->deselectAll();
}

void App_HistoryPictures::removeAllFromStage()
{
    const Ref<App> app = appTarget_;
    if (app && app->imageLayer())
        app->imageLayer()->removeAllImagesFromStage();
}

void App_HistoryPictures::setReverting(bool reverting)
{
    catalog().setCurrentlyReverting(reverting);
}

void App_HistoryPictures::selectWithNextEntry(const Ref<Object>& picture)
{
    // The new selection replaces a deselection that was still waiting, so the next entry does not
    // carry both.
    catalog().deferred().imageToDeselect = nullptr;
    catalog().deferred().imageToSelect = as<ImageContainer1>(picture);
}

void App_HistoryPictures::deselectWithNextEntry(const Ref<Object>& picture)
{
    // This just leaves a note and deselects nothing itself. `App_ImageLayer::deselectAll` compares
    // the selected picture with this note.
    catalog().deferred().imageToDeselect = as<ImageContainer1>(picture);
}

void App_HistoryPictures::deferEntry(const std::string& description, const Value& objectsAltered,
                                     const Value& propertiesAltered)
{
    catalog().setupDeferredAddToHistory(description, objectsAltered, propertiesAltered);
}

void App_HistoryPictures::ignorePendingDeselect()
{
    const Ref<App> app = appTarget_;
    if (app && app->imageLayer())
        app->imageLayer()->ignorePendingDeselect();
}

bool App_HistoryPictures::empty() const
{
    return catalog().catalog().empty();
}

bool App_HistoryPictures::savesAPicture() const
{
    return catalog().savesAPicture();
}

bool App_HistoryPictures::lastLoadLeftOutAPicture() const
{
    return catalog().lastLoadLeftOutAPicture();
}

void App_HistoryPictures::addToDocument(Record document) const
{
    catalog().addToDocument(document);
}

HistoryPictures::Bounds App_HistoryPictures::currentBounds()
{
    // This recalculates the bounds in the catalog, which is why it is not const as `historyBounds`
    // is.
    return toBounds(catalog().recalculateCurrentBounds());
}

HistoryPictures::Bounds App_HistoryPictures::historyBounds() const
{
    return toBounds(catalog().historyBounds());
}

int App_HistoryPictures::currentStepIndex() const
{
    return catalog().currentStepIndex();
}

bool App_HistoryPictures::import(const FileOrAddress& picture)
{
    const Ref<App> app = appTarget_;
    if (!app || !app->imageLayer())
        return false;
    // True means that the layer was given the picture, not that it has loaded; a failure is
    // reported later by the layer.
    app->imageLayer()->importImageFromFileReference(picture);
    return true;
}

int App_HistoryPictures::load(const Record& document, bool doImport, bool sameTool)
{
    const Ref<App> app = appTarget_;
    // Without a layer the pictures would have nowhere to go, so the document is not passed to the
    // catalog at all.
    if (!app || !app->imageLayer())
        return 0;
    return catalog().fromHistoryEntry(document, doImport, sameTool);
}

void App_HistoryPictures::setFinishedHandler(Callback<> handler)
{
    catalog().setImagesFinishedProcessingHandler(std::move(handler));
}

void App_HistoryPictures::setLoadingOffset(Point offset)
{
    catalog().setLoadingOffset(offset);
}

void App_HistoryPictures::setImportingInfiniteToolFile(bool importing)
{
    catalog().setImportingInfiniteToolFile(importing);
}

void App_HistoryPictures::scaleWithAnnotation()
{
    const Ref<App> app = appTarget_;
    const Ref<older::kyCanvas_panel> annotation = app ? app->annotationLayer() : nullptr;
    if (!annotation)
        return;
    // The pictures follow the annotation by its own scale and its global position, so that both
    // keep their places relative to each other.
    catalog().scaleWithAnnotation({.factor = annotation->scaleMultiplier(),
                                   .origin = {annotation->annotationGlobalX(), annotation->annotationGlobalY()}});
}

void App_HistoryPictures::matchImageHistoryToGrid()
{
    catalog().matchImageHistoryToGrid();
}

void App_HistoryPictures::placeOnGrid()
{
    catalog().changeGridCoordinates();
}

} // namespace velmora
