/*
 * Follows a drawing from the press to its committed object: the start and end events, the points
 * or size recorded at each frame, and the state of the canvas and editor afterwards. Tests that
 * look at a gesture in progress press, move and advance frames before they release, while those
 * interested in the result use drag or tap and then settle(). Expected sizes are given in copy
 * distances, since the default shapes scale with that unit. Stage positions are read through the
 * drawing layer, because the objects keep their points in local coordinates. The last tests cover
 * screen metrics, brush rules and text size steps.
 */
#include "annotation/ui/brushes/LinearBrush.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "core/older/events/kyEvent.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

/// Counts the canvas's start and end of drawing as they come.
struct DrawEvents {
    // Counting starts here, so a test makes this after choosing its tool and before the gesture.
    // The callbacks write through this, so the object has to stay at one address while events
    // arrive.
    explicit DrawEvents(const Ref<kyCanvas>& canvas)
    {
        canvas->addEventListener(kyEvent::CANVAS_START_DRAW, listener, [this] { ++starts; });
        canvas->addEventListener(kyEvent::CANVAS_END_DRAW, listener, [this] { ++ends; });
    }

    // Member initialisers run before the constructor body, so the listener exists when it is
    // registered.
    Ref<Sprite> listener = make<Sprite>();
    int starts = 0;
    int ends = 0;
};

class DrawingPipelineTest : public AnnotationTest {
protected:
    int unit() const { return canvas()->copyDistance(); }

    /// Chooses the tool and presses and releases without moving.
    Ref<kyCanvas_Layer> tap(DrawingType type, Point at = {400, 300})
    {
        chooseTool(type);
        click(at);
        settle();
        return canvas()->layer();
    }

    /// The freehand path on the stage.
    std::vector<PathEntry> pathOnStage(const Ref<kyCanvas_Layer>& drawing) const
    {
        // A copy, so turning the points into stage coordinates leaves the drawing's own path
        // alone.
        std::vector<PathEntry> path = drawing->drawingLayer()->pathPointsArray();
        for (PathEntry& entry : path) {
            entry.start = drawing->drawingLayer()->localToGlobal(entry.start);
            entry.end = drawing->drawingLayer()->localToGlobal(entry.end);
        }
        return path;
    }
};

TEST_F(DrawingPipelineTest, ATapOnALineIsCommittedSelectedAndEndedOnTime)
{
    chooseTool(DrawingType::Line);
    DrawEvents events(canvas());
    click(Point{400, 300});
    EXPECT_EQ(events.starts, 1);
    // The end is delayed: it has not come after 40 ms and must have come after 110 ms in all. The
    // return to selecting belongs to the same step.
    advance(40ms);
    EXPECT_EQ(events.ends, 0);
    EXPECT_EQ(canvas()->drawMode(), DrawingType::Line);
    advance(70ms);
    EXPECT_EQ(events.ends, 1);
    EXPECT_EQ(canvas()->drawMode(), DrawingType::NoCursor);
    settle();
    EXPECT_EQ(events.starts, 1);
    EXPECT_TRUE(editor()->visible());
    EXPECT_EQ(editor()->currentLayer(), canvas()->layer());
    EXPECT_EQ(canvas()->layer()->drawType(), DrawingType::Line);
}

TEST_F(DrawingPipelineTest, PenStrokesShareOneObjectAndEachIsAnnounced)
{
    chooseTool(DrawingType::FreeDraw);
    DrawEvents events(canvas());
    drag(Point{300, 300}, Point{400, 340});
    const Ref<kyCanvas_Layer> drawing = canvas()->layer();
    // The first stroke announces its start twice and the next one once, so the count goes 2, 3
    // while the ends go 1, 2.
    EXPECT_EQ(events.starts, 2);
    settle();
    EXPECT_EQ(events.ends, 1);

    drag(Point{300, 400}, Point{400, 440});
    settle();
    EXPECT_EQ(events.starts, 3);
    EXPECT_EQ(events.ends, 2);
    // The pen stays chosen between strokes, so the second stroke goes into the same object and no
    // editor frame appears yet.
    EXPECT_EQ(canvas()->layer(), drawing);
    EXPECT_EQ(canvas()->drawMode(), DrawingType::FreeDraw);
    EXPECT_FALSE(editor()->visible());

    // Leaving the pen for the select tool closes the drawing and frames it soon after.
    chooseTool(DrawingType::NoCursor);
    EXPECT_FALSE(canvas()->isDrawing());
    EXPECT_EQ(editor()->currentLayer(), drawing);
    EXPECT_TRUE(editor()->visible());
}

TEST_F(DrawingPipelineTest, LeavingThePenForAnotherToolLeavesNothingFramed)
{
    chooseTool(DrawingType::FreeDraw);
    drag(Point{300, 300}, Point{400, 340});
    settle();
    chooseTool(DrawingType::Line);
    EXPECT_FALSE(canvas()->isDrawing());
    EXPECT_FALSE(editor()->visible());
}

TEST_F(DrawingPipelineTest, ATurnedDrawingReopenedWithThePencilKeepsItsStrokesWhereTheyAre)
{
    const Point from{300, 300};
    const Point to{420, 360};
    chooseTool(DrawingType::FreeDraw);
    drag(from, to, {}, 6);
    settle();
    chooseTool(DrawingType::NoCursor);
    const Ref<kyCanvas_Layer> drawing = canvas()->layer();
    ASSERT_EQ(editor()->currentLayer(), drawing);
    // Two places on the stroke, followed through the turn.
    const Ref<DrawingLayer> strokes = drawing->drawingLayer();
    // The points {330, 315} and {390, 345}, kept in the layer's own coordinates. They stay on the
    // ink while the turn changes where they lie on the stage.
    const Point onStroke[] = {strokes->globalToLocal(from + (to - from) / 4),
                              strokes->globalToLocal(from + (to - from) * 3 / 4)};
    drawing->rotateFromCopyOrHistory(30);
    // The drawing was turned directly and not through the editor, so the frame is placed around it
    // again before its pencil button is used.
    editor()->positionEditor();
    settle();
    const Point inked[] = {strokes->localToGlobal(onStroke[0]), strokes->localToGlobal(onStroke[1])};
    // If the turn hardly moved the ink, the pixel checks below could not tell a kept turn from a
    // lost one.
    ASSERT_GT(Point::distance(inked[0], from + (to - from) / 4), 10);
    const auto expectFirstStroke = [&] {
        // Nothing is drawn at this place, so it gives the background colour. It is read anew at
        // each call.
        const Colour paper = pixel(Point{900, 150});
        for (const Point place : inked)
            EXPECT_NE(pixel(place), paper) << place.x << ", " << place.y;
    };
    expectFirstStroke();

    ASSERT_TRUE(isShown(editor()->pencilButton()));
    click(editor()->pencilButton());
    settle();
    ASSERT_TRUE(canvas()->isDrawing());
    // Far from the first stroke, so the new ink cannot stand in for the old in the checks.
    drag(Point{600, 500}, Point{660, 520});
    settle();
    chooseTool(DrawingType::NoCursor);
    // The editor's frame must not cover the pixels that are about to be read.
    canvas()->hideEditor();
    settle();
    expectFirstStroke();
    // The middle of the second stroke.
    EXPECT_NE(pixel(Point{630, 510}), pixel(Point{900, 150}));
    EXPECT_EQ(drawing->currentRotation(), 30);
    // The second stroke joined the reopened object and did not start another.
    EXPECT_EQ(canvas()->allDrawingLayers().size(), 1U);
}

TEST_F(DrawingPipelineTest, APenStepIsCutIntoSegmentsOfAtMostFifteenPixels)
{
    chooseTool(DrawingType::FreeDraw);
    press(Point{100, 100});
    advanceFrames();
    // The step {40, 10} is about 41.2 pixels long, so it needs three segments of at most 15. The
    // cuts fall at {113.3, 103.3} and {126.7, 106.7}, which are stored as the whole pixels {113,
    // 103} and {127, 107}.
    move(Point{140, 110});
    advanceFrames();
    release(Point{140, 110});
    settle();

    using Pen = PathEntry::Pen;
    const auto brush = canvas()->brush();
    // Only the first entry of a stroke carries the colour and pen; the entries after it are
    // expected with the defaults. That first entry is the dot made by the press, one pixel long
    // along each axis.
    const Pen firstOfStroke{true, brush->outlineThickness(), brush->alpha()};
    const std::vector<PathEntry> expected{
        {{99, 99}, {100, 100}, brush->color(), firstOfStroke},
        {{100, 100}, {113, 103}},
        {{113, 103}, {127, 107}},
        {{127, 107}, {140, 110}},
    };
    EXPECT_EQ(pathOnStage(canvas()->layer()), expected);
}

TEST_F(DrawingPipelineTest, ATriangleTakesItsDefaultShapeUntilTheDragIsTallEnough)
{
    const Point apex{400, 300};
    const double cd = unit();
    // With a copy distance of 24, the drag {72, 12} is too low and gives the default: a base 48
    // below the apex, reaching 24 to each side. The drag {72, 96} is tall enough, so the head
    // follows the pointer and the middle mirrors it across the apex.
    const struct {
        Point to;
        Point head;
        Point middle;
    } cases[] = {
        {apex + Point{3 * cd, cd / 2}, apex + Point{-cd, 2 * cd}, apex + Point{cd, 2 * cd}},
        {apex + Point{3 * cd, 4 * cd}, apex + Point{3 * cd, 4 * cd}, apex + Point{-3 * cd, 4 * cd}},
    };
    for (const auto& test : cases) {
        chooseTool(DrawingType::Triangle);
        press(apex);
        advanceFrames();
        move(test.to);
        advanceFrames();
        const Ref<kyCanvas_Layer> triangle = canvas()->layer();
        const Ref<DrawingLayer> drawing = triangle->drawingLayer();
        // Read before the release, so this is the shape shown while dragging. The apex stays at
        // the press in both cases.
        EXPECT_EQ(drawing->localToGlobal(triangle->tail()), apex);
        EXPECT_EQ(drawing->localToGlobal(triangle->head()), test.head);
        EXPECT_EQ(drawing->localToGlobal(triangle->middle()), test.middle);
        release(test.to);
        settle();
    }
}

TEST_F(DrawingPipelineTest, ATapTakesEachTypesDefaultSize)
{
    const int cd = unit();
    // At a copy distance of 24 the circle, square and star are 48 by 48, and the oval and
    // rectangle 72 by 36.
    const struct {
        DrawingType type;
        int width;
        int height;
    } boxes[] = {
        {DrawingType::PerfectCircle, 2 * cd, 2 * cd}, {DrawingType::PerfectSquare, 2 * cd, 2 * cd},
        {DrawingType::Oval, 3 * cd, 3 * cd / 2},      {DrawingType::Rectangle, 3 * cd, 3 * cd / 2},
        {DrawingType::Star, 2 * cd, 2 * cd},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(toText(box.type));
        const Ref<kyCanvas_Layer> shape = tap(box.type);
        EXPECT_EQ(shape->drawType(), box.type);
        EXPECT_EQ(shape->_width(), box.width);
        EXPECT_EQ(shape->_height(), box.height);
        // The press gives the shape's origin, not its centre.
        EXPECT_EQ(shape->drawingLayer()->localToGlobal({}), Point(400, 300));
    }

    const Ref<kyCanvas_Layer> line = tap(DrawingType::Line);
    // A line's head stops short by its own thickness, while an arrow's reaches the full copy
    // distance.
    EXPECT_EQ(line->head(), Point(cd - line->thickness(), 0));
    EXPECT_EQ(line->tail(), Point());
    const Ref<kyCanvas_Layer> arrow = tap(DrawingType::Arrow);
    EXPECT_EQ(arrow->head(), Point(cd, 0));
    EXPECT_EQ(arrow->lastBrushUsed()->endPoint(), Point(cd, 0));
}

TEST_F(DrawingPipelineTest, ShapesKeepTheirDefaultSizeUntilTheDragPassesTheirThreshold)
{
    const double cd = unit();
    // The default box of ovals and rectangles, 72 by 36 at a copy distance of 24. The oval's
    // threshold is then 54, which the pointer passes at 60.
    const Point wide{3 * cd, std::floor(1.5 * cd)};
    const Point start{400, 300};
    // Circles take the larger side of the drag for both sides, so {10, 80} gives 80 by 80. A drag
    // of {30, 10} is still too narrow and low and shows the default of 48, while {32, 20} gives
    // 32, smaller than the default.
    const struct {
        DrawingType type;
        /// The pointer, from the press, at each frame; and the box drawn then.
        std::vector<std::pair<Point, Point>> frames;
        Point committed;
    } cases[] = {
        // The call that passes 2.25 copy distances and the one after it still show the default.
        {DrawingType::Oval, {{{40, 10}, wide}, {{60, 10}, wide}, {{70, 30}, wide}, {{80, 40}, {80, 40}}}, {80, 40}},
        // Only the width is tested, so a tall drag is drawn at its height from the start.
        {DrawingType::PerfectCircle, {{{10, 80}, {80, 80}}, {{20, 90}, {90, 90}}}, {90, 90}},
        {DrawingType::PerfectCircle, {{{30, 10}, {2 * cd, 2 * cd}}, {{32, 20}, {32, 32}}}, {32, 32}},
        // A rectangle passes by its height alone; released on the call that passes, it keeps the default.
        {DrawingType::Rectangle, {{{10, 2 * cd}, wide}}, wide},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(toText(test.type));
        chooseTool(test.type);
        press(start);
        advanceFrames();
        const Ref<kyCanvas_Layer> shape = canvas()->layer();
        for (const auto& [pointer, box] : test.frames) {
            // Each pointer is an offset from the press and not from the previous frame.
            move(start + pointer);
            advanceFrames();
            EXPECT_EQ(Point(shape->_width(), shape->_height()), box) << pointer.x << ", " << pointer.y;
        }
        // Released where the last frame left the pointer, so the release adds no travel that could
        // change the size.
        release(start + test.frames.back().first);
        settle();
        EXPECT_EQ(Point(shape->_width(), shape->_height()), test.committed);
    }
}

TEST_F(DrawingPipelineTest, ALineFollowsThePointerOnlyAfterItsFirstLongStep)
{
    chooseTool(DrawingType::Line);
    press(Point{400, 300});
    advanceFrames();
    // This first step of 100 pixels upward does not turn the line yet; the next one does.
    move(Point{400, 200});
    advanceFrames();
    const Ref<kyCanvas_Layer> line = canvas()->layer();
    EXPECT_EQ(line->lineLayer()->rotation(), 0);
    move(Point{400, 180});
    advanceFrames();
    // The y axis points down, so a line going straight up has an angle of -90, and its head is 180
    // - 300 = -120 from the tail.
    EXPECT_EQ(line->lineLayer()->rotation(), -90);
    EXPECT_EQ(line->head(), Point(0, -120));
    release(Point{400, 180});
    settle();
    EXPECT_EQ(line->drawingLayer()->localToGlobal(line->head()), Point(400, 180));
}

TEST_F(DrawingPipelineTest, AGestureBegunJustBeforeTheSwitchToSelectIsEndedByIt)
{
    const Ref<kyCanvas_Layer> first = draw(DrawingType::Line, {300, 200}, {500, 200});
    chooseTool(DrawingType::Line);
    drag(Point{300, 400}, Point{500, 400});
    // Early enough that the return to selecting after the second line is still pending, so it
    // comes due in the middle of the third gesture.
    advance(40ms);
    press(Point{300, 600});
    advanceFrames();
    move(Point{400, 620});
    advanceFrames();
    advance(100ms);
    ASSERT_EQ(canvas()->drawMode(), DrawingType::NoCursor);
    EXPECT_FALSE(canvas()->isDrawing());
    // The button is still down here. The rest of the gesture must neither add a layer nor bring
    // the drawing mode back.
    const auto drawn = canvas()->drawingLayerArray();
    move(Point{600, 700});
    advanceFrames();
    release(Point{600, 700});
    settle();
    EXPECT_EQ(canvas()->drawingLayerArray(), drawn);
    EXPECT_EQ(canvas()->drawMode(), DrawingType::NoCursor);

    // The objects can be picked up again.
    const Rectangle before = first->globalRect();
    // Starts in the middle of the first line, which runs from {300, 200} to {500, 200}.
    drag(Point{400, 200}, Point{450, 260}, {}, 6);
    settle();
    EXPECT_EQ(editor()->currentLayer(), first);
    EXPECT_NEAR(first->globalRect().x - before.x, 50, 1);
}

TEST_F(DrawingPipelineTest, ATapThatOnlyDismissesTheEditorLeavesNothingBehind)
{
    draw(DrawingType::Rectangle);
    ASSERT_TRUE(editor()->visible());
    const std::size_t before = canvas()->drawingLayerArray().size();
    // A tool chosen through the canvas alone keeps the editor up.
    canvas()->changeMode(DrawingType::Oval);
    // Frames the rectangle again, so that the next press meets a visible editor while the oval
    // tool is chosen.
    editor()->setEditorTo(canvas()->layer());
    ASSERT_TRUE(editor()->visible());

    click(Point{800, 600});
    settle();
    EXPECT_EQ(canvas()->drawMode(), DrawingType::Oval);
    EXPECT_FALSE(editor()->visible());
    // The press does add a layer to the array, but it stays hidden and is not encoded, so a save
    // holds the rectangle alone.
    ASSERT_EQ(canvas()->drawingLayerArray().size(), before + 1);
    EXPECT_FALSE(canvas()->layer()->visible());
    EXPECT_EQ(layer->canvasHistory()->encodeAnnotationArray().size(), 1U);
}

TEST_F(DrawingPipelineTest, ScreenMetricsFollowTheScreenAndTheZoom)
{
    // Before anything is drawn the bounds stand inverted, with right and bottom at the low extreme
    // and left and top at the high one.
    EXPECT_EQ(canvas()->rightMost(), -1'000'000);
    EXPECT_EQ(canvas()->bottomMost(), -1'000'000);
    EXPECT_EQ(canvas()->leftMost(), 1'000'000);
    EXPECT_EQ(canvas()->topMost(), 1'000'000);

    // A full-HD desktop screen has buttons of half an inch, 48 pixels.
    EXPECT_EQ(unit(), 24);
    layer->scaleAnnotationLayer(1.5);
    // The unit shrinks as the zoom grows, 24 / 1.5 = 16, which keeps its size on the screen.
    EXPECT_EQ(unit(), 16);

    // A phone of 4.5 inches across at 320 pixels to the inch.
    restartWith({.screen = {320, 1152, 864, 1, DeviceKind::android}});
    EXPECT_EQ(kyCanvas::getCorrectEraserSize(), 64);
    // The circle is two pixels wider than the eraser size.
    EXPECT_EQ(canvas()->eraserCircle()->width(), 64 + 2);
}

TEST_F(DrawingPipelineTest, BrushesHoldTheirStyleToTheRulesOfTheirType)
{
    const auto brush = [](DrawingType type, double thickness, double alpha = 1) {
        return kyCanvas_Brush::create({.thickness = thickness, .alpha = alpha, .drawingType = type});
    };
    // At creation a line turns a thickness of -1 into 1 and raises its alpha to the minimum,
    // whereas an oval turns -1 into NaN and keeps a low alpha.
    EXPECT_EQ(brush(DrawingType::Line, -1, 0)->outlineThickness(), 1);
    EXPECT_EQ(brush(DrawingType::Line, -1, 0)->alpha(), kyCanvas_Brush::minimumAlpha);
    EXPECT_TRUE(isnan(brush(DrawingType::Oval, -1)->outlineThickness()));
    EXPECT_EQ(brush(DrawingType::Oval, 2, 0.05)->alpha(), 0.05);
    for (const DrawingType type : {DrawingType::Line, DrawingType::Oval})
        EXPECT_TRUE(isnan(brush(type, NaN)->outlineThickness()));

    const auto pen = brush(DrawingType::FreeDraw, 3, 0.05);
    // Creation raises a pen's alpha to 0.1, but the setter below accepts 0.05 and only holds the
    // value between 0 and 1.
    EXPECT_EQ(pen->alpha(), 0.1);
    for (const auto& [given, stored] : {std::pair{0.05, 0.05}, {1.5, 1.0}, {-0.2, 0.0}}) {
        pen->setAlpha(given);
        EXPECT_EQ(pen->alpha(), stored);
    }

    // The setter differs from creation. Given -1, a rectangle takes NaN but a line keeps its 3; -2
    // changes neither, and 0 is stored by both.
    const struct {
        DrawingType type;
        double given;
        double stored;
    } thicknesses[] = {{DrawingType::Rectangle, -1, NaN}, {DrawingType::Line, -1, 3},
                       {DrawingType::Rectangle, -2, 3},   {DrawingType::Line, -2, 3},
                       {DrawingType::Rectangle, 0, 0},    {DrawingType::Line, 0, 0}};
    for (const auto& test : thicknesses) {
        const auto each = brush(test.type, 3);
        each->setOutlineThickness(test.given);
        // NaN is unequal even to itself, so an expected NaN needs its own test.
        EXPECT_TRUE(each->outlineThickness() == test.stored || (isnan(test.stored) && isnan(each->outlineThickness())))
            << toText(test.type) << " given " << test.given;
    }

    const auto filled = kyCanvas_Brush::create({.colour = 0xAA0000, .fillColour = BrushSettings::SAME_AS_OUTLINE});
    // Creation replaces the marker with the outline's colour, while the setter stores the marker
    // itself.
    EXPECT_EQ(filled->fillColour(), 0xAA0000U);
    filled->setFillColour(BrushSettings::SAME_AS_OUTLINE);
    EXPECT_EQ(filled->fillColour(), BrushSettings::SAME_AS_OUTLINE);
    // 0.15 inch at 96 to the inch.
    EXPECT_EQ(brush(DrawingType::Textfield, 1)->txtSize(), 14);
}

TEST_F(DrawingPipelineTest, TextSizeStepsStopAtTheLimitsAndStepBackToWhereTheyWere)
{
    chooseTool(DrawingType::Textfield);
    click(Point{400, 300});
    settle();
    type("Ça va");
    chooseTool(DrawingType::NoCursor);
    const Ref<kyCanvas_Layer> text = canvas()->layer();
    ASSERT_EQ(text->drawType(), DrawingType::Textfield);
    const double smallest = kyCanvas_textField::MIN_TEXT_SIZE();
    const double largest = kyCanvas_textField::MAX_TEXT_SIZE();
    // The cases start one unit from a limit, so a step has to be larger than that for the limit to
    // cut it short.
    ASSERT_GT(kyCanvas_textField::STEP_TEXT_SIZE(), 1);

    // Each case steps from just inside a limit onto it, steps again without effect, and then takes
    // one step back. That step must return to the starting size, not to the limit less a full
    // step.
    const struct {
        double from;
        void (kyCanvas_Layer::*step)();
        double reached;
        void (kyCanvas_Layer::*back)();
    } cases[] = {
        {largest - 1, &kyCanvas_Layer::increaseTextSize, largest, &kyCanvas_Layer::decreaseTextSize},
        {smallest + 1, &kyCanvas_Layer::decreaseTextSize, smallest, &kyCanvas_Layer::increaseTextSize},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reached);
        text->setTextSize(test.from);
        text->redraw();
        (*text.*test.step)();
        EXPECT_EQ(text->txtSize(), test.reached);
        const int width = text->_width();
        (*text.*test.step)();
        EXPECT_EQ(text->txtSize(), test.reached);
        // The size was already at its limit, so the second step must not lay the text out at
        // another width.
        EXPECT_EQ(text->_width(), width);
        (*text.*test.back)();
        EXPECT_EQ(text->txtSize(), test.from);
    }
    EXPECT_EQ(text->drawingLayer()->myTextField()->text(), "Ça va");
}

} // namespace
} // namespace velmora::older
