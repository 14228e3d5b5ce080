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

/// A list that a document of the tool could hold, found by the names of the elements from the root down to it, and
/// how many records it holds.
struct Kind {
    std::vector<std::string> path;
    std::size_t count;
};

XML& childOf(XML& element, const std::string& name)
{
    const auto found = std::ranges::find(element.children, name, &XML::name);
    return found != element.children.end() ? *found : element.appendChild({name});
}

/// A document of the tool as it starts, with the list at that place, made where it is missing, holding `count`
/// records of `x` alone.
XML documentWith(XML document, const Kind& kind)
{
    XML* list = &document;
    for (const std::string& name : kind.path)
        list = &childOf(*list, name);
    list->children.assign(kind.count, XML{.name = "_0" + kind.path.back(), .children = {{"x", "1"}}});
    return document;
}

std::size_t limitOf(const std::vector<std::string>& path)
{
    return XMLUtil::documentLimits().childrenOf(path.back());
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

TEST_F(RecordLimits, EveryListKeepsToItsLimitAndOneMoreRecordIsRefusedWithTheAlert)
{
    const XML start = app->appHistory()->buildDocument();
    const std::vector<std::string> before = descriptions();
    // The limits that the document format promises.
    const std::vector<Kind> lists{
        {{"stateArray"}, 100'000},
        {{"undoArray"}, 100'000},
        {{"stateArray", "_0stateArray", "objectCollectionsArray"}, 25'000},
        {{"stateArray", "_0stateArray", "objectsAlteredArray"}, 25'000},
        {{"stateArray", "_0stateArray", "propertiesAlteredArray"}, 25'000},
        {{"stateArray", "_0stateArray", "settings"}, 1'000},
        {{"stateArray", "_0stateArray", "settings", "standardColourArray"}, 1'000},
        {{"elementsArray"}, 25'000},
        {{"elementsArray", "_0elementsArray"}, 1'000},
        {{"annotationArray"}, 20'000},
        {{"annotationArray", "_0annotationArray", "pa"}, 100'000},
        {{"annotationArray", "_0annotationArray", "pathPointsArray"}, 100'000},
        {{"annotationArray", "_0annotationArray", "pa", "_0pa"}, 1'000},
        {{"imageCatalog"}, 1'000},
        {{"imageFileCatalog"}, 1'000},
        {{"imageStepArray"}, 100'000},
        {{"imageStepArray", "_0imageStepArray", "objectsChanged"}, 1'000},
        {{"imageStepArray", "_0imageStepArray", "objectsChanged", "_0objectsChanged", "propertiesChanged"}, 100},
        {{"imageStepArray", "_0imageStepArray", "objectsChanged", "_0objectsChanged", "initialValues"}, 1'000},
        {{"workspaceLoadSettings"}, 1'000},
    };
    for (const auto& [path, limit] : lists) {
        SCOPED_TRACE(path.back());
        EXPECT_TRUE(XMLUtil::isWithinLimits(documentWith(start, {path, limit}).toXMLString()));
        const Ref<AlertDialog> alert = drop(documentWith(start, {path, limit + 1}).toXMLString());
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
        documentWith(app->appHistory()->buildDocument(), {{"imageCatalog"}, 1'500'000}).toXMLString();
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
    const std::size_t pictures = limitOf({"imageCatalog"});
    EXPECT_EQ(errorOfSaving(documentWith(start, {{"imageCatalog"}, pictures})),
              std::make_pair(std::optional<FileError>(), true));
    EXPECT_EQ(errorOfSaving(documentWith(start, {{"imageCatalog"}, pictures + 1})),
              std::make_pair(std::optional(FileError::IoError), false));
}

} // namespace
} // namespace velmora
