#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "tests/apps/tools/AnnotationRoad.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

class CorvanoAnnotation : public AnnotationRoad<CorvanoTest> {
protected:
    Ref<App> root() const override { return tool(); }
    void startAgain() override { startTool(); }
};

TEST_F(CorvanoAnnotation, AnnotationGoesTheWholeRoadOverTheCurrencies)
{
    runTheAnnotationRoad([this] {
        click(tool()->currencySizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
