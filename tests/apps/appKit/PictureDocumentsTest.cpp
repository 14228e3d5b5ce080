/*
 * Runs pictures through the kit's history: inserting, undoing, saving, reopening and importing
 * them, and the ways in which a file can fail. PictureDocumentsTest puts a picture layer over the
 * test application and offers steps that act and then advance the test clock, because pictures
 * arrive and record themselves some time after the call. Tests read the outcome from the shared
 * ImageCatalog and ImageFileCatalog, the layer's children and the history's descriptions. A
 * document written by hand as text checks the saved form without relying on the application's own
 * writer.
 */
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/root/PictureCalls.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/XMLMapping.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/testing/AsyncWork.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/xml/XML.h"
#include "tests/support/HttpTestServer.h"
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
        // The result is not kept; the tests reach the layer through app->imageLayer().
        DisplayObject1::create<App_ImageLayer>(workspaceTarget()->imageLayer(),
                                               {{"appTarget", this}, {"imageControlLayer", controlsLayer()}});
    }
};

class PictureDocumentsTest : public KitTestOf<PictureKitApp> {
protected:
    void SetUp() override
    {
        // Must come first, since it makes the app that gets the layer.
        KitTestOf::SetUp();
        app->addPictureLayer();
    }

    std::string writeFile(const std::string& name, const Bytes& bytes)
    {
        const std::filesystem::path path = std::filesystem::path(folder.path()) / name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Size and content depend on the colour alone, so two files of one colour hold the same bytes
    // under different names. The tests on shared files rely on that.
    std::string pngFile(const std::string& name, std::uint32_t argb)
    {
        return writeFile(name, PictureCodec::encodePng(BitmapData(120, 80, true, argb)));
    }

    /// Inserts the file through the open dialog's road and waits until its step is recorded.
    void insert(const std::string& path)
    {
        // Compared with the count before, so the wait also works when pictures are already there.
        const std::size_t before = catalog().catalog().size();
        app->appHistory()->imageHandler(path);
        ASSERT_TRUE(advanceUntil([&] { return catalog().catalog().size() > before; }, 10s));
        // The picture is in the catalog before it has selected itself and settled, so a little
        // more time passes here.
        advance(500ms);
    }

    std::vector<std::string> pictureEntries() const
    {
        std::vector<std::string> found;
        // Picture steps appear in the application's history as changes of the setting imageStep,
        // which is how they are told from element steps.
        for (const std::string& text : app->descriptions()) {
            if (text.find("imageStep") != std::string::npos)
                found.push_back(text);
        }
        return found;
    }

    bool undo()
    {
        const bool done = app->appHistory()->undo();
        // Gives the pictures time to follow the history before the caller looks at them.
        advance(500ms);
        return done;
    }

    bool redo()
    {
        const bool done = app->appHistory()->redo();
        advance(500ms);
        return done;
    }

    /// Opens or imports a document as a dropped one is opened, and waits for its pictures.
    void load(const XML& document)
    {
        app->appHistory()->checkWindowSize(document);
        // Both must hold: the catalog has finished its replay and the busy indicator is gone. A
        // failed ASSERT leaves only this function, so callers that must not go on wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(
            advanceUntil([&] { return !catalog().currentlyReverting() && !app->statusArea()->visible(); }, 20s));
        advance(1s);
    }

    /// Saves and opens the document again, or imports it, and waits for its pictures.
    void reopen(bool doImport = false)
    {
        const XML document = app->appHistory()->buildDocument();
        // Set after the document is built and right before it is loaded; a plain reopen sets it to
        // false.
        app->appHistory()->setDoImport(doImport);
        // Goes through text and back, so that writing and parsing are covered as well as the tree
        // in memory.
        const std::optional<XML> read = XML::parse(document.toXMLString());
        ASSERT_TRUE(read);
        load(*read);
    }

    // One instance serves the document before and after an open, so pictures have to be fetched
    // again with pictureOf() once another document is loaded.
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
    // The number is the index of the step in imageStepArray, so the first insertion reads 0.
    EXPECT_THAT(pictureEntries(), testing::Contains("setting change imageStep to 0 add"));

    // Deselecting is a step of its own. It gives the undo below a state in which the first picture
    // is present but not selected.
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
        // One mark for each picture that is on the layer, or "-" when it is off, and a star while
        // the first one is selected: "1-*" is the first picture alone and selected.
        return std::string(first->parent() ? "1" : "-") + (second->parent() ? "2" : "-") +
               (layer()->currentlySelectedImage() == first ? "*" : "");
    };
    std::vector<std::string> states{state()};
    // Starts at 1 because the first entry is the initial state, behind which there is nothing to
    // undo. Six entries make five undos.
    for (std::size_t i = 1; i < entries; ++i) {
        ASSERT_TRUE(undo());
        states.push_back(state());
    }
    // In order: everything present, then the second add, the move, the new element, the
    // deselection and the first add undone. The two element steps leave "1-" unchanged.
    EXPECT_THAT(states, testing::ElementsAre("12", "1-", "1-", "1-", "1-*", "--"));
    // Taking a picture off the layer does not take its ID away.
    EXPECT_EQ(first->ID(), 0);

    while (app->appHistory()->redoEnabled())
        ASSERT_TRUE(redo());
    EXPECT_EQ(first->parent(), layer());
    EXPECT_EQ(second->parent(), layer());
    // With everything redone, the current step is again the last one in the array.
    EXPECT_EQ(catalog().currentStepIndex(), static_cast<int>(catalog().imageStepArray().size()) - 1);
    // Redo brings back the same object, so references held from before stay valid.
    EXPECT_EQ(catalog().pictureOf(1), second);
}

TEST_F(PictureDocumentsTest, ReopensASavedDocumentWithItsPicturesStackingAndUndoPosition)
{
    insert(pngFile("red.png", 0x80FF0000));
    insert(pngFile("green.png", 0xFF00FF00));
    insert(pngFile("red-again.png", 0x80FF0000));
    // Three pictures but two files: red-again.png has the content of red.png and shares its entry.
    ASSERT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    // Kept as a copy, to be compared with the picture that the reopened document makes.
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
    // Pictures of one file also share one bitmap after opening, not just equal pixels.
    EXPECT_EQ(low->bitmap(), high->bitmap());
    // Writes a sheet to look at, and only when the variable names a folder. The local name hides
    // the fixture's folder in this block.
    if (const char* folder = std::getenv("VELMORA_SHEETS"))
        savePng(std::string(folder) + "/reopened-pictures.png");
}

TEST_F(PictureDocumentsTest, AFileThatIsNoPictureGivesTheWarningAndChangesNothing)
{
    insert(pngFile("red.png", 0x80FF0000));
    // The counts are taken with one good picture in place, so the checks below show that it
    // survives the failure.
    const std::size_t entries = app->appHistory()->historyArray().size();
    const int children = layer()->numChildren();

    const std::string text = "this is no picture";
    // The name ends in .png, so it is the content that makes this file fail. insert() would not do
    // here, as it waits for a picture that never comes.
    app->appHistory()->imageHandler(writeFile("notes.png", Bytes(text.begin(), text.end())));
    advance(2s);

    // The selected picture is deselected before the warning shows; nothing else changes.
    EXPECT_EQ(catalog().catalog().size(), 1u);
    EXPECT_THAT(catalog().imageStepArray().back().description, testing::AnyOf("add", "deselect"));
    // One more entry is allowed for the deselection, which may or may not have been recorded.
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
        // Set by hand before each attempt, so that each way out has to clear it again.
        app->setLoadInProgress(true);
        PictureCalls::importFromPhotoLibrary(*app);
        advance(500ms);
        // The chooser need not open, for example when permission is denied; then there is nothing
        // to choose.
        if (services().pictureChooser->isOpen())
            services().pictureChooser->choose(files);
        advance(2s);
        EXPECT_FALSE(app->statusArea()->visible());
        EXPECT_FALSE(!app->allowInteraction());
        EXPECT_FALSE(app->loadInProgress());
    };

    choose({File(pngFile("red.png", 0x80FF0000))});
    EXPECT_EQ(catalog().catalog().size(), 1u);
    const int withPicture = layer()->numChildren();
    EXPECT_GT(withPicture, children);

    // An empty list stands for leaving the chooser without a picture.
    choose({});
    const std::string text = "this is no picture";
    choose({File(writeFile("notes.png", Bytes(text.begin(), text.end())))});
    ASSERT_TRUE(app->warningDialog());
    EXPECT_TRUE(app->warningDialog()->visible());
    // Closed so that it is out of the way for the next attempt.
    app->warningDialog()->close();

    // The status is not known yet, and the answer to the question will be a refusal.
    services().permissions->statuses[PermissionKind::photoLibrary] = PermissionStatus::unknown;
    services().permissions->answer = PermissionStatus::denied;
    choose({});
    EXPECT_EQ(catalog().catalog().size(), 1u);
    // After the empty choice, the unreadable file and the refusal, the layer holds just what the
    // first picture left on it, with no placeholder remaining.
    EXPECT_EQ(layer()->numChildren(), withPicture);
}

TEST_F(PictureDocumentsTest, ImportsADocumentsPicturesAsOneStepOnTopOfThePresentOnes)
{
    insert(pngFile("red.png", 0x80FF0000));
    insert(pngFile("green.png", 0xFF00FF00));
    // The document is imported into the application it came from: its two pictures join the two
    // present ones as IDs 2 and 3.
    reopen(true);

    ASSERT_EQ(catalog().catalog().size(), 4u);
    // The imported files have the same content as those already there, so none is added.
    EXPECT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    EXPECT_THAT(app->descriptions().back(), testing::EndsWith(" import"));
    const auto imported = catalog().pictureOf(3);
    EXPECT_EQ(imported->parent(), layer());
    EXPECT_LT(layer()->getChildIndex(catalog().pictureOf(2)), layer()->getChildIndex(imported));
    // With the check above, this gives the order 1, 2, 3 from bottom to top: imports go over what
    // is there and keep their own order.
    EXPECT_LT(layer()->getChildIndex(catalog().pictureOf(1)), layer()->getChildIndex(catalog().pictureOf(2)));

    ASSERT_TRUE(undo());
    // A single undo takes off both imported pictures, since they came in one step, and leaves the
    // earlier ones in place.
    EXPECT_FALSE(imported->parent());
    EXPECT_FALSE(catalog().pictureOf(2)->parent());
    EXPECT_EQ(catalog().pictureOf(1)->parent(), layer());
    ASSERT_TRUE(redo());
    EXPECT_EQ(imported->parent(), layer());
    // Redoing an import selects none of its pictures.
    EXPECT_FALSE(layer()->currentlySelectedImage());
}

TEST_F(PictureDocumentsTest, ScalesWithTheGridAsTheSettingSays)
{
    EXPECT_TRUE(catalog().scaleWithGrid());
    app->appSettings()->setScaleAnnotation(false);
    // The catalog follows the setting at once; no time passes in between.
    EXPECT_FALSE(catalog().scaleWithGrid());
    app->appSettings()->restoreDefaults();
    EXPECT_TRUE(catalog().scaleWithGrid());
}

TEST_F(PictureDocumentsTest, InsertsAPictureDroppedOnTheWindowOrGivenByItsAddress)
{
    ASSERT_TRUE(dropFiles({400, 400}, {pngFile("dropped.png", 0xFFFF8800)}));
    // A drop does not go through insert(), so the test waits for the picture here itself.
    ASSERT_TRUE(advanceUntil([&] { return catalog().catalog().size() == 1; }, 10s));
    advance(500ms);
    EXPECT_EQ(ImageFileCatalog::instance().catalog()[0].filename, "dropped.png");

    // The path is absolute, so the address has three slashes in a row. Only the last part of it is
    // kept as the file name.
    insert("file://" + pngFile("web.png", 0xFF0088FF));
    EXPECT_EQ(catalog().catalog().size(), 2u);
    EXPECT_EQ(ImageFileCatalog::instance().catalog()[1].filename, "web.png");
    EXPECT_FALSE(app->statusArea()->visible());
}

/// A picture file as a document stores it: raw DEFLATE in one stored block, each byte, signed, plus 128, as
/// two base-36 digits. Written here by hand so that it does not lean on our own encoder.
std::string storedFileText(const Bytes& file)
{
    // A stored block gives its length in 16 bits, so a file may have at most 65535 bytes; the
    // pictures used here are far smaller.
    const auto length = static_cast<std::uint16_t>(file.size());
    // The first byte marks a final, stored block. Then come the length and its complement, each
    // with the low byte first: 70 bytes give 46 00 B9 FF in hexadecimal.
    Bytes block{0x01, static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8),
                static_cast<std::uint8_t>(~length & 0xFF), static_cast<std::uint8_t>((~length >> 8) & 0xFF)};
    block.insert(block.end(), file.begin(), file.end());
    const std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (const std::uint8_t byte : block) {
        // Byte 0x00 becomes 128 = 3 * 36 + 20, written "3k"; 0xFF is -1, becomes 127 and is
        // written "3j"; 0x80 gives 0, or "00", and 0x7F gives 255, or "73".
        const int value = static_cast<std::int8_t>(byte) + 128;
        text += digits[value / 36];
        text += digits[value % 36];
    }
    return text;
}

/// A small document with one deleted and one placed picture, written by hand in the saved form.
std::string handWrittenDocument(const std::string& fileText, int imageOffset)
{
    const std::string offset = std::to_string(imageOffset);
    // One changed property as a list of three: its name, the value before and the value after.
    // List items are tagged with their position in front, as in _0propertiesChanged.
    const auto change = [](int at, const std::string& name, const std::string& before, const std::string& after) {
        const std::string tag = "_" + std::to_string(at) + "propertiesChanged";
        return "<" + tag + "><_0>___CDATA" + name + "</_0><_1>" + before + "</_1><_2>" + after + "</_2></" + tag + ">";
    };
    // The size is written with the offset on both sides, 40 + 2 * offset wide. std::to_string
    // gives six decimals, which is enough to write 300.25 exactly.
    const auto record = [&](int ID, double x, bool placed, int depth) {
        const std::string tag = "_" + std::to_string(ID) + "imageCatalog";
        const std::string flag = placed ? "true" : "false";
        return "<" + tag + "><imageFileID>0</imageFileID><ID>" + std::to_string(ID) + "</ID><x>" + std::to_string(x) +
               "</x><y>200.5</y><rotationAngle>0</rotationAngle><hasParent>" + flag + "</hasParent><isSelected>" +
               flag + "</isSelected><drawWidth>" + std::to_string(40 + 2 * imageOffset) + "</drawWidth><drawHeight>" +
               std::to_string(20 + 2 * imageOffset) + "</drawHeight><childIndex>" + std::to_string(depth) +
               "</childIndex></" + tag + ">";
    };
    // previousID is passed as text because an add that has no earlier step for its picture writes
    // "NaN" there.
    const auto step = [&](int at, int ID, const std::string& changes, const std::string& description,
                          const std::string& previousID) {
        const std::string tag = "_" + std::to_string(at) + "imageStepArray";
        return "<" + tag + "><objectsChanged><_0objectsChanged><objectChanged>" + std::to_string(ID) +
               "</objectChanged><propertiesChanged>" + changes +
               "</propertiesChanged><childIndex>0</childIndex></_0objectsChanged></"
               "objectsChanged><description>___CDATA" +
               description + "</description><previousID>" + previousID + "</previousID></" + tag + ">";
    };
    // The parts have to agree with each other. Steps 0 to 2 add picture 0, remove it and add
    // picture 1, so record 0 has no parent and record 1 has one. The setting imageStep and
    // imageCurrentStepIndex both name the last step, 2.
    return "<velmoraApp><version>___CDATA1.0.0</version><stateArray><_0stateArray><undoToIndex>-1</undoToIndex>"
           "<description>___CDATAinitial state</description><stageWidth>1280</stageWidth><stageHeight>800"
           "</stageHeight><moveTopMargin>72</moveTopMargin><settings><imageStep>2</imageStep></settings>"
           "<objectsAlteredArray/><propertiesAlteredArray/></_0stateArray></stateArray>"
           "<undoRedoStepNumber>1</undoRedoStepNumber><elementsArray>[__empty]</elementsArray>"
           "<annotationArray>[__empty]</annotationArray><imageCatalog>" +
           record(0, 100, false, 0) + record(1, 300.25, true, 0) +
           "</imageCatalog><imageFileCatalog><_0imageFileCatalog><imageFileID>0</imageFileID><width>4</width>"
           "<height>2</height><filename>___CDATAdot.png</filename><encodedByteArray>___CDATA" +
           fileText + "</encodedByteArray></_0imageFileCatalog></imageFileCatalog><imageStepArray>" +
           step(0, 0, change(0, "hasParent", "false", "true") + change(1, "isSelected", "false", "true"), "add",
                "NaN") +
           step(1, 0, change(0, "hasParent", "true", "false"), "remove", "0") +
           step(2, 1, change(0, "hasParent", "false", "true") + change(1, "isSelected", "false", "true"), "add",
                "NaN") +
           "</imageStepArray><workspaceLoadSettings><stageWidth>1280</stageWidth><stageHeight>800</stageHeight>"
           "<imageLeftMost>100</imageLeftMost><imageRightMost>500</imageRightMost><imageTopMost>200.5"
           "</imageTopMost><imageBottomMost>300</imageBottomMost><imageCurrentStepIndex>2</imageCurrentStepIndex>"
           "<imageOffset>" +
           offset + "</imageOffset></workspaceLoadSettings></velmoraApp>";
}

/// The hand-written document, opened as a dropped one is.
class HandWrittenPictureDocumentTest : public PictureDocumentsTest {
protected:
    // The document and the expected sizes both use this value, so the checks hold whatever the
    // offset is.
    const int offset = SystemUtil::imageOffset();

    void SetUp() override
    {
        PictureDocumentsTest::SetUp();
        // Four by two pixels, as the document's file record says, and half transparent, so that a
        // loss of alpha would show.
        const Bytes png = PictureCodec::encodePng(BitmapData(4, 2, true, 0x8000FF00));
        const std::optional<XML> document = XML::parse(handWrittenDocument(storedFileText(png), offset));
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the
        // document as parsed.
        ASSERT_TRUE(document);
        load(*document);
    }

    /// The placed picture stands where the document put it, selected, at its size and with its pixels.
    void expectPlacedAsWritten(const Ref<ImageContainer1>& placed)
    {
        EXPECT_EQ(placed->parent(), layer());
        EXPECT_EQ(layer()->currentlySelectedImage(), placed);
        const PictureBox box = placed->box();
        // Fractions of a half and a quarter are exact in binary and come through the text
        // unchanged.
        EXPECT_DOUBLE_EQ(box.x, 300.25);
        EXPECT_DOUBLE_EQ(box.y, 200.5);
        EXPECT_DOUBLE_EQ(box.drawWidth, 40 + 2 * offset);
        EXPECT_DOUBLE_EQ(box.drawHeight, 20 + 2 * offset);
        // Must stop here if there is no bitmap, as the next lines read from it.
        ASSERT_TRUE(placed->bitmap());
        EXPECT_EQ(placed->bitmap()->width(), 4);
        // The last pixel of the last row, so the file was decoded to its end.
        EXPECT_EQ(placed->bitmap()->getPixel32(3, 1), 0x8000FF00u);
    }

    /// Written back, the records, steps and file keep the form they were written in.
    void expectWrittenBackInTheSameForm()
    {
        const std::optional<XML> reread = XML::parse(app->appHistory()->buildDocument().toXMLString());
        ASSERT_TRUE(reread);
        // Read as a plain record tree and not through the application, so the checks see what was
        // really written.
        const Record saved = XMLMapping::xml2obj(*reread)->record();
        const Record written = saved["imageCatalog"].list()[1].record();
        EXPECT_EQ(written["x"].toNumber(), 300.25);
        EXPECT_EQ(written["ID"].toNumber(), 1);
        EXPECT_TRUE(written["hasParent"].toBoolean());
        EXPECT_FALSE(saved["imageCatalog"].list()[0].record()["hasParent"].toBoolean());
        const List steps = saved["imageStepArray"].list();
        // Has to hold before steps 1 and 2 are read by index.
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[1].record()["description"].text(), "remove");
        EXPECT_EQ(steps[1].record()["previousID"].toNumber(), 0);
        // NaN equals nothing, not even itself, so an equality check could not pass.
        EXPECT_TRUE(isnan(steps[2].record()["previousID"].toNumber()));
        // Leads to the first change of the first object in the removal step: hasParent, from true
        // to false.
        const List change =
            steps[1].record()["objectsChanged"].list()[0].record()["propertiesChanged"].list()[0].list();
        EXPECT_EQ(change[0].text(), "hasParent");
        EXPECT_TRUE(change[1].toBoolean());
        EXPECT_FALSE(change[2].toBoolean());
        EXPECT_EQ(saved["workspaceLoadSettings"]["imageCurrentStepIndex"].toNumber(), 2);
        EXPECT_EQ(saved["workspaceLoadSettings"]["imageOffset"].toNumber(), offset);
        const std::string text = saved["imageFileCatalog"].list()[0].record()["encodedByteArray"].text();
        EXPECT_EQ(text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        // Two base-36 digits could reach 1295, but each pair stands for one byte and must not go
        // over 255.
        for (std::size_t i = 0; i < text.size(); i += 2)
            ASSERT_LE(std::stoi(text.substr(i, 2), nullptr, 36), 255) << "at " << i;
    }
};

TEST_F(HandWrittenPictureDocumentTest, OpensAndIsWrittenBackInTheSameForm)
{
    ASSERT_EQ(catalog().catalog().size(), 2u);
    ASSERT_EQ(catalog().imageStepArray().size(), 3u);
    EXPECT_EQ(catalog().currentStepIndex(), 2);
    const auto deleted = catalog().pictureOf(0);
    const auto placed = catalog().pictureOf(1);
    ASSERT_TRUE(deleted && placed);
    // The removed picture exists as an object, only without a parent, which is what lets an undo
    // bring it back.
    EXPECT_FALSE(deleted->parent());
    ASSERT_NO_FATAL_FAILURE(expectPlacedAsWritten(placed));
    EXPECT_EQ(ImageFileCatalog::instance().catalog()[0].filename, "dot.png");
    // There may be no dialog at all yet, so the pointer is tested first.
    EXPECT_FALSE(app->warningDialog() && app->warningDialog()->visible());

    // Comes before the replay below, which moves the current step that the saved form is expected
    // to hold.
    ASSERT_NO_FATAL_FAILURE(expectWrittenBackInTheSameForm());

    // The document's own steps replay: undoing its last add takes the picture off, and undoing the removal
    // brings the deleted one back.
    catalog().revertBasedOnHistoryEntry(2, true);
    EXPECT_FALSE(placed->parent());
    catalog().revertBasedOnHistoryEntry(1, true);
    EXPECT_EQ(deleted->parent(), layer());
    // Steps 2 and 1 are undone, so the first add, step 0, is current again.
    EXPECT_EQ(catalog().currentStepIndex(), 0);
}

TEST_F(PictureDocumentsTest, OpensADocumentWhosePictureFilesCannotBeReadWithOneWarningAndRecordingOn)
{
    // Not base-36 text, and base-36 text that does not inflate: both fail before any decoding begins.
    for (const std::string fileText : {"zz!", "0011"}) {
        const std::optional<XML> document = XML::parse(handWrittenDocument(fileText, SystemUtil::imageOffset()));
        ASSERT_TRUE(document);
        ASSERT_NO_FATAL_FAILURE(load(*document));

        // Both records count although neither has a picture. In the second round the count is 2
        // again, so opening replaced the three entries left by the first.
        EXPECT_EQ(catalog().catalog().size(), 2u);
        // A record whose file could not be read gives no picture, so callers have to test the
        // result.
        EXPECT_FALSE(catalog().pictureOf(1));
        ASSERT_TRUE(app->warningDialog()) << fileText;
        EXPECT_TRUE(app->warningDialog()->visible()) << fileText;
        // Closed so that the next round has to show a warning of its own.
        app->warningDialog()->close();

        // The records are kept and saved again, and what follows is recorded.
        const Record saved = XMLMapping::xml2obj(app->appHistory()->buildDocument())->record();
        EXPECT_EQ(saved["imageCatalog"].list().size(), 2u);
        // The unreadable text is written back just as it came, so opening and saving does not lose
        // it.
        EXPECT_EQ(saved["imageFileCatalog"].list()[0].record()["encodedByteArray"].text(), fileText);
        insert(pngFile("red.png", 0x80FF0000));
        EXPECT_EQ(catalog().catalog().size(), 3u);
        // The two kept records hold IDs 0 and 1, so the new picture gets 2.
        EXPECT_EQ(catalog().pictureOf(2)->parent(), layer());
    }
}

TEST_F(PictureDocumentsTest, LeavesOutOfASaveAFileThatNoPictureLeftInTheDocumentNames)
{
    // Neither picture of the document has a width, so a save leaves both records out, and with them their file,
    // which no open could show or keep: saved again after an open, the document would have lost it.
    std::string text = handWrittenDocument(storedFileText(PictureCodec::encodePng(BitmapData(4, 2, true, 0x8000FF00))),
                                           SystemUtil::imageOffset());
    // Renames opening and closing tags alike, as both end in "drawWidth>". Nine letters are
    // replaced and the bracket stays. The search goes on from the same place and cannot find the
    // new name again.
    for (std::size_t at = text.find("drawWidth>"); at != std::string::npos; at = text.find("drawWidth>", at))
        text.replace(at, 9, "breadth");
    const std::optional<XML> document = XML::parse(text);
    ASSERT_TRUE(document);
    ASSERT_NO_FATAL_FAILURE(load(*document));
    // Whether this document brings a warning is not what is tested, so one is closed if it shows.
    if (app->warningDialog() && app->warningDialog()->visible())
        app->warningDialog()->close();

    const Record saved = XMLMapping::xml2obj(app->appHistory()->buildDocument())->record();
    EXPECT_TRUE(saved["imageCatalog"].list().empty());
    EXPECT_TRUE(saved["imageFileCatalog"].list().empty());
}

TEST_F(PictureDocumentsTest, APictureSelectedWhileAnotherWaitsToBeAddedLeavesThatAddRecorded)
{
    insert(pngFile("red.png", 0x80FF0000));
    const auto first = catalog().pictureOf(0);
    // Called directly, because insert() would wait until the add is recorded and so miss the
    // moment this test is about.
    app->appHistory()->imageHandler(pngFile("green.png", 0xFF00FF00));
    // Ends as soon as a picture is on the layer while the catalog still holds its add back.
    ASSERT_TRUE(advanceUntil(
        [&] {
            for (int i = 0; i < layer()->numChildren(); ++i) {
                if (catalog().waitsToAdd(as<ImageContainer1>(layer()->getChildAt(i))))
                    return true;
            }
            return false;
        },
        10s));

    // The user picks the first picture in the moments before the new one selects itself.
    layer()->setCurrentlySelectedImage(first);
    // Kept short, so that the deselection follows closely and the pending add is not simply waited
    // out.
    advance(20ms);
    PictureCalls::deselectAll(*app);
    advance(2s);

    ASSERT_EQ(catalog().catalog().size(), 2u);
    const auto second = catalog().pictureOf(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->parent(), layer());
    const Record saved = XMLMapping::xml2obj(app->appHistory()->buildDocument())->record();
    EXPECT_EQ(saved["imageCatalog"].list().size(), 2u);
    // The number of selection steps in between is not fixed, so it undoes until the second picture
    // is gone. undoEnabled() ends the loop if that never happens.
    while (second->parent() && app->appHistory()->undoEnabled())
        ASSERT_TRUE(undo());
    EXPECT_FALSE(second->parent());
    // The undo took back the second add without reaching the first.
    EXPECT_EQ(first->parent(), layer());
}

TEST_F(PictureDocumentsTest, AnAddressOrFileThatCannotBeReadGivesTheWarningAndLeavesNothingUp)
{
    // The folder exists but no such file was written in it.
    const std::string missing = (std::filesystem::path(folder.path()) / "gone.png").string();
    // The same missing file as a plain path and as an address.
    for (const std::string& address : {missing, "file://" + missing}) {
        app->setLoadInProgress(true);
        app->appHistory()->imageHandler(address);
        advance(2s);
        EXPECT_TRUE(catalog().catalog().empty()) << address;
        // Zero children means that no placeholder is left on the layer either.
        EXPECT_EQ(layer()->numChildren(), 0) << address;
        EXPECT_FALSE(app->statusArea()->visible()) << address;
        EXPECT_FALSE(app->loadInProgress()) << address;
        EXPECT_FALSE(!app->allowInteraction()) << address;
        ASSERT_TRUE(app->warningDialog()) << address;
        EXPECT_TRUE(app->warningDialog()->visible()) << address;
        app->warningDialog()->close();
    }
}

TEST_F(PictureDocumentsTest, ImportsAHandWrittenDocumentTwiceUnderNewIDsSharingItsFile)
{
    // Takes picture ID 0 and file ID 0, which the document also uses, so the import has to give
    // out new numbers.
    insert(pngFile("red.png", 0x80FF0000));
    const Bytes png = PictureCodec::encodePng(BitmapData(4, 2, true, 0x8000FF00));
    const std::optional<XML> document = XML::parse(handWrittenDocument(storedFileText(png), SystemUtil::imageOffset()));
    ASSERT_TRUE(document);
    for (int round = 0; round < 2; ++round) {
        // Set before each load, so that both rounds import and neither replaces what is there.
        app->appHistory()->setDoImport(true);
        ASSERT_NO_FATAL_FAILURE(load(*document));
    }

    // The deleted record is skipped; the placed one comes twice, each time as one import step.
    ASSERT_EQ(catalog().catalog().size(), 3u);
    // The red file and the document's one: the second import finds its file already present.
    EXPECT_EQ(ImageFileCatalog::instance().catalog().size(), 2u);
    // The document calls its placed picture 1 both times; it becomes 1 in the first round and 2 in
    // the second.
    for (const int ID : {1, 2}) {
        const auto imported = catalog().pictureOf(ID);
        ASSERT_TRUE(imported);
        EXPECT_EQ(imported->ID(), ID);
        EXPECT_EQ(imported->parent(), layer());
        EXPECT_EQ(imported->imageFileID(), 1);
        // Both copies stand at the document's own place; the second is not shifted.
        EXPECT_DOUBLE_EQ(imported->box().x, 300.25);
    }
    EXPECT_EQ(catalog().pictureOf(1)->bitmap(), catalog().pictureOf(2)->bitmap());
    EXPECT_THAT(catalog().imageStepArray().back().description, testing::Eq("import"));
    EXPECT_THAT(app->descriptions().back(), testing::EndsWith(" import"));
}

TEST_F(PictureDocumentsTest, InsertsAPictureFromAWebAddressAndWarnsForOneThatIsNotThere)
{
    // Lives to the end of the test, so it is there for each download below.
    HttpTestServer server;
    const Bytes png = PictureCodec::encodePng(BitmapData(30, 20, true, 0x80FF0000));
    const std::string address = server.serve("/photos/web.png", std::string(png.begin(), png.end()));
    // The download runs in real time, the picture's own timers on the test clock.
    const auto waitFor = [&](const std::function<bool()>& done) {
        // Each round first lets the download finish and then moves the test clock on by 100 ms, up
        // to 10 s in all. The condition is asked once more at the end, so success in the last
        // round counts.
        for (int round = 0; round < 100 && !done(); ++round) {
            waitForAsyncWork();
            advance(100ms);
        }
        return done();
    };
    app->appHistory()->imageHandler(address);
    ASSERT_TRUE(waitFor([&] { return !catalog().catalog().empty(); }));
    advance(500ms);
    ASSERT_EQ(catalog().catalog().size(), 1u);
    EXPECT_EQ(catalog().pictureOf(0)->parent(), layer());
    EXPECT_EQ(ImageFileCatalog::instance().catalog()[0].filename, "web.png");
    EXPECT_FALSE(app->statusArea()->visible());

    // Two ways to fail: a path this server was never given, and an address from deadUrl().
    for (const std::string& missing : {server.url("/photos/gone.png"), HttpTestServer::deadUrl() + "x.png"}) {
        app->appHistory()->imageHandler(missing);
        ASSERT_TRUE(waitFor([&] { return app->warningDialog() && app->warningDialog()->visible(); })) << missing;
        advance(500ms);
        EXPECT_EQ(catalog().catalog().size(), 1u) << missing;
        EXPECT_FALSE(app->statusArea()->visible()) << missing;
        // Has to be closed, or the next round's wait would be satisfied by this warning.
        app->warningDialog()->close();
    }
}

} // namespace
} // namespace velmora
