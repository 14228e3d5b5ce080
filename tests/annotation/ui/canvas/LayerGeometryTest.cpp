/*
 * Checks the measurements a drawing reports on the stage: its extents under rotation and zoom,
 * where it lands when it is brought back from outside the stage, and the positions of the handles
 * at the ends of a line. Each test loads a single drawing from a record with round numbers, so
 * that the expected values can be worked out by hand.
 */
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "core/older/mobile/SystemUtil.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

class LayerGeometryTest : public AnnotationTest {
protected:
    /// Loads one drawing from a record of these keys over a plain style.
    Ref<kyCanvas_Layer> load(const Record& keys)
    {
        // Emptying the canvas first leaves the new drawing as the only one, which the canvas-wide
        // bounds in the first test depend on. Drawings from an earlier load must not be used after
        // this.
        layer->clearEverything();
        settle();
        const Record style{{"outlineThickness", 10}, {"outlineColour", 0x336699},
                           {"outlineAlpha", 1},      {"fillColour", 0x99CCFF},
                           {"fillAlpha", 1},         {"rotation", 0}};
        layer->createAnnotationsFromSave(List{Value::ofRecord(style.with(keys))});
        settle();
        return canvas()->allValidLayers().back();
    }

    Ref<kyCanvas_Layer> loadRectangle(Point at, Point size)
    {
        return load({{"drawingType", "Rectangle"}, {"x", at.x}, {"y", at.y}, {"_width", size.x}, {"_height", size.y}});
    }
};

TEST_F(LayerGeometryTest, ExtentsLeaveStrokesOutAndFollowTurnsAndTheZoom)
{
    const Ref<kyCanvas_Layer> box = loadRectangle({300, 300}, {100, 20});
    EXPECT_DOUBLE_EQ(box->globalWidth(), 100);
    EXPECT_DOUBLE_EQ(box->globalHeight(), 20);
    // A quarter turn swaps the extents from 100 by 20 to 20 by 100. The outline of 10 is in
    // neither figure, and the tolerance absorbs the rounding of the rotation.
    box->rotateFromCopyOrHistory(90);
    EXPECT_NEAR(box->globalWidth(), 20, 1e-9);
    EXPECT_NEAR(box->globalHeight(), 100, 1e-9);
    EXPECT_NEAR(canvas()->rightMost() - canvas()->leftMost(), 20, 1e-9);

    // The zoom outlasts the loads that follow. The triangle spans -25 to 25 across and 0 to 40
    // down, so at twice the size it measures 100 by 80, and the rectangle of 100 becomes 200 wide.
    layer->scaleAnnotationLayer(2);
    const Ref<kyCanvas_Layer> triangle = load({{"drawingType", "Triangle"},
                                               {"x", 100},
                                               {"y", 100},
                                               {"tail", Point{0, 0}},
                                               {"middle", Point{25, 40}},
                                               {"head", Point{-25, 40}}});
    EXPECT_EQ(triangle->_width(), 100);
    EXPECT_EQ(triangle->_height(), 80);
    EXPECT_DOUBLE_EQ(loadRectangle({300, 300}, {100, 20})->globalWidth(), 200);
}

TEST_F(LayerGeometryTest, ACopyThatLeavesTheStageWrapsToTheOtherSide)
{
    const double buffer = SystemUtil::getButtonSize();
    // The second case starts 10 above the panel, counting the box's height of 50, so that the step
    // down by a buffer is what carries it over. A panel of no height would leave that case without
    // its meaning, hence the assertion.
    const double panel = canvas()->dockMargins().bottom;
    ASSERT_GT(panel, 0);
    const double height = stage()->stageHeight();
    const struct {
        Point at;
        Point topLeft;
    } cases[] = {
        // Off on the left: back with its right edge a buffer from the right, and a buffer lower.
        {{-10, 300}, {1280 - buffer - 100, 300 + buffer}},
        // The buffer down takes it past the panel at the bottom, so it wraps to the top as well.
        {{-10, height - panel - 60}, {1280 - buffer - 100, buffer}},
    };
    for (const auto& test : cases) {
        const Ref<kyCanvas_Layer> box = loadRectangle(test.at, {100, 50});
        // With a buffer of 40, for example, the first box would go from -10, 300 to 1140, 340.
        box->keepLayerContained();
        EXPECT_EQ(box->globalTopLeft(), test.topLeft);
    }
}

TEST_F(LayerGeometryTest, EndHandlesSitOneCushionOutsideTheEndsAndLeadBackToThem)
{
    // The tail is at 400, 200 on the stage and the head straight below it at 400, 400, so the
    // cushion shows up in y alone: added at the head, subtracted at the tail.
    const Ref<kyCanvas_Layer> line =
        load({{"drawingType", "Line"}, {"x", 400}, {"y", 200}, {"tail", Point{0, 0}}, {"head", Point{0, 200}}});
    const double cushion = line->lastBrushUsed()->cushionAtEnds();
    ASSERT_GT(cushion, 0);
    const auto [head, tail] = line->getLinearResizerPositions();
    EXPECT_EQ(head, Point(400, 400 + cushion));
    EXPECT_EQ(tail, Point(400, 200 - cushion));
    // The way back has to take the cushion off again and return to the line's own coordinates,
    // because head() and tail() are compared as they are. Both calls give the head first.
    const auto [headEnd, tailEnd] = line->getDrawPositionsBasedOnGlobalPoints(head, tail);
    EXPECT_EQ(headEnd, line->head());
    EXPECT_EQ(tailEnd, line->tail());
}

} // namespace
} // namespace velmora::older
