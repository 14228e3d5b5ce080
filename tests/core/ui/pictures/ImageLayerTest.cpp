/*
 * Exercises a picture layer on a test stage: the frames of turned pictures, the overlay of a
 * selected one, the copy button, deletion, a failed import and the extent of the content. The
 * fixture gives the shared catalog a host, then builds the layer with a separate sprite for its
 * controls. Tests get pictures from rebuilt(), which places one from a record before loading a
 * plain bitmap into it. Selection is made on the picture's frame and then read back from the
 * layer, its overlay and its copy button.
 */
#include "core/ui/pictures/ImageLayer1.h"

#include "core/events/ImageLayerEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "core/ui/pictures/PictureHost.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

/// The bare picture layer on a stage, with a separate layer for its controls.
class ImageLayerTest : public StageTest {
protected:
    ImageLayerTest()
    {
        ImageCatalog::instance().setAppTarget(make<PictureHost>());
        controls = add<Sprite>();
        layer = DisplayObject1::create<ImageLayer1>(stage(), {{"imageControlLayer", controls}});
    }

    // The catalog is reached through one shared instance, so without this it would still refer to
    // this test's layer when the next test starts.
    ~ImageLayerTest() override { ImageCatalog::instance().setImageLayer(nullptr); }

    /// A picture rebuilt from a record, as a document does, and selected through its frame.
    ImageLayer1::Picture rebuilt(const Bag& record, int width = 60, int height = 30)
    {
        const auto picture = layer->createNewImageFromHistoryObject(record);
        // The default bitmap has a height-to-width ratio of 0.5, unlike the boxes in the records
        // below (120 / 200 is 0.6), so stretched content would show up in the ratio checks.
        picture->loadBitmapData(make<BitmapData>(width, height, false, 0xFF884422));
        return picture;
    }

    Ref<Sprite> controls;
    Ref<ImageLayer1> layer;
};

TEST_F(ImageLayerTest, ARecordOnItsSideGetsATurnedFrame)
{
    struct Case {
        double rotationAngle;
        bool inverted;
    };
    // Odd multiples of a quarter turn, negative ones included, swap the frame's sides; no turn and
    // a half turn leave them as they are.
    for (const Case turn :
         {Case{PI / 2, true}, Case{3 * PI / 2, true}, Case{-PI / 2, true}, Case{0, false}, Case{PI, false}}) {
        const auto picture = rebuilt(
            {{"x", 100}, {"y", 100}, {"drawWidth", 300}, {"drawHeight", 200}, {"rotationAngle", turn.rotationAngle}});
        const Ref<SelectionFrame>& frame = picture->imageResizingRectangle();
        EXPECT_EQ(picture->contentInverted(), turn.inverted) << turn.rotationAngle;
        // Swapping the sides must keep the centre. A 300 by 200 box has its centre at (150, 100);
        // a frame of 200 by 300 placed at (50, -50) has it at 50 + 100 = 150 and -50 + 150 = 100.
        EXPECT_EQ(frame->drawWidth(), turn.inverted ? 200 : 300) << turn.rotationAngle;
        EXPECT_EQ(frame->x(), turn.inverted ? 50 : 0) << turn.rotationAngle;
        EXPECT_EQ(frame->y(), turn.inverted ? -50 : 0) << turn.rotationAngle;
        EXPECT_EQ(picture->rotationAngle(), toThousandths(turn.rotationAngle));
    }
}

TEST_F(ImageLayerTest, ASelectedPictureGetsAnOverlayThatSharesItsPixels)
{
    const auto picture = rebuilt({{"x", 100}, {"y", 80}, {"drawWidth", 200}, {"drawHeight", 120}});
    picture->imageResizingRectangle()->setIsSelected(true);
    ASSERT_EQ(layer->currentlySelectedImage(), picture);
    const Ref<ImageControlContainer>& overlay = layer->imageControlContainer();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), layer->imageControlLayer());
    EXPECT_EQ(overlay->parent()->parent(), controls);
    // Comparing the pixel storage itself, not the colours, proves that the overlay shows the same
    // bitmap and not a copy.
    EXPECT_EQ(overlay->imageContent()->bitmapData()->pixels(), picture->bitmap()->pixels());
    EXPECT_EQ(overlay->imageLoader()->alpha(), 0.5);
    // The frame stays selected but turns fully transparent, because the overlay now stands in the
    // picture's place.
    EXPECT_EQ(picture->imageResizingRectangle()->alpha(), 0);
    EXPECT_EQ(overlay->x(), picture->x());
    EXPECT_EQ(overlay->drawWidth(), picture->drawWidth());
    EXPECT_EQ(overlay->imageContent()->height() / overlay->imageContent()->width(), 0.5);
    EXPECT_TRUE(layer->copyButton()->visible());
}

TEST_F(ImageLayerTest, TheCopyButtonKeepsOffThePanelsItIsGiven)
{
    const auto picture = rebuilt({{"x", 300}, {"y", 300}, {"drawWidth", 200}, {"drawHeight", 120}});
    picture->imageResizingRectangle()->setIsSelected(true);
    const Ref<Button1>& button = layer->copyButton();
    const double restY = button->y();
    const Rectangle box = button->getBounds(stage());
    const auto panel = [&](double top) {
        // A panel has exactly the button's bounds apart from its top, so whether it collides
        // depends on the vertical place alone.
        const auto shape = DisplayObject1::create<Rectangle1>(
            stage(), {{"x", box.x}, {"y", top}, {"drawWidth", box.width}, {"drawHeight", box.height}});
        return Ref<DisplayObject>(shape);
    };
    // The second panel lies where the first one pushes the button.
    layer->setButtonsToAvoid({panel(box.y), panel(box.y + button->width())});
    // At rest the button meets the first panel and moves down by its own width, which puts it on
    // the second panel; another step of one width clears both. A single pass that did not check
    // the new place would stop after the first step.
    layer->positionCopyButton();
    EXPECT_DOUBLE_EQ(button->y(), restY + 2 * button->width());
}

TEST_F(ImageLayerTest, DeletingWithNothingSelectedStillReports)
{
    int reports = 0;
    layer->addEventListener(ImageLayerEvent::DELETED_IMAGE, layer, [&] { ++reports; });
    // The button has to exist before the last check, which reads it although no picture was ever
    // selected.
    layer->createCopyButton();
    EXPECT_FALSE(layer->deleteSelected());
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(layer->copyButton()->visible());
}

TEST_F(ImageLayerTest, AFailedLoadShowsTheWarning)
{
    const File folder = File::documentsDirectory();
    ASSERT_TRUE(folder.createDirectory());
    const File file = folder.resolvePath("broken.jpg");
    ASSERT_TRUE(file.writeBytes(Bytes{1, 2, 3}));
    layer->importImageFromFileReference(file);
    // Three arbitrary bytes are no picture. The outcome is read after a second of stage time,
    // since loading need not finish within the import call.
    advance(1s);
    EXPECT_EQ(layer->numberOfImages(), 0);
    const Ref<AlertDialog> alert = find<AlertDialog>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Warning");
}

TEST_F(ImageLayerTest, TheExtremePointsSpanAllContent)
{
    EXPECT_TRUE(layer->getExtremePoints().empty());
    const auto left = rebuilt({{"x", 10}, {"y", 20}, {"drawWidth", 200}, {"drawHeight", 120}});
    const auto right = rebuilt({{"x", 300}, {"y", 200}, {"drawWidth", 200}, {"drawHeight", 120}});
    const std::vector<Point> corners = layer->getExtremePoints();
    ASSERT_EQ(corners.size(), 2U);
    const Rectangle first = left->imageContent()->getBounds(layer);
    const Rectangle last = right->imageContent()->getBounds(layer);
    // The first corner takes its left and top from one picture and the second its right and bottom
    // from the other, so neither picture alone gives both.
    EXPECT_EQ(corners[0], Point(first.left(), first.top()));
    EXPECT_EQ(corners[1], Point(last.right(), last.bottom()));
    // The content lies centred in its box, at the picture's proportions.
    EXPECT_DOUBLE_EQ(first.height / first.width, 0.5);
    // The box starts at 10 and is 200 wide, so its middle lies at 10 + 100 = 110.
    EXPECT_DOUBLE_EQ(first.left() + first.width / 2, 110);
}

} // namespace
} // namespace velmora
