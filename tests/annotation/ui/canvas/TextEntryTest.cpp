/*
 * Checks the life of a text box on the canvas: made by a tap or a drag, typed into, left by a
 * click elsewhere, and edited again by a tap. The tests follow the caret and selection, the size
 * of the box, which box is being edited and how often it is reported as chosen. The last two
 * restart the stage with Android and iOS screens, where editing also moves or widens the box. Most
 * steps settle before they look, because parts of the editing take effect with a delay.
 */
#include "core/older/events/kyEvent.h"
#include "platform/events/KeyCode.h"
#include "platform/system/Capabilities.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

constexpr Point EMPTY_PLACE{1150, 630};

class TextEntryTest : public AnnotationTest {
protected:
    /// A new box by a tap with the text tool, being edited.
    Ref<kyCanvas_Layer> tapNewBox(Point at = {300, 200})
    {
        chooseTool(DrawingType::Textfield);
        click(at);
        settle();
        return canvas()->layer();
    }

    static Ref<TextField> fieldOf(const Ref<kyCanvas_Layer>& text) { return text->drawingLayer()->myTextField(); }

    /// Where on the stage a point of the field lies.
    static Point onField(const Ref<kyCanvas_Layer>& text, Point inField)
    {
        // Going through the field itself keeps the point right after the box has been moved, as
        // happens while a low text is edited on Android.
        return fieldOf(text)->localToGlobal(inField);
    }

    void leave()
    {
        click(EMPTY_PLACE);
        settle();
    }

    void editByTap(const Ref<kyCanvas_Layer>& text, Point inField)
    {
        click(onField(text, inField));
        settle();
    }
};

TEST_F(TextEntryTest, ANewBoxSelectsItsWholeDefaultTextAndFitsWhatIsTyped)
{
    chooseTool(DrawingType::Textfield);
    drag(Point{300, 200}, Point{800, 450}, {}, 8);
    // Long enough for the box to exist with its default text, but too short for the selection,
    // which arrives later. Settling here would hide that interval.
    advance(50ms);
    const auto text = canvas()->layer();
    const Ref<TextField> field = fieldOf(text);
    EXPECT_EQ(field->text(), kyCanvas_Brush::defaultTextMessage() + " ");
    EXPECT_EQ(field->selectionEndIndex() - field->selectionBeginIndex(), 0) << "not yet";
    settle();
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), field->length());

    // The whole default text is selected, so the first typed letter replaces it and no deleting is
    // needed.
    type("Hi");
    EXPECT_EQ(field->text(), "Hi");
    // The drag from x 300 to 800 made the box 500 wide.
    EXPECT_EQ(text->_width(), 500) << "the box keeps its size while it is typed into";
    leave();
    EXPECT_FALSE(canvas()->textEditing());
    EXPECT_LT(text->_width(), 100) << "left, the new box fits its text";
    EXPECT_GE(text->_width(), field->textWidth());
}

TEST_F(TextEntryTest, EditingAnExistingBoxNeverMakesItSmaller)
{
    const auto text = tapNewBox();
    type("A sentence of some length");
    leave();
    // Measured after leaving, because the first leave fits a new box to its text. From then on
    // this is the size that must hold.
    const int width = text->_width();
    const int height = text->_height();

    // Right of the last line: the caret goes to the end.
    editByTap(text, {fieldOf(text)->textWidth() + 2, fieldOf(text)->textHeight() - 5});
    ASSERT_TRUE(canvas()->textEditing());
    // The sentence has 25 characters; taking 20 from the end leaves the five of "A sen". A caret
    // anywhere else would leave different letters.
    for (int i = 0; i < 20; ++i)
        key(KeyCode::BACKSPACE);
    leave();
    EXPECT_EQ(fieldOf(text)->text(), "A sen");
    EXPECT_EQ(text->_width(), width);
    EXPECT_EQ(text->_height(), height);
}

TEST_F(TextEntryTest, APressInTheEditedTextPlacesTheCaret)
{
    chooseTool(DrawingType::Textfield);
    drag(Point{300, 200}, Point{700, 400}, {}, 8);
    settle();
    const auto text = canvas()->layer();
    type("first");
    key(KeyCode::ENTER);
    type("second");
    const Ref<TextField> field = fieldOf(text);
    ASSERT_EQ(field->numLines(), 2);
    // The text has two lines, so half this height is the middle of the first line and one and a
    // half times it the middle of the second.
    const double lineHeight = field->textHeight() / 2;
    struct Case {
        const char* where;
        Point inField;
        int caret;
    };
    // Caret positions count the line break: "first" covers 0 to 5, the break takes one place, and
    // "second" ends at 12. Right of the first line therefore gives 5 and not 6. Below the text the
    // horizontal position no longer matters, and the caret goes to the end although x is only 20.
    const Case cases[] = {
        {"on the first line, after two letters", {5 + field->getCharBoundaries(2).x + 1, lineHeight / 2}, 2},
        {"right of the first line", {field->textWidth() + 20, lineHeight / 2}, 5},
        {"right of the last line", {field->textWidth() + 20, 1.5 * lineHeight}, 12},
        {"well below the text", {20, field->textHeight() + 14}, 12},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        press(onField(text, each.inField));
        release(onField(text, each.inField));
        settle();
        ASSERT_TRUE(canvas()->textEditing());
        EXPECT_EQ(field->selectionBeginIndex(), each.caret);
        EXPECT_EQ(field->selectionEndIndex(), each.caret);
    }

    // A drag from the caret selects up to the pointer.
    drag(onField(text, cases[0].inField), onField(text, {field->textWidth() + 20, 1.5 * lineHeight}), {}, 6);
    settle();
    EXPECT_EQ(field->selectionBeginIndex(), 2);
    EXPECT_EQ(field->selectionEndIndex(), 12);
    EXPECT_TRUE(canvas()->textEditing()) << "the release that ends a selection does not end the edit";
}

TEST_F(TextEntryTest, PressingAnotherTextEndsTheEditAndATapThereEditsIt)
{
    const auto first = tapNewBox({300, 200});
    type("one");
    // Making the second box also ends the typing in the first, so "two" does not go there.
    const auto second = tapNewBox({300, 400});
    type("two");
    leave();
    ASSERT_FALSE(canvas()->textEditing());

    editByTap(first, {10, 10});
    ASSERT_TRUE(canvas()->textEditing());
    // One click has to do both jobs, ending the edit of the first box and opening the second. The
    // "!" typed next shows which box received it.
    editByTap(second, {10, 10});
    EXPECT_TRUE(canvas()->textEditing());
    type("!");
    leave();
    EXPECT_EQ(fieldOf(first)->text(), "one");
    EXPECT_EQ(fieldOf(second)->text(), "!two") << "the tap put the caret where it pressed";
}

// The tool lets go of its own selection, and records that as a step, whenever a drawing is chosen. A box chosen while
// selection was held off is edited with its editor hidden; the release that ends the edit shows the editor on it again
// but chooses nothing anew, or a press on the redo button that ends an edit would record a step and cut off the redo.
TEST_F(TextEntryTest, EndingTheEditOfABoxChosenWhileSelectionWasHeldOffDoesNotChooseItAgain)
{
    const auto text = tapNewBox();
    type("Abc");
    leave();
    // The first click ends the edit but can leave the editor on the box, as the end of this test
    // shows; the second lets go of the box too.
    leave();
    ASSERT_FALSE(canvas()->textEditing());
    int chosen = 0;
    const auto listener = make<Sprite>();
    // The listener is added only now, so the choosing that went with making the box is not
    // counted.
    layer->addEventListener(kyEvent::CANVAS_OBJECT_SELECTED, listener, [&] { ++chosen; });

    canvas()->deselectAllFor(1000ms);
    // Still well inside the 1000 ms, so the tap falls in the time when selection is held off.
    advance(100ms);
    editByTap(text, {10, 10});
    ASSERT_TRUE(canvas()->textEditing());
    ASSERT_FALSE(editor()->visible());
    EXPECT_EQ(chosen, 1);
    // This carries the clock past the hold, so the click that ends the edit is free to choose the
    // box, and the count must still be 1.
    advance(1s);
    leave();
    EXPECT_FALSE(canvas()->textEditing());
    EXPECT_EQ(editor()->currentLayer(), text);
    EXPECT_TRUE(editor()->visible());
    EXPECT_EQ(chosen, 1) << "the end of the edit chose the box again";
}

TEST_F(TextEntryTest, OnAndroidALowTextIsLiftedAboveTheKeyboardWhileItIsEdited)
{
    restartWith({.width = 1280, .height = 800, .screen = Screen::androidTablet()});
    const auto text = tapNewBox({300, 500});
    type("low");
    leave();
    const Point before = onField(text, {});

    editByTap(text, {10, 10});
    ASSERT_TRUE(canvas()->textEditing());
    const Point lifted = onField(text, {});
    // The top of the field goes to 15 percent of the stage height, 120 of 800, and its middle to
    // 640, half the stage width.
    EXPECT_NEAR(lifted.y, 0.15 * 800, 0.5);
    EXPECT_NEAR(lifted.x + fieldOf(text)->width() / 2, 640, 0.5);
    leave();
    // The lift is temporary: leaving the edit brings the box back to where it was.
    EXPECT_NEAR(onField(text, {}).x, before.x, 0.5);
    EXPECT_NEAR(onField(text, {}).y, before.y, 0.5);

    // A box near the top stays put in both directions, so the lift depends on where the text is
    // and not merely on being edited.
    const auto high = tapNewBox({300, 150});
    type("high");
    leave();
    const Point stays = onField(high, {});
    editByTap(high, {10, 10});
    ASSERT_TRUE(canvas()->textEditing());
    EXPECT_NEAR(onField(high, {}).x, stays.x, 0.5);
    EXPECT_NEAR(onField(high, {}).y, stays.y, 0.5);
}

TEST_F(TextEntryTest, OnIOSEveryEditOfABoxWidensItByTenPixels)
{
    restartWith({.width = 1024, .height = 768, .screen = Screen::iosTablet()});
    const auto text = tapNewBox();
    type("abc");
    leave();
    for (int edit = 1; edit <= 2; ++edit) {
        SCOPED_TRACE(edit);
        // Read anew in each round, so the second edit has to add its ten to the ten of the first,
        // 20 in all.
        const int width = text->_width();
        editByTap(text, {10, 10});
        ASSERT_TRUE(canvas()->textEditing());
        leave();
        EXPECT_EQ(text->_width(), width + 10);
    }
}

} // namespace
} // namespace velmora::older
