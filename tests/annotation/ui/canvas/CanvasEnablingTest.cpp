/*
 * Checks what switching the canvas off and on does to the tool, the selection and an unfinished
 * handwriting, and how the tint behind the drawings follows the stage. Switching on picks the pen
 * for an empty canvas and the select tool otherwise, framing the latest drawing after a delay. The
 * tint has to undo the canvas's own scale and offset to keep covering the stage, and a resize must
 * refit it silently.
 */
#include "core/older/events/kyEvent.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

class CanvasEnablingTest : public AnnotationTest {
protected:
    void switchOff()
    {
        layer->toggleCanvas(false);
        settle();
    }

    void switchOn()
    {
        layer->toggleCanvas(true);
        settle();
    }
};

TEST_F(CanvasEnablingTest, SwitchedOnItStartsThePenOnlyWhenNothingIsDrawn)
{
    switchOff();
    EXPECT_FALSE(canvas()->canvasEnabled());
    switchOn();
    EXPECT_EQ(canvas()->drawMode(), DrawingType::FreeDraw);
    EXPECT_TRUE(canvas()->tintLayer()->visible());

    const auto oval = draw(DrawingType::Oval);
    switchOff();
    // Toggled without the settling in switchOn, so the state 200 ms later can be seen before the
    // frame appears; by 400 ms it is there.
    layer->toggleCanvas(true);
    advance(200ms);
    EXPECT_EQ(canvas()->drawMode(), DrawingType::NoCursor);
    EXPECT_FALSE(canvas()->tintLayer()->visible());
    EXPECT_FALSE(editor()->visible());
    advance(200ms);
    EXPECT_TRUE(editor()->visible()) << "the latest drawing is selected a moment later";
    EXPECT_EQ(editor()->currentLayer(), oval);
}

TEST_F(CanvasEnablingTest, SwitchingOffClosesAnOpenHandwritingWithItsStrokes)
{
    chooseTool(DrawingType::FreeDraw);
    drag(Point{300, 200}, Point{500, 260}, {}, 6);
    drag(Point{300, 300}, Point{500, 360}, {}, 6);
    settle();
    const auto writing = canvas()->layer();
    ASSERT_TRUE(canvas()->isDrawing());
    const std::size_t segments = writing->drawingLayer()->pathPointsArray().size();
    switchOff();
    EXPECT_FALSE(canvas()->isDrawing());
    EXPECT_EQ(writing->drawingLayer()->pathPointsArray().size(), segments);
    // Together the strokes span 300 to 500 by 200 to 360, about 200 by 160. One stroke alone is
    // only 60 high, so a height above 150 proves that both were measured.
    EXPECT_GT(writing->_width(), 190);
    EXPECT_GT(writing->_height(), 150);
    EXPECT_FALSE(editor()->visible());
}

TEST_F(CanvasEnablingTest, TheTintCoversTheStageWhateverTheCanvasScaleAndPlace)
{
    chooseTool(DrawingType::Rectangle);
    layer->scaleAnnotationLayer(2);
    layer->moveAnnotationLayer(stage(), 50, 30, true);
    settle();
    const auto tint = canvas()->tintLayer();
    // The tint reverses the canvas's transform: 1 / 2 = 0.5, -50 / 2 = -25 and -30 / 2 = -15. On
    // the stage its corner is back at 2 * -25 + 50 = 0.
    EXPECT_EQ(tint->scaleX(), 0.5);
    EXPECT_EQ(tint->x(), -25);
    EXPECT_EQ(tint->y(), -15);
    const Rectangle covered = tint->getRect(stage().get());
    EXPECT_EQ(covered, (Rectangle{0, 0, stage()->stageWidth(), stage()->stageHeight()}));
    EXPECT_EQ(canvas()->highlightBorder()->getRect(stage().get()), covered);
}

TEST_F(CanvasEnablingTest, AResizeRaisesNoTintEvent)
{
    int heard = 0;
    for (const auto type : {kyEvent::CANVAS_TINT_LAYER_SHOW, kyEvent::CANVAS_TINT_LAYER_HIDE})
        layer->addEventListener(type, stage(), [&heard] { ++heard; });
    for (const DrawingType mode : {DrawingType::NoCursor, DrawingType::Oval}) {
        SCOPED_TRACE(toText(mode));
        chooseTool(mode);
        // Choosing a tool may itself show or hide the tint, so counting starts afresh just before
        // the resizes.
        heard = 0;
        resize(1100, 700);
        settle();
        resize(1280, 800);
        settle();
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(canvas()->tintLayer()->visible(), mode != DrawingType::NoCursor);
        EXPECT_EQ(canvas()->tintLayer()->getRect(stage().get()).width, 1280);
    }
}

} // namespace
} // namespace velmora::older
