#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "tests/apps/tools/PictureRoad.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {
namespace {

class PavitoPictures : public PavitoOnTheRoad<PictureRoad> {
protected:
    void addToolObject(int index) override { dragOut(index, 2 + 2 * index, 2); }
    int toolObjectCount() const override { return static_cast<int>(tiles().size()); }
    void afterReset() override
    {
        if (app->isOpeningDialogVisible())
            choose(0);
    }
};

TEST_F(PavitoPictures, TheToolBindsThePictureGridToItsOwn)
{
    // The catalog sets the layer on the grid's origin when it is handed the grid.
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(app->imageLayer()->x(), grid->xOffset());
    EXPECT_EQ(app->imageLayer()->y(), grid->yOffset());
}

TEST_F(PavitoPictures, PicturesGoTheWholeRoadAmongTiles)
{
    runTheRoad([this] {
        click(app->sizingPanel()->increaseButton());
        advance(1s);
    });
    if (const char* folder = std::getenv("VELMORA_SHEETS")) {
        paint();
        savePng(std::string(folder) + "/pavito-pictures.png");
    }
}

TEST_F(PavitoPictures, PicturesComeInByEveryOtherWay)
{
    comeInEveryOtherWay();
}

TEST_F(PavitoPictures, APictureIsRecordedWhateverComesJustAfterItsLoad)
{
    actAtOnceAfterALoad();
}

TEST_F(PavitoPictures, AResetTakesThePicturesAndTheirCopyButtonAway)
{
    resetWithAPictureSelected();
}

TEST_F(PavitoPictures, WithScalingOffPicturesStayAndReopenAsSaved)
{
    sizeStepWithScalingOff([this] {
        click(app->sizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
