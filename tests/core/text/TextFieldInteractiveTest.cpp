/*
 * Checks how a watcher on an input field reports each typed change and then commits the old and
 * new value together on Enter, loss of focus, a press outside or the closing of the soft keyboard.
 * Each test calls watch first, which builds the pair, records commits as text such as "5>12 enter"
 * and focuses the field with its text selected, so the first key replaces the 5.
 */
#include "core/text/TextFieldInteractive.h"

#include "core/display/DisplayObject1.h"
#include "core/text/TextFieldFitted1.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TextFieldInteractiveTest : public StageTest {
protected:
    void watch(bool loseFocusOnCommit = true)
    {
        field = DisplayObject1::create<TextFieldFitted1>(
            nullptr, {{"text", "5"}, {"type", "input"}, {"width", 60}, {"height", 40}, {"maxChars", 3}});
        watcher = make<TextFieldInteractive>(field, loseFocusOnCommit);
        stage()->addChild(field);
        field->addEventListener(TextEvent::TEXT_CHANGE, field, [this] { ++changes; });
        field->addEventListener(TextEvent::TEXT_COMMIT, field, [this](const TextEvent& event) {
            commits.push_back(event.oldValue + ">" + event.newValue + " " + toText(event.commitType));
        });
        field->setFocus(SelectionScheme::All);
    }

    Ref<TextFieldFitted1> field;
    // Weak, so that the last test can see the watcher end with its field.
    Weak<TextFieldInteractive> watcher;
    std::vector<std::string> commits;
    int changes = 0;
};

TEST_F(TextFieldInteractiveTest, EnterCommitsAChangeOnce)
{
    watch(false);
    type("12\n\n");
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(commits, ElementsAre("5>12 enter"));
    EXPECT_TRUE(watcher->hasFocus());

    // Giving the watcher the value as well makes 7 the accepted one, so Enter finds no difference
    // to commit.
    watcher->setOldValue("7");
    field->setText("7");
    type("\n");
    EXPECT_EQ(commits.size(), 1u);
}

TEST_F(TextFieldInteractiveTest, ACommitThatTheOwnerCorrectsIsNotRepeated)
{
    watch();
    field->addEventListener(TextEvent::TEXT_COMMIT, field, [this] {
        watcher->setOldValue("100");
        field->setText("100");
    });
    // Enter gives up the focus here, and that loss commits, hence "focus" in the record.
    type("250\n");
    EXPECT_THAT(commits, ElementsAre("5>250 focus"));
    EXPECT_FALSE(watcher->hasFocus());
    EXPECT_EQ(watcher->oldValue(), "100");
}

TEST_F(TextFieldInteractiveTest, APressOutsideCommitsAndBrieflyClosesTheField)
{
    watch();
    type("12");
    click(field);
    EXPECT_TRUE(commits.empty());
    click({500, 500});
    EXPECT_EQ(commits.size(), 1u);
    // Input is refused right after the press and open again 10 ms later.
    EXPECT_FALSE(field->acceptsTextInput());
    advance(10ms);
    EXPECT_TRUE(field->acceptsTextInput());
    EXPECT_TRUE(field->selectable());
}

TEST_F(TextFieldInteractiveTest, ClosingTheSoftKeyboardCommits)
{
    restart({.screen = Screen::androidTablet()});
    watch(false);
    advance(1ms);
    type("9");
    stage()->closeSoftKeyboard();
    EXPECT_THAT(commits, ElementsAre("5>9 softKeyboardDeactivate"));
}

TEST_F(TextFieldInteractiveTest, EachKeyRefitsAndAnEmptiedFieldTakesAllItsCharacters)
{
    watch();
    // A space kept in place of the removed text would use up one of the 3 characters allowed and
    // shut out the last digit.
    key(KeyCode::BACKSPACE);
    type("123");
    EXPECT_EQ(field->text(), "123");
    EXPECT_LE(field->textWidth(), field->width() - 4);
    EXPECT_EQ(field->scrollH(), 0);

    field->removeFromParent();
    field = nullptr;
    advance(1s);
    EXPECT_FALSE(watcher) << "the watcher goes with its field";
}

} // namespace
} // namespace velmora
