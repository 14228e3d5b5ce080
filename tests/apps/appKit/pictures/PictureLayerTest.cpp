#include "annotation/ui/controls/kyButtonSimple.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/pictures/App_ImageControlContainer.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/pictures/App_ImageResizingControl1.h"
#include "apps/appKit/pictures/App_ImageSlaveContainer.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/events/ImageLayerEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/ByteArrayUtil.h"
#include "core/utils/SystemUtil.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/Bitmap.h"
#include "platform/events/MouseEvent.h"
#include "tests/apps/appKit/pictures/WheelTurn.h"
#include "tests/support/KitTest.h"
#include "tests/support/PngWriter.h"

namespace velmora {
namespace {

/// A tool whose annotation panel has the picture button.
class PictureKitApp : public KitTestApp {
protected:
    Bag annotationButtonPanelInit() const override { return {{"includeImageButton", true}}; }
};

/// A started kit tool with a picture layer, and the user's ways of putting pictures on it.
class PictureLayer : public KitTestOf<PictureKitApp> {
protected:
    void SetUp() override
    {
        KitTestOf::SetUp();
        app->workspaceTarget()->resize(stage()->stageWidth(), stage()->stageHeight());
        // As the framework makes it.
        layer = DisplayObject1::create<App_ImageLayer>(
            app->workspaceTarget()->imageLayer(),
            {{"appTarget", Ref<App>(app)}, {"imageControlLayer", app->controlsLayer()}, {"moveIncrement", 20}});
    }

    /// A picture file whose left half is red and right half blue, half transparent at the bottom.
    File pictureFile(const std::string& name, int width, int height)
    {
        const auto pixels = make<BitmapData>(width, height, true, 0xFFFF0000);
        pixels->fillRect({width / 2.0, 0, width / 2.0, static_cast<double>(height)}, 0xFF0000FF);
        pixels->fillRect({0, height * 0.75, static_cast<double>(width), height * 0.25}, 0x8000FF00);
        const File folder = File::documentsDirectory();
        EXPECT_TRUE(folder.createDirectory());
        const File file = folder.resolvePath(name);
        EXPECT_TRUE(file.writeBytes(PictureCodec::encodePng(*pixels)));
        return file;
    }

    /// Through the picture button and the photo chooser.
    Ref<ImageContainer1> insert(int width = 200, int height = 100)
    {
        click(app->annotationButtonPanel()->imageButton());
        advance(300ms);
        EXPECT_TRUE(services().pictureChooser->isOpen());
        services().pictureChooser->choose({pictureFile("photo.png", width, height)});
        advance(1s);
        return layer->currentlySelectedImage();
    }

    Ref<App_ImageControlContainer> overlay() const
    {
        return as<App_ImageControlContainer>(layer->imageControlContainer());
    }
    Ref<App_ImageResizingControl1> frame() const { return as<App_ImageResizingControl1>(overlay()->frame()); }
    std::string lastEntry() const { return app->descriptions().back(); }
    std::vector<Ref<ImageContainer1>> pictures() const { return findAll<ImageContainer1>(layer); }

    /// A point on the frame's body, away from its thumbs and its wheel.
    Point onFrameBody() const
    {
        const Rectangle box = frame()->getBounds(stage());
        return {box.x + 0.5 * box.width,
                box.y + SystemUtil::imageOffset() + 0.5 * SystemUtil::actualVisibleThumbRadius()};
    }

    static void expectInStep(const ImageContainer1& picture, const ImageControlContainer& overlay)
    {
        EXPECT_EQ(picture.box().x, overlay.box().x);
        EXPECT_EQ(picture.box().y, overlay.box().y);
        EXPECT_EQ(picture.drawWidth(), overlay.drawWidth());
        EXPECT_EQ(picture.drawHeight(), overlay.drawHeight());
        EXPECT_EQ(picture.rotationAngle(), overlay.rotationAngle());
        EXPECT_EQ(picture.contentInverted(), overlay.contentInverted());
        EXPECT_DOUBLE_EQ(picture.imageContent()->width(), overlay.imageContent()->width());
        EXPECT_DOUBLE_EQ(picture.imageContent()->height(), overlay.imageContent()->height());
        EXPECT_EQ(picture.imageResizingRectangle()->drawWidth(), overlay.imageResizingRectangle()->drawWidth());
    }

    Ref<App_ImageLayer> layer;
};

TEST_F(PictureLayer, ASixteenBitPngWithATransparentColourIsShownAndStoredWithItsPixels)
{
    // Red, then the transparent green, then blue, then white, over and over.
    PngWriter png{.width = 8, .height = 8, .bitDepth = 16, .transparency = {0, 0, 0xFF, 0xFF, 0, 0}};
    const std::vector<std::vector<std::uint16_t>> looks{
        {0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF}};
    const std::vector<std::uint32_t> shown{0xFFFF0000, 0, 0xFF0000FF, 0xFFFFFFFF};
    for (int pixel = 0; pixel < png.width * png.height; ++pixel)
        png.samples.insert(png.samples.end(), looks[pixel % 4].begin(), looks[pixel % 4].end());
    const File file = File::documentsDirectory().resolvePath("sixteen.png");
    ASSERT_TRUE(File::documentsDirectory().createDirectory() && file.writeBytes(png.bytes()));

    click(app->annotationButtonPanel()->imageButton());
    advance(300ms);
    services().pictureChooser->choose({file});
    advance(1s);
    const Ref<ImageContainer1> picture = layer->currentlySelectedImage();
    ASSERT_TRUE(picture && picture->bitmap());
    ASSERT_EQ(ImageFileCatalog::instance().catalog().size(), 1u);
    const std::optional<Bytes> stored =
        ByteArrayUtil::decode(ImageFileCatalog::instance().catalog()[0].encodedByteArray.text());
    ASSERT_TRUE(stored);
    const Ref<BitmapData> reopened = PictureCodec::decode(*stored);
    ASSERT_TRUE(reopened);
    for (int pixel = 0; pixel < png.width * png.height; ++pixel) {
        const int x = pixel % png.width;
        const int y = pixel / png.width;
        EXPECT_EQ(picture->bitmap()->getPixel32(x, y), shown[pixel % 4]) << "shown at " << x << ", " << y;
        EXPECT_EQ(reopened->getPixel32(x, y), shown[pixel % 4]) << "stored at " << x << ", " << y;
    }
}

TEST_F(PictureLayer, AnInsertedPictureIsCentredSelectedAndRecorded)
{
    const Ref<ImageContainer1> picture = insert(200, 100);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is<App_ImageSlaveContainer>(picture));
    EXPECT_TRUE(picture->visible());
    EXPECT_EQ(picture->ID(), 0);
    // The tools' picture frame keeps no state: the layer holds the selection.
    EXPECT_FALSE(picture->imageResizingRectangle()->isSelected());
    EXPECT_FALSE(app->loadInProgress());
    EXPECT_FALSE(app->statusArea()->visible());
    EXPECT_THAT(lastEntry(), testing::HasSubstr("imageStep"));
    EXPECT_THAT(lastEntry(), testing::HasSubstr("add"));

    // The overlay lies exactly over it, with the picture's aspect and its gutter.
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(overlay()->visible());
    EXPECT_EQ(overlay()->slaveImage(), picture);
    EXPECT_EQ(overlay()->parent()->parent(), app->controlsLayer());
    EXPECT_EQ(app->controlsLayer()->numChildren(), 1);
    expectInStep(*picture, *overlay());
    const double gutter = 4 * SystemUtil::actualVisibleThumbRadius();
    EXPECT_DOUBLE_EQ(frame()->drawWidth(), overlay()->imageContent()->width() + gutter);
    EXPECT_DOUBLE_EQ(frame()->drawHeight(), overlay()->imageContent()->height() + gutter);
    EXPECT_DOUBLE_EQ(overlay()->imageContent()->height() / overlay()->imageContent()->width(), 0.5);
    // Its first box, the picture and its margins within 0.6 of the window's shorter side, was centred; the overlay
    // then fitted the box round the picture from its top-left corner.
    const Rectangle visible = layer->visibleArea();
    const double firstWidth =
        min(200 + 1.2 * SystemUtil::getButtonSize(), round(0.6 * min(visible.width, visible.height)));
    const double firstHeight = round((firstWidth - 24) * 0.5) + 24;
    EXPECT_DOUBLE_EQ(picture->x(), visible.x + 0.5 * (visible.width - firstWidth));
    EXPECT_DOUBLE_EQ(picture->y(), visible.y + 0.5 * (visible.height - firstHeight));

    // The copy button touches the frame's top-left corner.
    ASSERT_TRUE(layer->copyButton());
    EXPECT_TRUE(isShown(layer->copyButton()));
    const Ref<Button1>& button = layer->copyButton();
    EXPECT_DOUBLE_EQ(button->x() + button->width(), overlay()->x() + frame()->x());
    EXPECT_DOUBLE_EQ(button->y() + button->height(), overlay()->y() + frame()->y());
}

TEST_F(PictureLayer, CancellingTheChooserLeavesNothing)
{
    const std::size_t entries = app->descriptions().size();
    click(app->annotationButtonPanel()->imageButton());
    advance(300ms);
    services().pictureChooser->choose({});
    advance(1s);
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(ImageCatalog::instance().catalog().empty());
    EXPECT_EQ(app->descriptions().size(), entries);
    EXPECT_FALSE(app->loadInProgress());
}

TEST_F(PictureLayer, ATapOnTheBackgroundDeselectsAndATapOnThePictureSelectsAgain)
{
    const Ref<ImageContainer1> picture = insert();
    const Ref<App_ImageControlContainer> first = overlay();
    click(Point{40, stage()->stageHeight() - 40});
    EXPECT_EQ(layer->currentlySelectedImage(), picture);
    advance(150ms);
    EXPECT_FALSE(layer->currentlySelectedImage());
    EXPECT_FALSE(overlay()->visible());
    EXPECT_FALSE(isShown(layer->copyButton()));
    EXPECT_THAT(lastEntry(), testing::HasSubstr("deselect"));

    click(picture);
    advance(150ms);
    EXPECT_EQ(layer->currentlySelectedImage(), picture);
    EXPECT_EQ(overlay(), first);
    EXPECT_TRUE(overlay()->visible());
    EXPECT_TRUE(isShown(layer->copyButton()));
    EXPECT_THAT(lastEntry(), testing::HasSubstr("select"));
}

TEST_F(PictureLayer, DraggingTheFrameMovesThePictureAsOneStep)
{
    const Ref<ImageContainer1> picture = insert();
    const PictureBox before = picture->box();
    const std::size_t entries = app->descriptions().size();
    const Point from = onFrameBody();
    drag(from, Point{from.x + 60, from.y + 40}, {}, 6);
    advance(100ms);
    EXPECT_NEAR(picture->x(), before.x + 60, 0.01);
    EXPECT_NEAR(picture->y(), before.y + 40, 0.01);
    EXPECT_EQ(picture->drawWidth(), before.drawWidth);
    expectInStep(*picture, *overlay());
    EXPECT_EQ(frame()->x(), 0);
    EXPECT_EQ(app->descriptions().size(), entries + 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("reposition"));
    EXPECT_TRUE(isShown(layer->copyButton()));

    ASSERT_TRUE(app->appHistory()->undo());
    EXPECT_NEAR(picture->x(), before.x, 0.01);
    EXPECT_NEAR(picture->y(), before.y, 0.01);
}

TEST_F(PictureLayer, ACornerThumbResizesAndKeepsTheAspect)
{
    const Ref<ImageContainer1> picture = insert(200, 100);
    const double width = picture->drawWidth();
    const Rectangle box = frame()->getBounds(stage());
    drag(frame()->RB_Thumb(), Point{box.right() + 80, box.bottom() + 80}, {}, 6);
    advance(100ms);
    EXPECT_GT(picture->drawWidth(), width + 40);
    EXPECT_DOUBLE_EQ(picture->imageContent()->height() / picture->imageContent()->width(), 0.5);
    // The left and top edges stay where they were.
    EXPECT_NEAR(frame()->getBounds(stage()).left(), box.left(), 1);
    EXPECT_NEAR(frame()->getBounds(stage()).top(), box.top(), 1);
    expectInStep(*picture, *overlay());
    EXPECT_THAT(lastEntry(), testing::HasSubstr("reposition"));

    // The left-top thumb holds the right and bottom edges.
    const Rectangle grown = frame()->getBounds(stage());
    drag(frame()->LT_Thumb(), Point{grown.left() + 60, grown.top() + 60}, {}, 6);
    advance(100ms);
    EXPECT_LT(picture->drawWidth(), grown.width);
    EXPECT_NEAR(frame()->getBounds(stage()).right(), grown.right(), 1);
    EXPECT_NEAR(frame()->getBounds(stage()).bottom(), grown.bottom(), 1);
    expectInStep(*picture, *overlay());
}

TEST_F(PictureLayer, TheWheelTurnsByQuarterTurns)
{
    const Ref<ImageContainer1> picture = insert(200, 100);
    ASSERT_TRUE(turnOnTheWheel(*this, overlay(), frame(), 80));
    advance(100ms);
    EXPECT_EQ(picture->rotationAngle(), 1.571);
    EXPECT_TRUE(picture->contentInverted());
    EXPECT_EQ(picture->imageLoader()->rotation(), 90);
    expectInStep(*picture, *overlay());
    // On its side, the frame is as wide as the picture is high.
    EXPECT_DOUBLE_EQ(frame()->drawWidth(),
                     overlay()->imageContent()->height() + 4 * SystemUtil::actualVisibleThumbRadius());
    EXPECT_THAT(lastEntry(), testing::HasSubstr("reposition"));
    if (const char* folder = std::getenv("VELMORA_SHEETS")) {
        paint();
        savePng(std::string(folder) + "/turned-picture.png");
    }

    // A quarter turn by key is one step too, and a full turn keeps its angle.
    const std::size_t entries = app->descriptions().size();
    layer->rotateHandler();
    EXPECT_EQ(picture->rotationAngle(), 0);
    EXPECT_FALSE(picture->contentInverted());
    EXPECT_EQ(app->descriptions().size(), entries + 1);
}

TEST_F(PictureLayer, ACopySharesThePixelsAndIsSelected)
{
    const Ref<ImageContainer1> source = insert();
    click(layer->copyButton());
    advance(100ms);
    ASSERT_EQ(pictures().size(), 2U);
    const Ref<ImageContainer1> copy = layer->currentlySelectedImage();
    ASSERT_NE(copy, source);
    EXPECT_NEAR(copy->x(), source->x() + 20, 0.01);
    EXPECT_NEAR(copy->y(), source->y() + 20, 0.01);
    EXPECT_EQ(copy->imageFileID(), source->imageFileID());
    EXPECT_EQ(copy->bitmap()->pixels(), source->bitmap()->pixels());
    EXPECT_EQ(overlay()->slaveImage(), copy);
    EXPECT_EQ(overlay()->imageContent()->bitmapData()->pixels(), source->bitmap()->pixels());
    EXPECT_EQ(layer->getChildIndex(copy), layer->numChildren() - 1);
    EXPECT_EQ(copy->ID(), 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("add"));
    expectInStep(*copy, *overlay());
}

TEST_F(PictureLayer, ADropOnTheRecycleBinDeletesThePicture)
{
    const Ref<ImageContainer1> picture = insert();
    const std::size_t entries = app->descriptions().size();
    const Ref<RecycleBin1> bin = app->recycleArea()->recycle_btn();
    const Point from = onFrameBody();
    press(from);
    move(Point{from.x + 30, from.y});
    EXPECT_EQ(bin->scaleX(), 1);
    move(Spot(bin));
    // The bin grows while the picture is over it.
    EXPECT_GT(bin->scaleX(), 1);
    release(Spot(bin));
    advance(100ms);
    move(Point{40, 400});
    EXPECT_EQ(bin->scaleX(), 1);
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(layer->currentlySelectedImage());
    EXPECT_FALSE(layer->imageControlContainer());
    EXPECT_FALSE(isShown(layer->copyButton()));
    EXPECT_EQ(app->descriptions().size(), entries + 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("remove"));

    ASSERT_TRUE(app->appHistory()->undo());
    EXPECT_EQ(pictures().size(), 1U);
}

TEST_F(PictureLayer, ResizingThePictureOverTheRecycleBinNeitherLightsItNorDeletes)
{
    const Ref<ImageContainer1> picture = insert();
    const std::size_t entries = app->descriptions().size();
    const Ref<RecycleBin1> bin = app->recycleArea()->recycle_btn();
    const Point from = Spot(frame()->RB_Thumb()).point;
    const Point to = Spot(bin).point;
    press(from);
    for (const double share : {0.25, 0.5, 0.75, 1.0})
        move(from + (to - from) * share);
    EXPECT_EQ(bin->scaleX(), 1);
    release(Spot(bin));
    advance(100ms);
    EXPECT_EQ(bin->scaleX(), 1);
    EXPECT_EQ(pictures().size(), 1U);
    EXPECT_EQ(layer->currentlySelectedImage(), picture);
    EXPECT_EQ(app->descriptions().size(), entries + 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("reposition"));

    // Over the bin without a resize, it lights up as usual.
    move(Point{40, 400});
    move(Spot(bin));
    EXPECT_GT(bin->scaleX(), 1);
}

TEST_F(PictureLayer, WithNothingSelectedCopyingAndDeletingDoNothing)
{
    insert();
    layer->deselectAll();
    const std::size_t entries = app->descriptions().size();
    layer->imageCopyButtonClickHandler();
    EXPECT_FALSE(layer->deleteSelected());
    layer->rotateHandler();
    layer->moveLeftHandler();
    EXPECT_EQ(pictures().size(), 1U);
    EXPECT_EQ(app->descriptions().size(), entries);

    // A reset leaves no copy button to press.
    click(pictures().front());
    advance(150ms);
    ASSERT_TRUE(isShown(layer->copyButton()));
    app->buttonBarPanel()->resetConfirmed();
    EXPECT_FALSE(isShown(layer->copyButton()));
    EXPECT_TRUE(pictures().empty());
}

TEST_F(PictureLayer, TheSelectedPictureShowsItsOverlayAndFrame)
{
    const Ref<ImageContainer1> picture = insert(240, 160);
    paint();
    const Rectangle box = frame()->getBounds(stage());
    const Point inside{box.x + box.width * 0.25, box.y + box.height * 0.4};
    // Red under the half-transparent copy of the red half.
    const Colour shown = pixel(inside);
    EXPECT_GT((shown >> 16) & 0xFF, 0xC0);
    EXPECT_LT(shown & 0xFF, 0x40);
    if (const char* folder = std::getenv("VELMORA_SHEETS"))
        savePng(std::string(folder) + "/selected-picture.png");
}

TEST_F(PictureLayer, KeysMoveThePictureAsOneStepAndDeleteIt)
{
    const Ref<ImageContainer1> picture = insert();
    const PictureBox before = picture->box();
    const std::size_t entries = app->descriptions().size();
    key(KeyCode::RIGHT);
    key(KeyCode::RIGHT);
    key(KeyCode::DOWN);
    EXPECT_EQ(picture->x(), before.x + 40);
    EXPECT_EQ(picture->y(), before.y + 20);
    EXPECT_EQ(overlay()->x(), picture->x());
    EXPECT_EQ(app->descriptions().size(), entries);

    key(KeyCode::DELETE);
    advance(100ms);
    EXPECT_TRUE(pictures().empty());
    ASSERT_EQ(app->descriptions().size(), entries + 2);
    EXPECT_THAT(app->descriptions()[entries], testing::HasSubstr("reposition"));
    EXPECT_THAT(lastEntry(), testing::HasSubstr("remove"));
}

TEST_F(PictureLayer, ATapOnTheBinDeletesTheSelectedPicture)
{
    insert();
    click(app->recycleArea()->recycle_btn());
    advance(100ms);
    EXPECT_TRUE(pictures().empty());
    EXPECT_THAT(lastEntry(), testing::HasSubstr("remove"));
}

TEST_F(PictureLayer, AFileIsInsertedAndAFileThatIsNoPictureWarnsOnce)
{
    layer->importImageFromFileReference(pictureFile("from-file.png", 120, 90));
    advance(1s);
    ASSERT_EQ(pictures().size(), 1U);
    const Ref<ImageContainer1> picture = pictures().front();
    EXPECT_EQ(layer->currentlySelectedImage(), picture);
    EXPECT_TRUE(picture->visible());
    EXPECT_THAT(lastEntry(), testing::HasSubstr("add"));

    const std::size_t entries = app->descriptions().size();
    const File folder = File::documentsDirectory();
    ASSERT_TRUE(folder.resolvePath("notes.png").writeBytes(Bytes{'n', 'o', 't', 'e'}));
    app->setLoadInProgress(true);
    layer->importImageFromFileReference(folder.resolvePath("notes.png"));
    layer->importImageFromFileReference(folder.resolvePath("notes.png"));
    advance(200ms);
    EXPECT_FALSE(app->loadInProgress());
    EXPECT_FALSE(app->warningDialog() && isShown(app->warningDialog()));
    advance(1s);
    ASSERT_TRUE(app->warningDialog());
    EXPECT_TRUE(isShown(app->warningDialog()));
    EXPECT_EQ(pictures().size(), 1U);
    EXPECT_FALSE(layer->currentlySelectedImage());
    EXPECT_EQ(ImageCatalog::instance().catalog().size(), 1U);
    EXPECT_EQ(app->descriptions().size(), entries + 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("deselect"));
}

TEST_F(PictureLayer, AResetLetsGoOfThePixels)
{
    const Weak<BitmapData> chosen = insert()->bitmap();
    click(layer->copyButton());
    advance(100ms);
    layer->importImageFromFileReference(pictureFile("kept.png", 64, 48));
    advance(1s);
    ASSERT_EQ(pictures().size(), 3U);
    const Weak<BitmapData> loaded = layer->currentlySelectedImage()->bitmap();
    app->buttonBarPanel()->resetConfirmed();
    advance(1s);
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(chosen.lock());
    EXPECT_FALSE(loaded.lock());
}

TEST_F(PictureLayer, ChoosingAnotherPictureRaisesItInOneStep)
{
    const Ref<ImageContainer1> first = insert(200, 100);
    layer->moveLeftHandler();
    layer->moveLeftHandler();
    const Ref<ImageContainer1> second = insert(100, 200);
    ASSERT_NE(first, second);
    EXPECT_EQ(layer->getChildIndex(second), 1);
    const std::size_t entries = app->descriptions().size();

    click(Point{first->localToGlobal({10, first->drawHeight() / 2})});
    advance(150ms);
    EXPECT_EQ(layer->currentlySelectedImage(), first);
    EXPECT_EQ(layer->getChildIndex(first), 1);
    EXPECT_EQ(overlay()->slaveImage(), first);
    EXPECT_EQ(layer->previouslySelectedImage(), second);
    EXPECT_EQ(app->descriptions().size(), entries + 1);
}

TEST_F(PictureLayer, PictureStepsUndoAndRedoAmongElementSteps)
{
    const Ref<ImageContainer1> picture = insert();
    const PictureBox placed = picture->box();
    const Point from = onFrameBody();
    drag(from, Point{from.x + 50, from.y}, {}, 4);
    advance(150ms);
    const auto element = app->addElement(30, 500);
    app->addToHistory("addNew", List{Value(element)});
    const std::vector<std::string> recorded = app->descriptions();
    ASSERT_EQ(recorded.size(), 5U);
    // The element's entry follows the deselection that it caused.
    EXPECT_THAT(recorded[3], testing::HasSubstr("deselect"));
    EXPECT_EQ(recorded[4], "addNew");

    ASSERT_TRUE(app->appHistory()->undo());
    ASSERT_TRUE(app->appHistory()->undo());
    ASSERT_TRUE(app->appHistory()->undo());
    EXPECT_NEAR(picture->x(), placed.x, 0.01);
    ASSERT_TRUE(app->appHistory()->undo());
    EXPECT_TRUE(pictures().empty());
    ASSERT_TRUE(app->appHistory()->redo());
    ASSERT_EQ(pictures().size(), 1U);
    ASSERT_TRUE(app->appHistory()->redo());
    EXPECT_NEAR(pictures().front()->x(), placed.x + 50, 0.01);
    EXPECT_EQ(app->descriptions(), recorded);
}

TEST_F(PictureLayer, ACopyThatWouldLeaveTheWindowStaysInside)
{
    const Ref<ImageContainer1> source = insert();
    const double step = layer->moveIncrement();
    for (int move = 0; move < 40; ++move)
        layer->moveRightHandler();
    ASSERT_GT(source->localToGlobal({source->width() + step, 0}).x, stage()->stageWidth());
    click(layer->copyButton());
    advance(100ms);
    const Ref<ImageContainer1> copy = layer->currentlySelectedImage();
    ASSERT_NE(copy, source);
    EXPECT_NEAR(copy->localToGlobal({0, 0}).x, 3 * step, 0.01);
    EXPECT_NEAR(copy->y(), source->y() + step, 0.01);
}

TEST_F(PictureLayer, AResizeStopsAtTheSmallestPicture)
{
    struct Case {
        int width;
        int height;
    };
    const double gutter = 4 * SystemUtil::actualVisibleThumbRadius();
    const double least = 2 * SystemUtil::imageOffset() + 5;
    for (const Case shape : {Case{100, 200}, Case{200, 100}}) {
        const Ref<ImageContainer1> picture = insert(shape.width, shape.height);
        const Rectangle box = frame()->getBounds(stage());
        drag(frame()->RB_Thumb(), Point{box.left() - 200, box.top() - 200}, {}, 10);
        advance(100ms);
        const double aspect = static_cast<double>(shape.height) / shape.width;
        const Point expected = aspect >= 1 ? Point{least, (least - gutter) * aspect + gutter}
                                           : Point{(least - gutter) / aspect + gutter, least};
        EXPECT_DOUBLE_EQ(frame()->drawWidth(), expected.x) << shape.width;
        EXPECT_DOUBLE_EQ(frame()->drawHeight(), expected.y) << shape.width;
        expectInStep(*picture, *overlay());
        // Too small a frame to turn by its wheel.
        EXPECT_FALSE(isShown(frame()->rotationWheel()));
        EXPECT_TRUE(layer->deleteSelected());
    }
}

TEST_F(PictureLayer, AnActionJustAfterABackgroundTapIsRecordedWithTheDeselection)
{
    insert();
    const std::size_t entries = app->descriptions().size();
    click(Point{40, stage()->stageHeight() - 40});
    const auto element = app->addElement(30, 500);
    app->addToHistory("addNew", List{Value(element)});
    advance(150ms);
    EXPECT_FALSE(layer->currentlySelectedImage());
    ASSERT_EQ(app->descriptions().size(), entries + 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("changeSelection"));
    EXPECT_THAT(lastEntry(), testing::HasSubstr("addNew deferred"));
}

TEST_F(PictureLayer, ADragFromAPictureSelectsTheElementsItCrosses)
{
    const Ref<ImageContainer1> picture = insert();
    layer->deselectAll();
    const auto element = app->addElement(100, 100);
    const Point from = picture->localToGlobal({picture->drawWidth() / 2, picture->drawHeight() / 2});
    drag(from, Point{90, 90}, {}, 6);
    advance(150ms);
    EXPECT_EQ(app->numberItemsMultiSelected(), 1);
    EXPECT_FALSE(layer->currentlySelectedImage());
}

TEST_F(PictureLayer, TheDeselectionWaitsAndCanBeSkippedOnce)
{
    const Ref<ImageContainer1> first = insert();
    for (int move = 0; move < 15; ++move)
        layer->moveLeftHandler();
    const Ref<ImageContainer1> second = insert();
    const Point background{40, stage()->stageHeight() - 40};

    // Another picture tapped within the 100 ms stays selected.
    click(background);
    click(Point{first->localToGlobal({10, first->drawHeight() / 2})});
    advance(150ms);
    EXPECT_EQ(layer->currentlySelectedImage(), first);
    EXPECT_EQ(overlay()->slaveImage(), first);

    // The history may ask for one background tap to be passed over.
    App_ImageResizingControl1::setIgnoreNextDeselect(true);
    click(background);
    advance(150ms);
    EXPECT_EQ(layer->currentlySelectedImage(), first);
    EXPECT_FALSE(App_ImageResizingControl1::ignoreNextDeselect());
    click(background);
    advance(150ms);
    EXPECT_FALSE(layer->currentlySelectedImage());
}

TEST_F(PictureLayer, AWheelTurnToTheFullCircleKeepsItsAngle)
{
    const Ref<ImageContainer1> picture = insert(200, 100);
    ASSERT_TRUE(turnOnTheWheel(*this, overlay(), frame(), -30));
    advance(100ms);
    EXPECT_EQ(picture->rotationAngle(), 6.283);
    EXPECT_FALSE(picture->contentInverted());
    expectInStep(*picture, *overlay());
}

TEST_F(PictureLayer, AResizeOfTheWindowRemakesTheCopyButtonHidden)
{
    insert();
    layer->createCopyButton(20);
    layer->showCopyButton(true);
    const Ref<Button1> before = layer->copyButton();
    resize(1100, 700);
    advance(2s);
    ASSERT_TRUE(layer->copyButton());
    ASSERT_NE(layer->copyButton(), before);
    EXPECT_FALSE(isShown(layer->copyButton()));
    const double pencil = app->annotationButtonPanel()->drawButton()->getBounds(stage()).width;
    // One step of scaling brings it near the pencil button's width.
    EXPECT_NEAR(layer->copyButton()->getBounds(stage()).width, pencil, 0.15 * pencil);

    click(Point{40, stage()->stageHeight() - 40});
    advance(150ms);
    click(pictures().front());
    advance(150ms);
    EXPECT_TRUE(isShown(layer->copyButton()));
}

TEST_F(PictureLayer, AMoveThatEndsOnTheAnnotationTrashDeletesThePicture)
{
    insert();
    click(app->annotationButtonPanel()->drawButton());
    advance(1s);
    ASSERT_TRUE(app->annotationLayer()->isAnnotationOn());
    // The canvas lies over the workspace now; the selection comes from elsewhere, as from an undo.
    layer->selectPicture(pictures().front());
    advance(150ms);
    ASSERT_TRUE(layer->currentlySelectedImage());
    const auto trash = app->annotationLayer()->trashButton();
    ASSERT_TRUE(isShown(trash));
    drag(onFrameBody(), Spot(trash).point, {}, 8);
    advance(100ms);
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(layer->currentlySelectedImage());
    EXPECT_THAT(lastEntry(), testing::HasSubstr("remove"));
}

TEST_F(PictureLayer, TheFrameReportsReachTheLayerOnceItListens)
{
    const Ref<ImageContainer1> picture = insert();
    std::vector<std::string> heard;
    for (const auto type : {ImageLayerEvent::START_DRAG, ImageLayerEvent::STOP_DRAG, ImageLayerEvent::SELECTED_IMAGE})
        layer->addEventListener(type, layer, [&heard](ImageLayerEvent& event) { heard.emplace_back(event.type()); });
    const Point from = onFrameBody();
    drag(from, Point{from.x + 30, from.y}, {}, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"start_drag", "end_drag"}));

    // The same picture selected again reuses the overlay, whose frame the layer hears.
    heard.clear();
    layer->deselectAll();
    EXPECT_EQ(heard, std::vector<std::string>{"selected_image"});
    heard.clear();
    click(picture);
    advance(150ms);
    EXPECT_THAT(heard, testing::Contains("selected_image"));
    EXPECT_THAT(heard, testing::Contains("end_drag"));
}

TEST_F(PictureLayer, UndoingATurnAndAResizePutsTheOverlayBackInStep)
{
    const Ref<ImageContainer1> picture = insert(200, 100);
    const PictureBox placed = picture->box();
    const Rectangle box = frame()->getBounds(stage());
    drag(frame()->RB_Thumb(), Point{box.right() + 60, box.bottom() + 60}, {}, 6);
    advance(100ms);
    const PictureBox grown = picture->box();
    layer->rotateHandler();
    advance(100ms);
    ASSERT_TRUE(picture->contentInverted());

    ASSERT_TRUE(app->appHistory()->undo());
    advance(100ms);
    EXPECT_FALSE(picture->contentInverted());
    EXPECT_EQ(picture->rotationAngle(), 0);
    EXPECT_NEAR(picture->drawWidth(), grown.drawWidth, 0.01);
    ASSERT_EQ(layer->currentlySelectedImage(), picture);
    expectInStep(*picture, *overlay());

    ASSERT_TRUE(app->appHistory()->undo());
    advance(100ms);
    EXPECT_NEAR(picture->drawWidth(), placed.drawWidth, 0.01);
    EXPECT_NEAR(picture->x(), placed.x, 0.01);
    expectInStep(*picture, *overlay());

    ASSERT_TRUE(app->appHistory()->redo());
    ASSERT_TRUE(app->appHistory()->redo());
    advance(100ms);
    EXPECT_TRUE(picture->contentInverted());
    EXPECT_NEAR(picture->drawWidth(), grown.drawWidth, 0.01);
    expectInStep(*picture, *overlay());
}

TEST_F(PictureLayer, TheCopyTipSpeaksTheLanguageOfItsMaking)
{
    if (!app->showToolTips())
        GTEST_SKIP() << "no tips on this platform";
    insert();
    ASSERT_TRUE(layer->copyToolTip());
    EXPECT_EQ(layer->copyToolTip()->text(), "Copy\n(SPACE+C)");
    app->appSettings()->setLocalizationIndex(1);
    EXPECT_EQ(layer->copyToolTip()->text(), "Copy\n(SPACE+C)");
    layer->createCopyButton();
    EXPECT_EQ(layer->copyToolTip()->text(), "Copier\n(ESPACE+C)");
}

TEST_F(PictureLayer, AMarqueeThatTakesInAnElementRecordsThePicturesDeselectionWithIt)
{
    const Ref<ImageContainer1> first = insert();
    for (int move = 0; move < 20; ++move)
        layer->moveLeftHandler();
    const Ref<ImageContainer1> second = insert();
    app->addElement(100, 100);
    const std::size_t entries = app->descriptions().size();
    ASSERT_EQ(layer->currentlySelectedImage(), second);
    drag(Point{first->localToGlobal({10, first->drawHeight() / 2})}, Point{90, 90}, {}, 6);
    advance(150ms);
    EXPECT_EQ(app->numberItemsMultiSelected(), 1);
    EXPECT_FALSE(layer->currentlySelectedImage());
    ASSERT_EQ(app->descriptions().size(), entries + 1);
    EXPECT_THAT(lastEntry(), testing::HasSubstr("changeSelection marqueeSelect deferred"));
}

TEST_F(PictureLayer, AThumbDraggedBackOutFromTheSmallestPictureResizesWithoutAJump)
{
    struct Case {
        Ref<ThumbResizing1> (ResizingRectangle1::*thumb)() const;
        Point inward;
    };
    constexpr double step = 10;
    for (const Case& shape :
         {Case{&ResizingRectangle1::RB_Thumb, {-step, -step}}, Case{&ResizingRectangle1::LT_Thumb, {step, step}}}) {
        const Ref<ImageContainer1> picture = insert(200, 100);
        Point pointer = Spot::pointOn(((*frame()).*shape.thumb)());
        press(pointer);
        // Well past the smallest size, then back out by more than that.
        for (int i = 0; i < 10; ++i)
            move(pointer = pointer + shape.inward);
        ASSERT_TRUE(frame()->atMinWidth() || frame()->atMinHeight());
        std::vector<double> widths{frame()->drawWidth()};
        for (int i = 0; i < 12; ++i) {
            move(pointer = pointer - shape.inward);
            widths.push_back(frame()->drawWidth());
        }
        release(pointer);
        advance(100ms);
        // The frame follows the pointer from where it was held at the smallest size: it grows at once, and never
        // by more than the pointer moved.
        EXPECT_GT(widths[2], widths[0]);
        for (std::size_t i = 1; i < widths.size(); ++i) {
            EXPECT_GE(widths[i], widths[i - 1]) << i;
            EXPECT_LE(widths[i] - widths[i - 1], step + 0.5) << i;
        }
        EXPECT_DOUBLE_EQ(picture->imageContent()->height() / picture->imageContent()->width(), 0.5);
        expectInStep(*picture, *overlay());
        EXPECT_TRUE(layer->deleteSelected());
    }
}

} // namespace
} // namespace velmora
