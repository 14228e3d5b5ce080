/*
 * Checks how presses, drags and their timing decide which drawing is selected, where it lies in
 * the stack and whether it moves. Time is simulated, so the waits between presses are part of each
 * case and settle() lets delayed selection work finish. Several tests first press an empty place,
 * because a drawing that is still selected would not show what the next press does. The
 * coordinates are chosen so that a press falls on known drawings only.
 */
#include "platform/events/KeyCode.h"
#include "tests/annotation/ui/AnnotationTest.h"
#include "tests/support/Logs.h"

namespace velmora::older {
namespace {

constexpr Point EMPTY_PLACE{1150, 630};

class CanvasSelectionTest : public AnnotationTest {
protected:
    /// The drawings from the lowest to the topmost.
    std::vector<Ref<kyCanvas_Layer>> stacking() const { return canvas()->allValidLayers(); }

    static Point placeOf(const Ref<kyCanvas_Layer>& object) { return object->movingLayer()->localToGlobal({}); }

    // Given EMPTY_PLACE, it clears the selection instead.
    void select(Point at)
    {
        click(at);
        settle();
    }
};

TEST_F(CanvasSelectionTest, APressReachesTheTopmostDrawingUnderThePointer)
{
    const auto line = draw(DrawingType::Line, {250, 260}, {550, 260});
    const auto first = draw(DrawingType::Oval, {300, 200}, {500, 320});
    const auto second = draw(DrawingType::Oval, {350, 220}, {550, 340});
    chooseTool(DrawingType::NoCursor);
    select(EMPTY_PLACE);
    // This point lies on the line and inside both ovals, so the stacking alone decides.
    select({400, 260});
    EXPECT_EQ(editor()->currentLayer(), line) << "lines lie above shapes, whenever they were drawn";
    const auto pick = [this](Point at) {
        select(EMPTY_PLACE);
        select(at);
    };
    // Both ovals cover this point, and the second was drawn later. The next point, {330, 230}, is
    // inside the first oval only, so pressing it raises that one and the same press here then
    // finds it.
    pick({420, 300});
    EXPECT_EQ(editor()->currentLayer(), second);
    pick({330, 230});
    EXPECT_EQ(editor()->currentLayer(), first);
    pick({420, 300});
    EXPECT_EQ(editor()->currentLayer(), first) << "a press brings a drawing to the top of its kind";
}

TEST_F(CanvasSelectionTest, AQuickSecondPressSendsADrawingBelowAllOthers)
{
    const auto oval = draw(DrawingType::Oval, {300, 200}, {500, 320});
    const auto arrow = draw(DrawingType::Arrow, {250, 260}, {550, 260});
    chooseTool(DrawingType::NoCursor);
    // Beside the oval, which covers the arrow while the arrow lies at the bottom.
    const Point onArrow{525, 260};
    // The gaps are the waits between presses, so a case makes one press more than it has gaps.
    struct Case {
        const char* presses;
        std::vector<Milliseconds> gaps;
        bool atBottom;
    };
    // A gap of 300 ms counts as quick and one of 450 ms as slow. The last gap decides: after 300
    // and 450 the slow press brings the arrow back to the top, while after 300 and 300 it stays at
    // the bottom.
    const Case cases[] = {
        {"two quick presses", {300ms}, true},
        {"two slow presses", {450ms}, false},
        {"a third press, slow", {300ms, 450ms}, false},
        {"a third press, quick", {300ms, 300ms}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.presses);
        // Without this pause the first press would count as a quick one after the last press of
        // the previous case.
        advance(1s);
        click(onArrow);
        for (const Milliseconds gap : each.gaps) {
            advance(gap);
            click(onArrow);
        }
        settle();
        EXPECT_EQ(stacking().front() == arrow, each.atBottom);
        EXPECT_EQ(stacking().back() == arrow, !each.atBottom);
    }

    // A press on another drawing in between ends the watch.
    advance(1s);
    click(onArrow);
    advance(100ms);
    click(Point{400, 300});
    advance(100ms);
    // Only 200 ms of waiting separate the two presses on the arrow, which would be quick enough
    // had the oval not been pressed in between.
    click(onArrow);
    settle();
    EXPECT_EQ(stacking().back(), arrow);
    EXPECT_EQ(stacking().front(), oval);
}

TEST_F(CanvasSelectionTest, ATurnedDrawingMovesAsAWholeWithItsTurn)
{
    const auto box = draw(DrawingType::Rectangle, {300, 200}, {460, 280});
    key(KeyCode::R, {.ctrl = true});
    settle();
    // Taken after the turn, so the width compared below is that of the turned box.
    const Rectangle before = box->globalRect();
    drag(Point{380, 240}, Point{480, 290}, {}, 6);
    settle();
    EXPECT_EQ(box->currentRotation(), -90);
    EXPECT_NEAR(box->globalRect().x, before.x + 100, 0.01);
    EXPECT_NEAR(box->globalRect().y, before.y + 50, 0.01);
    EXPECT_NEAR(box->globalRect().width, before.width, 0.01);
}

TEST_F(CanvasSelectionTest, ATextMovesBeyondTenPixelsAndOpensWithinThem)
{
    chooseTool(DrawingType::Textfield);
    drag(Point{300, 200}, Point{500, 300}, {}, 8);
    settle();
    const auto text = canvas()->layer();
    // The first release elsewhere ends the edit and selects the text, the second deselects it.
    for (int i = 0; i < 2; ++i) {
        click(EMPTY_PLACE);
        settle();
    }
    ASSERT_FALSE(canvas()->textEditing());

    const Point before = placeOf(text);
    const Point inside = text->globalRect().centre();
    drag(inside, inside + Point{11, 0}, {}, 4);
    settle();
    EXPECT_FALSE(canvas()->textEditing());
    EXPECT_EQ(placeOf(text), (before + Point{11, 0}));
    EXPECT_EQ(editor()->currentLayer(), text);

    click(EMPTY_PLACE);
    settle();
    // The travel of 10 along each axis is a straight distance of about 14, more than the 11 that
    // counted as a move above. The ten pixels are therefore not measured along the diagonal.
    drag(inside + Point{11, 0}, inside + Point{21, 10}, {}, 4);
    EXPECT_TRUE(canvas()->textEditing());
    EXPECT_EQ(placeOf(text), (before + Point{21, 10})) << "a tap still moves it by its travel";
    // For a moment presses and releases on the canvas are swallowed; then a release elsewhere ends the edit.
    advance(300ms);
    click(EMPTY_PLACE);
    EXPECT_TRUE(canvas()->textEditing());
    advance(300ms);
    click(EMPTY_PLACE);
    EXPECT_FALSE(canvas()->textEditing());
}

TEST_F(CanvasSelectionTest, ADrawingMovedWhileSelectionIsHeldOffMovesUnframed)
{
    const auto oval = draw(DrawingType::Oval, {300, 200}, {500, 320});
    canvas()->deselectAllFor(1000ms);
    EXPECT_FALSE(editor()->visible());
    advance(100ms);
    const Point before = placeOf(oval);
    drag(Point{400, 260}, Point{450, 300}, {}, 6);
    // The waits so far stay well inside the 1000 ms, so the editor must still be hidden after the
    // drag has settled.
    advance(200ms);
    EXPECT_EQ(placeOf(oval), (before + Point{50, 40}));
    EXPECT_FALSE(editor()->visible());

    advance(1s);
    // The centre of the oval after its move, {400, 260} plus {50, 40}.
    click(Point{450, 300});
    settle();
    EXPECT_TRUE(editor()->visible());
}

TEST_F(CanvasSelectionTest, AReleaseTooSoonAfterTheLastIsABounceAndTheReturnToSelectingCommitsIt)
{
    chooseTool(DrawingType::Line);
    drag(Point{300, 200}, Point{500, 200}, {}, 4);
    // Pressed straight after the first line's release, with only four single frames before the
    // next release, so that one falls inside the 100 ms.
    press(Point{300, 400});
    for (const Point along : {Point{340, 420}, Point{370, 435}, Point{400, 450}}) {
        advanceFrames(1);
        move(along);
    }
    advanceFrames(1);
    const TraceLog log;
    release(Point{400, 450});
    EXPECT_TRUE(canvas()->isDrawing()) << "a release within 100 ms of the last is taken for a bounce";
    EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith("WARNING - trying to do a tapEnd when a drag end was "
                                                                 "heard less than 100ms ago. Aborting call.")));
    // The return to selecting still pending from the first line comes due here and commits the
    // second, although its own release was turned away.
    settle();
    EXPECT_FALSE(canvas()->isDrawing());
    const auto lines = canvas()->allValidLayers();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1]->drawingLayer()->localToGlobal(lines[1]->head()), (Point{400, 450}));
}

} // namespace
} // namespace velmora::older
