/*
 * Drives the text tool with simulated taps and drags and compares the size of the box with what
 * its text field measures. A tap gives a box fitted to its text, while the width of a drag takes
 * hold only after a delay, so the tests step the clock between moves. The last test restarts on an
 * iOS tablet screen, where the box on the canvas is taller than the height in its record.
 */
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "platform/system/Capabilities.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

class TextBrushTest : public AnnotationTest {
protected:
    static Ref<TextField> fieldOf(const Ref<kyCanvas_Layer>& text) { return text->drawingLayer()->myTextField(); }
};

TEST_F(TextBrushTest, ATappedBoxHoldsTheDefaultTextOnOneLine)
{
    chooseTool(DrawingType::Textfield);
    click(Point{300, 200});
    const auto text = canvas()->layer();
    const Ref<TextField> field = fieldOf(text);
    EXPECT_EQ(field->numLines(), 1);
    // The field measures its text, its margins of 5 and 4 pixels more.
    EXPECT_EQ(text->_width(), std::ceil(field->textWidth() + 10 + 4));
    // The height is cut to a whole number where the width is rounded up: a text measuring 100.2 by
    // 20.7 gives a box of 115 by 26.
    EXPECT_EQ(text->_height(), toInt(field->textHeight() + 4 + 2));
    EXPECT_EQ(text->heightToDraw(), text->_height());
}

TEST_F(TextBrushTest, ANarrowDragKeepsOneLineOnlyForItsFirstHalfSecond)
{
    chooseTool(DrawingType::Textfield);
    press(Point{300, 200});
    advanceFrames(1);
    move(Point{340, 260});
    advanceFrames(2);
    const auto text = canvas()->layer();
    const int oneLine = text->_width();
    EXPECT_GT(oneLine, 100);
    EXPECT_EQ(fieldOf(text)->numLines(), 1);

    advance(600ms);
    move(Point{345, 260});
    advanceFrames(2);
    // Back at 340 the drag spans 340 - 300 = 40, the width expected below.
    move(Point{340, 260});
    advanceFrames(2);
    release(Point{340, 260});
    EXPECT_EQ(text->_width(), 40);
    EXPECT_GT(fieldOf(text)->numLines(), 1);
}

TEST_F(TextBrushTest, OnIOSTheBoxHasRoomBelowItsBorderThatItsRecordLeavesOut)
{
    restartWith({.width = 1024, .height = 768, .screen = Screen::iosTablet()});
    chooseTool(DrawingType::Textfield);
    click(Point{300, 200});
    settle();
    const auto text = canvas()->layer();
    EXPECT_EQ(text->editorYOffset(), text->txtSize() + 5);
    EXPECT_EQ(text->heightToDraw(), text->_height() - text->editorYOffset());
    EXPECT_FALSE(fieldOf(text)->embedFonts()) << "edited upright, the device's fonts";
    // Leaving the text tool ends the editing, which brings the embedded fonts back.
    chooseTool(DrawingType::NoCursor);
    const List records = layer->canvasHistory()->encodeAnnotationArray();
    EXPECT_EQ(records[0]["_height"].toNumber(), text->heightToDraw());
    EXPECT_TRUE(fieldOf(text)->embedFonts());
}

} // namespace
} // namespace velmora::older
