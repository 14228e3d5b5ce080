/*
 * Passes the app kit's picture requests on to the single shared ImageCatalog, so no picture state
 * is kept here. After attach has tied the catalog to an app, a move is recorded in two halves:
 * placementOfSelected is read before the picture moves, and its Record goes to recordMove
 * afterwards.
 */
#include "apps/appKit/App.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/pictures/App_HistoryPictures.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/pictures/App_PictureHost.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/ui/pictures/ImageCatalog.h"

namespace velmora {

void PictureCalls::attach(App_Settings& settings)
{
    const Ref<App> app = settings.appTarget();
    ImageCatalog::instance().setAppTarget(make<App_PictureHost>(app));
    if (app && app->appHistory())
        app->appHistory()->setPictures(make<App_HistoryPictures>(app));
}

void PictureCalls::replayStep(int index, bool undo)
{
    ImageCatalog::instance().revertBasedOnHistoryEntry(index, undo);
}

PictureCalls::Step PictureCalls::lastStep()
{
    ImageCatalog& catalog = ImageCatalog::instance();
    return {catalog.historyDescription(), catalog.deferred().objects, catalog.deferred().properties};
}

void PictureCalls::clearDeferredValues()
{
    ImageCatalog::instance().clearDeferredValues();
}

void PictureCalls::keepInReach()
{
    ImageCatalog::instance().keepAllInReach();
}

Record PictureCalls::placementOfSelected(App& app)
{
    const Ref<ImageContainer1> picture = app.imageLayer() ? app.imageLayer()->currentlySelectedImage() : nullptr;
    // An empty Record, for no image layer or no selected picture, makes recordMove do nothing.
    if (!picture)
        return {};
    return {{"rotationAngle", picture->rotationAngle()}, {"x", picture->x()}, {"y", picture->y()}};
}

void PictureCalls::recordMove(App& app, const Record& from)
{
    if (!app.imageLayer() || from.empty())
        return;
    GestureStart start{.rotationAngle = from["rotationAngle"].toNumber()};
    start.box.x = from["x"].toNumber();
    start.box.y = from["y"].toNumber();
    // The start placement is paired with whichever picture is selected now, so the selection must
    // not change between the two calls.
    ImageCatalog::instance().reposition(app.imageLayer()->currentlySelectedImage(), start);
}

} // namespace velmora
