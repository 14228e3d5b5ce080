/*
 * Opens alerts on the test stage and checks where they sit, what closes them and how a long
 * message stretches them. Each alert made by the fixture's alert method adds its closing reason to
 * one shared list, so a test with several alerts can also check the order in which they closed.
 */
#include "core/ui/dialogs/AlertDialog.h"

#include "core/ui/buttons/Button1.h"
#include "platform/events/KeyCode.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class AlertDialogTest : public StageTest {
protected:
    Ref<AlertDialog> alert(const std::string& message, bool closeOnEnter = false)
    {
        const auto dialog = AlertDialog::showOn(stage(), "Warning", message, "Got it!", closeOnEnter);
        dialog->addEventListener(DialogEvent::DIALOG_CLOSE, dialog,
                                 [this](DialogEvent& event) { reasons.push_back(toText(event.reason)); });
        return dialog;
    }

    std::vector<std::string> reasons;
};

TEST_F(AlertDialogTest, SitsInTheMiddleWithItsButtonBelowTheMessage)
{
    resize(1000, 800);
    const auto dialog = alert("The file could not be read.");
    // Half the stage each way and centred: (1000 - 500) / 2 = 250 and (800 - 400) / 2 = 200.
    EXPECT_EQ(dialog->backgroundRectangle()->getBounds(stage()), (Rectangle{250, 200, 500, 400}));
    const auto button = find<Button1>(dialog->contentArea());
    ASSERT_TRUE(button);
    EXPECT_EQ((Point{button->x(), button->y()}), (Point{95, 126}));

    click(button);
    EXPECT_THAT(reasons, testing::ElementsAre("CloseProgrammatically"));
    advance(10);
    EXPECT_FALSE(dialog->parent()) << "an alert is used once";
}

TEST_F(AlertDialogTest, EnterClosesOnlyTheAlertThatAsksForIt)
{
    const auto plain = alert("No permission to use the camera.");
    const auto failed = alert("The file could not be read.", true);
    // Both alerts are open, but just the second was made with closeOnEnter. Escape then closes the
    // one that is left, and the two reasons differ.
    key(KeyCode::ENTER);
    EXPECT_TRUE(plain->visible());
    EXPECT_FALSE(failed->visible());
    key(KeyCode::ESCAPE);
    EXPECT_THAT(reasons, testing::ElementsAre("CloseProgrammatically", "dialogCloseESC"));
}

TEST_F(AlertDialogTest, ALongMessageMakesTheWindowTaller)
{
    const auto dialog = alert(std::string(600, 'w') + " " + std::string(600, 'i'));
    EXPECT_GT(dialog->drawHeight(), 200);
    const auto button = find<Button1>(dialog->contentArea());
    ASSERT_TRUE(button);
    // Measured from the bottom of the grown content area: the button moves down with that edge
    // instead of staying at the 126 of a short message.
    EXPECT_EQ(button->y(), dialog->contentArea()->drawHeight() - 40);
}

} // namespace
} // namespace velmora
