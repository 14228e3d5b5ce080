/*
 * Checks what a click of the eraser does to freehand drawings, and that a rectangle under the same
 * tool stays as it was. A drawing is loaded from a record or dragged on the stage, the eraser is
 * clicked at one point, and the result is read both from the path entries and from the pixels. An
 * entry without a colour or pen of its own takes it from the entries before it, so removing one
 * entry can force the next to carry the style itself.
 */
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

constexpr Colour RED = 0xCC0000;
constexpr Colour BLUE = 0x0000CC;
using Pen = PathEntry::Pen;

/// Three short segments far apart, so that the eraser can take any one of them alone.
constexpr Point A_START{200, 300};
constexpr Point B_START{500, 300};
constexpr Point C_START{800, 300};
constexpr Point SEGMENT{20, 0};
constexpr Point EMPTY_PLACE{640, 150};

class FreehandEraserTest : public AnnotationTest {
protected:
    /// Loads a freehand drawing of these entries, given on the stage.
    Ref<kyCanvas_Layer> load(const std::vector<PathEntry>& entries)
    {
        layer->clearEverything();
        settle();
        // The drawing sits at 0, 0 while its entries are stage points; the first assertion after
        // each load confirms that they read back unchanged.
        const Record record{{"drawingType", "Free_Draw"},
                            {"x", 0},
                            {"y", 0},
                            {"outlineThickness", 6},
                            {"outlineColour", RED},
                            {"outlineAlpha", 1},
                            {"fillColour", 0},
                            {"fillAlpha", 0},
                            {"pa", PathEntry::toList(entries)},
                            {"_width", 620},
                            {"_height", 6},
                            {"rotation", 0}};
        layer->createAnnotationsFromSave(List{Value::ofRecord(record)});
        settle();
        return canvas()->allDrawingLayers().front();
    }

    std::vector<PathEntry> onStage(const Ref<kyCanvas_Layer>& drawing) const
    {
        // This is a copy, so turning its points into stage coordinates leaves the drawing's own
        // local points alone.
        std::vector<PathEntry> path = drawing->drawingLayer()->pathPointsArray();
        for (PathEntry& entry : path) {
            entry.start = drawing->drawingLayer()->localToGlobal(entry.start);
            entry.end = drawing->drawingLayer()->localToGlobal(entry.end);
        }
        return path;
    }

    void eraseAt(Point centre)
    {
        chooseEraser();
        click(centre);
        settle();
    }
};

// With neither colour nor pen the entry continues the stroke before it. A segment at A_START runs
// from 200, 300 to 220, 300.
PathEntry segment(Point start, std::optional<Colour> colour = std::nullopt, std::optional<Pen> pen = std::nullopt)
{
    return {start, start + SEGMENT, colour, pen};
}

TEST_F(FreehandEraserTest, ASegmentThatFollowsAnErasedOneStartsAStrokeInTheStyleItWasDrawnIn)
{
    const Pen thick{true, 6, 0.8};
    // When an entry with this pen comes to begin a stroke, its first value is expected to turn
    // true while its 3 and 0.5 stay.
    const Pen thin{false, 3, 0.5};
    // Colour and pen are inherited separately. With B erased, a plain C takes both red and the
    // thick pen from A, but a C recoloured blue keeps its blue and takes the pen alone. Erasing
    // the last entry changes no other, as nothing follows it.
    const struct {
        const char* name;
        std::vector<PathEntry> before;
        Point erased;
        std::vector<PathEntry> after;
    } cases[] = {
        {"a continuation after the start",
         {segment(A_START, RED, thick), segment(B_START), segment(C_START)},
         B_START,
         {segment(A_START, RED, thick), segment(C_START, RED, thick)}},
        {"the start itself",
         {segment(A_START, RED, thick), segment(B_START), segment(C_START)},
         A_START,
         {segment(B_START, RED, thick), segment(C_START)}},
        {"the last entry",
         {segment(A_START, RED, thick), segment(B_START), segment(C_START)},
         C_START,
         {segment(A_START, RED, thick), segment(B_START)}},
        {"before an entry with a style of its own",
         {segment(A_START, RED, thick), segment(B_START), segment(C_START, BLUE, thin)},
         B_START,
         {segment(A_START, RED, thick), segment(C_START, BLUE, Pen{true, 3, 0.5})}},
        {"before a recoloured continuation",
         {segment(A_START, RED, thick), segment(B_START, RED), segment(C_START, BLUE)},
         B_START,
         {segment(A_START, RED, thick), segment(C_START, BLUE, thick)}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<kyCanvas_Layer> drawing = load(test.before);
        ASSERT_EQ(onStage(drawing), test.before);
        // For B_START this is 510, 300, which is 290 from the nearest end of either neighbour.
        const Point middle = test.erased + SEGMENT / 2;
        const Colour paper = pixel(EMPTY_PLACE);
        // Without this, a drawing that was never painted would pass the comparison with the paper
        // after the erasing.
        ASSERT_NE(pixel(middle), paper);

        eraseAt(middle);
        EXPECT_EQ(onStage(drawing), test.after);
        EXPECT_EQ(pixel(middle), pixel(EMPTY_PLACE));
        for (const PathEntry& kept : test.after)
            EXPECT_NE(pixel(kept.start + SEGMENT / 2), pixel(EMPTY_PLACE));
    }
}

TEST_F(FreehandEraserTest, TheEraserLeavesOtherDrawingsAlone)
{
    const Ref<kyCanvas_Layer> box = draw(DrawingType::Rectangle, {400, 250}, {600, 350});
    const Rectangle before = box->globalRect();
    chooseTool(DrawingType::FreeDraw);
    drag(Point{720, 505}, Point{740, 515});
    settle();
    ASSERT_FALSE(canvas()->allDrawingLayers().empty());
    // The first click lands on the left edge of the box, halfway down, and the second on the
    // middle of the freehand stroke.
    eraseAt({400, 300});
    eraseAt({730, 510});
    EXPECT_EQ(box->globalRect(), before);
    EXPECT_TRUE(box->visible());
    EXPECT_NE(pixel(Point{400, 300}), pixel(EMPTY_PLACE));
    // The erased drawing may stay listed with an empty path or leave the list; both pass, since an
    // empty list gives the loop nothing to check.
    for (const auto& drawing : canvas()->allDrawingLayers())
        EXPECT_TRUE(drawing->drawingLayer()->pathPointsArray().empty());
}

} // namespace
} // namespace velmora::older
