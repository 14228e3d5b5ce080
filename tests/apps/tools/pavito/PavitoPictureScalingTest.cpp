/*
 * Follows one inserted picture through a change of the object size, a save and a reopening, with
 * picture scaling on and off. The helpers insert, sizeUp and reopen each start work that finishes
 * later and wait for it, so a test can read the picture's box as soon as they return. The boxes
 * taken before a step are copies, which the later boxes are measured against. The pictures are
 * reached through the one ImageCatalog instance.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageContainer1.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/xml/XML.h"

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

class PavitoPictureScaling : public PavitoTest {
protected:
    std::string pngFile(const std::string& name)
    {
        const Bytes bytes = PictureCodec::encodePng(BitmapData(120, 80, true, 0x80FF0000));
        const std::filesystem::path path = std::filesystem::path(folder.path()) / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before its path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    void insert(const std::string& path)
    {
        // The count is taken before the load starts; the picture has arrived once the catalog
        // holds more than that.
        const std::size_t before = catalog().catalog().size();
        app->appHistory()->imageHandler(path);
        ASSERT_TRUE(advanceUntil([&] { return catalog().catalog().size() > before; }, 10s));
        advance(800ms);
    }

    /// Moves the object size one step up, as the size stepper does, and waits for the workspace to follow.
    void sizeUp()
    {
        Halvex_Settings& settings = *app->toolSettings();
        settings.setObjectZoomFactor(settings.objectZoomFactor() + settings.objectZoomFactorValue()->stepSize());
        // The status area going away is the sign that the workspace has caught up with the new
        // size.
        ASSERT_TRUE(advanceUntil([&] { return !app->statusArea()->visible(); }, 5s));
        advance(800ms);
    }

    void reopen()
    {
        // Writes the present state out as text and parses it again, so the numbers pass through
        // the same form as in a saved file.
        const std::optional<XML> read = XML::parse(app->appHistory()->buildDocument().toXMLString());
        ASSERT_TRUE(read);
        app->appHistory()->checkWindowSize(*read);
        // All three must be over together: the status area, the load, and the catalog's own
        // reverting. Reading a box earlier could catch a picture not yet in place.
        ASSERT_TRUE(advanceUntil(
            [&] { return !app->statusArea()->visible() && !app->loadInProgress() && !catalog().currentlyReverting(); },
            20s));
        advance(2s);
    }

    static ImageCatalog& catalog() { return ImageCatalog::instance(); }

    /// Its own for each test, since the tests run side by side.
    TemporaryFolder folder;
};

TEST_F(PavitoPictureScaling, WithScalingOffAPictureReopensAtTheSizeAndPlaceItWasSavedWith)
{
    choose(0);
    insert(pngFile("red.png"));
    app->appSettings()->setScaleAnnotation(false);
    const PictureBox before = catalog().pictureOf(0)->box();
    const double cell = app->tileWorkspace()->ctGrid()->cellWidth();
    sizeUp();
    // Without a change of the grid, a picture that stayed put would prove nothing about scaling.
    ASSERT_NE(app->tileWorkspace()->ctGrid()->cellWidth(), cell) << "the grid is to change under the picture";
    EXPECT_EQ(catalog().pictureOf(0)->box().drawWidth, before.drawWidth);

    reopen();
    // Fetched again after the reopening instead of reusing a picture from before it.
    const auto picture = catalog().pictureOf(0);
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->box().x, before.x, 0.05);
    EXPECT_NEAR(picture->box().y, before.y, 0.05);
    EXPECT_NEAR(picture->box().drawWidth, before.drawWidth, 0.05);
    EXPECT_NEAR(picture->box().drawHeight, before.drawHeight, 0.05);
}

TEST_F(PavitoPictureScaling, WithScalingOnAPictureFollowsTheGridAndReopensWhereTheGridPutIt)
{
    choose(0);
    insert(pngFile("red.png"));
    const PictureBox before = catalog().pictureOf(0)->box();
    // Scaling is not touched in this test, so the picture follows the grid under the setting the
    // program starts with.
    sizeUp();
    const PictureBox grown = catalog().pictureOf(0)->box();
    EXPECT_GT(grown.drawWidth, before.drawWidth);

    reopen();
    const auto picture = catalog().pictureOf(0);
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->box().x, grown.x, 0.05);
    EXPECT_NEAR(picture->box().drawWidth, grown.drawWidth, 0.05);
}

TEST_F(PavitoPictureScaling, WithScalingOffUndoingASizeStepAndAMoveAfterReopeningPutsThePictureBackAsItWas)
{
    choose(0);
    insert(pngFile("red.png"));
    const auto picture = catalog().pictureOf(0);
    const PictureBox start = picture->box();
    // The box is changed directly and reposition is then given the old box and place in the stack,
    // which is what an undo has to return to.
    picture->setBox(start.movedBy({64, 32}));
    catalog().reposition(picture, {.box = start, .childIndex = 0});
    advance(800ms);
    app->appSettings()->setScaleAnnotation(false);
    sizeUp();

    // Scaling is the user's choice for the run, not the document's.
    reopen();
    app->appSettings()->setScaleAnnotation(false);
    const auto reopened = catalog().pictureOf(0);
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(reopened->box().x, start.x + 64, 0.05);
    // The newest entry is the size step. Undoing it must leave the moved picture alone, as scaling
    // is off: x stays at start.x + 64.
    undo();
    EXPECT_NEAR(reopened->box().x, start.x + 64, 0.05);
    EXPECT_NEAR(reopened->box().drawWidth, start.drawWidth, 0.05);
    // The next entry is the move, so the picture goes back by 64 and 32 to where it was inserted.
    undo();
    EXPECT_NEAR(reopened->box().x, start.x, 0.05);
    EXPECT_NEAR(reopened->box().y, start.y, 0.05);
    EXPECT_NEAR(reopened->box().drawWidth, start.drawWidth, 0.05);
}

} // namespace
} // namespace velmora
