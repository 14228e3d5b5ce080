/*
 * Drives buttons with a simulated pointer and clock, and checks their events, their looks and
 * their lifetime, for the plain button and for its firing, link and close kinds. addButton puts a
 * button at (100, 100) and records click starts and ends by name and repeated fires by time. The
 * tests press, move and release, then compare those records, some after disabling or dropping the
 * button in the middle of an event.
 */
#include "core/ui/buttons/Button1.h"

#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/ButtonLinkToURL1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Browser.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point OUTSIDE{600, 600};

class ButtonTest : public StageTest {
protected:
    template <class T = Button1>
    Ref<T> addButton(const Bag& options = {})
    {
        const Bag bag{{"x", 100}, {"y", 100}, {"shapeCreatorClass", classOf<Rectangle1>()}};
        const auto button = DisplayObject1::create<T>(stage(), bag.with(options));
        for (const auto type : {ButtonEvent::CLICK_START, ButtonEvent::CLICK_END})
            button->addEventListener(type, stage(), [this](Event& event) { heard.push_back(event.type()); });
        button->addEventListener(ButtonEvent::CLICK_FIRE, stage(), [this] { firedAt.push_back(getTimer()); });
        return button;
    }

    // Checks on the way that exactly one of the two shapes is visible, so each use also catches a
    // button that shows both or neither.
    static bool rolledOver(const Ref<Button1>& button)
    {
        EXPECT_NE(button->shape()->visible(), button->rolloverShape()->visible());
        return button->rolloverShape()->visible();
    }

    static double fontSize(const Ref<Button1>& button) { return button->label()->textFormatInit()["size"].toNumber(); }

    std::vector<std::string> heard;
    std::vector<double> firedAt;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt)
{
    const auto button = addButton({{"labelText", "OK"}});
    move(button);
    EXPECT_TRUE(rolledOver(button));
    press(button);
    EXPECT_FALSE(rolledOver(button));
    // None of the next three steps completes a click: a release away from the button, a press that
    // began elsewhere, and a direct call with no press behind it.
    release(OUTSIDE);
    drag(OUTSIDE, button);
    button->mouseClickHandler();
    EXPECT_FALSE(rolledOver(button));
    EXPECT_THAT(heard, ElementsAre("click_start"));

    // The button has to keep the platform's click to itself; one that reaches the stage fails the
    // test.
    stage()->addEventListener(MouseEvent::CLICK, stage(), [] { ADD_FAILURE() << "the click went on"; });
    press(button);
    // Leaving with the button held does not give up the press: coming back shows the rollover, and
    // the release there counts as a click.
    move(OUTSIDE);
    move(button);
    EXPECT_TRUE(rolledOver(button));
    release();
    EXPECT_THAT(heard, ElementsAre("click_start", "click_start", "click_end"));
}

TEST_F(ButtonTest, StaysVisibleWhenRedrawnOrDisabledUnderThePointer)
{
    const auto button = addButton();
    move(button);
    // A redraw under a resting pointer ends on the plain shape. The pointer has to leave and come
    // back before the rollover shows again.
    button->draw();
    EXPECT_FALSE(rolledOver(button));

    move(OUTSIDE);
    move(button);
    button->setButtonEnabled(false);
    EXPECT_FALSE(rolledOver(button));
}

TEST_F(ButtonTest, ADisabledButtonFiresNothingButStillTakesThePointer)
{
    const auto button = addButton({{"buttonEnabled", false}});
    button->addEventListener(MouseEvent::CLICK, stage(), [this] { heard.push_back("raw"); });
    click(button);
    EXPECT_THAT(heard, ElementsAre("raw"));
    EXPECT_EQ(button->alpha(), 0.3);

    button->setButtonEnabled(true);
    // Enabling twice must not attach the handlers twice, so the click below still gives one start
    // and one end.
    button->setButtonEnabled(true);
    click(button);
    EXPECT_THAT(heard, ElementsAre("raw", "click_start", "raw", "click_end"));
    EXPECT_EQ(button->alpha(), 1);
}

TEST_F(ButtonTest, TheHighlightGrowsWithTheOutline)
{
    // The margins follow 10 + 4 × thickness: 1 gives 14 and 2.5 gives 20, while NaN counts as 0
    // and gives 10.
    for (const auto& [thickness, margin] : {std::pair{1.0, 14.0}, {NaN, 10.0}, {2.5, 20.0}}) {
        const auto button = addButton({{"showHighlight", true}, {"shapeInit", {{"outlineThickness", thickness}}}});
        // Drawing again must not add the margin a second time.
        button->draw();
        // Half of the margin lies on each side of the 100 by 30 shape, hence the negative corner.
        EXPECT_EQ(button->highlightShape()->getRect(button.get()),
                  (Rectangle{-margin / 2, -margin / 2, 100 + margin, 30 + margin}));
    }
}

TEST_F(ButtonTest, ASchemeMergesIntoTheBagsAndTheRolloverTurnsItsGradientOver)
{
    const Bag line{{"alpha", 0.5}};
    const auto button = addButton({{"shapeInit", {{"lineStyleArrayInit", line}, {"outlineThickness", 2}}},
                                   {"colourScheme", ColourScheme1::DARK()}});
    EXPECT_EQ(line.size(), 1U) << "the caller's bag is left alone";
    // The alpha comes from the caller and the colour from the scheme, so merging fills gaps
    // without overwriting what was given.
    EXPECT_EQ(button->shape()->outlineAlpha(), 0.5);
    EXPECT_EQ(button->shape()->outlineColour(), 0xBEFCFCU);
    // The highlight does not take over the thickness of 2 set for the button's own outline.
    EXPECT_EQ(button->highlightShape()->outlineThickness(), 1);
    EXPECT_TRUE(button->label()->textFormatInit()["bold"].toBoolean());

    // The point lies 3 pixels above the bottom edge, near one end of the gradient. Turned over,
    // the same point shows a colour from near the other end.
    EXPECT_EQ(pixel({110, 127}), 0x2157B0U);
    move(button);
    EXPECT_EQ(pixel({110, 127}), 0x6489C8U);
}

TEST_F(ButtonTest, LabelsFitTheShapeAndCanShareOneSize)
{
    const auto round = addButton({{"shapeCreatorClass", classOf<Circle1>()},
                                  {"shapeInit", {{"drawWidth", 36}, {"drawHeight", 36}}},
                                  {"labelText", "Wide"}});
    EXPECT_EQ(round->label()->width(), 30);

    const auto brief = addButton({{"labelText", "OK"}});
    const auto wordy = addButton({{"labelText", "Restore defaults"}});
    const double fitted = fontSize(brief);
    ASSERT_GT(fitted, fontSize(wordy));
    // Without a size argument the labels are brought to one common size; the 8 passed further down
    // is used as it is.
    Button1::makeFontSizesSame({brief, wordy});
    EXPECT_EQ(fontSize(brief), fontSize(wordy));
    // The label is centred again after its size changes: 50 is half of the button's width of 100.
    EXPECT_NEAR(brief->label()->getBounds(brief.get()).centre().x, 50, 0.01);

    Button1::makeFontSizesSame({wordy}, 8);
    EXPECT_EQ(fontSize(wordy), 8);
    // A redraw fits the label anew and loses the shared size, so sizes have to be matched again
    // after drawing.
    brief->draw();
    EXPECT_NEAR(fontSize(brief), fitted, 1);
}

TEST_F(ButtonTest, AFiringButtonRepeatsWhileHeld)
{
    const auto button = addButton<ButtonFiring1>();
    press(button);
    advance(700ms);
    release();
    advance(1s);
    // One fire comes with the press, the next after 500 ms and then one every 80 ms. The one due
    // at 740 falls after the release at 700.
    EXPECT_THAT(firedAt, ElementsAre(0, 500, 580, 660));
    // This kind sends no click start; the fire at the press is what marks it.
    EXPECT_THAT(heard, ElementsAre("click_end"));
}

TEST_F(ButtonTest, AFiringButtonStopsWhenLeftDisabledOrRemoved)
{
    // Each entry ends the repeating in its own way while the pointer is still down.
    const std::function<void(const Ref<Button1>&)> stops[] = {
        [this](const auto&) { move(OUTSIDE); },
        [](const auto& button) { button->setButtonEnabled(false); },
        [](const auto& button) { button->removeFromParent(); },
        [](const auto& button) {
            // This listener is added after the press, so the first fire it hears is the repeat at
            // 500 ms. The advance makes that repeat due here, and the button is disabled from
            // inside its own timer.
            button->addEventListener(ButtonEvent::CLICK_FIRE, button,
                                     [](Event& event) { event.target<Button1>()->setButtonEnabled(false); });
            Scheduler::instance().advance(500ms);
        },
    };
    for (const auto& stop : stops) {
        const auto button = addButton<ButtonFiring1>();
        press(button);
        stop(button);
        // Fires up to the stop are forgotten, so anything left in the list came after it.
        firedAt.clear();
        advance(2s);
        EXPECT_THAT(firedAt, IsEmpty());
        // Lifts the pointer, so the next round can start with a press of its own.
        release();
    }
}

TEST_F(ButtonTest, AButtonMayBeDroppedInsideItsOwnEvent)
{
    const struct {
        EventType<ButtonEvent> type;
        bool firing;
        bool onRepeat;
    } moments[] = {
        {ButtonEvent::CLICK_START, false, false},
        {ButtonEvent::CLICK_END, false, false},
        {ButtonEvent::CLICK_FIRE, true, false},
        {ButtonEvent::CLICK_FIRE, true, true},
    };
    for (const auto& moment : moments) {
        Ref<Button1> button = moment.firing ? addButton<ButtonFiring1>() : addButton();
        const Weak<Button1> dropped = button;
        bool droppedInside = false;
        button->addEventListener(moment.type, stage(), [&](ButtonEvent& event) {
            // A fire caused by the press carries a mouse event and a timed repeat carries none, so
            // onRepeat chooses which of them drops the button. The test for an empty button lets
            // later events pass once it is gone.
            if (!button || moment.onRepeat == static_cast<bool>(event.mouseEvent))
                return;
            droppedInside = true;
            // Off the stage and with the reference reset, the button has no owner left in this
            // test, yet the code that sent the event still has to finish.
            button->removeFromParent();
            button.reset();
        });
        // Worked out before the press, because the reference may be empty by the time of the
        // release.
        const Point at = button->getBounds(stage().get()).centre();
        press(at);
        // Long enough for the first repeat at 500 ms, which the last case waits for.
        advance(600ms);
        release(at);
        advance(1s);
        EXPECT_TRUE(droppedInside) << moment.type.text;
        // A timer or listener that still held the button would keep it alive and show up here.
        EXPECT_FALSE(dropped) << moment.type.text;
    }
}

TEST_F(ButtonTest, ALinkButtonOpensItsPageByClickOrByShortcut)
{
    // Takes the place of the browser and keeps the addresses, so no page is really opened.
    struct Pages : Browser {
        void open(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    };
    const auto pages = std::make_shared<Pages>();
    Browser::replace(pages);

    const auto button = addButton<ButtonLinkToURL1>({{"urlString", "https://example.org/help"}});
    click(button);
    // This is the way a shortcut takes: the page opens a second time, but no click events are
    // sent, so the record holds a single start and end.
    button->mouseClickHandler();
    EXPECT_THAT(pages->opened, ElementsAre("https://example.org/help", "https://example.org/help"));
    EXPECT_THAT(heard, ElementsAre("click_start", "click_end"));
}

TEST_F(ButtonTest, ACloseButtonsPressAreaFollowsItsSideAndPercentage)
{
    const auto button = DisplayObject1::create<CloseButton1>(stage(), {{"x", 100}, {"y", 100}, {"side", 10}});
    EXPECT_EQ(stage()->pointerTargetAt({105, 105}), button);
    EXPECT_NE(stage()->pointerTargetAt({115, 110}), button);

    button->setProps({{"side", 20}, {"hitAreaPercentage", 1.5}});
    // The press area is 20 × 1.5 = 30 wide around the middle at 110, so it runs from 95 to 125:
    // 124 is inside and 126 is not.
    EXPECT_EQ(stage()->pointerTargetAt({124, 110}), button);
    EXPECT_NE(stage()->pointerTargetAt({126, 110}), button);
}

} // namespace
} // namespace velmora
