/*
 * Checks text fields built from property bags: the order in which entries take effect, shared
 * formats, selection schemes, delayed focus, cloning, and the fitted kind that picks a font size
 * for its box. Most tests make their fields through the fixture's helpers and read the result from
 * the current text format and the box. The older twins are created beside them where the two must
 * agree or are known to differ.
 */
#include "core/text/TextField1.h"

#include "core/display/DisplayObject1.h"
#include "core/display/DrawPrimitive1.h"
#include "core/older/draw/DisplayObject1.h"
#include "core/older/text/TextFieldFitted1.h"
#include "core/text/TextFieldFitted1.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class TextField1Test : public StageTest {
protected:
    Ref<TextField1> field(const Bag& bag = {}) { return DisplayObject1::create<TextField1>(stage(), bag); }

    // Entries in the argument replace the defaults of a 100 by 30 box holding one digit, so a test
    // names just what it changes.
    Ref<TextFieldFitted1> fitted(const Bag& bag)
    {
        const Bag box{{"x", 10}, {"y", 20}, {"width", 100}, {"height", 30}, {"text", "8"}};
        return DisplayObject1::create<TextFieldFitted1>(stage(), box.with(bag));
    }

    static double sizeOf(const Ref<TextField>& field) { return field->getTextFormat()->size(); }
};

TEST_F(TextField1Test, AppliesItsBagInAFixedOrder)
{
    // The format stands after the text in the bag, yet the text must come out at size 30 and the
    // automatic width must be measured from that size.
    const auto label = field({{"text", "A"}, {"defaultTextFormat", TextFormat1::create({{"size", 30}})}});
    EXPECT_EQ(sizeOf(label), 30);
    EXPECT_DOUBLE_EQ(label->width(), label->textWidth() + 4);

    // The 7 is no text format, so that entry is passed over and size 30 stays. Width and height
    // hold exactly because autoSize is off.
    label->setProps({{"autoSize", "none"}, {"width", 50}, {"height", 20}, {"defaultTextFormat", 7}});
    EXPECT_EQ(label->box(), (Rectangle{0, 0, 50, 20}));
    EXPECT_EQ(label->defaultTextFormat()->size(), 30);
    // An update that leaves autoSize out puts it back to left; the earlier "none" is not
    // remembered.
    label->setProps();
    EXPECT_EQ(label->autoSize(), AutoSize::Left);
}

TEST_F(TextField1Test, SharesTheFormatObjectItWasGiven)
{
    // Both fields receive the one format object in this bag. Changing the size through the first
    // leaves the text of the second at 14, but a third field made from the bag starts at 30, which
    // shows that the shared object itself was changed.
    const Bag bag{{"defaultTextFormat", TextFormat1::create()}, {"text", "A"}};
    const auto first = field(bag);
    const auto second = field(bag);
    EXPECT_EQ(second->textFormatInit()["size"].toNumber(), 14);
    first->setTextFormatInit({{"size", 30}});
    EXPECT_EQ(sizeOf(first), 30);
    EXPECT_EQ(sizeOf(second), 14);
    EXPECT_EQ(second->textFormatInit()["size"].toNumber(), 14);
    EXPECT_EQ(sizeOf(field(bag)), 30);

    const auto foreign = older::TextFormat1::create({{"size", 9}});
    field({{"defaultTextFormat", foreign}})->setTextFormatInit({{"size", 30}});
    EXPECT_EQ(foreign->size(), 9) << "any other format is copied";
}

TEST_F(TextField1Test, ThickensBoldHandwriting)
{
    const Bag bold{{"textFormatInit", {{"font", "Primary EDU"}, {"bold", true}}}};
    EXPECT_EQ(field(bold)->thickness(), 125);
    EXPECT_EQ(field(bold)->antiAliasType(), "advanced");
    // An explicit 0 counts as given, so it must win over the 125 that bold sets for this font.
    EXPECT_EQ(field(bold.with({{"thickness", 0}}))->thickness(), 0);
    EXPECT_EQ(older::DisplayObject1::create<older::TextField1>(stage(), bold)->thickness(), 200);
}

TEST_F(TextField1Test, SelectsByScheme)
{
    struct Case {
        std::string text;
        SelectionScheme scheme;
        int begin;
        int end;
    };
    using enum SelectionScheme;
    // Equal begin and end mean a caret without a selection. Where the mark that a scheme looks for
    // is absent, the selection runs on: "NewFolder" has no period and is taken whole, and
    // "abc_def" is taken from after the underscore to its end at 7.
    for (const Case& each : std::vector<Case>{{"été.a.ext", BeforePeriod, 5, 5},
                                              {"name.ext", AllBeforePeriod, 0, 4},
                                              {"ab_cd.ef", AllBetweenUnderscoreAndPeriod, 3, 5},
                                              {"abc_def", AllBetweenUnderscoreAndPeriod, 4, 7},
                                              {"http://a.b", AllBetweenHTTPAndPeriod, 7, 8},
                                              {"NewFolder", BeforePeriod, 0, 9},
                                              {"", All, 0, 0},
                                              {"abcd", Custom, 2, 4},
                                              {"abcd", None, 0, 0}}) {
        const auto input = field({{"text", each.text}});
        // The 2 and 0 matter to the Custom case, where "abcd" gives 2 to 4: an end of 0 there
        // reaches to the end of the text.
        input->setSelectionScheme(each.scheme, 2, 0);
        EXPECT_EQ(input->selectionBeginIndex(), each.begin) << each.text;
        EXPECT_EQ(input->selectionEndIndex(), each.end) << each.text;
    }
}

TEST_F(TextField1Test, OnlyTheLatestFieldToAskIsFocusedOnEveryDevice)
{
    for (const Screen& screen : {Screen(), Screen::androidTablet(), Screen::iosTablet()}) {
        restart({.screen = screen});
        const auto first = field();
        const auto second = field();
        first->setTextAndFocus("first");
        advance(200ms);
        second->setTextAndFocus("name.ext", SelectionScheme::AllBeforePeriod);
        // By now the first request is 449 ms old and still has not taken the focus, so the second
        // one cancelled it. The 2 ms that follow carry the second past its own 250 ms wait.
        advance(249ms);
        EXPECT_FALSE(stage()->focus());
        advance(2ms);
        type("x");
        // The typed letter replaces "name" alone, which shows that the selection scheme was
        // applied together with the focus.
        EXPECT_EQ(second->text(), "x.ext");
        EXPECT_EQ(stage()->isSoftKeyboardOpen(), screen.device != DeviceKind::desktop);

        first->setTextAndFocus("first");
        // Drops the request made just before, so the focus stays where it was even after 2 s.
        TextField1::clearTimeouts();
        advance(2s);
        EXPECT_TRUE(second->isFocused());
    }
}

TEST_F(TextField1Test, ClonesAndDescribesItself)
{
    // The text has 11 characters against a maxChars of 5, so the copy must keep a text longer than
    // the limit.
    const auto source = field({{"htmlText", "a <font color='#0000FF'>b</font> c d e f"},
                               {"wordWrap", true},
                               {"width", 40},
                               {"scaleX", 2},
                               {"maxChars", 5}});
    const auto copy = source->clone(stage(), {{"x", 7}});
    EXPECT_EQ(copy->htmlText(), source->htmlText());
    // The box is in the field's own coordinates and starts at 0, 0, so the x of 7 given to the
    // copy does not disturb the comparison. The width in the description below is 40 times the
    // scale of 2.
    EXPECT_EQ(copy->box(), source->box());
    EXPECT_THAT(copy->toString(), StartsWith("TextField1.create({x:7, width:80, "));
    EXPECT_THAT(copy->toString(), HasSubstr("maxChars:5, autoSize:'left', scaleX:2, defaultTextFormat:'TextFormat1."));
    // A field converted from another must describe itself exactly like one made directly from the
    // same bag.
    EXPECT_EQ(TextField1::textFieldToString(TextField1::textFieldToTextField1(field({{"text", "A"}, {"y", 3}}))),
              TextField1::textFieldToString(field({{"text", "A"}, {"y", 3}})));
    EXPECT_TRUE(is<TextFieldFitted1>(fitted({})->clone(stage())));

    const auto old = older::DisplayObject1::create<older::TextField1>(stage(), {{"textFormatInit", {{"size", 18}}}});
    EXPECT_EQ(old->clone(stage())->defaultTextFormat()->size(), 18);
}

TEST_F(TextField1Test, AFitFillsTheLimitingSideAndClosesTheOther)
{
    const auto label = fitted({{"textColor", 0x2157B0}});
    // One digit is limited by the height: the 30 is kept and the width closes to the text plus 4,
    // rounded up.
    EXPECT_EQ(sizeOf(label), 23);
    EXPECT_EQ(label->box(), (Rectangle{0, 0, std::ceil(label->textWidth() + 4), 30}));

    // Ten digits are limited by the width, so the 100 is kept, the size drops from 23 to 17 and
    // the height closes instead.
    label->setText("0123456789");
    EXPECT_EQ(sizeOf(label), 17);
    EXPECT_EQ(label->box(), (Rectangle{0, 0, 100, std::ceil(label->textHeight() + 4)}));
    EXPECT_EQ(label->getTextFormat()->color(), 0x2157B0u);

    // Sixty digits do not fit even at 6, the smallest size, so the field grows wider than its box.
    label->setText(std::string(60, '0'));
    EXPECT_EQ(sizeOf(label), 6);
    EXPECT_GT(label->width(), 100);

    // An emptied field holds one space, which gives the fit a line to measure; the height limits
    // it again, hence 23.
    label->setText("");
    EXPECT_EQ(label->text(), " ");
    EXPECT_EQ(sizeOf(label), 23);
}

TEST_F(TextField1Test, AFitObeysItsSwitches)
{
    // Without this switch the width would close around the digit.
    EXPECT_EQ(fitted({{"fixedWidth", true}})->width(), 100);
    EXPECT_EQ(sizeOf(fitted({{"doFit", false}})), 14);
    // The limit cuts off the 23 that the box allows, while a width of 2 in the next check ends at
    // the lower bound of 6.
    EXPECT_EQ(sizeOf(fitted({{"maximumFontSize", 12}})), 12);
    EXPECT_EQ(sizeOf(fitted({{"width", 2}})), 6);

    // With the reset off, creation and a new text leave the full width of 100 standing; an
    // explicit refit is what closes the field around its digit.
    const auto label = fitted({{"resetDimensionsOnFit", false}});
    EXPECT_EQ(label->width(), 100);
    label->refit();
    EXPECT_LT(label->width(), 20);
    label->setText("9");
    EXPECT_EQ(label->width(), 100);

    const auto format = TextFormat1::create();
    fitted({{"defaultTextFormat", format}});
    EXPECT_EQ(format->size(), 23) << "a shared format takes the fitted size";
}

TEST_F(TextField1Test, AFitWaitsForADrawingCallAndFillsTheBoxFromTheField)
{
    const auto label =
        DisplayObject1::create<TextFieldFitted1>(stage(), {{"width", 100}, {"height", 30}, {"text", "8"}}, false);
    EXPECT_EQ(sizeOf(label), 14) << "a call that does not draw does not fit";

    // The bag gave no position, so the first drawing call takes 7 and 9 from the field into the
    // box.
    label->setX(7);
    label->setY(9);
    label->setProps({});
    EXPECT_EQ(sizeOf(label), 23);
    EXPECT_EQ(label->height(), 30);

    // This 50 never reaches the box, so the fit that the new text causes moves the field back to
    // 7.
    label->setX(50);
    label->setText("88");
    EXPECT_EQ(label->x(), 7) << "every fit starts again from the box, completed by the first drawing call";
    EXPECT_EQ(label->y(), 9);
}

TEST_F(TextField1Test, AFittedFieldWarnsOfWhatItDoesNotExpect)
{
    const auto said = [](const TraceLog& log, std::string_view words) {
        return std::ranges::count_if(log.lines,
                                     [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    const auto label = fitted({});
    {
        // The block ends this log before the next one is made, so their counts stay apart.
        const TraceLog log;
        label->setProps({{"doFit", true}});
        EXPECT_EQ(said(log, "again"), 0);
        // Text in a later bag draws the warning but is still taken over; doFit alone stays silent.
        label->setProps({{"text", "9"}});
        EXPECT_EQ(said(log, "again"), 1);
        EXPECT_EQ(label->text(), "9");
    }

    const Bag box{{"width", 100}, {"height", 30}, {"text", "8"}};
    const TraceLog log;
    older::DisplayObject1::create<older::TextFieldFitted1>(stage(), box);
    EXPECT_TRUE(log.lines.empty());
    // An explicit autoSize is warned about and then obeyed.
    const auto old = older::DisplayObject1::create<older::TextFieldFitted1>(stage(), box.with({{"autoSize", "left"}}));
    EXPECT_EQ(said(log, "size itself"), 1);
    EXPECT_EQ(old->autoSize(), AutoSize::Left);
    older::DisplayObject1::create<older::TextFieldFitted1>(stage(), box.with({{"text", std::string(60, '0')}}));
    EXPECT_EQ(said(log, "size limit"), 1);
}

TEST_F(TextField1Test, AFittedFieldKeepsItsAlignment)
{
    const auto frame = DisplayObject1::create<DrawPrimitive1>(stage(), {{"drawWidth", 200}, {"drawHeight", 60}});
    const Bag bag{{"width", 100}, {"height", 30}, {"text", "8"}};
    const auto label = DisplayObject1::create<TextFieldFitted1>(frame, bag, true, Align::Centre, VAlign::Middle);
    // Creation writes this entry into the caller's own bag, const or not, so the older field made
    // from it below starts with it too.
    EXPECT_EQ(bag["autoSize"].text(), "none");
    label->setProps({});
    label->setText("888");
    // (100, 30) is the middle of the 200 by 60 frame. The alignment was given once, at creation,
    // and has to survive calls that do not repeat it.
    EXPECT_EQ(label->getBounds(frame).centre(), (Point{100, 30}));

    const auto old = older::DisplayObject1::create<older::TextFieldFitted1>(stage(), bag);
    old->setText("888");
    EXPECT_EQ(old->box(), label->box());
}

} // namespace
} // namespace velmora
