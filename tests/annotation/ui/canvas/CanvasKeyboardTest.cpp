/*
 * Drives the canvas with simulated keys and pointer presses and checks what a key does in each
 * state: drawing, selecting or typing into a text. The tests draw through the fixture, let pending
 * work finish with settle(), then read the canvas or the editor back. Two observations recur: the
 * number of valid drawings, and the stage position of a drawing's moving layer, which shows
 * whether a key moved it.
 */
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "core/older/mobile/SystemUtil.h"
#include "platform/events/KeyCode.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

class CanvasKeyboardTest : public AnnotationTest {
protected:
    std::size_t drawings() const { return canvas()->allValidLayers().size(); }
    static Point placeOf(const Ref<kyCanvas_Layer>& object) { return object->movingLayer()->localToGlobal({}); }
};

TEST_F(CanvasKeyboardTest, WhileADrawingToolHasTheKeyboardOffAnyKeyReturnsToSelecting)
{
    // Each pass chooses the tool afresh, because the key before it has put the canvas back to
    // NoCursor.
    for (const int key : {KeyCode::SHIFT, KeyCode::SPACE, KeyCode::A}) {
        SCOPED_TRACE(key);
        chooseTool(DrawingType::Oval);
        // As the application does while a drawing tool is in use.
        canvas()->setAllowKeyboard(false);
        keyDown(key);
        keyUp(key);
        EXPECT_EQ(canvas()->drawMode(), DrawingType::NoCursor);
    }
}

TEST_F(CanvasKeyboardTest, AToolWithARecycleBinDeletesThroughItWhileSelecting)
{
    canvas()->setToolHasRecycleBin(true);
    draw(DrawingType::Oval);
    ASSERT_TRUE(editor()->visible());
    key(KeyCode::DELETE);
    settle();
    EXPECT_EQ(drawings(), 1U) << "the bin deletes, not the canvas";

    chooseTool(DrawingType::Rectangle);
    ASSERT_TRUE(canvas()->tintLayer()->visible());
    // With the keyboard off, DELETE would only return the canvas to selecting, so it is turned on
    // to let the key reach the question.
    canvas()->setAllowKeyboard(true);
    key(KeyCode::DELETE);
    settle();
    EXPECT_TRUE(layer->alertBox()->isShowing()) << "with a drawing tool the canvas asks to delete all";
}

TEST_F(CanvasKeyboardTest, TheHeldSpaceBarCopiesLikeCtrlAndStopsTheNudges)
{
    const auto oval = draw(DrawingType::Oval);
    const Point before = placeOf(oval);
    keyDown(KeyCode::SPACE);
    for (const int nudge : {KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::I, KeyCode::LEFT, KeyCode::DOWN}) {
        key(nudge);
        settle();
    }
    EXPECT_EQ(placeOf(oval), before);
    key(KeyCode::C);
    settle();
    EXPECT_EQ(drawings(), 2U);

    // Once the space bar is up, a plain C no longer copies, and L nudges again.
    keyUp(KeyCode::SPACE);
    key(KeyCode::C);
    settle();
    EXPECT_EQ(drawings(), 2U);
    key(KeyCode::L);
    settle();
    const auto copy = canvas()->layer();
    EXPECT_NE(copy, oval);
    // The copy is placed one oval width plus the copy distance to the right, and L then adds half
    // a button. With 48-pixel buttons and a copy distance of 24, that is the width plus 48.
    EXPECT_EQ(placeOf(copy).x - before.x,
              oval->globalRect().width + canvas()->copyDistance() + SystemUtil::getButtonSize() / 2);
}

TEST_F(CanvasKeyboardTest, KeysTypedIntoATextNeitherDeleteNorMoveNorCopyIt)
{
    chooseTool(DrawingType::Textfield);
    click(Point{300, 300});
    settle();
    ASSERT_TRUE(canvas()->textEditing());
    const auto text = canvas()->layer();
    type("ab");
    const Point before = placeOf(text);
    for (const int each : {KeyCode::BACKSPACE, KeyCode::DELETE, KeyCode::J, KeyCode::LEFT}) {
        key(each);
        settle();
    }
    key(KeyCode::C, {.ctrl = true});
    key(KeyCode::X, {.ctrl = true});
    settle();
    EXPECT_EQ(drawings(), 1U);
    EXPECT_EQ(placeOf(text), before);
    EXPECT_TRUE(canvas()->textEditing());
}

TEST_F(CanvasKeyboardTest, QuarterTurnsGoBackRoundABoxAndForwardRoundATriangle)
{
    const auto box = draw(DrawingType::Rectangle);
    const double expected[] = {-90, 180, 90, 0};
    for (const double angle : expected) {
        key(KeyCode::R, {.ctrl = true});
        settle();
        // The turns add up to -90, -180, -270 and -360. The remainder drops whole circles, so -180
        // passes for 180 and -270 for 90.
        EXPECT_EQ(std::remainder(box->currentRotation() - angle, 360), 0) << box->currentRotation();
    }

    const auto triangle = draw(DrawingType::Triangle, {600, 200}, {700, 320});
    // The tail is the apex and the head a corner of the base. Both go through the drawing layer,
    // so reading them again after the key includes the turn.
    const Point apex = triangle->drawingLayer()->localToGlobal(triangle->tail());
    const Point base = triangle->drawingLayer()->localToGlobal(triangle->head());
    key(KeyCode::R, {.shift = true});
    settle();
    const Point turnedApex = triangle->drawingLayer()->localToGlobal(triangle->tail());
    const Point turnedBase = triangle->drawingLayer()->localToGlobal(triangle->head());
    // Clockwise on the screen: the apex, above, goes to the right of the centre.
    EXPECT_GT(turnedApex.x, apex.x);
    EXPECT_NEAR(Point::distance(turnedApex, turnedBase), Point::distance(apex, base), 0.5);
}

TEST_F(CanvasKeyboardTest, EscapeDeselectsAndAPressSoonAfterSelectsAgain)
{
    const auto oval = draw(DrawingType::Oval);
    ASSERT_TRUE(editor()->visible());
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(editor()->visible());
    // So short a wait shows that Escape does not hold selection off for a time, as deselectAllFor
    // does.
    advance(10ms);
    click(Spot(oval));
    settle();
    EXPECT_TRUE(editor()->visible());
    EXPECT_EQ(editor()->currentLayer(), oval);
}

} // namespace
} // namespace velmora::older
