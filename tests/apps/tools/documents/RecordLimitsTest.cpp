#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"
#include "tests/support/ProcessMemory.h"

// A document may hold only so many records of each kind; one that holds more is refused before it costs memory.

namespace velmora {
namespace {

/// What reading such a document may add to the memory peak: a few copies of its text, never its tree.
constexpr double MOST_PEAK_GROWTH_MB = 250;

/// A record that a document of the tool could hold under that list's name, and how many of them.
struct Kind {
    const char* list;
    std::size_t count;
};

/// A document of the tool as it starts, with the list under that name replaced by `count` records of `x` alone.
XML documentWith(XML document, const Kind& kind)
{
    std::erase_if(document.children, [&](const XML& child) { return child.name == kind.list; });
    XML& list = document.appendChild({kind.list});
    list.children.assign(kind.count, XML{.name = "_0" + std::string(kind.list), .children = {{"x", "1"}}});
    return document;
}

std::size_t limitOf(const char* list)
{
    return XMLUtil::documentLimits().childrenOf(list);
}

class RecordLimits : public PavitoTest {
protected:
    /// Drops the document on the window, as the file manager hands one over, and lets the load end.
    Ref<AlertDialog> drop(const std::string& text)
    {
        const File file = File::documentsDirectory().resolvePath("records.pavito");
        EXPECT_TRUE(File::documentsDirectory().createDirectory() && file.writeText(text));
        EXPECT_TRUE(dropFiles({600, 400}, {file.nativePath()}));
        for (int turns = 0; turns < 6; ++turns) {
            advance(1s);
            waitForAsyncWork();
        }
        EXPECT_TRUE(advanceUntil([this] { return !app->loadInProgress() && !isShown(app->statusArea()); }, 30s));
        return findShown<AlertDialog>();
    }
};

TEST_F(RecordLimits, MoreRecordsOfAKindThanAllowedAreRefusedWithTheAlert)
{
    const XML start = app->appHistory()->buildDocument();
    const std::vector<std::string> before = descriptions();
    for (const char* list :
         {"stateArray", "elementsArray", "annotationArray", "imageCatalog", "imageFileCatalog", "imageStepArray"}) {
        SCOPED_TRACE(list);
        ASSERT_LT(limitOf(list), XMLUtil::documentLimits().children);
        const Ref<AlertDialog> alert = drop(documentWith(start, {list, limitOf(list) + 1}).toXMLString());
        ASSERT_TRUE(alert) << "the document was taken";
        EXPECT_THAT(find<TextField1>(alert)->text(), testing::HasSubstr("Not an XML File."));
        click(find<Button1>(alert));
        advance(1s);
        EXPECT_EQ(descriptions(), before);
        EXPECT_TRUE(app->allowInteraction());
    }
}

TEST_F(RecordLimits, AMillionEmptyPicturesAreRefusedAtTheCostOfTheirText)
{
    const std::string text =
        documentWith(app->appHistory()->buildDocument(), {"imageCatalog", 1'500'000}).toXMLString();
    ASSERT_GT(text.size(), std::size_t{60} << 20);
    const ProcessMemory start = ProcessMemory::now();
    if (!ProcessMemory::clearPeak())
        GTEST_SKIP() << "the system keeps the memory peak of the process";
    const Ref<AlertDialog> alert = drop(text);
    const double growth = ProcessMemory::now().peak - start.resident;
    EXPECT_TRUE(alert) << "the document was taken";
    EXPECT_LT(growth, MOST_PEAK_GROWTH_MB) << "reading the document held too much memory";
}

TEST_F(RecordLimits, ADocumentAtTheLimitsIsSavedAndOneBeyondThemIsNot)
{
    const XML start = app->appHistory()->buildDocument();
    const auto errorOfSaving = [&](const XML& document) {
        std::optional<FileError> error;
        app->appHistory()->xmlUtil()->saveXML(document, "records.pavito", {},
                                              {wholeRun(), [&](FileError given) { error = given; }});
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        if (dialog)
            key(KeyCode::ESCAPE);
        advance(500ms);
        return std::make_pair(error, static_cast<bool>(dialog));
    };
    const std::size_t pictures = limitOf("imageCatalog");
    EXPECT_EQ(errorOfSaving(documentWith(start, {"imageCatalog", pictures})),
              std::make_pair(std::optional<FileError>(), true));
    EXPECT_EQ(errorOfSaving(documentWith(start, {"imageCatalog", pictures + 1})),
              std::make_pair(std::optional(FileError::IoError), false));
}

} // namespace
} // namespace velmora
