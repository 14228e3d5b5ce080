#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "tests/apps/tools/AnnotationRoad.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {
namespace {

class PavitoAnnotation : public AnnotationRoad<PavitoTest> {
protected:
    void SetUp() override
    {
        PavitoTest::SetUp();
        choose(0);
    }

    Ref<App> root() const override { return app.lock(); }
    void startAgain() override
    {
        startPavito();
        choose(0);
    }
};

TEST_F(PavitoAnnotation, AnnotationGoesTheWholeRoadOverTheTiles)
{
    runTheAnnotationRoad([this] {
        click(app->sizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
