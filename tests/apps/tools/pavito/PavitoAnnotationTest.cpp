#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "tests/apps/tools/AnnotationRoad.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {
namespace {

using PavitoAnnotation = PavitoOnTheRoad<AnnotationRoad>;

TEST_F(PavitoAnnotation, AnnotationGoesTheWholeRoadOverTheTiles)
{
    runTheAnnotationRoad([this] {
        click(app->sizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
