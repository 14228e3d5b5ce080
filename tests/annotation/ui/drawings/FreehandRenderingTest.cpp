/*
 * Draws two pen strokes, at heights 200 and 300, and checks their colours, place and size through
 * pixels read from the stage and through the stored path entries. The tests share one helper that
 * leaves the pen laid down and returns the written layer. They then recolour, redraw or erase that
 * layer and compare it with its earlier state.
 */
#include "annotation/ui/drawings/PathEntry.h"
#include "tests/annotation/ui/AnnotationTest.h"

#include <algorithm>

namespace velmora::older {
namespace {

constexpr Colour BLUE = 0x0000FF;
constexpr Colour RED = 0xFF0000;
constexpr Point EMPTY_PLACE{1150, 630};

class FreehandRenderingTest : public AnnotationTest {
protected:
    /// Two strokes with the pen, the second in blue, and the pen laid down.
    Ref<kyCanvas_Layer> writeTwoColours()
    {
        chooseTool(DrawingType::FreeDraw);
        drag(Point{300, 200}, Point{500, 200}, {}, 8);
        settle();
        canvas()->brush()->setColor(BLUE);
        canvas()->brush()->setFirstTimeRecording(true);
        drag(Point{300, 300}, Point{500, 300}, {}, 8);
        settle();
        const auto writing = canvas()->layer();
        chooseTool(DrawingType::NoCursor);
        click(EMPTY_PLACE);
        settle();
        return writing;
    }

    static Point smallestStart(const Ref<kyCanvas_Layer>& writing)
    {
        // The two minima are taken separately, so the result may combine the x of one entry with
        // the y of another. With no entries it stays at infinity.
        Point smallest{Infinity, Infinity};
        for (const PathEntry& entry : writing->drawingLayer()->pathPointsArray())
            smallest = {std::min(smallest.x, entry.start.x), std::min(smallest.y, entry.start.y)};
        return smallest;
    }
};

TEST_F(FreehandRenderingTest, StrokesShowInTheirOwnColoursUntilTheDrawingIsRecoloured)
{
    const auto writing = writeTwoColours();
    const Colour first = writing->colour();
    // Were both strokes blue, the pixel checks below could not tell them apart.
    ASSERT_NE(first, BLUE);
    EXPECT_EQ(pixel(Point{400, 200}), first);
    EXPECT_EQ(pixel(Point{400, 300}), BLUE);
    EXPECT_EQ(writing->getDrawingColoursArray(), (std::vector<Colour>{first, BLUE}));

    writing->setColour(RED);
    writing->redraw();
    EXPECT_EQ(pixel(Point{400, 200}), RED);
    EXPECT_EQ(pixel(Point{400, 300}), RED);
    EXPECT_EQ(writing->getDrawingColoursArray(), std::vector<Colour>{RED});
}

TEST_F(FreehandRenderingTest, ARedrawKeepsTheDrawingInPlaceAndItsOriginAtItsSmallestStart)
{
    const auto writing = writeTwoColours();
    const Rectangle before = writing->globalRect();
    EXPECT_EQ(smallestStart(writing), Point());

    const Point was = writing->drawingLayer()->position();
    ASSERT_NE(was, Point());
    writing->prepForARedraw();
    EXPECT_EQ(writing->drawingLayer()->position(), Point());
    // The offset passes from the layer's position into the entries: position plus smallest start
    // is the same before and after, which keeps the drawing in place.
    EXPECT_EQ(smallestStart(writing), was);
    EXPECT_EQ(writing->globalRect(), before);
    writing->prepForARedraw();
    EXPECT_EQ(smallestStart(writing), was) << "at the origin already, nothing moves";

    writing->redraw();
    EXPECT_EQ(smallestStart(writing), Point());
    EXPECT_EQ(writing->globalRect(), before);
    EXPECT_EQ(pixel(Point{400, 300}), BLUE);
}

TEST_F(FreehandRenderingTest, ADrawingErasedWhollyMeasuresNothing)
{
    const auto writing = writeTwoColours();
    chooseEraser();
    for (const double y : {200, 300}) {
        // Each pass follows one stroke and overshoots its ends, 300 and 500, by 20 pixels.
        drag(Point{280, y}, Point{520, y}, {}, 40);
        settle();
    }
    EXPECT_TRUE(writing->drawingLayer()->pathPointsArray().empty());
    EXPECT_EQ(writing->_width(), 0);
    EXPECT_EQ(writing->_height(), 0);
    // The first point lay on the blue stroke, the second between the strokes.
    EXPECT_EQ(pixel(Point{400, 300}), pixel(Point{400, 250})) << "nothing shows but the tint";
    chooseTool(DrawingType::NoCursor);
    EXPECT_FALSE(editor()->visible()) << "nothing is left to select";
}

} // namespace
} // namespace velmora::older
