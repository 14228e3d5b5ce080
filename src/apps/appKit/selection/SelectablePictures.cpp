/*
 * Finds the application's pictures by casting its image layer to the SelectablePictures interface.
 */
#include "apps/appKit/selection/SelectablePictures.h"

#include "apps/appKit/App.h"

namespace velmora {

Ref<SelectablePictures> SelectablePictures::of(const Ref<App>& app)
{
    return as<SelectablePictures>(app->imageLayer());
}

} // namespace velmora
