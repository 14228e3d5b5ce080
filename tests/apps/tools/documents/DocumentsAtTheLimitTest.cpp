#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/utils/XMLUtil.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"
#include "tests/support/ProcessMemory.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <malloc.h>

// Documents as large as a file may be, each filled with one kind of repeated record, handed over as the file manager
// hands them; each must open or be refused with the alert while the whole program stays under a gigabyte. They take
// minutes and half a gigabyte of disk apiece, so `scripts/documents-at-the-limit` runs them, not the usual checks.

namespace velmora {
namespace {

/// The most memory the program may hold while it reads any document a file may hold.
constexpr double MOST_PEAK_MB = 1024;
/// The same for a real lesson made as large as a file may be, or with the most elements it may show.
constexpr double MOST_PEAK_OF_A_LESSON_MB = 900;
/// Room left below the file limit for the rest of the document.
constexpr std::size_t ROOM_FOR_THE_REST = std::size_t{1} << 20;
constexpr std::string_view INDEX = "@@I@@";
constexpr std::string_view INNER = "<@@INNER@@/>";

/// One list of the nesting that a kind fills: found by its path of names below the item of the level above (or the
/// document), with the item of that name, or else its first, as the one repeated, after the items before it. An
/// empty path takes the item of the level above itself as the list.
struct Level {
    std::string path;
    std::string item = {};
};

/// A kind of repeated record: the nesting of lists down to it and, when given, the text of the innermost item, with
/// `@@I@@` for its index, added after the items that list has.
struct Kind {
    const char* what;
    std::vector<Level> levels;
    std::string leaf = {};
    /// Another kind filled first, up to its limits.
    const char* after = nullptr;
};

/// The text of a repeated item around the list inside it, with `@@I@@` for the item's index.
struct ItemText {
    std::size_t first = 0;
    std::string head;
    std::string tail;
    std::size_t limit = 0;
    std::size_t memory = 0;
};

/// The memory that reading reckons for a piece of a document: itself, each element and each text twice.
std::size_t reckonedMemory(std::string_view text)
{
    std::size_t reckoned = text.size();
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (text.substr(at + 1).starts_with('/') || end == std::string_view::npos)
            continue;
        reckoned += XML::NODE_COST;
        if (text[end - 1] != '/')
            reckoned += 2 * (std::min(text.find('<', end), text.size()) - end - 1);
    }
    return reckoned;
}

XML placeholder()
{
    return XML{std::string(INNER.substr(1, INNER.size() - 3))};
}

std::string withIndexMark(std::string name)
{
    const auto digits = name.find_first_of("0123456789");
    if (digits == std::string::npos)
        return name;
    const auto end = name.find_first_not_of("0123456789", digits);
    return name.replace(digits, (end == std::string::npos ? name.size() : end) - digits, INDEX);
}

XML* descend(XML& element, const std::string& path)
{
    XML* found = &element;
    for (std::size_t at = 0; found && at < path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const auto child = std::ranges::find(found->children, path.substr(at, end - at), &XML::name);
        found = child == found->children.end() ? nullptr : &*child;
        at = end + 1;
    }
    return found;
}

std::pair<std::string, std::string> splitAtInner(const std::string& text)
{
    const auto at = text.find(INNER);
    if (at == std::string::npos)
        return {text, ""};
    return {text.substr(0, at), text.substr(at + INNER.size())};
}

std::string replaceIndex(const std::string& text, std::size_t index)
{
    std::string result = text;
    for (auto at = result.find(INDEX); at != std::string::npos; at = result.find(INDEX, at))
        result.replace(at, INDEX.size(), std::to_string(index));
    return result;
}

/// Writes a document that holds every list of the kind at its limit, or as many items as fit in the file.
class LimitDocument {
public:
    LimitDocument(XML document, const Kind& kind)
    {
        XML current = std::move(document);
        std::pair<std::string, std::string>* around = &outside_;
        for (const Level& level : kind.levels) {
            XML* list = descend(current, level.path);
            EXPECT_TRUE(list) << level.path;
            if (!list)
                return;
            const std::size_t limit = XMLUtil::documentLimits().childrenOf(replaceIndex(list->name, 0));
            // The items before the one repeated stay, so that a history still begins with its first state, and so do
            // the keys of a record that gains more.
            const XML* chosen = level.item.empty() ? nullptr : list->child(level.item);
            const bool gainsLeaves = !kind.leaf.empty() && &level == &kind.levels.back();
            const std::size_t kept = gainsLeaves ? list->children.size()
                                     : chosen    ? static_cast<std::size_t>(chosen - list->children.data())
                                                 : 0;
            XML item = chosen ? *chosen : list->children.empty() ? XML{} : list->children.front();
            item.name = withIndexMark(item.name);
            // Elements and pictures are told apart by their IDs.
            if (XML* ID = descend(item, "ID"))
                ID->text = INDEX;
            list->children.resize(kept);
            list->children.push_back(placeholder());
            *around = splitAtInner(current.toXMLString() + "\n");
            levels_.push_back({.first = kept, .limit = limit - kept});
            around = &texts_.emplace_back();
            current = std::move(item);
        }
        *around = {kind.leaf.empty() ? current.toXMLString() + "\n" : kind.leaf, ""};
        for (std::size_t level = 0; level < levels_.size(); ++level) {
            std::tie(levels_[level].head, levels_[level].tail) = texts_[level];
            levels_[level].memory = reckonedMemory(levels_[level].head) + reckonedMemory(levels_[level].tail);
        }
    }

    /// The size of the file written: as large as a file may be or, when it keeps to the memory that reading may
    /// take, a little below that.
    std::size_t write(const File& file, bool keepsToMemory = true)
    {
        std::ofstream out(file.nativePath(), std::ios::binary);
        const std::size_t memory = XMLUtil::documentLimits().memory / 100 * 99 - reckonedMemory(outside_.first) -
                                   reckonedMemory(outside_.second);
        Room room{File::MAX_SIZE - ROOM_FOR_THE_REST, keepsToMemory ? memory : SIZE_MAX};
        out << outside_.first;
        writeLevel(out, 0, room);
        out << outside_.second;
        out.close();
        return std::filesystem::file_size(file.nativePath());
    }

private:
    /// What the document may still take: bytes, and the memory that reading reckons for it.
    struct Room {
        std::size_t bytes;
        std::size_t memory;
    };

    /// False once the file is full.
    bool writeLevel(std::ostream& out, std::size_t level, Room& room)
    {
        const ItemText& item = levels_[level];
        const bool innermost = level + 1 == levels_.size();
        for (std::size_t i = item.first; i < item.first + item.limit; ++i) {
            const std::string head = replaceIndex(item.head, i);
            const std::string tail = replaceIndex(item.tail, i);
            if (head.size() + tail.size() > room.bytes || item.memory > room.memory)
                return false;
            out << head;
            room.bytes -= head.size() + tail.size();
            room.memory -= item.memory;
            const bool full = !innermost && !writeLevel(out, level + 1, room);
            out << tail;
            if (full)
                return false;
        }
        return true;
    }

    std::vector<ItemText> levels_;
    std::deque<std::pair<std::string, std::string>> texts_;
    std::pair<std::string, std::string> outside_;
};

const std::string KEY = "<key@@I@@>1</key@@I@@>\n";
/// The least that a drawing can be, which costs the most for its text.
const std::string STROKE =
    "<_@@I@@annotationArray><drawingType>___CDATAFree_Draw</drawingType><x>@@I@@</x><y>9</y><pa><_0pa><_0>0</_0>"
    "<_1>0</_1><_2>9</_2><_3>9</_3></_0pa></pa><_width>9</_width><_height>9</_height></_@@I@@annotationArray>\n";
const std::string VALUE = "<_@@I@@>1</_@@I@@>\n";

/// A picture file of a megabyte, two as text, all of its bytes zero: far fewer of them than allowed fill a file.
std::string largePictureFile()
{
    constexpr std::size_t BYTES = std::size_t{1} << 20;
    std::string bytes;
    bytes.reserve(2 * BYTES);
    for (std::size_t i = 0; i < BYTES; ++i)
        bytes += "3k";
    return "<_@@I@@imageFileCatalog><imageFileID>@@I@@</imageFileID><width>100</width><height>100</height>"
           "<filename>___CDATAzero.png</filename><encodedByteArray>___CDATA" +
           bytes + "</encodedByteArray></_@@I@@imageFileCatalog>\n";
}

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {"history states", {{"stateArray", "_1stateArray"}}},
        {"keys of a state", {{"stateArray", "_1stateArray"}, {""}}, KEY},
        {"changed elements of a state", {{"stateArray", "_1stateArray"}, {"objectCollectionsArray"}}},
        {"changed keys of an element", {{"stateArray", "_1stateArray"}, {"objectCollectionsArray"}, {""}}, KEY},
        {"altered objects of a state", {{"stateArray", "_1stateArray"}, {"objectsAlteredArray"}}},
        {"altered properties of a state",
         {{"stateArray", "_1stateArray"}, {"propertiesAlteredArray"}},
         "<_@@I@@>___CDATAx</_@@I@@>\n"},
        {"keys of the settings", {{"stateArray", "_0stateArray"}, {"settings"}}, KEY},
        {"colours of the settings", {{"stateArray", "_0stateArray"}, {"settings/standardColourArray"}}},
        {"cloner colour sets", {{"stateArray", "_0stateArray"}, {"settings/clonerColoursArray"}}},
        {"colours of a cloner set", {{"stateArray", "_0stateArray"}, {"settings/clonerColoursArray"}, {""}}, VALUE},
        {"elements", {{"elementsArray"}}},
        {"history states after the most elements", {{"stateArray", "_1stateArray"}}, "", "elements"},
        {"keys of an element", {{"elementsArray"}, {""}}, KEY},
        {"drawings", {{"annotationArray"}}},
        {"strokes of one segment", {{"annotationArray"}}, STROKE},
        {"history states after the most strokes", {{"stateArray", "_1stateArray"}}, "", "strokes of one segment"},
        {"strokes after the most pictures", {{"annotationArray"}}, STROKE, "pictures"},
        {"elements after the most pictures and strokes", {{"elementsArray"}}, "", "strokes after the most pictures"},
        {"history states after the most of all that shows",
         {{"stateArray", "_1stateArray"}},
         "",
         "elements after the most pictures and strokes"},
        {"keys of a drawing", {{"annotationArray"}, {""}}, KEY},
        {"segments of a drawing", {{"annotationArray"}, {"pa"}}},
        {"values of a segment", {{"annotationArray"}, {"pa"}, {""}}, VALUE},
        {"pictures", {{"imageCatalog"}}},
        {"keys of a picture", {{"imageCatalog"}, {""}}, KEY},
        {"picture files", {{"imageFileCatalog"}}},
        {"bytes of picture files", {{"imageFileCatalog"}}, largePictureFile()},
        {"picture steps", {{"imageStepArray"}}},
        {"changed pictures of a step", {{"imageStepArray"}, {"objectsChanged"}}},
        {"changes of a picture", {{"imageStepArray"}, {"objectsChanged"}, {"propertiesChanged"}}},
        {"values of a change", {{"imageStepArray"}, {"objectsChanged"}, {"propertiesChanged"}, {""}}, VALUE},
        {"initial values of a picture", {{"imageStepArray"}, {"objectsChanged"}, {"initialValues"}}, KEY},
        {"keys of the load settings", {{"workspaceLoadSettings"}}, KEY},
    };
    return all;
}

/// How the document comes: as a file handed over, or from an address, which is downloaded before it is read.
enum class Road { Dropped, Address };

/// Hands documents over to a tool, or types in their addresses, and tells what reading each of them cost.
template <class ToolTest>
class AtTheLimit : public DocumentRoadTest<ToolTest> {
protected:
    /// The tool's documents folder, made if missing, with the name the document is written under.
    File documentFile(const std::string& name)
    {
        EXPECT_TRUE(File::documentsDirectory().createDirectory());
        return File::documentsDirectory().resolvePath(name);
    }

    /// Opens the document and reports its size, whether it opened, the memory peak, what is held after and the time;
    /// it must open or be refused with the alert under the peak given, and a refusal must leave the work and its undo
    /// as they were.
    void expectOpensOrIsRefusedUnder(const std::string& what, const File& file, Road road,
                                     double mostPeak = MOST_PEAK_MB)
    {
        const std::size_t size = std::filesystem::file_size(file.nativePath());
        const std::vector<std::string> before = this->descriptions();
        // What making the document took goes back to the system, so that the peak is the reading's.
        malloc_trim(0);
        if (!ProcessMemory::clearPeak())
            GTEST_SKIP() << "the system keeps the memory peak of the process";
        const ProcessMemory start = ProcessMemory::now();
        const auto began = std::chrono::steady_clock::now();
        const Ref<AlertDialog> alert = open(file, road);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        const ProcessMemory end = ProcessMemory::now();
        // What the program still holds once the memory it freed has gone back to the system.
        malloc_trim(0);
        const ProcessMemory after = ProcessMemory::now();
        const std::string alertText = alert ? this->template find<TextField1>(alert)->text() : "";
        const std::string outcome = !alert                                                    ? "opened"
                                    : alertText.find("Not an XML File.") != std::string::npos ? "refused unread"
                                                                                              : "refused as unsound";
        std::cout << std::fixed << std::setprecision(1) << "[ at the limit ] " << what
                  << (road == Road::Address ? ", from an address" : "") << ": " << size / 1048576.0 << " MB, "
                  << outcome << ", peak " << end.peak << " MB (from " << start.resident << ", then " << after.resident
                  << "), " << took.count() << " s\n";
        EXPECT_LT(end.peak, mostPeak);
        if (alert) {
            EXPECT_THAT(alertText, testing::HasSubstr("File Operation Failed."));
            this->click(this->template find<Button1>(alert));
            this->advance(1s);
            EXPECT_EQ(this->descriptions(), before);
        }
        std::filesystem::remove(file.nativePath());
    }

private:
    /// Hands the file over as the file manager does, or types its address into the address dialog, and lets the load
    /// end; the alert, if the document was refused.
    Ref<AlertDialog> open(const File& file, Road road)
    {
        if (road == Road::Dropped) {
            EXPECT_TRUE(this->dropFiles({600, 400}, {file.nativePath()}));
        } else {
            this->key(KeyCode::O, {.shift = true, .ctrl = true});
            this->advance(1s);
            EXPECT_TRUE(this->template findShown<InputDialogBox1>());
            // In place of the example address that the dialog offers.
            this->key(KeyCode::A, {.ctrl = true});
            this->type("file://" + file.nativePath());
            this->key(KeyCode::ENTER);
        }
        // The lesson is work that the open would lose.
        EXPECT_TRUE(this->goOnPastTheQuestion(5s));
        const Ref<AlertDialog> alert = this->letTheLoadEnd(120s);
        // What the window shows costs memory too.
        this->paint();
        return alert;
    }
};

/// A kind, whether its document keeps to the memory that reading may take or goes on to the file limit, and its road.
using KindSizeAndRoad = std::tuple<std::size_t, bool, Road>;

/// The tile tool, whose lesson is made large.
class PavitoAtTheLimit : public AtTheLimit<DocumentsTest> {
protected:
    /// The document of a short lesson with tiles, a picture and a drawing, whose lists are then filled.
    XML lesson()
    {
        choose(0);
        dragOut(0, 3, 3);
        dragOut(1, 5, 5);
        advance(1s);
        placePicture();
        advance(1s);
        click(app->annotationButtonPanel()->drawButton());
        advance(500ms);
        drag(Point{500, 300}, Point{700, 400}, {}, 10);
        advance(500ms);
        click(app->annotationButtonPanel()->drawButton());
        advance(500ms);
        return app->appHistory()->buildDocument();
    }
};

class DocumentsAtTheLimit : public PavitoAtTheLimit, public testing::WithParamInterface<KindSizeAndRoad> {
protected:
    /// The lesson, with the kinds that this one comes after filled first, each up to its limits.
    XML documentBefore(const Kind& kind, const File& scratch)
    {
        if (!kind.after)
            return lesson();
        const auto first = std::ranges::find_if(
            kinds(), [&](const Kind& other) { return std::string_view(other.what) == kind.after; });
        EXPECT_NE(first, kinds().end()) << kind.after;
        if (first == kinds().end())
            return lesson();
        LimitDocument(documentBefore(*first, scratch), *first).write(scratch);
        return XML::parse(scratch.readText().value_or("")).value_or(XML{});
    }
};

TEST_P(DocumentsAtTheLimit, DISABLED_OpensOrIsRefusedUnderAGigabyte)
{
    const auto [kindIndex, keepsToMemory, road] = GetParam();
    const Kind& kind = kinds().at(kindIndex);
    const File file = documentFile("limit.pavito");
    LimitDocument(documentBefore(kind, file), kind).write(file, keepsToMemory);
    expectOpensOrIsRefusedUnder(std::string(kind.what) + (keepsToMemory ? "" : ", up to the file limit"), file, road);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DocumentsAtTheLimit,
                         testing::Combine(testing::Range<std::size_t>(0, kinds().size()), testing::Bool(),
                                          testing::Values(Road::Dropped, Road::Address)));

/// Documents that hold a real lesson, made large in the ways that hold the most text for the least of what reading
/// reckons: padded with blanks, or with long keys that no program reads.
class LessonsAtTheLimit : public PavitoAtTheLimit, public testing::WithParamInterface<Road> {};

/// Blanks between the elements: the text is as long as a file may be while the tree stays that of a short lesson.
void writePadded(const XML& document, const File& file)
{
    const std::string text = document.toXMLString();
    const std::size_t close = text.rfind("</");
    const std::string line = std::string(79, ' ') + '\n';
    std::ofstream out(file.nativePath(), std::ios::binary);
    out << text.substr(0, close) << '\n';
    std::size_t blanks = File::MAX_SIZE - text.size() - 1;
    for (; blanks >= line.size(); blanks -= line.size())
        out << line;
    out << std::string(blanks, ' ') << text.substr(close);
}

/// Keys of that length, twice in each element (at its start and at its end), fill a file with the most elements
/// while keeping to the memory that reading may take, as their names count for it but once.
constexpr std::size_t UNREAD_KEY_LENGTH = 2'850;

/// The most elements, each with two keys of long names that no program reads.
void writeWithLongUnreadKeys(XML document, const File& file)
{
    XML* elements = descend(document, "elementsArray");
    ASSERT_TRUE(elements && !elements->children.empty());
    for (const char letter : {'a', 'b'})
        elements->children.front().appendChild({"unread" + std::string(UNREAD_KEY_LENGTH, letter), "1"});
    LimitDocument(std::move(document), {"elements", {{"elementsArray"}}}).write(file);
}

TEST_P(LessonsAtTheLimit, DISABLED_PaddedWithBlanksOpensUnder900MB)
{
    const File file = documentFile("padded.pavito");
    writePadded(lesson(), file);
    expectOpensOrIsRefusedUnder("a lesson padded with blanks to the file limit", file, GetParam(),
                                MOST_PEAK_OF_A_LESSON_MB);
}

TEST_P(LessonsAtTheLimit, DISABLED_LongUnreadKeysOpenUnder900MB)
{
    const File file = documentFile("unread.pavito");
    writeWithLongUnreadKeys(lesson(), file);
    expectOpensOrIsRefusedUnder("the most elements with long unread keys", file, GetParam(), MOST_PEAK_OF_A_LESSON_MB);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, LessonsAtTheLimit, testing::Values(Road::Dropped, Road::Address));

/// The currency tool holding as many pieces on its workspace as a document may hold elements.
class CoinsAtTheLimit : public AtTheLimit<CorvanoTest>, public testing::WithParamInterface<Road> {};

TEST_P(CoinsAtTheLimit, DISABLED_TheMostCoinsOpenUnder900MB)
{
    dragOut(25, {700, 400});
    const File file = documentFile("coins.corvano");
    LimitDocument(tool()->appHistory()->buildDocument(), {"coins", {{"elementsArray"}}}).write(file);
    expectOpensOrIsRefusedUnder("the most coins on Corvano's workspace", file, GetParam(), MOST_PEAK_OF_A_LESSON_MB);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, CoinsAtTheLimit, testing::Values(Road::Dropped, Road::Address));

} // namespace
} // namespace velmora
