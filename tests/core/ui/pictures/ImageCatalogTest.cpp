/*
 * Drives the picture catalog through recording, undo and redo, saving, reopening and importing,
 * and checks that pictures, steps and stored files stay in agreement. The catalog is a single
 * shared instance, so the fixture gives it a layer and a host and takes both away again at the
 * end. A picture gets its bitmap, box and file number before it is added; each change then becomes
 * a step, and the current index separates the steps in effect from those undone. Loading finishes
 * later than the call that starts it, so tests wait before they look at the result.
 */
#include "core/ui/pictures/ImageCatalog.h"

#include "core/display/grids/GridRectangular1.h"
#include "core/events/ImageLayerEvent.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/PictureHost.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/BitmapData.h"
#include "tests/support/StageTest.h"

#include <numbers>

namespace velmora {
namespace {

/// Notes every step that moves the setting, as the kit's settings would.
class StepLog : public PictureHost {
public:
    void setImageStep(int step) override { steps.push_back(step); }
    bool scalesWithGrid() const override { return scales; }

    std::vector<int> steps;
    // Switched off by a test to see the grid change while the pictures stay as they are.
    bool scales = true;
};

/// Counts the warnings that it would show.
class CountingLayer : public ImageLayer1 {
public:
    void showImportWarning() override { ++warnings; }

    int warnings = 0;
};

class ImageCatalogTest : public StageTest {
protected:
    ImageCatalogTest()
    {
        layer = make<CountingLayer>();
        stage()->addChild(layer);
        layer->draw();
        catalog.setImageLayer(layer);
        catalog.setAppTarget(host);
    }

    ~ImageCatalogTest() override
    {
        // The catalog outlives the fixture, so it must let go of the host and the layer before
        // these members are destroyed.
        catalog.setAppTarget(nullptr);
        catalog.setImageLayer(nullptr);
    }

    // Takes a picture through the full order of steps: bitmap, box, file number, and the catalog
    // last, so that the recorded add describes a finished picture. Pictures of one colour have
    // identical bitmaps and therefore share a stored file.
    ImageCatalog::Picture insert(PictureBox box, std::uint32_t colour = 0xFF336699)
    {
        const auto picture = layer->createNewImageFromHistoryObject(
            {{"x", box.x}, {"y", box.y}, {"drawWidth", box.drawWidth}, {"drawHeight", box.drawHeight}});
        picture->loadBitmapData(make<BitmapData>(40, 20, false, colour));
        picture->setBox(box);
        picture->setImageFileID(ImageFileCatalog::instance().add(picture));
        catalog.add(picture);
        return picture;
    }

    // Undo reverts the step at the current index and leaves the index one lower; redo applies the
    // step after it. With four steps and index 3, undo reverts step 3 and ends at 2.
    void undo() { catalog.revertBasedOnHistoryEntry(catalog.currentStepIndex(), true); }
    void redo() { catalog.revertBasedOnHistoryEntry(catalog.currentStepIndex() + 1, false); }

    std::vector<std::string> descriptions() const
    {
        std::vector<std::string> texts;
        for (const PictureStep& step : catalog.imageStepArray())
            texts.push_back(step.description);
        return texts;
    }

    // Builds the part of a document that the catalog reads back. The step index and the frame
    // inset are written here by the test; addToDocument() supplies the rest.
    Record saved() const
    {
        Record document{
            {"workspaceLoadSettings", Record{{"imageCurrentStepIndex", catalog.currentStepIndex()},
                                             {"imageOffset", static_cast<double>(SystemUtil::imageOffset())}}}};
        catalog.addToDocument(document);
        return document;
    }

    /// Loads a document's pictures and waits until the last one is in.
    int load(const Record& document, bool doImport)
    {
        bool finished = false;
        // Set before loading starts, so the notice cannot be missed however early the last picture
        // is in.
        catalog.setImagesFinishedProcessingHandler({wholeRun(), [&] { finished = true; }});
        // The count is known before the pictures are in, and it includes those that later fail to
        // decode.
        const int count = catalog.fromHistoryEntry(document, doImport);
        EXPECT_TRUE(advanceUntil([&] { return finished; }, 10s));
        return count;
    }

    ImageCatalog& catalog = ImageCatalog::instance();
    Ref<StepLog> host = make<StepLog>();
    Ref<CountingLayer> layer;
};

TEST_F(ImageCatalogTest, RecordsStepsAndReplaysThemBackAndForth)
{
    const auto first = insert({10, 10, 100, 60});
    const auto second = insert({200, 10, 80, 50});
    // Taken before the box changes: reposition() compares this start with the picture's present
    // state to find what the step has to hold.
    const GestureStart start{.box = second->box(), .childIndex = layer->getChildIndex(second)};
    second->setBox({250, 40, 80, 50});
    catalog.reposition(second, start);
    catalog.remove(first);

    EXPECT_THAT(descriptions(), testing::ElementsAre("add", "add", "reposition", "remove"));
    EXPECT_THAT(host->steps, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(first->ID(), 0);
    EXPECT_EQ(second->ID(), 1);
    // A removed picture keeps its entry and number, which is what lets undo bring the same one
    // back.
    EXPECT_FALSE(catalog.catalog()[0].hasParent);
    first->removeFromParent();

    undo();
    EXPECT_EQ(first->parent(), layer);
    // The remove was step 3; reverting it leaves 2, the reposition, as the next step to undo.
    EXPECT_EQ(catalog.currentStepIndex(), 2);
    undo();
    EXPECT_EQ(second->x(), 200);
    EXPECT_EQ(second->y(), 10);
    undo();
    EXPECT_FALSE(second->parent());
    redo();
    EXPECT_EQ(second->parent(), layer);
    // Redoing an add reuses the number from the first time, so later steps that name picture 1
    // still find it.
    EXPECT_EQ(second->ID(), 1);
    redo();
    EXPECT_EQ(second->x(), 250);
    EXPECT_EQ(catalog.currentStepIndex(), 2);

    // A new step after an undo drops the step that was undone.
    catalog.remove(second);
    EXPECT_THAT(descriptions(), testing::ElementsAre("add", "add", "reposition", "remove"));
    // Both the dropped step and the new one are removes, so the descriptions cannot tell them
    // apart; the changed object, 1 in place of 0, can.
    EXPECT_EQ(catalog.imageStepArray().back().objectsChanged[0].objectChanged, 1);

    // A step past either end applies nothing but still moves the index.
    catalog.revertBasedOnHistoryEntry(-7, true);
    // Undo sets the index one below the step it was given, even for a step that does not exist: -7
    // - 1 = -8.
    EXPECT_EQ(catalog.currentStepIndex(), -8);
    catalog.revertBasedOnHistoryEntry(9, false);
    EXPECT_EQ(catalog.currentStepIndex(), 9);
    // With the index beyond the four steps there is nothing after it to drop, so the add is
    // appended as a fifth.
    insert({0, 0, 30, 30});
    EXPECT_THAT(descriptions(), testing::ElementsAre("add", "add", "reposition", "remove", "add"));
}

TEST_F(ImageCatalogTest, KeepsAWaitingAddThroughASelectionEvent)
{
    const auto picture =
        layer->createNewImageFromHistoryObject({{"x", 5}, {"y", 5}, {"drawWidth", 60}, {"drawHeight", 40}});
    picture->loadBitmapData(make<BitmapData>(30, 20, false));
    // A waiting add gets no number and no entry until synchOverHandler() completes it.
    EXPECT_EQ(catalog.add(picture, true), NO_INDEX);
    EXPECT_TRUE(catalog.catalog().empty());

    // The selection arrives between the two halves of the add and must neither complete nor
    // discard it.
    Event1::fire(layer, ImageLayerEvent::SELECTED_IMAGE, {.selectedImage = picture, .selected = true});
    catalog.synchOverHandler(picture);
    ASSERT_EQ(catalog.catalog().size(), 1u);
    EXPECT_EQ(picture->ID(), 0);
    EXPECT_THAT(descriptions(), testing::ElementsAre("add"));
}

TEST_F(ImageCatalogTest, RegistersAnEarlierWaitingAddWhenASecondOneArrives)
{
    // The lambda's name hides the make function of the namespace, so the call inside has to be
    // qualified.
    const auto make = [&](double x) {
        const auto picture =
            layer->createNewImageFromHistoryObject({{"x", x}, {"y", 5}, {"drawWidth", 60}, {"drawHeight", 40}});
        picture->loadBitmapData(velmora::make<BitmapData>(30, 20, false));
        return picture;
    };
    const auto first = make(5);
    const auto second = make(100);
    catalog.add(first, true);
    // The number returned belongs to the first picture, which is registered now because the second
    // takes its place in waiting.
    EXPECT_EQ(catalog.add(second, true), 0);
    EXPECT_EQ(first->ID(), 0);
    EXPECT_EQ(second->ID(), NO_INDEX);
    catalog.synchOverHandler(second);
    EXPECT_EQ(second->ID(), 1);
}

TEST_F(ImageCatalogTest, StoresOneFileForTheSamePictureAndNamesItByTheLastPartOfItsPath)
{
    ImageFileCatalog& files = ImageFileCatalog::instance();
    // Both kinds of separator count, even mixed in one path, so what remains is the part after the
    // last of them.
    files.setCurrentFileName("C:\\photos/holiday\\beach.png");
    const auto first = insert({0, 0, 50, 50});
    // The second picture has the same pixels, so it reuses the stored file and this name is not
    // taken up.
    files.setCurrentFileName("http://example.org/other.png");
    const auto second = insert({60, 0, 50, 50});
    const auto third = insert({120, 0, 50, 50}, 0xFF00FF00);
    EXPECT_EQ(first->imageFileID(), second->imageFileID());
    EXPECT_NE(third->imageFileID(), first->imageFileID());
    ASSERT_EQ(files.catalog().size(), 2u);
    EXPECT_EQ(files.catalog()[0].filename, "beach.png");
}

TEST_F(ImageCatalogTest, ReopensItsPicturesWithTheirIDsStackingAndStepIndex)
{
    const auto low = insert({10, 10, 100, 60});
    const auto high = insert({40, 30, 80, 50}, 0xFF00FF00);
    const auto gone = insert({300, 30, 80, 50}, 0xFF0000FF);
    catalog.remove(gone);
    undo();
    // The first undo reverts the removal and the second the add of the third picture, so the index
    // falls from 3 to 1 and that picture is off the stage when saved.
    undo();
    const int savedIndex = catalog.currentStepIndex();
    const Record document = saved();
    ASSERT_EQ(savedIndex, 1);

    catalog.reset();
    // Emptying the catalog and emptying the layer are separate calls; both are needed before the
    // reopened pictures can be told from the old ones.
    layer->removeAllImagesFromStage();
    // The third picture counts although it is not on the stage, since the steps ahead of the index
    // still need it.
    EXPECT_EQ(load(document, false), 3);

    ASSERT_EQ(catalog.catalog().size(), 3u);
    EXPECT_EQ(catalog.currentStepIndex(), savedIndex);
    EXPECT_EQ(catalog.imageStepArray().size(), 4u);
    const auto lowAgain = catalog.pictureOf(0);
    const auto highAgain = catalog.pictureOf(1);
    ASSERT_TRUE(lowAgain && highAgain && catalog.pictureOf(2));
    EXPECT_LT(layer->getChildIndex(lowAgain), layer->getChildIndex(highAgain));
    EXPECT_FALSE(catalog.pictureOf(2)->parent());
    EXPECT_EQ(highAgain->box().x, high->box().x);
    EXPECT_EQ(lowAgain->ID(), 0);
    EXPECT_FALSE(catalog.currentlyReverting());

    // The undone steps come along: redo brings the third picture back.
    redo();
    // Index 1 is followed by step 2, the add of the third picture.
    EXPECT_EQ(catalog.pictureOf(2)->parent(), layer);
    EXPECT_EQ(layer->warnings, 0);
    (void)low;
}

TEST_F(ImageCatalogTest, GoesOnPastAStoredPictureThatCannotBeDecodedAndWarnsOnce)
{
    insert({10, 10, 100, 60});
    insert({40, 30, 80, 50}, 0xFF00FF00);
    insert({70, 30, 80, 50}, 0xFF0000FF);
    Record document = saved();
    List files = document["imageFileCatalog"].list();
    // A copy is altered and put back in place of the original, so the picture's other values stay
    // as saved.
    Record broken = files[0].record().copy();
    // Well-formed byte text whose three bytes are no picture; the next record gets text that
    // toByteText() did not make, so two different failures follow each other.
    broken.set("encodedByteArray", PictureCoding::toByteText(std::vector<std::uint8_t>{1, 2, 3}));
    files.set(0, broken);
    Record worse = files[1].record().copy();
    worse.set("encodedByteArray", "zz");
    files.set(1, worse);

    catalog.reset();
    layer->removeAllImagesFromStage();
    // load() waits for the finished notice, so this also shows that two failures in a row do not
    // hold up the third picture.
    EXPECT_EQ(load(document, false), 3);
    EXPECT_EQ(catalog.catalog().size(), 3u);
    EXPECT_FALSE(catalog.pictureOf(0));
    EXPECT_FALSE(catalog.pictureOf(1));
    EXPECT_TRUE(catalog.pictureOf(2));
    // Two pictures failed, but one load gives one warning.
    EXPECT_EQ(layer->warnings, 1);
    // The flag must be cleared after failures too, as other tests wait on it to know that loading
    // has ended.
    EXPECT_FALSE(catalog.currentlyReverting());

    // Replaying a step of the missing picture changes nothing and harms nothing.
    catalog.revertBasedOnHistoryEntry(0, true);
    EXPECT_EQ(catalog.currentStepIndex(), -1);
}

TEST_F(ImageCatalogTest, ImportsPicturesUnderNewIDsSharingTheirFiles)
{
    insert({10, 10, 100, 60});
    const auto deleted = insert({40, 30, 80, 50}, 0xFF00FF00);
    catalog.remove(deleted);
    const Record document = saved();

    // The count covers both saved pictures, but only the one still present is added: two entries
    // plus one for each import make four.
    EXPECT_EQ(load(document, true), 2);
    EXPECT_EQ(load(document, true), 2);
    EXPECT_EQ(catalog.catalog().size(), 4u);
    // Imported pictures point to files that are already stored, so importing twice adds none.
    EXPECT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    EXPECT_EQ(catalog.pictureOf(2)->imageFileID(), 0);
    EXPECT_EQ(descriptions().back(), "import");
    EXPECT_EQ(catalog.imageStepArray().back().objectsChanged.size(), 1u);

    // Each import is a step of its own, so undoing the second leaves the picture of the first on
    // the stage.
    undo();
    EXPECT_FALSE(catalog.pictureOf(3)->parent());
    EXPECT_EQ(catalog.pictureOf(2)->parent(), layer);
}

TEST_F(ImageCatalogTest, FollowsTheGridOnlyWhileScalingIsOnAndReopensWhereItWasSaved)
{
    const auto grid = make<GridRectangular1>();
    grid->setCellWidth(20);
    grid->setCellHeight(20);
    catalog.setGrid(grid);
    const double off = SystemUtil::imageOffset();
    // The frame extends beyond the content by the inset on every side, so the content here is 100
    // by 60 at (40, 20): in cells of 20, x is 2 and the width 5.
    const auto picture = insert({40 - off, 20 - off, 100 + 2 * off, 60 + 2 * off});
    EXPECT_EQ(catalog.catalog()[0].cells.x, 2);
    EXPECT_EQ(catalog.catalog()[0].cells.drawWidth, 5);

    grid->setCellWidth(40);
    grid->setCellHeight(40);
    // The grid object is the same one, so the catalog learns of the new cell size through this
    // call. The content doubles to x 80 and width 200 while the inset keeps its size.
    catalog.setGrid(grid);
    EXPECT_EQ(picture->box().x, 80 - off);
    EXPECT_EQ(picture->box().drawWidth, 200 + 2 * off);

    host->scales = false;
    grid->setCellWidth(10);
    grid->setCellHeight(10);
    catalog.setGrid(grid);
    EXPECT_EQ(picture->box().x, 80 - off);
    // With scaling off the box stays and the cells are worked out afresh instead: 80 / 10 = 8.
    EXPECT_EQ(catalog.catalog()[0].cells.x, 8);

    const PictureBox before = picture->box();
    const Record document = saved();
    catalog.reset();
    layer->removeAllImagesFromStage();
    load(document, false);
    EXPECT_EQ(catalog.pictureOf(0)->box().x, before.x);
    EXPECT_EQ(catalog.pictureOf(0)->box().drawWidth, before.drawWidth);
}

TEST_F(ImageCatalogTest, ReplaysASizeStepOnTheGridAsItIsNow)
{
    const auto grid = make<GridRectangular1>();
    grid->setCellWidth(20);
    grid->setCellHeight(20);
    catalog.setGrid(grid);
    const double off = SystemUtil::imageOffset();
    // The bitmap is twice as wide as high, and so are the contents.
    const auto picture = insert({40 - off, 20 - off, 100 + 2 * off, 50 + 2 * off});
    const GestureStart start{.box = picture->box(), .childIndex = layer->getChildIndex(picture)};
    picture->setBox({40 - off, 20 - off, 200 + 2 * off, 100 + 2 * off});
    catalog.reposition(picture, start);
    const PictureStepEntry& entry = catalog.imageStepArray().back().objectsChanged.front();
    // A change of size records x, y, width and height together, although x and y are the same
    // before and after.
    ASSERT_THAT(entry.propertiesChanged, testing::SizeIs(4));

    grid->setCellWidth(10);
    grid->setCellHeight(10);
    catalog.setGrid(grid);
    // The cell size halves, so the content goes from 200 to 100 wide.
    EXPECT_EQ(picture->box().drawWidth, 100 + 2 * off);
    undo();
    // The step was recorded as 100 wide in cells of 20, which is 5 cells, so it comes back as 50
    // in cells of 10. Replaying the recorded pixels would give twice the right size.
    EXPECT_EQ(picture->box().drawWidth, 50 + 2 * off);
    EXPECT_EQ(picture->box().x, 20 - off);
    redo();
    EXPECT_EQ(picture->box().drawWidth, 100 + 2 * off);
    EXPECT_EQ(picture->box().drawHeight, 50 + 2 * off);
}

TEST_F(ImageCatalogTest, CorrectsPicturesFromADeviceWithAnotherFrameInset)
{
    const double off = SystemUtil::imageOffset();
    insert({100, 50, 200 + 2 * off, 100 + 2 * off});
    Record document = saved();
    constexpr double NARROWER = 4;
    // Makes the document look as if it came from a device whose frame is 4 narrower on every side.
    document["workspaceLoadSettings"].record().set("imageOffset", off - NARROWER);

    catalog.fromHistoryEntry(document, true, false);
    // No finished handler is set here, so the end of reverting serves as the sign that the import
    // is done.
    ASSERT_TRUE(advanceUntil([&] { return !catalog.currentlyReverting(); }, 10s));
    ASSERT_EQ(catalog.catalog().size(), 2u);
    // The frame moves out by the difference on every side, and the content stays where it was.
    const PictureBox box = catalog.pictureOf(1)->box();
    // The saved content began at 100 + (off - 4); with this device's inset the frame has to start
    // at that point minus off, which is 96.
    EXPECT_EQ(box.x, 100 - NARROWER);
    EXPECT_EQ(box.y, 50 - NARROWER);
    EXPECT_EQ(box.drawWidth, 200 + 2 * off + 2 * NARROWER);
}

TEST_F(ImageCatalogTest, RecordsTheRaisingOfAPictureThatIsSelectedAndUndoesIt)
{
    const auto low = insert({10, 10, 100, 60});
    const auto high = insert({40, 30, 100, 60}, 0xFF00FF00);
    ASSERT_LT(layer->getChildIndex(low), layer->getChildIndex(high));
    layer->setCurrentlySelectedImage(low);
    if (layer->imageControlContainer())
        catalog.synchOverHandler(low);
    advance(100ms);
    ASSERT_EQ(descriptions().back(), "changeDepths");
    EXPECT_GT(layer->getChildIndex(low), layer->getChildIndex(high));
    const PictureStep& step = catalog.imageStepArray().back();
    // Undo goes by this number to select the picture that was selected before, as the checks
    // further down show.
    EXPECT_EQ(step.previousID, high->ID());
    // Raising one picture shifts the other, so the step holds both and can restore the whole
    // order.
    ASSERT_EQ(step.objectsChanged.size(), 2u);
    EXPECT_EQ(step.objectsChanged[1].objectChanged, high->ID());

    undo();
    EXPECT_LT(layer->getChildIndex(low), layer->getChildIndex(high));
    EXPECT_EQ(layer->currentlySelectedImage(), high);
    redo();
    EXPECT_GT(layer->getChildIndex(low), layer->getChildIndex(high));
    EXPECT_EQ(layer->currentlySelectedImage(), low);
}

TEST_F(ImageCatalogTest, RecordsATurnAloneAndReopensThePictureOnItsSide)
{
    const double off = SystemUtil::imageOffset();
    const auto picture = insert({100, 50, 200 + 2 * off, 100 + 2 * off});
    // The box is left out of the start, and the step then holds the angle alone.
    const GestureStart start{.rotationAngle = picture->rotationAngle(), .childIndex = layer->getChildIndex(picture)};
    picture->setRotationAngle(std::numbers::pi / 2);
    catalog.reposition(picture, start);
    const PictureStepEntry& entry = catalog.imageStepArray().back().objectsChanged.front();
    ASSERT_EQ(entry.propertiesChanged.size(), 1u);
    EXPECT_EQ(entry.propertiesChanged[0].property, PictureProperty::RotationAngle);
    // Angles are recorded to three decimals: 1.570796 becomes 1.571, and that is also the value
    // the picture has after reopening.
    EXPECT_EQ(entry.propertiesChanged[0].after, 1.571);

    const PictureBox box = picture->box();
    const Record document = saved();
    catalog.reset();
    layer->removeAllImagesFromStage();
    load(document, false);
    const auto back = catalog.pictureOf(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rotationAngle(), 1.571);
    // The quarter turn has to be recognised from the rounded angle as well.
    EXPECT_TRUE(back->contentInverted());
    EXPECT_EQ(back->box().x, box.x);
    EXPECT_EQ(back->box().drawWidth, box.drawWidth);

    undo();
    EXPECT_EQ(back->rotationAngle(), 0);
    EXPECT_FALSE(back->contentInverted());
}

TEST_F(ImageCatalogTest, ScalesTheImportedPicturesOfAWorkspaceWithoutEdgesWithTheAnnotation)
{
    const double off = SystemUtil::imageOffset();
    const auto present = insert({10, 10, 100 + 2 * off, 50 + 2 * off});
    const Record document = saved();
    catalog.fromHistoryEntry(document, true, false);
    ASSERT_TRUE(advanceUntil([&] { return !catalog.currentlyReverting(); }, 10s));

    // While this is on, scaling reaches the imported picture and leaves the one that was there
    // before alone.
    catalog.setImportingInfiniteToolFile(true);
    catalog.scaleWithAnnotation({.factor = 2});
    catalog.setImportingInfiniteToolFile(false);
    const PictureBox scaled = catalog.pictureOf(1)->box();
    // It is the content that scales from the origin: it starts at 10 + off, doubles, and the inset
    // is then taken off again unscaled.
    EXPECT_EQ(scaled.x, 2 * (10 + off) - off);
    EXPECT_EQ(scaled.drawWidth, 200 + 2 * off);
    EXPECT_EQ(scaled.drawHeight, 100 + 2 * off);
    // The catalog's entry has to follow the picture, or a later save would write the old size.
    EXPECT_EQ(catalog.catalog()[1].box.drawWidth, scaled.drawWidth);
    EXPECT_EQ(present->box().drawWidth, 100 + 2 * off);
}

using ImageCatalogRunTest = StageTest;

// Uses the plain stage fixture, so nothing detaches the layer or the host from the catalog;
// restart() alone has to leave the next program with empty catalogs.
TEST_F(ImageCatalogRunTest, AProgramStartedAfterAnotherMeetsNoneOfItsPicturesStepsOrFiles)
{
    const auto layer = make<ImageLayer1>();
    stage()->addChild(layer);
    layer->draw();
    ImageCatalog::instance().setImageLayer(layer);
    ImageCatalog::instance().setAppTarget(make<StepLog>());
    const auto picture = layer->createNewImageFromHistoryObject({{"x", 10}, {"y", 10}});
    picture->loadBitmapData(make<BitmapData>(40, 20, false, 0xFF336699));
    picture->setImageFileID(ImageFileCatalog::instance().add(picture));
    ImageCatalog::instance().add(picture);
    ASSERT_EQ(ImageCatalog::instance().catalog().size(), 1U);

    restart();
    // Fetched after the restart, so the checks read the instance that the new program sees.
    const ImageCatalog& catalog = ImageCatalog::instance();
    EXPECT_TRUE(catalog.catalog().empty());
    EXPECT_TRUE(catalog.imageStepArray().empty());
    EXPECT_EQ(catalog.currentStepIndex(), NO_INDEX);
    EXPECT_EQ(catalog.historyDescription(), "");
    EXPECT_FALSE(catalog.imageLayer());
    EXPECT_TRUE(ImageFileCatalog::instance().catalog().empty());
}

} // namespace
} // namespace velmora
