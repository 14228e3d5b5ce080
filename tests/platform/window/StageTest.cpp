/*
 * Checks the stage as a whole: when it paints, which window events it reports, what survives a
 * restart and who may keep a closing window open. The fixture stands in for the desktop, sending
 * sizes, activation and close requests, and restart replaces the stage by a new one. References to
 * the old stage or window must therefore be fetched again after each restart. A last test covers
 * the sorting of command line arguments.
 */
#include "tests/support/StageTest.h"

#include "platform/display/Sprite.h"
#include "platform/text/Clipboard.h"
#include "platform/window/CommandLine.h"
#include "platform/window/NativeApplication.h"
#include "platform/window/NativeWindow.h"

namespace velmora {
namespace {

TEST_F(StageTest, PaintsAtThePixelRatioAndOnlyWhenSomethingChanged)
{
    restart({.width = 100, .height = 100, .screen = {.pixelRatio = 2}});
    const auto sprite = add<Sprite>();
    sprite->graphics().beginFill(0xFF0000);
    // At a ratio of 2 the width of 10.5 is 21 whole device pixels, so red at 10 and blue at 10.5
    // are neighbours with no blended edge.
    sprite->graphics().drawRect(0, 0, 10.5, 10);
    stage()->setColour(0x0000FF);
    EXPECT_EQ(pixel({10, 5}), 0xFF0000U);
    EXPECT_EQ(pixel({10.5, 5}), 0x0000FFU);

    move(sprite);
    advance(1s);
    // Neither the pointer over the sprite nor passing time changes the picture, so there is
    // nothing to paint.
    EXPECT_FALSE(paint());
    EXPECT_FALSE(Scheduler::instance().nextDue()) << "an idle stage never wakes";

    resize(200, 100);
    EXPECT_EQ(pixel({199, 99}), 0x0000FFU);
}

TEST_F(StageTest, AnnouncesOnlyRealChangesOfItsWindow)
{
    std::vector<std::string> log;
    const auto note = [&](const Event& event) { log.push_back(event.type()); };
    stage()->addEventListener(Event::RESIZE, stage(), note);
    stage()->addEventListener(Event::FULL_SCREEN, stage(), note);
    stage()->nativeWindow()->addEventListener(DisplayStateEvent::DISPLAY_STATE_CHANGE, stage(), note);
    NativeApplication::instance()->addEventListener(Event::ACTIVATE, stage(), note);

    // The second round repeats states that already hold and must add nothing to the log.
    for (int twice = 0; twice < 2; ++twice) {
        resize(640, 480);
        stage()->reportFullScreen(true);
        stage()->nativeWindow()->maximize();
    }
    setActive(true);
    EXPECT_THAT(log, testing::ElementsAre("resize", "fullScreen", "displayStateChange", "activate"));
}

TEST_F(StageTest, ARestartLeavesNothingOfTheRunButItsFiles)
{
    const Weak<Stage> first = stage();
    const Weak<Sprite> dragged = add<Sprite>();
    stage()->beginDrag(dragged);
    // Due after 10 ms of a run that ends first. The restart has to cancel it, or the second
    // advanced below would fire it.
    delayedCall(10ms, wholeRun(), [] { ADD_FAILURE(); });
    const File note(services().home()->write("note.txt", "kept"));
    Clipboard::setText("copied in the first run");

    restart({.screen = Screen::iosTablet()});
    advance(1s);
    EXPECT_FALSE(first || dragged);
    EXPECT_EQ(Clipboard::text(), "") << "a paste in one run must not depend on the runs before it";
    EXPECT_TRUE(note.exists());
    EXPECT_EQ(Stage::current(), stage());
    EXPECT_THAT(Capabilities::version(), testing::StartsWith("IOS"));
    EXPECT_FALSE(stage()->nativeWindow());
}

/// Keeps the window open for as long as it holds work, and ends it itself once the work is safe.
class WorkKeeper : public Object {
public:
    explicit WorkKeeper(const Ref<NativeWindow>& window)
    {
        // The keeper is also the listener's owner, so the listener goes when the keeper does. The
        // last case of the next test relies on that.
        window->addEventListener(WindowCloseEvent::CLOSING, this, [this](WindowCloseEvent& event) {
            // Noted before the decision, so the list shows each request, whether refused or let
            // through.
            causes.push_back(event.cause);
            if (holdsWork)
                event.preventDefault();
        });
    }

    bool holdsWork = true;
    std::vector<CloseCause> causes;
};

TEST_F(StageTest, AClosedWindowIsItsListenersToKeepOrEnd)
{
    requestClose();
    EXPECT_TRUE(windowClosed()) << "with nobody to answer";

    restart();
    EXPECT_FALSE(windowClosed()) << "a new run";
    const Ref<NativeWindow> window = stage()->nativeWindow();
    auto keeper = make<WorkKeeper>(window);
    requestClose();
    EXPECT_FALSE(windowClosed());
    sendTerminateSignal();
    EXPECT_FALSE(windowClosed()) << "the listener is told why, and keeps the window";
    keeper->holdsWork = false;
    requestClose();
    EXPECT_TRUE(windowClosed());
    requestClose();
    EXPECT_THAT(keeper->causes, testing::ElementsAre(CloseCause::user, CloseCause::sessionEnd, CloseCause::user))
        << "a closed window asks no more";

    restart();
    keeper = make<WorkKeeper>(stage()->nativeWindow());
    requestClose();
    // Called directly, close is not put to the listeners, so it works although the keeper still
    // holds work.
    stage()->nativeWindow()->close();
    EXPECT_TRUE(windowClosed()) << "ended by the listener";
    restart();
    // Nothing stores this keeper, so it is gone by the end of the statement and cannot object.
    make<WorkKeeper>(stage()->nativeWindow());
    requestClose();
    EXPECT_TRUE(windowClosed()) << "with a listener that is gone";
}

TEST(CommandLineTest, SortsParametersFromDocuments)
{
    // Just the first "=" parts a name from its value, so the one within the address stays. A flag
    // without a value still counts as text, the empty argument is left out, and a relative path
    // becomes absolute while a file address is kept as given.
    const char* const arguments[] = {"--openFilePath=https://a.example/?b=c", "--flag", "", "work.xml", "file:///x"};
    const CommandLine line = CommandLine::parse(arguments);
    EXPECT_EQ(line.startParameters["openFilePath"].text(), "https://a.example/?b=c");
    EXPECT_TRUE(line.startParameters["flag"].isText());
    EXPECT_THAT(line.documents, testing::ElementsAre(testing::MatchesRegex("/.*/work.xml"), "file:///x"));
}

} // namespace
} // namespace velmora
