/*
 * Brackets the loading of a placed picture with the app's loadInProgress flag. A successful image
 * load raises it, and re-selection or withdrawal of the insertion lowers it; failure and
 * cancelling go through endLoad, which also hides the status area. Without an app only the base
 * behaviour remains.
 */
#include "apps/appKit/pictures/App_ImageSlaveContainer.h"

#include "apps/appKit/App.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/pictures/App_ImageSelectable1.h"

namespace velmora {

DESCRIBE(App_ImageSlaveContainer)
{
    info.property("appTarget", &App_ImageSlaveContainer::appTarget, &App_ImageSlaveContainer::setAppTarget);
}

INSTANCE_PROPERTIES(App_ImageSlaveContainer, "appTarget")

Ref<SelectionFrame> App_ImageSlaveContainer::createImageResizingRectangle()
{
    // The frame gets its app at creation and keeps its own weak reference, so a later setAppTarget
    // on the picture does not reach it.
    const auto frame =
        DisplayObject1::create<App_ImageSelectable1>(this, resizingRectangleInit().with({{"appTarget", appTarget()}}));
    return frame;
}

void App_ImageSlaveContainer::imageLoadSuccess()
{
    // Raised before the base handler, so that a re-selection reached from within it lowers the
    // flag last.
    if (const Ref<App> app = appTarget())
        app->setLoadInProgress(true);
    Super::imageLoadSuccess();
}

void App_ImageSlaveContainer::imageLoadFailure(const Ref<Loader1>& faultyLoader, bool showWarning)
{
    Super::imageLoadFailure(faultyLoader, showWarning);
    endLoad();
}

void App_ImageSlaveContainer::cancelHandler()
{
    Super::cancelHandler();
    endLoad();
}

void App_ImageSlaveContainer::endLoad()
{
    const Ref<App> app = appTarget();
    if (!app)
        return;
    if (app->statusArea())
        app->statusArea()->hide();
    app->setLoadInProgress(false);
}

void App_ImageSlaveContainer::reSelectImage()
{
    Super::reSelectImage();
    if (const Ref<App> app = appTarget())
        app->setLoadInProgress(false);
}

/// Its load ends here, as it would have on its re-selection.
void App_ImageSlaveContainer::insertionWithdrawn()
{
    if (const Ref<App> app = appTarget())
        app->setLoadInProgress(false);
}

} // namespace velmora
