#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/root/PictureCalls.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/xml/XML.h"
#include "tests/support/KitTest.h"

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

/// The kit's test application with a picture layer over its workspace.
class PictureKitApp : public KitTestApp {
public:
    void addPictureLayer()
    {
        DisplayObject1::create<App_ImageLayer>(workspaceTarget()->imageLayer(),
                                               {{"appTarget", this}, {"imageControlLayer", controlsLayer()}});
    }
};

class PictureDocumentsTest : public KitTestOf<PictureKitApp> {
protected:
    void SetUp() override
    {
        KitTestOf::SetUp();
        app->addPictureLayer();
    }

    std::string writeFile(const std::string& name, const Bytes& bytes)
    {
        const std::filesystem::path path = std::filesystem::path(folder.path()) / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::string pngFile(const std::string& name, std::uint32_t argb)
    {
        return writeFile(name, PictureCodec::encodePng(BitmapData(120, 80, true, argb)));
    }

    /// Inserts the file through the open dialog's road and waits until its step is recorded.
    void insert(const std::string& path)
    {
        const std::size_t before = catalog().catalog().size();
        app->appHistory()->imageHandler(path);
        ASSERT_TRUE(advanceUntil([&] { return catalog().catalog().size() > before; }, 10s));
        advance(500ms);
    }

    std::vector<std::string> pictureEntries() const
    {
        std::vector<std::string> found;
        for (const std::string& text : app->descriptions()) {
            if (text.find("imageStep") != std::string::npos)
                found.push_back(text);
        }
        return found;
    }

    bool undo()
    {
        const bool done = app->appHistory()->undo();
        advance(500ms);
        return done;
    }

    bool redo()
    {
        const bool done = app->appHistory()->redo();
        advance(500ms);
        return done;
    }

    /// Saves and opens the document again, or imports it, and waits for its pictures.
    void reopen(bool doImport = false)
    {
        const XML document = app->appHistory()->buildDocument();
        app->appHistory()->setDoImport(doImport);
        const std::optional<XML> read = XML::parse(document.toXMLString());
        ASSERT_TRUE(read);
        app->appHistory()->checkWindowSize(*read);
        ASSERT_TRUE(
            advanceUntil([&] { return !catalog().currentlyReverting() && !app->statusArea()->visible(); }, 20s));
        advance(1s);
    }

    static ImageCatalog& catalog() { return ImageCatalog::instance(); }
    Ref<App_ImageLayer> layer() const { return app->imageLayer(); }

    /// Its own for each test, since the tests run side by side.
    TemporaryFolder folder;
};

TEST_F(PictureDocumentsTest, RecordsInsertionsAsHistoryEntriesThatUndoAndRedoWithElementSteps)
{
    insert(pngFile("red.png", 0x80FF0000));
    ASSERT_EQ(catalog().catalog().size(), 1u);
    const auto first = catalog().pictureOf(0);
    EXPECT_EQ(first->parent(), layer());
    EXPECT_THAT(pictureEntries(), testing::Contains("setting change imageStep to 0 add"));

    PictureCalls::deselectAll(*app);
    advance(500ms);
    const auto element = app->addElement(300, 300);
    app->addToHistory("addNew", List{Value(element)});
    element->setX(350);
    app->addToHistory("move", List{Value(element)}, List{"x"});
    insert(pngFile("blue.png", 0xFF0000FF));
    ASSERT_EQ(catalog().catalog().size(), 2u);
    const auto second = catalog().pictureOf(1);
    const std::size_t entries = app->descriptions().size();

    // Back to the start, one entry at a time: the element entries leave the pictures alone.
    const auto state = [&] {
        return std::string(first->parent() ? "1" : "-") + (second->parent() ? "2" : "-") +
               (layer()->currentlySelectedImage() == first ? "*" : "");
    };
    std::vector<std::string> states{state()};
    for (std::size_t i = 1; i < entries; ++i) {
        ASSERT_TRUE(undo());
        states.push_back(state());
    }
    EXPECT_THAT(states, testing::ElementsAre("12", "1-", "1-", "1-", "1-*", "--"));
    EXPECT_EQ(first->ID(), 0);

    while (app->appHistory()->redoEnabled())
        ASSERT_TRUE(redo());
    EXPECT_EQ(first->parent(), layer());
    EXPECT_EQ(second->parent(), layer());
    EXPECT_EQ(catalog().currentStepIndex(), static_cast<int>(catalog().imageStepArray().size()) - 1);
    EXPECT_EQ(catalog().pictureOf(1), second);
}

TEST_F(PictureDocumentsTest, ReopensASavedDocumentWithItsPicturesStackingAndUndoPosition)
{
    insert(pngFile("red.png", 0x80FF0000));
    insert(pngFile("green.png", 0xFF00FF00));
    insert(pngFile("red-again.png", 0x80FF0000));
    ASSERT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    const PictureBox middle = catalog().pictureOf(1)->box();
    const int index = catalog().currentStepIndex();

    reopen();
    ASSERT_EQ(catalog().catalog().size(), 3u);
    EXPECT_EQ(catalog().currentStepIndex(), index);
    EXPECT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    const auto low = catalog().pictureOf(0);
    const auto mid = catalog().pictureOf(1);
    const auto high = catalog().pictureOf(2);
    ASSERT_TRUE(low && mid && high);
    EXPECT_LT(layer()->getChildIndex(low), layer()->getChildIndex(mid));
    EXPECT_LT(layer()->getChildIndex(mid), layer()->getChildIndex(high));
    EXPECT_EQ(mid->box().x, middle.x);
    EXPECT_EQ(mid->box().drawWidth, middle.drawWidth);
    EXPECT_EQ(low->bitmap(), high->bitmap());
    if (const char* folder = std::getenv("VELMORA_SHEETS"))
        savePng(std::string(folder) + "/reopened-pictures.png");
}

TEST_F(PictureDocumentsTest, AFileThatIsNoPictureGivesTheWarningAndChangesNothing)
{
    insert(pngFile("red.png", 0x80FF0000));
    const std::size_t entries = app->appHistory()->historyArray().size();
    const int children = layer()->numChildren();

    const std::string text = "this is no picture";
    app->appHistory()->imageHandler(writeFile("notes.png", Bytes(text.begin(), text.end())));
    advance(2s);

    // The selected picture is deselected before the warning shows; nothing else changes.
    EXPECT_EQ(catalog().catalog().size(), 1u);
    EXPECT_THAT(catalog().imageStepArray().back().description, testing::AnyOf("add", "deselect"));
    EXPECT_LE(app->appHistory()->historyArray().size(), entries + 1);
    EXPECT_EQ(layer()->numChildren(), children);
    EXPECT_EQ(catalog().pictureOf(0)->parent(), layer());
    EXPECT_FALSE(app->statusArea()->visible());
    ASSERT_TRUE(app->warningDialog());
    EXPECT_TRUE(app->warningDialog()->visible());
    EXPECT_THAT(app->warningDialog()->labelArray(), testing::ElementsAre("Got it!"));
}

TEST_F(PictureDocumentsTest, EveryEndOfAPhotoLibraryInsertionTakesTheBusyIndicatorAndThePlaceholderAway)
{
    const int children = layer()->numChildren();
    const auto choose = [&](const std::vector<File>& files) {
        app->setLoadInProgress(true);
        PictureCalls::importFromPhotoLibrary(*app);
        advance(500ms);
        if (services().pictureChooser->isOpen())
            services().pictureChooser->choose(files);
        advance(2s);
        EXPECT_FALSE(app->statusArea()->visible());
        EXPECT_FALSE(app->loadInProgress());
    };

    choose({File(pngFile("red.png", 0x80FF0000))});
    EXPECT_EQ(catalog().catalog().size(), 1u);
    const int withPicture = layer()->numChildren();
    EXPECT_GT(withPicture, children);

    choose({});
    const std::string text = "this is no picture";
    choose({File(writeFile("notes.png", Bytes(text.begin(), text.end())))});
    ASSERT_TRUE(app->warningDialog());
    EXPECT_TRUE(app->warningDialog()->visible());
    app->warningDialog()->close();

    services().permissions->statuses[PermissionKind::photoLibrary] = PermissionStatus::unknown;
    services().permissions->answer = PermissionStatus::denied;
    choose({});
    EXPECT_EQ(catalog().catalog().size(), 1u);
    EXPECT_EQ(layer()->numChildren(), withPicture);
}

TEST_F(PictureDocumentsTest, ImportsADocumentsPicturesAsOneStepOnTopOfThePresentOnes)
{
    insert(pngFile("red.png", 0x80FF0000));
    insert(pngFile("green.png", 0xFF00FF00));
    reopen(true);

    ASSERT_EQ(catalog().catalog().size(), 4u);
    EXPECT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    EXPECT_THAT(app->descriptions().back(), testing::EndsWith(" import"));
    const auto imported = catalog().pictureOf(3);
    EXPECT_EQ(imported->parent(), layer());
    EXPECT_LT(layer()->getChildIndex(catalog().pictureOf(2)), layer()->getChildIndex(imported));
    EXPECT_LT(layer()->getChildIndex(catalog().pictureOf(1)), layer()->getChildIndex(catalog().pictureOf(2)));

    ASSERT_TRUE(undo());
    EXPECT_FALSE(imported->parent());
    EXPECT_FALSE(catalog().pictureOf(2)->parent());
    EXPECT_EQ(catalog().pictureOf(1)->parent(), layer());
    ASSERT_TRUE(redo());
    EXPECT_EQ(imported->parent(), layer());
    EXPECT_FALSE(layer()->currentlySelectedImage());
}

TEST_F(PictureDocumentsTest, ScalesWithTheGridAsTheSettingSays)
{
    EXPECT_TRUE(catalog().scaleWithGrid());
    app->appSettings()->setScaleAnnotation(false);
    EXPECT_FALSE(catalog().scaleWithGrid());
    app->appSettings()->restoreDefaults();
    EXPECT_TRUE(catalog().scaleWithGrid());
}

TEST_F(PictureDocumentsTest, InsertsAPictureDroppedOnTheWindowOrGivenByItsAddress)
{
    ASSERT_TRUE(dropFiles({400, 400}, {pngFile("dropped.png", 0xFFFF8800)}));
    ASSERT_TRUE(advanceUntil([&] { return catalog().catalog().size() == 1; }, 10s));
    advance(500ms);
    EXPECT_EQ(ImageFileCatalog::instance().catalog()[0].filename, "dropped.png");

    insert("file://" + pngFile("web.png", 0xFF0088FF));
    EXPECT_EQ(catalog().catalog().size(), 2u);
    EXPECT_EQ(ImageFileCatalog::instance().catalog()[1].filename, "web.png");
    EXPECT_FALSE(app->statusArea()->visible());
}

} // namespace
} // namespace velmora
