/*
 * Checks the helpers that derive button and handle sizes from the screen, limit the characters of
 * folder and file names, take the focus off text fields, and bring windows back from the minimized
 * state. The size test puts a made-up screen into Capabilities and reads two classes of the same
 * name, one of them in the namespace older. The focus tests build a small display tree on a test
 * stage and move its clock with advance, because loseFocus goes on acting after it has returned.
 * The window test answers each state request itself.
 */
#include "core/utils/SystemUtil.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/utils/WindowUtil.h"
#include "platform/display/Sprite.h"
#include "platform/text/Restriction.h"
#include "platform/text/TextField.h"
#include "platform/window/NativeWindow.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

TEST(SystemUtil, SizesFollowTheDiagonal)
{
    // The four sizes follow the order of the calls below. The last two rows share the first
    // number, 100: a diagonal of 650 is 6.5 times that and gives a button of 30, while one of 600
    // gives 25. The older class gives 35 for both.
    const std::pair<Screen, std::array<int, 4>> cases[] = {
        {{96, 1920, 1080}, {48, 48, 19, 30}},    {{320, 1536, 2048}, {128, 128, 51, 82}},
        {{416, 1080, 2340}, {104, 146, 42, 68}}, {{420, 1080, 1920}, {105, 105, 63, 100}},
        {{100, 390, 520}, {30, 35, 12, 20}},     {{100, 360, 480}, {25, 35, 10, 16}}};
    for (const auto& [screen, sizes] : cases) {
        Capabilities::setScreen(screen);
        EXPECT_EQ((std::array{SystemUtil::getButtonSize(), older::SystemUtil::getButtonSize(),
                              SystemUtil::getImageResizingThumbRadius(), SystemUtil::imageOffset()}),
                  sizes);
    }
    // The screen is still that of the last row, where the radius was 10, so the fall to 6 comes
    // from the cap alone.
    SystemUtil::setMaxButtonSize(12);
    EXPECT_EQ(SystemUtil::getImageResizingThumbRadius(), 6);
}

TEST(SystemUtil, OnlyFileNamesTakeSeparators)
{
    const Restriction folder(SystemUtil::folderRestrictCharacters);
    const Restriction file(SystemUtil::fileRestrictCharacters);
    for (const char32_t character : std::u32string_view(U"aZ9 _-."))
        EXPECT_TRUE(folder.admit(character) && file.admit(character));
    // A colon and both slashes pass for files only, so the two character sets can't be swapped.
    for (const char32_t character : std::u32string_view(U":/\\"))
        EXPECT_TRUE(!folder.admit(character) && file.admit(character));
    for (const char32_t character : std::u32string_view(U"é,*^"))
        EXPECT_FALSE(folder.admit(character) || file.admit(character));
}

using SystemUtilOnStage = StageTest;

TEST_F(SystemUtilOnStage, FocusIsTakenFromFieldsTwice)
{
    const auto box = add<Sprite>();
    const auto field = make<TextField>();
    box->addChild(field);
    stage()->setFocus(field);
    EXPECT_FALSE(SystemUtil::isFocusOnInputTextField(stage()));
    field->setType(TextFieldType::Input);
    EXPECT_TRUE(SystemUtil::isFocusOnInputTextField(stage()));
    // Only the parent is hidden, not the field, and that is enough to make the answer false.
    box->setVisible(false);
    EXPECT_FALSE(SystemUtil::isFocusOnInputTextField(stage()));
    box->setVisible(true);

    SystemUtil::loseFocus(stage());
    EXPECT_TRUE(stage()->focus() == stage());
    stage()->setFocus(field);
    // The field took the focus back, and a later step of the same loseFocus call removes it again,
    // so the clock has to move before the check.
    advance(100ms);
    EXPECT_TRUE(stage()->focus() == stage());

    const int children = stage()->numChildren();
    Capabilities::setScreen(Screen::iosTablet());
    SystemUtil::loseFocus(stage());
    // On this screen the focus ends up empty instead of on the stage, and the count of children
    // shows that nothing is left behind there.
    EXPECT_FALSE(stage()->focus());
    EXPECT_EQ(stage()->numChildren(), children);
}

/// As when a question's field lets go of the keys and the field of the dialog behind it takes them back.
TEST_F(SystemUtilOnStage, AnotherFieldThatTakesTheFocusSinceKeepsIt)
{
    const auto left = make<TextField>();
    const auto next = make<TextField>();
    for (const Ref<TextField>& field : {left, next}) {
        field->setType(TextFieldType::Input);
        stage()->addChild(field);
    }
    stage()->setFocus(left);
    SystemUtil::loseFocus(stage());
    stage()->setFocus(next);
    // The later step must have had its time by now, or the check would prove nothing. It spares a
    // field other than the one that lost the focus.
    advance(100ms);
    EXPECT_TRUE(stage()->focus() == next);
}

TEST_F(SystemUtilOnStage, OnlyTheOlderTwinsHiddenFieldTracesItsFocus)
{
    const auto field = make<TextField>();
    field->setType(TextFieldType::Input);
    stage()->addChild(field);
    for (const bool older : {false, true, true}) {
        SCOPED_TRACE(older ? "older" : "core");
        stage()->setFocus(field);
        // Made after the field has the focus, so that it counts only the lines of loseFocus. The
        // older class runs twice because each call has to trace one line.
        const TraceLog log;
        older ? older::SystemUtil::loseFocus(stage()) : SystemUtil::loseFocus(stage());
        EXPECT_TRUE(stage()->focus() == stage());
        EXPECT_EQ(log.lines.size(), older ? 1u : 0u);
    }
}

TEST(WindowUtil, AMinimizedWindowComesBackAsItWasUnlessAListenerRefuses)
{
    const auto window = make<NativeWindow>();
    // Plays the system's part: a requested state is reported back at once, so displayState has
    // changed by the time the call returns.
    window->setStateRequest([&window](DisplayState state) { window->reportDisplayState(state); });
    EXPECT_FALSE(WindowUtil::showIfMinimized(window));

    window->minimize();
    // Added after minimize, so that it meets only the way back.
    window->addEventListener(DisplayStateEvent::DISPLAY_STATE_CHANGING, window,
                             [](Event& notice) { notice.preventDefault(); });
    EXPECT_FALSE(WindowUtil::showIfMinimized(window));
    EXPECT_EQ(window->displayState(), DisplayState::minimized);

    window->removeEventListeners(window);
    EXPECT_TRUE(WindowUtil::showIfMinimized(window));
    EXPECT_EQ(window->displayState(), DisplayState::normal);

    EXPECT_TRUE(WindowUtil::maximizeWindow(window));
    EXPECT_FALSE(WindowUtil::maximizeWindow(window));
    // The window was maximized when it was minimized, so it has to come back maximized, not
    // normal.
    window->minimize();
    EXPECT_TRUE(WindowUtil::showIfMinimized(window));
    EXPECT_EQ(window->displayState(), DisplayState::maximized);
}

} // namespace
} // namespace velmora
