#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageContainer1.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/xml/XmlCharacters.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"

#include <gmock/gmock.h>
#include <regex>
#include <sstream>

// A damaged picture or character costs only itself: the rest of the document opens, and what is saved of it is sound.

namespace velmora {
namespace {

XML& childNamed(XML& element, std::string_view name)
{
    const auto found = std::ranges::find(element.children, name, &XML::name);
    EXPECT_NE(found, element.children.end()) << name;
    return *found;
}

class DamagedDocuments : public DocumentsTest {
protected:
    static File documents() { return XMLUtilMobile::documentsDir(); }

    /// Writes the text into the documents folder and chooses it in the open dialog, going on past the question
    /// whether to lose the work; the alert, if it was refused.
    Ref<AlertDialog> open(const std::string& name, const std::string& text)
    {
        EXPECT_TRUE(documents().resolvePath(name).writeText(text));
        const Ref<FileDialogBox1> dialog = showOpenDialog();
        if (!dialog)
            return nullptr;
        click(findNamed(name, dialog));
        return letTheLoadEnd(30s);
    }

    /// The warning that a picture could not be brought in, which it closes; false when there was none.
    bool closeThePictureWarning()
    {
        advance(1s);
        const Ref<App_WarningDialog> warning = findShown<App_WarningDialog>();
        if (!warning || warning->messageTextField()->text().find("Image import failed.") == std::string::npos)
            return false;
        click(warning->buttonArray().at(0));
        advance(500ms);
        return true;
    }

    /// The pictures that show, from the bottom up, each with its place, its size and whether it is selected.
    std::string picturesSeen() const
    {
        const Ref<App_ImageLayer> layer = app->imageLayer();
        std::ostringstream seen;
        for (int index = 0; index < layer->numChildren(); ++index) {
            const auto picture = as<ImageContainer1>(layer->getChildAt(index));
            if (!picture || !picture->visible() || picture->ID() < 0)
                continue;
            seen << "{" << picture->x() << ", " << picture->y() << ", " << picture->drawWidth() << " x "
                 << picture->drawHeight() << (picture == layer->currentlySelectedImage() ? ", selected} " : "} ");
        }
        return seen.str();
    }

    /// What shows at every step, undoing to the first one and redoing to the last; it ends where it began.
    std::vector<std::string> walkBothWays()
    {
        const Ref<App_History> history = app->appHistory();
        std::vector<std::string> seen{picturesSeen()};
        while (history->undoEnabled()) {
            undo();
            seen.push_back(picturesSeen());
        }
        while (history->redoEnabled()) {
            redo();
            seen.push_back(picturesSeen());
        }
        return seen;
    }

    static std::size_t picturesShown()
    {
        const std::vector<PictureRecord>& records = ImageCatalog::instance().catalog();
        return std::ranges::count_if(records, [](const PictureRecord& record) {
            const Ref<ImageContainer1> picture = ImageCatalog::instance().pictureOf(record.ID);
            return picture && picture->parent();
        });
    }
};

/// Every record of the saved pictures has a place and a size and names a file of the document; every step names
/// a record.
void expectSoundPictures(const std::string& saved, std::size_t records)
{
    const std::optional<XML> read = XML::parse(saved);
    ASSERT_TRUE(read);
    const Record document = XMLMapping::xml2obj(*read)->record();
    const List catalog = document["imageCatalog"].list();
    const List files = document["imageFileCatalog"].list();
    ASSERT_EQ(catalog.size(), records);
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const Record record = catalog[i].record();
        EXPECT_EQ(record["ID"].toNumber(), static_cast<double>(i));
        for (const char* key : {"x", "y", "drawWidth", "drawHeight"})
            EXPECT_TRUE(std::isfinite(record[key].toNumber())) << key << " of record " << i;
        const double file = record["imageFileID"].toNumber();
        EXPECT_TRUE(file >= 0 && file < static_cast<double>(files.size())) << "record " << i << " names file " << file;
    }
    for (const Value& step : document["imageStepArray"].list()) {
        for (const Value& entry : step.record()["objectsChanged"].list())
            EXPECT_LT(entry.record()["objectChanged"].toNumber(), static_cast<double>(records));
    }
}

TEST_F(DamagedDocuments, APictureOfNoSizeOrOfAnEnormousOneGetsThePictureWarningAndIsSavedWithoutIt)
{
    choose(0);
    placePicture();
    placePicture();
    ASSERT_TRUE(advanceUntil([] { return picturesShown() == 2; }, 10s));
    const std::string lesson = save("pictures.pavito");
    ASSERT_FALSE(lesson.empty());

    for (const char* measure : {"drawWidth", "drawHeight"}) {
        for (const char* value : {"0", "1e9"}) {
            SCOPED_TRACE(testing::Message() << measure << " " << value);
            // The first picture is damaged, so that the second one's record comes first in what is saved.
            XML damaged = *XML::parse(lesson);
            childNamed(childNamed(childNamed(damaged, "imageCatalog"), "_0imageCatalog"), measure).text = value;
            EXPECT_FALSE(open("damaged.pavito", damaged.toXMLString())) << "the document was refused";
            EXPECT_TRUE(closeThePictureWarning()) << "the picture vanished without a word";
            EXPECT_EQ(picturesShown(), 1u);

            const std::string saved = save("saved again.pavito");
            ASSERT_NO_FATAL_FAILURE(expectSoundPictures(saved, 1));
            EXPECT_EQ(saved.find("NaN</x>"), std::string::npos);

            EXPECT_FALSE(open("saved again.pavito", saved)) << "the saved document was refused";
            EXPECT_FALSE(closeThePictureWarning()) << "the saved document is damaged still";
            EXPECT_EQ(picturesShown(), 1u);
        }
    }
}

TEST_F(DamagedDocuments, APictureFileThatNoSoundRecordUsesIsLeftOutOfTheSave)
{
    choose(0);
    placePicture();
    ASSERT_TRUE(advanceUntil([] { return picturesShown() == 1; }, 10s));
    XML damaged = *XML::parse(save("picture.pavito"));
    // A place beyond any window makes the record as unusable as one of no size; its file is sound.
    childNamed(childNamed(childNamed(damaged, "imageCatalog"), "_0imageCatalog"), "x").text = "1e23";
    EXPECT_FALSE(open("damaged.pavito", damaged.toXMLString())) << "the document was refused";
    EXPECT_TRUE(closeThePictureWarning()) << "the picture vanished without a word";
    EXPECT_EQ(picturesShown(), 0u);

    const std::string saved = save("saved again.pavito");
    EXPECT_EQ(saved.find("orange.png"), std::string::npos) << "the picture's file was saved without its record";
    EXPECT_FALSE(open("saved again.pavito", saved)) << "the saved document was refused";
    EXPECT_FALSE(closeThePictureWarning()) << "the saved document is damaged still";
    EXPECT_EQ(save("saved once more.pavito"), saved);
}

TEST_F(DamagedDocuments, ADamagedInsetLeavesThePicturesOfAnotherToolsDocumentWhereTheyLay)
{
    choose(0);
    placePicture();
    ASSERT_TRUE(advanceUntil([] { return picturesShown() == 1; }, 10s));
    XML damaged = *XML::parse(save("picture.pavito"));
    const std::string placed = std::regex_replace(picturesSeen(), std::regex(", selected"), "");
    // From the other tool, whose pictures are moved and grown by the difference of the insets.
    damaged.name = "corvano";
    childNamed(childNamed(damaged, "workspaceLoadSettings"), "imageOffset").text = "-1e300";
    EXPECT_FALSE(open("damaged.pavito", damaged.toXMLString())) << "the document was refused";
    EXPECT_EQ(picturesSeen(), placed);

    const std::string saved = save("saved again.pavito");
    ASSERT_NO_FATAL_FAILURE(expectSoundPictures(saved, 1));
    EXPECT_FALSE(open("saved again.pavito", saved)) << "the saved document was refused";
    EXPECT_EQ(picturesShown(), 1u);
}

TEST_F(DamagedDocuments, ThePictureStepsOfADamagedDocumentUndoAsTheyDidAfterItIsSavedAndReopened)
{
    choose(0);
    for (int picture = 0; picture < 3; ++picture) {
        placePicture();
        // Each picture to a place of its own, so that one taken for another shows.
        for (int press = 0; press <= picture; ++press)
            key(KeyCode::RIGHT);
        advance(500ms);
    }
    ASSERT_TRUE(advanceUntil([] { return picturesShown() == 3; }, 10s));
    XML damaged = *XML::parse(save("pictures.pavito"));
    // The lowest picture goes, so that every later one is numbered again, and so is the one selected before it.
    childNamed(childNamed(childNamed(damaged, "imageCatalog"), "_0imageCatalog"), "drawWidth").text = "0";
    ASSERT_FALSE(open("damaged.pavito", damaged.toXMLString()));
    ASSERT_TRUE(closeThePictureWarning());
    const std::vector<std::string> opened = walkBothWays();
    ASSERT_GT(opened.size(), 6u);

    const std::string saved = save("saved again.pavito");
    ASSERT_NO_FATAL_FAILURE(expectSoundPictures(saved, 2));
    ASSERT_FALSE(open("saved again.pavito", saved));
    EXPECT_FALSE(closeThePictureWarning());
    EXPECT_EQ(walkBothWays(), opened);
    // And once more from a document that was saved at its first step.
    while (app->appHistory()->undoEnabled())
        undo();
    ASSERT_FALSE(open("at the start.pavito", save("at the start.pavito")));
    std::vector<std::string> redone{picturesSeen()};
    while (app->appHistory()->redoEnabled()) {
        redo();
        redone.push_back(picturesSeen());
    }
    EXPECT_EQ(redone, std::vector<std::string>(opened.end() - static_cast<long>(redone.size()), opened.end()));
}

TEST_F(DamagedDocuments, ANulByteInATextIsReadAsTheReplacementCharacter)
{
    choose(0);
    placePicture();
    XML document = app->appHistory()->buildDocument();
    XML& file = childNamed(childNamed(document, "imageFileCatalog"), "_0imageFileCatalog");
    childNamed(file, "filename").text = "___CDATAMARK";
    std::string text = document.toXMLString();
    text.replace(text.find("MARK"), 4, std::string("or\0nge", 6));

    EXPECT_FALSE(open("with a nul.pavito", text)) << "the document was refused";
    EXPECT_EQ(picturesShown(), 1u);
    const std::string saved = save("saved again.pavito");
    EXPECT_TRUE(XmlCharacters::areAllowed(saved)) << "the save is not well-formed UTF-8";
    EXPECT_NE(saved.find("or" + std::string(XmlCharacters::REPLACEMENT) + "nge"), std::string::npos);
}

TEST_F(DamagedDocuments, ADepthAtTheEndOfTheIntegersOpensAndUndoesAsAnyOther)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 3, 1);
    dragOut(2, 5, 1);
    std::string text = app->appHistory()->buildDocument().toXMLString();
    // Every depth of the states, and of the element table, becomes the lowest that a depth reads as.
    const std::regex depth("<childIndex>[0-9]+</childIndex>");
    ASSERT_GE(std::distance(std::sregex_iterator(text.begin(), text.end(), depth), std::sregex_iterator()), 6);
    text = std::regex_replace(text, depth, "<childIndex>-2147483648</childIndex>");

    EXPECT_FALSE(open("deepest.pavito", text)) << "the document was refused";
    EXPECT_EQ(tiles().size(), 3u);
    undo();
    EXPECT_EQ(tiles().size(), 2u);
    redo();
    EXPECT_EQ(tiles().size(), 3u);
    EXPECT_NE(save("saved again.pavito").find("<childIndex>"), std::string::npos);
}

} // namespace
} // namespace velmora
