/*
 * Reduces a saved document to the parts that a reopening should give back, then compares two such
 * reductions and reports what differs as test failures. The constructor reads each table, drops
 * what a reopening may change, and keeps elements, files and drawings as texts, which compare by
 * plain equality. Pictures stay numbers, because they compare within a tolerance. Both sides of a
 * comparison need the same `withCells`, or the elements differ by their cells alone.
 */
#include "tests/apps/tools/classroom/SavedWork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <sstream>

namespace velmora {
namespace {

/// Keys that name an object or its state of the moment rather than what the user made: a reopened document numbers
/// its objects afresh and selects nothing.
bool isBookkeeping(std::string_view key)
{
    // `find` compares each key with a `string_view`, so they match by their letters and not by
    // pointer.
    static constexpr std::array KEYS{"ID", "childIndex", "hasParent", "multiSelected", "beingDeleted", "isSelected"};
    return std::ranges::find(KEYS, key) != KEYS.end();
}

// A missing child reads the same as an empty one, so callers need no check of their own.
std::string textOf(const XML& record, std::string_view key)
{
    const XML* child = record.child(key);
    return child ? child->text : std::string();
}

// Missing or empty text counts as 0; other text that does not begin with a number makes
// `std::stod` throw.
double numberOf(const XML& record, std::string_view key)
{
    const std::string text = textOf(record, key);
    return text.empty() ? 0 : std::stod(text);
}

/// The records of a table that are on the stage, bottom to top. Deleted ones stay in the table for the history.
std::vector<XML> shownRecords(const XML* table)
{
    std::vector<XML> shown;
    if (!table)
        return shown;
    std::ranges::copy_if(table->children, std::back_inserter(shown),
                         [](const XML& record) { return textOf(record, "hasParent") == "true"; });
    // The order in the list stands for the stacking, since `elementText` drops `childIndex`
    // itself. The sort is stable, so records with equal indexes, or with none, keep their order in
    // the table.
    std::ranges::stable_sort(shown, {}, [](const XML& record) { return numberOf(record, "childIndex"); });
    return shown;
}

/// An element on the grid is where its cell is: its place in pixels follows the zoom.
std::string elementText(XML element, bool withCells)
{
    // Settled before the erasing below, which may take the very keys it asks for. On the grid, x
    // and y go and the cell stays; without cells, all four go; an element off the grid keeps its x
    // and y either way.
    const bool onTheGrid = element.child("gridX") && element.child("gridY");
    const auto isPlace = [&](std::string_view key) {
        return (onTheGrid && (key == "x" || key == "y")) || (!withCells && (key == "gridX" || key == "gridY"));
    };
    std::erase_if(element.children, [&](const XML& key) { return isBookkeeping(key.name) || isPlace(key.name); });
    // One name for all, so that the tag of a record plays no part in the comparison.
    element.name = "element";
    return element.toXMLString();
}

PlacedPicture placedPicture(const XML& record)
{
    // `gridX` alone decides the unit of all four measures, so that cells and pixels are never
    // mixed in one picture.
    const bool onTheGrid = record.child("gridX") != nullptr;
    const auto field = [&](const char* gridKey, const char* pixelKey) {
        return numberOf(record, onTheGrid ? gridKey : pixelKey);
    };
    return {textOf(record, "imageFileID"),
            field("gridX", "x"),
            field("gridY", "y"),
            field("gridDrawWidth", "drawWidth"),
            field("gridDrawHeight", "drawHeight"),
            numberOf(record, "rotationAngle")};
}

// Nested content is only counted, so moved points do not show but a lost one does: a key with
// three children gives "name: 3 pieces; ", a plain one "name=text; ".
std::string drawingText(const XML& drawing)
{
    std::string text;
    for (const XML& key : drawing.children) {
        if (key.name == "x" || key.name == "y")
            continue;
        if (key.hasComplexContent())
            text += key.name + ": " + std::to_string(key.children.size()) + " pieces; ";
        else
            text += key.name + "=" + key.text + "; ";
    }
    return text;
}

bool near(const PlacedPicture& a, const PlacedPicture& b)
{
    // Three decimals are saved; a reopened picture may land one step away.
    constexpr double TOLERANCE = 0.01;
    // Places 1.234 and 1.235 count as the same, 1.234 and 1.250 do not. The file must match
    // exactly.
    const auto close = [](double one, double other) { return std::abs(one - other) <= TOLERANCE; };
    return a.fileID == b.fileID && close(a.x, b.x) && close(a.y, b.y) && close(a.width, b.width) &&
           close(a.height, b.height) && close(a.rotation, b.rotation);
}

std::ostream& operator<<(std::ostream& out, const PlacedPicture& picture)
{
    return out << "file " << picture.fileID << " at (" << picture.x << ", " << picture.y << "), " << picture.width
               << " x " << picture.height << ", turned " << picture.rotation;
}

} // namespace

SavedWork::SavedWork(const XML& document, bool withCells)
{
    for (const XML& element : shownRecords(document.child("elementsArray")))
        elements.push_back(elementText(element, withCells));
    for (const XML& picture : shownRecords(document.child("imageCatalog")))
        pictures.push_back(placedPicture(picture));
    // An absent table leaves its list empty. Files keep the order of their table, and their
    // encoded bytes are part of the text, so a changed image shows even under the same name and
    // size.
    if (const XML* files = document.child("imageFileCatalog")) {
        for (const XML& file : files->children)
            pictureFiles.push_back(textOf(file, "filename") + " " + textOf(file, "width") + "x" +
                                   textOf(file, "height") + " " + textOf(file, "encodedByteArray"));
    }
    if (const XML* annotation = document.child("annotationArray")) {
        for (const XML& drawing : annotation->children)
            drawings.push_back(drawingText(drawing));
    }
}

namespace {

/// A saved record on one line, for a failure message.
std::string oneLine(const std::string* text)
{
    // Null stands for an index past the end of the shorter list.
    if (!text)
        return "none";
    std::string line;
    for (const char letter : *text) {
        // Each run of spaces and line breaks shrinks to one space, and a leading run is dropped.
        const bool space = letter == '\n' || letter == ' ';
        if (!space)
            line += letter;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line;
}

void expectSameList(const std::vector<std::string>& seen, const std::vector<std::string>& expected, const char* what)
{
    if (seen == expected)
        return;
    // A long list would be cut short in the message: only the entries that differ are shown.
    constexpr std::size_t SHOWN = 6;
    std::ostringstream listing;
    listing << "the " << what << " differ: " << seen.size() << " seen, " << expected.size() << " expected";
    std::size_t shown = 0;
    // Goes to the end of the longer list and compares by position. With three seen and four
    // expected, index 3 shows "none" as seen. One entry missing near the start shifts the later
    // ones, which may then be listed too.
    for (std::size_t index = 0; index < std::max(seen.size(), expected.size()) && shown < SHOWN; ++index) {
        const std::string* one = index < seen.size() ? &seen[index] : nullptr;
        const std::string* other = index < expected.size() ? &expected[index] : nullptr;
        if (one && other && *one == *other)
            continue;
        ++shown;
        listing << "\n  at " << index << "\n    seen:     " << oneLine(one) << "\n    expected: " << oneLine(other);
    }
    // Does not end the test, so `expectSameWork` still compares the lists that follow.
    ADD_FAILURE() << listing.str();
}

} // namespace

bool needsMoreRoomThanItsWindow(const XML& document)
{
    const XML* room = document.child("workspaceLoadSettings");
    // A minimum equal to the window still fits; 1000 against a window of 900 does not. A document
    // without these settings counts as fitting.
    return room && (numberOf(*room, "minimumStageWidth") > numberOf(*room, "stageWidth") ||
                    numberOf(*room, "minimumStageHeight") > numberOf(*room, "stageHeight"));
}

void expectSameWork(const SavedWork& seen, const SavedWork& expected)
{
    expectSameList(seen.elements, expected.elements, "elements");
    expectSameList(seen.pictureFiles, expected.pictureFiles, "picture files");
    expectSameList(seen.drawings, expected.drawings, "drawings");
    // Also false when the counts differ. Pictures are paired in stacking order, so two that
    // swapped places in the stack are a difference.
    const bool samePictures = std::ranges::equal(seen.pictures, expected.pictures, near);
    if (samePictures)
        return;
    std::ostringstream listing;
    for (const auto* pictures : {&seen.pictures, &expected.pictures}) {
        // The address tells which of the two lists this is, even when their contents are alike.
        listing << (pictures == &seen.pictures ? "\n  seen:" : "\n  expected:");
        for (const PlacedPicture& picture : *pictures)
            listing << "\n    " << picture;
    }
    ADD_FAILURE() << "the pictures differ:" << listing.str();
}

} // namespace velmora
