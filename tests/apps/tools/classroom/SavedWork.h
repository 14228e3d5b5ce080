#pragma once

#include "platform/xml/XML.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {

/// A picture as the user placed it: in grid cells where the tool has a grid, since its size in pixels follows the
/// zoom, which opening a document may lower to fit the work in the window.
struct PlacedPicture {
    std::string fileID;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
};

/// What a document holds of the user's work, without the history and the bookkeeping that a reopened document
/// numbers afresh: the elements on the workspace bottom to top, the pictures and their files, and the drawings.
struct SavedWork {
    /// Without cells, the elements are compared by what they are, in their order, and not by where they lie.
    explicit SavedWork(const XML& document, bool withCells = true);

    std::vector<std::string> elements;
    std::vector<PlacedPicture> pictures;
    std::vector<std::string> pictureFiles;
    /// Kind, style and number of pieces of each drawing, bottom to top. Its place is left out: drawings move with
    /// the workspace when opening a document fits the work to the window.
    std::vector<std::string> drawings;
};

/// Whether the document needs more room than the window it was saved in. Opening folds such a document into the
/// window, which moves its elements to other cells.
bool needsMoreRoomThanItsWindow(const XML& document);

/// Reports each part that differs; places of pictures may differ by a rounding in the last saved digit.
void expectSameWork(const SavedWork& seen, const SavedWork& expected);

} // namespace velmora
