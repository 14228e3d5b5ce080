#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "core/display/grids/GridRectangular1.h"
#include "tests/apps/tools/PictureRoad.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

class CorvanoPictures : public PictureRoad<CorvanoTest> {
protected:
    Ref<App> root() const override { return tool(); }
    void addToolObject(int index) override { dragOut(index == 0 ? 25 : 500, Point{650.0 + 250 * index, 680}); }
    int toolObjectCount() const override { return static_cast<int>(workspace()->currencies().size()); }
    void startAgain() override { startTool(); }
};

TEST_F(CorvanoPictures, TheToolBindsThePictureGridToItsOwn)
{
    // The catalog sets the layer on the grid's origin when it is handed the grid.
    const auto grid = as<GridRectangular1>(workspace()->grid());
    ASSERT_TRUE(grid);
    EXPECT_EQ(tool()->imageLayer()->x(), grid->xOffset());
    EXPECT_EQ(tool()->imageLayer()->y(), grid->yOffset());
}

TEST_F(CorvanoPictures, PicturesGoTheWholeRoadAmongCurrencies)
{
    runTheRoad([this] {
        click(tool()->currencySizingPanel()->increaseButton());
        advance(1s);
    });
    saveShot("corvano-pictures");
}

TEST_F(CorvanoPictures, PicturesComeInByEveryOtherWay)
{
    comeInEveryOtherWay();
}

TEST_F(CorvanoPictures, APictureIsRecordedWhateverComesJustAfterItsLoad)
{
    actAtOnceAfterALoad();
}

TEST_F(CorvanoPictures, AResetTakesThePicturesAndTheirCopyButtonAway)
{
    resetWithAPictureSelected();
}

TEST_F(CorvanoPictures, WithScalingOffPicturesStayAndReopenAsSaved)
{
    sizeStepWithScalingOff([this] {
        click(tool()->currencySizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
