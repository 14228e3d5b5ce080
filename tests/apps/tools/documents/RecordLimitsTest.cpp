#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"
#include "tests/support/LoweredLimit.h"
#include "tests/support/ProcessMemory.h"

#include <array>
#include <filesystem>
#include <malloc.h>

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

/// A list at its limit, and what the alert says of it when it holds one record more.
struct Limit {
    std::vector<std::string> path;
    std::size_t limit;
    /// With "{count}" and "{most}" for the figures.
    std::string cause;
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

/// The number as the alerts write it, its thousands set apart by narrow spaces that never break.
std::string grouped(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), "\u202F");
    return digits;
}

std::size_t limitOf(const std::vector<std::string>& path)
{
    return XMLUtil::documentLimits().childrenOf(path.back());
}

class RecordLimits : public DocumentsTest {
protected:
    /// Drops the document on the window, as the file manager hands one over, and lets the load end.
    Ref<AlertDialog> drop(const std::string& text)
    {
        const File file = File::documentsDirectory().resolvePath("records.pavito");
        EXPECT_TRUE(File::documentsDirectory().createDirectory() && file.writeText(text));
        return drop(file);
    }

    /// The same with a file that is there already; when the work there would be lost, the user goes on.
    Ref<AlertDialog> drop(const File& file)
    {
        EXPECT_TRUE(dropFiles({600, 400}, {file.nativePath()}));
        goOnPastTheQuestion(3s);
        return letTheLoadEnd(30s);
    }

    /// Saves the work through the keyboard and the save dialog; the file, or nothing when the save was refused.
    std::optional<File> save(const std::string& name)
    {
        key(KeyCode::S, {.ctrl = true});
        advance(1s);
        EXPECT_FALSE(findShown<AlertDialog>()) << "the save was refused";
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        if (!dialog)
            return std::nullopt;
        dialog->setInputText(name);
        click(find<SaveFileIcon1>(dialog));
        advance(1s);
        const File saved = XMLUtilMobile::documentsDir().resolvePath(name);
        return saved.exists() ? std::optional(saved) : std::nullopt;
    }
};

/// How many segments the drawings of the work have.
std::size_t segmentsOf(const XML& document)
{
    std::size_t segments = 0;
    if (const XML* drawings = document.child("annotationArray")) {
        for (const XML& drawing : drawings->children)
            segments += drawing.child("pa") ? drawing.child("pa")->children.size() : 0;
    }
    return segments;
}

TEST_F(RecordLimits, EveryListKeepsToItsLimitAndOneMoreRecordIsRefusedWithTheAlert)
{
    const XML start = app->appHistory()->buildDocument();
    const std::vector<std::string> before = descriptions();
    // The limits that the document format promises, and what the teacher is told of each.
    const std::string lessonHas = "This lesson has {count} ";
    const std::string documentHolds = "; a document holds at most {most}.";
    const std::string stepChanges = "One step of this lesson changes {count} ";
    const std::string stepHolds = "; a step changes at most {most}.";
    const std::string drawingHas = "One drawing of this lesson has {count} segments; a drawing holds at most {most}.";
    const std::string aList = "This document has a list of {count} entries; at most {most} are allowed.";
    const std::vector<Limit> lists{
        {{"stateArray"}, 100'000, lessonHas + "steps" + documentHolds},
        {{"undoArray"}, 100'000, lessonHas + "steps" + documentHolds},
        {{"stateArray", "_0stateArray", "objectCollectionsArray"}, 40'000, lessonHas + "tiles" + documentHolds},
        {{"stateArray", "_0stateArray", "objectsAlteredArray"}, 40'000, stepChanges + "tiles" + stepHolds},
        {{"stateArray", "_0stateArray", "propertiesAlteredArray"}, 40'000, stepChanges + "tiles" + stepHolds},
        {{"stateArray", "_0stateArray", "settings"}, 1'000, aList},
        {{"stateArray", "_0stateArray", "settings", "standardColourArray"}, 1'000, aList},
        {{"elementsArray"}, 40'000, lessonHas + "tiles" + documentHolds},
        {{"elementsArray", "_0elementsArray"}, 1'000, aList},
        {{"annotationArray"}, 20'000, lessonHas + "drawings" + documentHolds},
        {{"annotationArray", "_0annotationArray", "pa"}, 400'000, drawingHas},
        {{"annotationArray", "_0annotationArray", "pathPointsArray"}, 400'000, drawingHas},
        {{"annotationArray", "_0annotationArray", "pa", "_0pa"}, 1'000, aList},
        {{"imageCatalog"}, 1'000, lessonHas + "pictures" + documentHolds},
        {{"imageFileCatalog"}, 1'000, lessonHas + "pictures" + documentHolds},
        {{"imageStepArray"}, 100'000, lessonHas + "picture steps" + documentHolds},
        {{"imageStepArray", "_0imageStepArray", "objectsChanged"}, 1'000, stepChanges + "pictures" + stepHolds},
        {{"imageStepArray", "_0imageStepArray", "objectsChanged", "_0objectsChanged", "propertiesChanged"}, 100, aList},
        {{"imageStepArray", "_0imageStepArray", "objectsChanged", "_0objectsChanged", "initialValues"}, 1'000, aList},
        {{"workspaceLoadSettings"}, 1'000, aList},
    };
    for (const auto& [path, limit, cause] : lists) {
        SCOPED_TRACE(path.back());
        EXPECT_TRUE(XMLUtil::isWithinLimits(documentWith(start, {path, limit}).toXMLString()));
        const Ref<AlertDialog> alert = drop(documentWith(start, {path, limit + 1}).toXMLString());
        ASSERT_TRUE(alert) << "the document was taken";
        EXPECT_THAT(find<TextField1>(alert)->text(), testing::HasSubstr("Not an XML File."));
        std::string expected = cause;
        expected.replace(expected.find("{count}"), 7, grouped(limit + 1));
        expected.replace(expected.find("{most}"), 6, grouped(limit));
        EXPECT_THAT(find<TextField1>(alert)->text(), testing::EndsWith("\n" + expected));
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

/// The promised count of segments holds for the least that a segment can be: the memory that reading reckons for
/// them does not refuse them first.
TEST_F(RecordLimits, ADrawingOfAsManyOfTheSmallestSegmentsAsPromisedIsWithinTheLimits)
{
    XML document = app->appHistory()->buildDocument();
    XML& drawing = childOf(childOf(document, "annotationArray"), "_0annotationArray");
    drawing.children = {{"drawingType", "Free_Draw"}, {"x", "9"}, {"y", "9"}, {"_width", "9"}, {"_height", "9"}};
    XML& path = childOf(drawing, "pa");
    const std::size_t limit = limitOf({"pa"});
    path.children.reserve(limit);
    for (std::size_t segment = 0; segment < limit; ++segment)
        path.children.push_back({.name = "_" + std::to_string(segment) + "pa",
                                 .children = {{"_0", "0"}, {"_1", "0"}, {"_2", "9"}, {"_3", "9"}}});
    EXPECT_TRUE(XMLUtil::isWithinLimits(document.toXMLString()));
}

TEST_F(RecordLimits, ALessonPaddedWithBlanksIsHeldOnceWhileItOpens)
{
    constexpr std::size_t BLANKS = std::size_t{64} << 20;
    const File file = File::documentsDirectory().resolvePath("padded.pavito");
    {
        std::string text = app->appHistory()->buildDocument().toXMLString();
        text.insert(text.rfind("</"), BLANKS, ' ');
        ASSERT_TRUE(File::documentsDirectory().createDirectory() && file.writeText(text));
    }
    const ProcessMemory start = ProcessMemory::now();
    if (!ProcessMemory::clearPeak())
        GTEST_SKIP() << "the system keeps the memory peak of the process";
    EXPECT_FALSE(drop(file)) << "the document was refused";
    const double growth = ProcessMemory::now().peak - start.resident;
    // Held twice, the text would add twice its size; the sanitizers' own bookkeeping adds about half of it.
    EXPECT_LT(growth, 1.75 * BLANKS / 1048576) << "the text was held more than once while it was read";
}

TEST_F(RecordLimits, LongKeysThatNothingReadsAreHeldOnceWhileADocumentOpensAndNotAfter)
{
    if (ProcessMemory::SANITIZED)
        GTEST_SKIP() << "the sanitizers hold freed memory back";
    constexpr std::size_t ELEMENTS = 2'000;
    constexpr std::size_t KEY_LENGTH = 40'000;
    choose(0);
    dragOut(0, 3, 3);
    XML document = app->appHistory()->buildDocument();
    XML& elements = childOf(document, "elementsArray");
    XML element = elements.children.front();
    element.appendChild({"unread" + std::string(KEY_LENGTH, 'k'), "1"});
    elements.children.clear();
    for (std::size_t index = 0; index < ELEMENTS; ++index) {
        XML& copy = elements.appendChild(element);
        copy.name = "_" + std::to_string(index) + "elementsArray";
        childOf(copy, "ID").text = std::to_string(index);
    }
    const File file = File::documentsDirectory().resolvePath("unread.pavito");
    ASSERT_TRUE(File::documentsDirectory().createDirectory() && file.writeText(document.toXMLString()));
    document = {};
    malloc_trim(0);
    const ProcessMemory start = ProcessMemory::now();
    if (!ProcessMemory::clearPeak())
        GTEST_SKIP() << "the system keeps the memory peak of the process";
    EXPECT_FALSE(drop(file)) << "the document was refused";
    ASSERT_EQ(tiles().size(), ELEMENTS);
    const double growth = ProcessMemory::now().peak - start.resident;
    malloc_trim(0);
    // The tiles themselves hold some 7 KB each, the unread keys 40 KB.
    const double held = ProcessMemory::now().resident - start.resident;
    // Each name is twice in the text and once in the tree: text and tree side by side would add half as much again.
    const double textMB = static_cast<double>(std::filesystem::file_size(file.nativePath())) / 1048576;
    EXPECT_LT(growth, 1.25 * textMB) << "the text was held beside the tree made of it";
    EXPECT_LT(held, 0.5 * ELEMENTS * KEY_LENGTH / 1048576) << "the opened document's unread keys are still held";
}

TEST_F(RecordLimits, ADocumentAtTheLimitsIsSavedAndOneBeyondThemIsNot)
{
    const XML start = app->appHistory()->buildDocument();
    std::optional<FileFailure> failure;
    const auto errorOfSaving = [&](const XML& document) {
        std::optional<FileError> error;
        failure.reset();
        app->appHistory()->xmlUtil()->saveXML(document, "records.pavito", {},
                                              {wholeRun(), [&](const FileFailure& given) {
                                                   error = given.error;
                                                   failure = given;
                                               }});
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
              std::make_pair(std::optional(FileError::SaveRefused), false));
    ASSERT_TRUE(failure);
    EXPECT_EQ(
        failure->cause,
        (FailureCause{
            .kind = FailureCause::Kind::TooMany, .name = "imageCatalog", .count = pictures + 1, .most = pictures}));
}

/// A lesson's text with an attribute that holds the end of a tag reads as the lesson, so it is reckoned as the lesson:
/// opened, and refused where the records its steps hold take more memory than reading may.
TEST_F(RecordLimits, AQuotedEndOfATagLeavesADocumentReckonedAsItsLesson)
{
    constexpr int TILES = 12;
    choose(0);
    for (int tile = 0; tile < TILES; ++tile)
        dragOut(tile % 6, 1 + tile % 6 * 2, 1 + tile / 6 * 2);
    advance(300ms);
    ASSERT_EQ(tiles().size(), static_cast<std::size_t>(TILES));
    const std::vector<std::string> steps = descriptions();
    const std::string lesson = app->appHistory()->buildDocument().toXMLString();
    const XML::Reckoning reckoned = XML::documentReckoningOf(lesson, XMLUtil::readingCosts());
    // Between what the tree of the text holds and what its steps hold beside it.
    const std::size_t memory = reckoned.memory() - reckoned.heldBytes / 2;
    ASSERT_GT(reckoned.plainMemory(), memory) << "the lesson fits as documents were once reckoned";
    const std::string_view firstState = "<_0stateArray";
    std::string quoted = lesson;
    quoted.insert(quoted.find(firstState) + firstState.size(), " note=\"/>\"");
    for (const std::string& text : {lesson, quoted}) {
        SCOPED_TRACE(text == lesson ? "the lesson" : "a quoted end of a tag");
        EXPECT_FALSE(drop(text)) << "refused within the memory";
        EXPECT_EQ(descriptions(), steps);
        const LoweredReadingMemory lowered(memory);
        const Ref<AlertDialog> alert = drop(text);
        ASSERT_TRUE(alert) << "taken beyond the memory";
        EXPECT_THAT(find<TextField1>(alert)->text(), testing::HasSubstr("opening it would take more than"));
        click(find<Button1>(alert));
        advance(1s);
    }
}

/// On the largest window a classroom board has, where the grid holds the most tiles.
class RecordLimitsOnABoard : public RecordLimits {
protected:
    void SetUp() override { startPavito({.width = 3840, .height = 2160}); }
};

TEST_F(RecordLimitsOnABoard, AFullGridOfTheSmallestTilesCopiedOnceIsSavedAndOpensAgain)
{
    choose(0);
    // A hundred tiles, doubled eight times: a grid of the smallest tiles here holds about half as many.
    constexpr std::size_t TILES = 25'600;
    key(KeyCode::NUMBER_0, {.shift = true});
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(1s);
    while (tiles().size() < TILES) {
        key(KeyCode::A, {.ctrl = true});
        advance(300ms);
        key(KeyCode::C, {.ctrl = true});
        advance(2s);
    }
    ASSERT_EQ(tiles().size(), TILES);

    const std::optional<File> saved = save("board.pavito");
    ASSERT_TRUE(saved);

    key(KeyCode::Z, {.ctrl = true});
    advance(3s);
    ASSERT_EQ(tiles().size(), TILES / 2);
    EXPECT_FALSE(drop(*saved)) << "the document was refused";
    EXPECT_EQ(tiles().size(), TILES);
}

TEST_F(RecordLimitsOnABoard, ASaveOfMoreTilesThanADocumentHoldsIsRefusedAtOnceInATeachersWords)
{
    // What refusing may add to the memory peak: the alert, not the document.
    constexpr double MOST_GROWTH_MB = 100;
    choose(0);
    key(KeyCode::NUMBER_0, {.shift = true});
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(1s);
    // A hundred tiles, doubled nine times.
    constexpr std::size_t TILES = 51'200;
    while (tiles().size() < TILES) {
        key(KeyCode::A, {.ctrl = true});
        advance(300ms);
        key(KeyCode::C, {.ctrl = true});
        advance(2s);
    }
    ASSERT_EQ(tiles().size(), TILES);
    const std::vector<std::string> steps = descriptions();
    const std::array<std::string, 2> alerts{
        "The lesson could not be saved.\n\nThis lesson has 51\u202F200 tiles; a document holds at most 40\u202F000.",
        "La leçon n'a pas pu être enregistrée.\n\nCette leçon a 51\u202F200 tuiles\u202F; un document en contient au "
        "plus 40\u202F000."};
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        app->appSettings()->setLocalizationIndex(language);
        advance(500ms);
        malloc_trim(0);
        const ProcessMemory start = ProcessMemory::now();
        const bool peakCleared = ProcessMemory::clearPeak();
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const double growth = ProcessMemory::now().peak - start.resident;
        const Ref<AlertDialog> alert = findShown<AlertDialog>();
        ASSERT_TRUE(alert) << "the save was not refused";
        EXPECT_FALSE(findShown<FileDialogBox1>()) << "a name was asked for a document that could not be written";
        EXPECT_EQ(find<TextField1>(alert)->text(), alerts.at(static_cast<std::size_t>(language)));
        if (peakCleared && !ProcessMemory::SANITIZED) {
            EXPECT_LT(growth, MOST_GROWTH_MB) << "the document was built before it was refused";
        }
        click(find<Button1>(alert));
        advance(1s);
    }
    EXPECT_EQ(tiles().size(), TILES);
    EXPECT_EQ(descriptions(), steps);
}

class CoinsBeyondTheLimit : public DocumentRoadTest<CorvanoTest> {};

TEST_F(CoinsBeyondTheLimit, ALessonOfMoreCoinsThanADocumentHoldsIsRefusedInTheirWords)
{
    dragOut(25, {700, 400});
    const std::string text =
        documentWith(tool()->appHistory()->buildDocument(), {{"elementsArray"}, 40'001}).toXMLString();
    const File file = File::documentsDirectory().resolvePath("coins.corvano");
    ASSERT_TRUE(File::documentsDirectory().createDirectory() && file.writeText(text));
    const std::array<std::string, 2> causes{
        "\nThis lesson has 40\u202F001 coins and notes; a document holds at most 40\u202F000.",
        "\nCette leçon a 40\u202F001 pièces et billets\u202F; un document en contient au plus 40\u202F000."};
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        tool()->appSettings()->setLocalizationIndex(language);
        advance(500ms);
        ASSERT_TRUE(dropFiles({600, 400}, {file.nativePath()}));
        goOnPastTheQuestion(3s);
        const Ref<AlertDialog> alert = letTheLoadEnd(30s);
        ASSERT_TRUE(alert) << "the document was taken";
        EXPECT_THAT(find<TextField1>(alert)->text(), testing::EndsWith(causes.at(static_cast<std::size_t>(language))));
        click(find<Button1>(alert));
        advance(1s);
    }
    EXPECT_EQ(workspace()->currencies().size(), 1u);
}

TEST_F(RecordLimits, AFreehandDrawingOfQuickStrokesForMinutesIsSavedAndOpensAgain)
{
    choose(0);
    click(app->annotationButtonPanel()->drawButton());
    advance(500ms);
    // Eight minutes of strokes across a hand's width, a quarter of a second each, at a frame's sample each.
    constexpr int FRAMES = 8 * 60 * 60;
    constexpr int FRAMES_A_STROKE = 15;
    constexpr double STROKE_STEP = 60;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const Point at{400 + (frame % 2) * STROKE_STEP, 300.0 + frame % FRAMES_A_STROKE * 10};
        if (frame % FRAMES_A_STROKE == 0)
            press(at);
        else
            move(at);
        advance(FRAME_INTERVAL);
        if (frame % FRAMES_A_STROKE == FRAMES_A_STROKE - 1)
            release(at);
    }
    click(app->annotationButtonPanel()->drawButton());
    advance(500ms);
    const std::size_t segments = segmentsOf(app->appHistory()->buildDocument());
    ASSERT_GT(segments, std::size_t{100'000});

    const std::optional<File> saved = save("handwriting.pavito");
    ASSERT_TRUE(saved);
    // A tile placed after the save, which the saved work does not have.
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(1s);
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_FALSE(drop(*saved)) << "the document was refused";
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(segmentsOf(app->appHistory()->buildDocument()), segments);
}

} // namespace
} // namespace velmora
