#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"

#include <algorithm>
#include <tuple>

// A lesson saved with some of its tiles selected opens with the same tiles selected, the same box round them, the
// copy button in the same place, and a drag of the selection held inside the workspace as it was. A tile dragged out
// of a selection on its own is held by its own box, whatever is loading meanwhile.

namespace velmora {
namespace {

/// A tile by what a document keeps of it: its cell and colour.
using TileMark = std::tuple<double, double, Colour>;

/// What the user sees of the selection. The box is given from the tiles' own bounds and the copy button from the box,
/// so that they compare where the grid lies a pixel to one side.
struct SelectionSeen {
    std::vector<TileMark> selected;
    std::vector<double> boxBeyondTheTiles;
    Point boxSize;
    bool copyButtonShown = false;
    Point copyButtonFromTheBox;
    Point roomNeeded;

    bool operator==(const SelectionSeen&) const = default;
};

void PrintTo(const SelectionSeen& seen, std::ostream* out)
{
    *out << seen.selected.size() << " selected, box beyond the tiles";
    for (const double side : seen.boxBeyondTheTiles)
        *out << " " << side;
    *out << ", " << seen.boxSize.x << " by " << seen.boxSize.y << ", copy button "
         << (seen.copyButtonShown ? "at " : "hidden, at ") << seen.copyButtonFromTheBox.x << ", "
         << seen.copyButtonFromTheBox.y << " from it, room " << seen.roomNeeded.x << " by " << seen.roomNeeded.y;
}

class SelectedLessons : public DocumentsTest {
protected:
    TileMark markOf(const Ref<Pavito_Tile>& tile) const
    {
        return {tile->gridX(), tile->gridY(), tile->elementColour()};
    }

    std::vector<TileMark> marksOf(const std::vector<Ref<Pavito_Tile>>& some) const
    {
        std::vector<TileMark> marks;
        for (const Ref<Pavito_Tile>& tile : some)
            marks.push_back(markOf(tile));
        std::ranges::sort(marks);
        return marks;
    }

    std::vector<Ref<Pavito_Tile>> selectedTiles() const
    {
        std::vector<Ref<Pavito_Tile>> selected;
        for (const Ref<App_Element>& element : *app->multiSelector()->multiSelectObjectsArray())
            selected.push_back(as<Pavito_Tile>(element));
        return selected;
    }

    SelectionSeen seen() const
    {
        const Ref<App_MultiSelect> selector = app->multiSelector();
        const std::vector<Ref<Pavito_Tile>> selected = selectedTiles();
        Rectangle tiles;
        for (const Ref<Pavito_Tile>& tile : selected) {
            const Rectangle bounds = tile->getBounds(selector->multiSelectObjectLayer());
            tiles = tile == selected.front() ? bounds : tiles.united(bounds);
        }
        const Rectangle box = selector->copyMarquee();
        const Ref<App_MultiSelectCopyButton1> button = selector->copyButton();
        const Point buttonAt = selector->multiSelectObjectLayer()->globalToLocal(button->localToGlobal({0, 0}));
        return {.selected = marksOf(selected),
                .boxBeyondTheTiles = {tiles.left() - box.left(), tiles.top() - box.top(), box.right() - tiles.right(),
                                      box.bottom() - tiles.bottom()},
                .boxSize = {box.width, box.height},
                .copyButtonShown = button->visible(),
                .copyButtonFromTheBox = buttonAt - Point{box.x, box.y},
                .roomNeeded = {selector->maximumMarqueeX(), selector->maximumMarqueeY()}};
    }

    /// Drags a selected tile towards the top left corner of the window, far beyond the workspace; where all the tiles
    /// end.
    std::vector<TileMark> dragTheSelectionIntoTheCorner()
    {
        const Ref<Pavito_Tile> tile = selectedTiles().front();
        const Rectangle box = tile->getBounds(stage());
        drag(Point{box.x + box.width / 2, box.y + box.height / 2}, Point{5, 5}, {}, 12);
        advance(1s);
        return marksOf(tiles());
    }

    void dropOnTheWindow(const File& file)
    {
        ASSERT_TRUE(dropFiles({600, 400}, {file.nativePath()}));
        goOnPastTheQuestion(3s);
        EXPECT_FALSE(letTheLoadEnd(30s)) << "the document was refused";
        advance(1s);
    }
};

TEST_F(SelectedLessons, OpenWithTheSelectionItsBoxAndCopyButtonAsSavedAndDragWithinTheWorkspace)
{
    choose(0);
    key(KeyCode::NUMBER_5);
    dragOut(0, 6, 4);
    dragOut(1, 14, 9);
    dragOut(2, 9, 14);
    // Everything but the last drop, so that the selection is neither all the tiles nor one drop.
    key(KeyCode::A, {.shift = true, .ctrl = true});
    advance(1s);
    const SelectionSeen saved = seen();
    ASSERT_EQ(saved.selected.size(), 10u);
    ASSERT_TRUE(saved.copyButtonShown);
    ASSERT_FALSE(save("selected.pavito").empty());
    const std::vector<TileMark> placed = marksOf(tiles());
    const std::vector<TileMark> draggedAfterTheSave = dragTheSelectionIntoTheCorner();
    ASSERT_NE(draggedAfterTheSave, placed) << "the drag moved nothing";
    // Other work in the place of the lesson, which the open replaces.
    key(KeyCode::ESCAPE);
    dragOut(3, 2, 2);
    dropOnTheWindow(XMLUtilMobile::documentsDir().resolvePath("selected.pavito"));

    ASSERT_EQ(tiles().size(), 15u);
    EXPECT_EQ(seen(), saved);
    EXPECT_EQ(dragTheSelectionIntoTheCorner(), draggedAfterTheSave);
}

/// A tile dragged out of a selection, alone, goes as far as its own box lets it, also while a picture is being chosen.
TEST_F(SelectedLessons, ATileDraggedOutOfTheSelectionAloneReachesTheEdgeWhileAPictureIsChosen)
{
    choose(0);
    dragOut(0, 2, 6);
    dragOut(1, 22, 6);
    dragOut(2, 4, 12);
    const Ref<Pavito_Tile> tile = tiles().back();
    const auto dragTheThirdToTheRight = [this, tile] {
        const Rectangle box = tile->getBounds(stage());
        drag(Point{box.x + box.width / 2, box.y + box.height / 2}, Point{stage()->stageWidth() - 5, box.y + 20}, {},
             12);
        advance(1s);
        return tile->gridX();
    };
    // The first two selected, the third not.
    key(KeyCode::A, {.ctrl = true});
    advance(1s);
    click(tile);
    advance(1s);
    ASSERT_EQ(app->multiSelector()->multiSelectObjectsArray()->size(), 2u);
    const double reached = dragTheThirdToTheRight();
    ASSERT_GT(reached, 22) << "the tile stopped short of the selection's own right edge";
    undo();
    ASSERT_EQ(app->multiSelector()->multiSelectObjectsArray()->size(), 2u);

    click(app->annotationButtonPanel()->imageButton());
    advance(300ms);
    ASSERT_TRUE(services().pictureChooser->isOpen());
    EXPECT_EQ(dragTheThirdToTheRight(), reached);
    services().pictureChooser->cancel();
    advance(1s);
}

} // namespace
} // namespace velmora
