/*
 * Drives a text field on a test stage the way a user would, with keys, pointer, wheel and
 * clipboard, and checks its text, selection, layout and painted pixels. The fixture holds one
 * field and counts its change events; most editing tests first call beginEditing, then send input
 * that reaches the field through the stage. Expected positions come from the field's own character
 * boxes, so they follow the font. The last two tests paint many large fields on several cores and
 * look for races.
 */
#include "platform/text/TextField.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/system/Capabilities.h"
#include "platform/testing/TestServices.h"
#include "platform/text/Clipboard.h"
#include "tests/support/OneCore.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Each test starts with a field of 200 by 100 at (100, 100) in Arial 20. Many expected numbers
// below rest on these values.
class TextFieldTest : public StageTest {
protected:
    TextFieldTest() : field(add<TextField>())
    {
        field->assign({{"x", 100}, {"y", 100}, {"width", 200}, {"height", 100}});
        field->setDefaultTextFormat(make<TextFormat>("Arial", 20));
        field->addEventListener(Event::CHANGE, field, [this] { ++changes; });
    }

    // Leaves the field focused with an empty selection at the end of the text. The text is set by
    // the program, which raises no change event, so the count still stands for what is typed
    // afterwards.
    void beginEditing(const std::string& text = "")
    {
        field->setType(TextFieldType::Input);
        field->setText(text);
        field->requestSoftKeyboard();
        field->setSelection(field->length(), field->length());
    }

    /// On the stage, just inside the left edge of a character.
    Point at(int index) const
    {
        // One unit inside the left edge is nearer to the gap before the character than to the one
        // after it, so a press here puts the caret before index. Going through localToGlobal keeps
        // this right for a turned or scaled field.
        const Rectangle box = field->getCharBoundaries(index);
        return field->localToGlobal({box.x + 1, box.centre().y});
    }

    int countPixels(const Rectangle& area, Colour colour)
    {
        int count = 0;
        // Samples one point for each unit, leaving out the right and bottom edges, so areas that
        // touch share no pixel.
        for (double y = area.top(); y < area.bottom(); ++y) {
            for (double x = area.left(); x < area.right(); ++x)
                count += pixel({x, y}) == colour;
        }
        return count;
    }

    Ref<TextField> field;
    int changes = 0;
};

TEST_F(TextFieldTest, MeasuresInProportionToFractionalSizes)
{
    field->setAutoSize(AutoSize::Left);
    field->setText("0123456789");
    const double width = field->textWidth();
    const double height = field->textHeight();
    // Ten digits, each 0.556 of the size wide, give 10 * 0.556 * 20 = 111.2.
    EXPECT_NEAR(width, 10 * 0.556 * 20, 0.1);
    EXPECT_NEAR(height, 1.117 * 20, 0.2);
    // The field is larger than its text by a gutter of 2 on each side, hence the 4 here and in
    // later tests.
    EXPECT_DOUBLE_EQ(field->getBounds(stage()).width, width + 4);
    EXPECT_DOUBLE_EQ(field->height(), height + 4);

    field->setDefaultTextFormat(make<TextFormat>("Arial", 10.25));
    EXPECT_DOUBLE_EQ(field->textWidth(), width) << "the default format governs only later text";
    field->setText("0123456789");
    // A size rounded to 10 would miss this narrow tolerance: the width must shrink by exactly
    // 10.25 / 20.
    EXPECT_NEAR(field->textWidth(), width * 10.25 / 20, 1e-9);
    EXPECT_NEAR(field->textHeight(), height * 10.25 / 20, 1e-9);

    // A lone blank has a width. Empty text has none, but keeps the height of a line.
    field->setText(" ");
    EXPECT_GT(field->textWidth(), 0);
    field->setText("");
    EXPECT_EQ(field->textWidth(), 0);
    EXPECT_GT(field->textHeight(), 0);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchor)
{
    // The part is the fraction of the width whose place must hold while the text grows or shrinks:
    // x = 100 for Left, 200 for Center and 300 for Right.
    for (const auto& [autoSize, part] :
         {std::pair{AutoSize::Left, 0.0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1}}) {
        // Autosizing is switched off before the box is put back, as the round before left it on
        // and it would resize the field again.
        field->assign({{"autoSize", "none"}, {"x", 100}, {"width", 200}, {"autoSize", autoSize}});
        for (const char* text : {"a", "a much longer text than that box"}) {
            field->setText(text);
            EXPECT_NEAR(field->x() + part * field->width(), 100 + part * 200, 1e-9);
        }
    }
}

TEST_F(TextFieldTest, WrapsWithinItsMarginsAndGrowsDownward)
{
    const Ref<TextFormat> margins = make<TextFormat>();
    margins->assign({{"leftMargin", 5}, {"rightMargin", 5}});
    field->assign({{"defaultTextFormat", margins}, {"autoSize", "left"}, {"text", "Your Text Here "}});
    // The 14 is the gutters' 4 plus both margins of 5.
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 14);
    const double lineHeight = field->textHeight();

    field->setWordWrap(true);
    // Rounding down takes less than one unit away, so the words still fit and just the last blank
    // sticks out.
    field->setWidth(std::floor(field->width()));
    EXPECT_EQ(field->numLines(), 1) << "a last blank may hang over the edge";

    field->setText("Your Text Here à nouveau\nx");
    ASSERT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->getLineText(0), "Your Text Here ");
    EXPECT_EQ(field->getLineText(1), "à nouveau\n");
    EXPECT_EQ(field->getLineLength(1), 10);
    EXPECT_EQ(field->getLineIndexOfChar(25), 2);
    EXPECT_EQ(field->getLineMetrics(1).x, 7);
    EXPECT_NEAR(field->height(), 3 * lineHeight + 4, 1e-9);

    field->setWidth(1);
    EXPECT_GE(field->numLines(), 20) << "a word that cannot fit is broken anywhere";
}

TEST_F(TextFieldTest, FindsTheCharacterAtAPoint)
{
    // The emoji counts as one character, so é is index 4, the line break 5, and the second
    // paragraph starts at 6.
    field->setHtmlText("<p align='right'>a😀 <b>wé</b></p><p>two</p>");
    for (const int index : {0, 1, 2, 3, 4, 6, 8}) {
        const Rectangle box = field->getCharBoundaries(index);
        // Points near both edges of a box must give the same character: this looks up the box that
        // is hit, not the nearest gap as a caret would.
        for (const double part : {0.1, 0.9})
            EXPECT_EQ(field->getCharIndexAtPoint(box.x + part * box.width, box.centre().y), index);
    }
    // Right-aligned text ends at 200 less the gutter of 2.
    EXPECT_NEAR(field->getCharBoundaries(4).right(), 198, 0.1);
    // The points lie left of the first line, left of the second and below the last. None may snap
    // to the nearest character.
    EXPECT_EQ(field->getCharIndexAtPoint(10, 10), -1);
    EXPECT_EQ(field->getCharIndexAtPoint(150, 35), -1);
    EXPECT_EQ(field->getCharIndexAtPoint(10, 90), -1);
    EXPECT_EQ(field->getCharIndexAtPoint(NaN, NaN), -1);
}

TEST_F(TextFieldTest, AFormatOfMixedTextIsUnsetWhereItDiffers)
{
    field->setText("abc");
    field->setTextFormat(make<TextFormat>("Arial", 30), 1, 2);
    // Over the whole text the sizes 20 and 30 disagree, so size is NaN while the shared font is
    // still reported. A single index or a range of one size gives that size.
    EXPECT_TRUE(isnan(field->getTextFormat()->size()));
    EXPECT_EQ(field->getTextFormat()->font(), "Arial");
    EXPECT_EQ(field->getTextFormat(1)->size(), 30);
    EXPECT_EQ(field->getTextFormat(2, 3)->size(), 20);
}

TEST_F(TextFieldTest, KeysMoveSelectAndDelete)
{
    field->setMultiline(true);
    beginEditing();
    type("one two\nété");
    // The field keeps a line break as a carriage return, however it was entered.
    EXPECT_EQ(field->text(), "one two\rété");
    // One event for each of the 11 characters typed, the line break among them.
    EXPECT_EQ(changes, 11);

    // Backspace takes the last é, Home and Up lead to the start of the first line, and
    // Ctrl+Shift+Right selects "one ". Once that is deleted, End stops after "two", so the second
    // Delete removes the line break and joins the lines.
    key(KeyCode::BACKSPACE);
    key(KeyCode::HOME);
    key(KeyCode::UP);
    key(KeyCode::RIGHT, {.shift = true, .ctrl = true});
    EXPECT_EQ(field->selectedText(), "one ");
    key(KeyCode::DELETE);
    key(KeyCode::END);
    key(KeyCode::DELETE);
    EXPECT_EQ(field->text(), "twoét");

    // Nothing from here on may count as a change: Delete at the end of the text, Enter in a
    // single-line field, text set by the program, and keys sent to a field that is no longer an
    // input.
    changes = 0;
    key(KeyCode::END, {.ctrl = true});
    key(KeyCode::DELETE);
    field->setMultiline(false);
    key(KeyCode::ENTER);
    field->setText("by the program");
    field->setType(TextFieldType::Dynamic);
    type("x");
    key(KeyCode::BACKSPACE);
    EXPECT_EQ(field->text(), "by the program");
    EXPECT_EQ(changes, 0);
}

TEST_F(TextFieldTest, RestrictAndMaxCharsLimitWhatIsEntered)
{
    struct Case {
        std::string pattern;
        int maxChars;
        std::string entered;
        std::string kept;
    };
    // A backslash makes the next character literal, a leading ^ allows all but what follows, and a
    // later ^ takes characters out again, so A-Z^Q refuses Q. A maxChars of 0 sets no limit.
    // Refused characters use up none of it: "a-1234" with a limit of 3 keeps "-12".
    for (const Case& each : std::vector<Case>{{"0-9.\\-", 0, "-1a.5/", "-1.5"},
                                              {"0-9-", 3, "a-1234", "-12"},
                                              {"A-Za-z0-9 _\\-.:/\\\\", 0, "a:/\\?=é B", "a:/\\ B"},
                                              {"^0-9", 0, "a1é", "aé"},
                                              {"A-Z^Q", 0, "AQb", "AB"},
                                              {"", 0, "abc", ""}}) {
        field->assign({{"restrict", each.pattern}, {"maxChars", each.maxChars}});
        beginEditing();
        field->commitText(each.entered);
        EXPECT_EQ(field->text(), each.kept) << each.pattern;
    }

    field->assign({{"restrict", "0-9"}, {"maxChars", 2}, {"multiline", true}});
    // Text set by the program is held to neither the pattern nor the limit.
    beginEditing("too long");
    key(KeyCode::A, {.ctrl = true});
    type("x");
    EXPECT_EQ(field->selectedText(), "too long") << "a refused key deletes nothing";
    // The 4 replaces the selection and the line break is taken although the pattern does not name
    // it. That makes two characters, so the 2 is refused.
    type("4\n2");
    EXPECT_EQ(field->text(), "4\r");
}

TEST_F(TextFieldTest, CutsCopiesAndPastes)
{
    field->setMultiline(true);
    beginEditing("ab\rcd");
    // Characters 1 to 3 are b, the break and c. The clipboard gets the break as a line feed and
    // pasting turns it back into a carriage return.
    field->setSelection(1, 4);
    key(KeyCode::X, {.ctrl = true});
    EXPECT_EQ(Clipboard::text(), "b\nc");
    EXPECT_EQ(field->text(), "ad");
    key(KeyCode::V, {.ctrl = true});
    EXPECT_EQ(field->text(), "ab\rcd");

    // A single-line field drops the line breaks of pasted text, and the control character goes
    // too.
    Clipboard::setText("1\r\n2\x01");
    field->setMultiline(false);
    key(KeyCode::A, {.ctrl = true});
    key(KeyCode::V, {.ctrl = true});
    EXPECT_EQ(field->text(), "12");

    field->setDisplayAsPassword(true);
    key(KeyCode::A, {.ctrl = true});
    key(KeyCode::C, {.ctrl = true});
    // The clipboard still holds the string set above, which differs from "12", so this fails as
    // soon as a password field gives its text to a copy.
    EXPECT_NE(Clipboard::text(), "12");
}

TEST_F(TextFieldTest, ComposedTextShowsBeforeItIsEntered)
{
    beginEditing("caf");
    // Composed text widens the line and moves the caret but stays out of text(). The commit
    // replaces it and counts as a single change.
    const double caret = field->caretRectangle().x;
    field->setPreeditText("´");
    EXPECT_GT(field->caretRectangle().x, caret);
    EXPECT_EQ(field->text(), "caf");
    field->commitText("é");
    EXPECT_EQ(field->text(), "café");
    EXPECT_EQ(changes, 1);

    const double width = field->textWidth();
    field->setPreeditText("^");
    // Losing the focus drops the unfinished composition, so the width returns to that of the
    // entered text.
    stage()->setFocus(nullptr);
    EXPECT_EQ(field->textWidth(), width);
}

TEST_F(TextFieldTest, ThePointerSelectsInATurnedAndScaledField)
{
    field->assign({{"type", "input"}, {"text", "one two three"}, {"x", 400}, {"rotation", 120}, {"scaleX", 2}});
    // From before index 1 to before index 6 of "one two three" is "ne tw".
    drag(at(1), at(6));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->selectedText(), "ne tw");
    EXPECT_EQ(cursor(), MouseCursor::ibeam);
    // The button is up by now, so moving on must not extend the selection.
    move(at(9));
    EXPECT_EQ(field->selectedText(), "ne tw");
    // Shift keeps the anchor at 1 and moves the other end to 8, the start of "three".
    click(at(8), {.shift = true});
    EXPECT_EQ(field->selectedText(), "ne two ");
    // A double click takes the word without its blanks, which is why both blanks survive the
    // typing.
    doubleClick(at(5));
    type("2");
    EXPECT_EQ(field->text(), "one 2 three");
}

TEST_F(TextFieldTest, ScrollsToKeepTheCaretInSight)
{
    field->assign({{"width", 60}, {"height", 50}, {"multiline", true}});
    beginEditing();
    type("1\n2\n3\na line that is far too long");
    // A height of 50 shows two lines, and scrollV counts from 1, so a caret on the fourth line
    // puts the third on top.
    EXPECT_EQ(field->scrollV(), 3);
    EXPECT_TRUE(field->box().containsRect(field->caretRectangle()));
    key(KeyCode::HOME, {.ctrl = true});
    EXPECT_EQ(field->scrollH(), 0);
    EXPECT_EQ(field->scrollV(), 1);
    wheel(field, -1);
    // One turn asks for more lines than remain and stops at 3, the last position that still fills
    // the box.
    EXPECT_EQ(field->scrollV(), 3);
    field->setHeight(200);
    // All four lines fit now, so the field must scroll back instead of leaving empty space below.
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(TextFieldTest, TheWheelScrollsByTheDesktopsLinesAndAddsUpATouchpadsTurns)
{
    field->assign({{"height", 50}, {"multiline", true}, {"text", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"}});
    wheel(field, -1);
    // A whole turn moves three lines, from 1 to 4, until the setting below changes it.
    EXPECT_EQ(field->scrollV(), 4);
    Capabilities::setScreen({.wheelScrollLines = 1});
    // Five turns of 0.4 line make 2 lines, from 4 to 6. Rounding each turn by itself would lose or
    // add some.
    for (int turn = 0; turn < 5; ++turn)
        wheel(field, -0.4);
    EXPECT_EQ(field->scrollV(), 6);
    wheel(field, 1);
    EXPECT_EQ(field->scrollV(), 5);
}

TEST_F(TextFieldTest, OnlyWebLinksOpen)
{
    // The characters read "x web file", so index 0 is plain text, 3 lies in the web link and 7 in
    // the file link.
    field->setHtmlText("x <a href='https://example.org/help'>web</a> <a href='file:///etc/passwd'>file</a>");
    click(at(0));
    EXPECT_NE(cursor(), MouseCursor::button);
    click(at(7));
    // A drag that ends on a link selects text and must not open it, so the list of opened
    // addresses gets just one entry, from the click that follows.
    drag(at(0), at(3));
    click(at(3));
    EXPECT_EQ(cursor(), MouseCursor::button);
    EXPECT_THAT(TestServices::instance().browser->opened, ElementsAre("https://example.org/help"));
}

TEST_F(TextFieldTest, PaintsItsBoxAndKeepsItsTextInside)
{
    field->assign({{"width", 40}, {"height", 30}, {"background", true}, {"backgroundColor", 0x00FF00}});
    field->assign({{"border", true}, {"borderColor", 0x0000FF}, {"textColor", 0xFF0000}, {"text", "HHHHHHH"}});
    // A frame one pixel wide: two full rows of 40, and two columns of 28 because the rows already
    // hold the corners.
    EXPECT_EQ(countPixels({95, 95, 50, 40}, 0x0000FF), 2 * 40 + 2 * 28);
    EXPECT_EQ(pixel({120, 127}), 0x00FF00u);
    EXPECT_GT(countPixels({100, 100, 40, 30}, 0xFF0000), 30);
    // The text is wider than the box, and the strip to its right must stay wholly white.
    EXPECT_EQ(countPixels({140, 100, 20, 30}, 0xFFFFFF), 20 * 30);
}

TEST_F(TextFieldTest, TheCaretBlinksThenRests)
{
    beginEditing();
    const Rectangle area{100, 100, 6, 30};
    const int lit = countPixels(area, 0x000000);
    EXPECT_GT(lit, 20);
    // By now the caret is in the dark half of its blink.
    advance(600ms);
    EXPECT_EQ(countPixels(area, 0x000000), 0);
    advance(20s);
    EXPECT_EQ(countPixels(area, 0x000000), lit);
    // After a while without input the caret stays lit and leaves no timer behind, so an idle field
    // wakes nothing.
    EXPECT_FALSE(Scheduler::instance().nextDue());
    stage()->setFocus(nullptr);
    EXPECT_EQ(countPixels(area, 0x000000), 0);
}

TEST_F(TextFieldTest, FieldsPaintedOnEveryCoreAtOnceLeaveTheStageWhole)
{
    if (Capabilities::usableCores() < 2)
        GTEST_SKIP() << "one core only";
    // Whole frames, which are shared among the cores, of fields that each ask as they are painted whether they have
    // the focus: an answer that took a reference to the stage would race on its count.
    const auto page = add<Sprite>();
    // Fields too large to be kept as pictures are painted again in every band they cross.
    for (int index = 0; index < 6; ++index) {
        const auto sheet = make<TextField>();
        sheet->assign({{"x", index % 3 * 420}, {"y", index / 3 * 400}, {"width", 410}, {"height", 400}});
        sheet->setText("field " + std::to_string(index));
        page->addChild(sheet);
    }
    // Holds no reference itself. If painting threads had upset the count, the stage could live on
    // after the restart.
    const Weak<Stage> watched = stage();
    for (int frame = 0; frame < 2000; ++frame) {
        // Moving the page to and fro by one unit makes each frame differ from the last, so that it
        // is really painted.
        page->setX(frame % 2);
        paint();
    }
    restart({});
    EXPECT_FALSE(watched.get()) << "the stage outlived its last reference";
}

TEST_F(TextFieldTest, GlyphsNewToTheFontPaintedOnEveryCoreAtOnceLookAsOnOne)
{
    if (Capabilities::usableCores() < 2)
        GTEST_SKIP() << "one core only";
    // Pages of writing at double density, too large to be kept as pictures, each frame in sizes that the font has not
    // rendered yet: every band renders the same new glyphs at once, through the font engines of the main thread.
    constexpr int FRAMES = 4;
    // Each call builds its own page and renderer, so the two runs share no display objects and can
    // be compared frame by frame.
    const auto frames = [] {
        const auto page = make<Sprite>();
        Renderer painter(page);
        painter.setSize(1000, 800, 2);
        std::vector<std::vector<Colour>> shown;
        for (int frame = 0; frame < FRAMES; ++frame) {
            page->removeChildren();
            for (int index = 0; index < 6; ++index) {
                const auto sheet = make<TextField>();
                sheet->assign({{"x", index % 3 * 330},
                               {"y", index / 3 * 400},
                               {"width", 320},
                               {"height", 390},
                               {"wordWrap", true},
                               {"multiline", true}});
                // The steps of 0.37 and 0.11 never meet within these loops, so all 24 sheets have
                // sizes of their own.
                sheet->setDefaultTextFormat(make<TextFormat>("Arial", 9 + frame * 0.37 + index * 0.11));
                std::string text;
                // The step of 7 shares no factor with the 93 characters from '!' to '}', so each
                // sheet runs through all of them.
                for (int character = 0; character < 600; ++character)
                    text += static_cast<char>('!' + (character * 7 + frame * 13 + index) % ('~' - '!'));
                sheet->setText(text);
                page->addChild(sheet);
            }
            painter.render();
            const auto pixels = painter.frame();
            std::vector<Colour>& colours = shown.emplace_back();
            for (int y = 0; y < pixels->height(); ++y) {
                for (int x = 0; x < pixels->width(); ++x)
                    colours.push_back(pixels->getPixel(x, y));
            }
        }
        return shown;
    };
    // The run on all cores comes first, while these sizes are still new to the font.
    const std::vector<std::vector<Colour>> onAll = frames();
    std::vector<std::vector<Colour>> onOne;
    {
        // The limit to one core lasts as long as this object, so the frames must be painted inside
        // the block.
        const OneCore one;
        onOne = frames();
    }
    // Compared as a plain truth value, so that a failure names the frame instead of printing its
    // pixels.
    for (int frame = 0; frame < FRAMES; ++frame)
        EXPECT_TRUE(onAll[frame] == onOne[frame]) << "frame " << frame;
}

} // namespace
} // namespace velmora
