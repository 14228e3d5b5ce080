/*
 * Checks the dialog's layout, its ways of closing, the order among several open dialogs, dragging,
 * sizing by stage share and the loading text. The tests use a subclass that records each event and
 * each finished call of close, and compare those records with whole expected lists, so an extra or
 * repeated report fails as surely as a missing one. Most dialogs come from shown, which creates
 * and opens them, so their record begins with "Open".
 */
#include "core/ui/dialogs/DialogBox1.h"

#include "core/text/TextField1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "platform/events/KeyCode.h"
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its events, and the calls of `close` as they finish.
struct WatchedDialog : DialogBox1 {
    // The listeners are added during construction, so they are in place before show is called and
    // the first opening is recorded too.
    void construct() override
    {
        DialogBox1::construct();
        for (const auto type : {DialogEvent::DIALOG_OPEN, DialogEvent::DIALOG_CLOSE, DialogEvent::DIALOG_READY}) {
            addEventListener(type, this, [this](DialogEvent& event) {
                // Open and ready must be heard while the dialog is visible, close when it is
                // already hidden.
                EXPECT_EQ(visible(), event.type() != DialogEvent::DIALOG_CLOSE.text);
                // A closing is noted by its reason, since the event type alone would not tell
                // Escape from the close button; an event without a reason is noted by its type.
                events.push_back(event.reason == DialogReason::None ? event.type() : toText(event.reason));
            });
        }
    }

    void close(bool doBroadcast = false) override
    {
        // Noted after the base call returns, so a nested call is listed before the one that made
        // it: close(true) runs close(false) inside itself and leaves false, true.
        DialogBox1::close(doBroadcast);
        closings.push_back(doBroadcast);
    }

    std::vector<std::string> events;
    std::vector<bool> closings;
};

class DialogBox1Test : public StageTest {
protected:
    Ref<WatchedDialog> shown(const Bag& bag = {})
    {
        const auto dialog = DisplayObject1::create<WatchedDialog>(stage(), bag);
        dialog->show();
        return dialog;
    }
};

TEST_F(DialogBox1Test, LaysOutItsPartsAndMasksTheContent)
{
    const auto dialog = shown({{"title", "Count"}});
    EXPECT_EQ(dialog->noHitRectangle()->getBounds(dialog), (Rectangle{-2048, -1536, 6144, 4608}));
    EXPECT_EQ(dialog->contentArea()->getBounds(dialog), (Rectangle{5, 29, 240, 166}));
    EXPECT_DOUBLE_EQ(dialog->closeButton()->x(), 240 - 19.2 - 1);
    dialog->setTitle("A longer title");
    EXPECT_NEAR(dialog->titleBar()->label()->getBounds(dialog).centre().x, 125, 0.5);

    // In the dialog this box runs from x 205 to 505, but the content area ends at 5 + 240 = 245.
    // So 230 is red, 247 already shows the border and 300 lies beyond the window.
    addBox(dialog->contentArea(), {200, 100, 300, 20}, 0xFF0000);
    EXPECT_EQ(pixel({230, 140}), 0xFF0000u);
    EXPECT_EQ(pixel({247, 140}), 0x2157B0u);
    EXPECT_EQ(pixel({300, 140}), 0xCCCCCCu);
}

TEST_F(DialogBox1Test, ReportsEachWayOfClosingOnce)
{
    const auto dialog = shown({{"closeOnEnter", true}});
    // A press inside the window closes nothing. The key A and the second Escape below must be just
    // as silent, as the list at the end has one entry for each opening and closing.
    click({100, 100});
    click(dialog->closeButton());
    dialog->show();
    click({600, 600});
    dialog->show();
    key(KeyCode::A);
    key(KeyCode::ESCAPE);
    key(KeyCode::ESCAPE);
    dialog->show();
    key(KeyCode::ENTER);
    EXPECT_THAT(dialog->events, ElementsAre("Open", "dialogCloseButton", "Open", "dialogCloseOutside", "Open",
                                            "dialogCloseESC", "Open", "CloseProgrammatically"));
}

TEST_F(DialogBox1Test, ABroadcastCloseNestsAPlainOneAndLeavingTheStageReportsNothing)
{
    const auto dialog = shown();
    dialog->close(true);
    EXPECT_THAT(dialog->closings, ElementsAre(false, true));

    dialog->show();
    // Clears the two openings, so that the list shows what leaving the stage adds, which is
    // nothing, even with an Escape afterwards.
    dialog->events.clear();
    dialog->removeFromParent();
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(dialog->visible());
    EXPECT_THAT(dialog->events, IsEmpty());
}

TEST_F(DialogBox1Test, OpeningsAreReportedEachTimeAndClosingsOnlyWhenAskedFor)
{
    const auto dialog = shown({{"closeOnClickOutside", false}});
    // Showing a visible dialog again still reports "Open", while hiding it or closing it without a
    // broadcast reports nothing. That gives three openings and one closing in the list below.
    dialog->setVisible(true);
    dialog->setVisible(false);
    dialog->close();
    dialog->show();
    key(KeyCode::ENTER);
    click({600, 600});
    EXPECT_TRUE(dialog->visible()) << "neither Enter without a handler nor the shield closes it";
    dialog->close(true);
    EXPECT_THAT(dialog->events, ElementsAre("Open", "Open", "Open", "CloseProgrammatically"));
}

TEST_F(DialogBox1Test, OneEscapeClosesTheListeningDialogShownLastAndTheNextClosesTheOneUnderIt)
{
    const auto first = shown();
    const auto second = shown();
    // On top of the other two but deaf to Escape, so the key has to pass it by and reach the
    // second dialog, then the first.
    const auto stubborn = shown({{"listenForESC", false}, {"closeOnClickOutside", false}});
    key(KeyCode::ENTER);
    key(KeyCode::ESCAPE);
    EXPECT_THAT(first->events, ElementsAre("Open"));
    EXPECT_THAT(second->events, ElementsAre("Open", "dialogCloseESC"));
    key(KeyCode::ESCAPE);
    click({600, 600});
    EXPECT_THAT(first->events, ElementsAre("Open", "dialogCloseESC"));
    EXPECT_THAT(second->events, ElementsAre("Open", "dialogCloseESC"));
    EXPECT_TRUE(stubborn->visible());
}

TEST_F(DialogBox1Test, ADialogShownAgainIsTheOneThatEscapeClosesAndAHiddenOneTakesNoEscape)
{
    const auto first = shown();
    const auto second = shown();
    // Shown again while it shows: it comes to the front, though it heard the keys before the other.
    first->show();
    key(KeyCode::ESCAPE);
    EXPECT_THAT(first->events, ElementsAre("Open", "Open", "dialogCloseESC"));
    EXPECT_THAT(second->events, ElementsAre("Open"));

    // Shown last, so it would be next in line for Escape; once hidden it must let the key go to
    // the second dialog.
    const auto hidden = shown();
    hidden->setVisible(false);
    key(KeyCode::ESCAPE);
    EXPECT_THAT(second->events, ElementsAre("Open", "dialogCloseESC"));
}

TEST_F(DialogBox1Test, TheTitleRaisesAndDragsTheWindowButNotTheShield)
{
    const auto dialog = shown({{"allowTitleMove", true}});
    // Created later, so it starts in front; its shield is hidden because it would otherwise catch
    // the press meant for the first title.
    shown({{"x", 600}})->noHitRectangle()->setVisible(false);
    // A drag by (100, 300) takes the content from (5, 29) to (105, 329). The move after the
    // release must not carry the window further, and the shield stays where it was.
    drag({50, 15}, {150, 315});
    move({400, 400});
    EXPECT_EQ(stage()->getChildIndex(dialog), 1);
    EXPECT_EQ(dialog->contentArea()->getBounds(stage()), (Rectangle{105, 329, 240, 166}));
    EXPECT_EQ(dialog->noHitRectangle()->x(), -2048);

    dialog->setAllowTitleMove(false);
    drag({150, 315}, {200, 350});
    EXPECT_EQ(dialog->backgroundRectangle()->x(), 100);
}

TEST_F(DialogBox1Test, IsPositionedByAShareOfTheStage)
{
    resize(1000, 800);
    const auto dialog = shown();
    dialog->positionDialogBox();
    // Called twice to show that the scaling does not add up from one call to the next.
    dialog->positionDialogBox();
    EXPECT_EQ(dialog->backgroundRectangle()->getBounds(stage()), (Rectangle{250, 200, 500, 400}));

    Capabilities::setScreen({.dpi = 400});
    dialog->positionDialogBox();
    EXPECT_EQ(dialog->backgroundRectangle()->scaleX(), 3);
    dialog->setUpperScreenPercentageTheshold(0.25);
    dialog->positionDialogBox();
    EXPECT_EQ(dialog->backgroundRectangle()->scaleX(), 1);
}

TEST_F(DialogBox1Test, TheShieldCoversAVeryLargeStage)
{
    const auto dialog = shown();
    resize(7680, 4320);
    // The shield first reaches to -2048 + 6144 = 4096 across and -1536 + 4608 = 3072 down, so this
    // click is caught just because the shield has grown with the stage.
    click({7600, 4300});
    EXPECT_THAT(dialog->events, ElementsAre("Open", "dialogCloseOutside"));
}

TEST_F(DialogBox1Test, ShowsOneLoadingTextUntilItIsReady)
{
    const auto dialog = shown({{"dispatchReady", true}});
    // The extra draw must not add a second loading text, and the five frames at the end must not
    // bring a second ready report.
    dialog->draw();
    advanceFrames(1);
    ASSERT_EQ(dialog->contentArea()->numChildren(), 1);
    EXPECT_EQ(find<TextField1>(dialog->contentArea())->text(), "Loading...");
    advanceFrames(1);
    EXPECT_EQ(dialog->contentArea()->numChildren(), 0);
    advanceFrames(5);
    EXPECT_THAT(dialog->events, ElementsAre("Open", "dialogReady"));
}

} // namespace
} // namespace velmora
