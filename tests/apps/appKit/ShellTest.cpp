/*
 * Tests the application's root and the parts around its workspace: splash and shields, resizing,
 * layer order, the busy indicator, dialogs, settings and screen metrics. Most tests take the
 * running application from the fixture, act through clicks, keys, resizes or direct calls, and
 * advance a simulated clock before looking at the result. Tests of the start-up itself restart the
 * stage and make their own root. What is checked is mostly what is shown, whether input is let
 * through, and which entries the history has gained, since many actions must add exactly one entry
 * or none.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/dialogs/App_WindowSizeDialog.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/buttons/Button1.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "tests/apps/appKit/ElementKitTest.h"

namespace velmora {
namespace {

/// Counts the root's announcements of its layout and of its settled window.
struct Announcements : Object {
    // To count the resize of the start-up as well, this has to be called before the root is
    // started.
    void listenTo(const Ref<App>& app)
    {
        app->addEventListener(App_Event::RESIZE_COMPLETE, this, [this] { ++layouts; });
        app->addEventListener(App_Event::RESIZE_TIMER_EVENT, this, [this] { ++settled; });
    }

    // Goes up with each layout, so during a burst of resizes it can rise more than once before the
    // window settles.
    int layouts = 0;
    // Goes up once the window has kept its size for a second; a further resize within that second
    // starts the wait again.
    int settled = 0;
};

class ShellTest : public KitTest {
protected:
    // Clicks the real button instead of calling the history, so a dialog that covers the panel has
    // to be closed first.
    void pressUndoOn(App& root) { click(root.undoRedoPanel()->undoButton()); }
};

/// A root that drops every hand-over, as the framework's does while its start-up runs.
class DroppingApp : public KitTestApp {
protected:
    // Doing nothing here loses the hand-over after it has been accepted, which lets a test see
    // whether the busy indicator was raised too early.
    void proceedWithInvocation() override {}
};

// Takes the steps of a start-up one by one instead of calling start, so that the state between
// shieldsUp and shieldsDown can be examined.
TEST_F(ShellTest, HidesTheApplicationBehindTheSplashUntilTheShieldsGoDown)
{
    restart();
    app = make<KitTestApp>();
    app->shieldsUp();
    app->build();
    advance(100ms);
    ASSERT_TRUE(app->splashScreen());
    EXPECT_TRUE(isShown(app->splashScreen()));
    EXPECT_FALSE(app->visible());
    // A point in the corner lies away from the centred logo, so it shows the splash's own ground.
    // The same point must have another colour once the splash is gone.
    EXPECT_EQ(pixel({3, 3}), Colour(App::VELMORAGREEN));
    EXPECT_TRUE(isShown(app->blueVelmoraLogo()));

    // The starting state is recorded before the shields go down, as the first entry of the
    // history.
    app->addToHistory(App_History::INITIAL_STATE);
    app->shieldsDown();
    advance(100ms);
    EXPECT_FALSE(isShown(app->splashScreen()));
    EXPECT_TRUE(app->visible());
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_FALSE(app->buildingForFirstTime());
    EXPECT_NE(pixel({3, 3}), Colour(App::VELMORAGREEN));
}

// The odd width shows the rounding: half of 1001 is 500.5, cut to 500, and centring leaves (1001 -
// 500) / 2 = 250.5 on the left. The second half raises the shields again on a finished
// application, where they must block input without hiding anything.
TEST_F(ShellTest, TheSplashComesOnceWithItsLogoHalfTheWidthAndLaterShieldsOnlyBlockInput)
{
    restart({.width = 1001, .height = 700});
    app = make<KitTestApp>();
    app->shieldsUp();
    const Rectangle logo = app->blueVelmoraLogo()->getBounds(stage());
    EXPECT_NEAR(logo.width, 500, 0.01) << "half the stage, cut to whole pixels";
    EXPECT_NEAR(logo.x, 250.5, 0.01);
    EXPECT_NEAR(logo.centre().y, 350, 0.01);
    app->build();
    app->addToHistory(App_History::INITIAL_STATE);
    app->shieldsDown();
    advance(1s);
    const auto element = app->addElement(400, 300);

    app->shieldsUp();
    advanceFrames(2);
    EXPECT_FALSE(isShown(app->splashScreen()));
    EXPECT_TRUE(app->visible());
    EXPECT_FALSE(app->keyboardShortcutsEnabled());
    click(element);
    EXPECT_EQ(app->multiSelector()->multiSelectObjectsArray()->size(), 0u) << "the cover takes the press";
    app->shieldsDown();
    // The same click now selects the element, which proves that the earlier one failed because of
    // the shields and not because it missed.
    click(element);
    EXPECT_EQ(app->multiSelector()->multiSelectObjectsArray()->size(), 1u);
}

TEST_F(ShellTest, AWindowTallerThanWideEndsTheStartUpAndIsLaidOutAtEveryResize)
{
    restart({.width = 600, .height = 900});
    // Made and connected before start, or the layouts and the settling of the start-up would go
    // uncounted.
    const auto heard = make<Announcements>();
    app = make<KitTestApp>();
    heard->listenTo(app);
    app->start(*this);
    advance(1s);
    EXPECT_EQ(heard->settled, 1) << "the start-up's own resize arms the timer";
    EXPECT_TRUE(app->appWindowSizeDialog());

    // The start-up may lay out more than once, so later counts are taken relative to this one. The
    // settled count is known to be 1 and is compared directly.
    const int layouts = heard->layouts;
    resize(600, 950);
    advance(2s);
    EXPECT_EQ(heard->layouts, layouts + 1);
    EXPECT_EQ(heard->settled, 2);
    EXPECT_EQ(app->appHeight(), 950);
    EXPECT_EQ(app->portraitHeight(), 950);

    // Turning the window on its side records a landscape size and must leave the portrait size of
    // 600 as it was.
    resize(1000, 700);
    advance(2s);
    EXPECT_EQ(heard->layouts, layouts + 2);
    EXPECT_EQ(heard->settled, 3);
    EXPECT_EQ(app->landscapeWidth(), 1000);
    EXPECT_EQ(app->portraitWidth(), 600) << "the upright size stays recorded";
}

// With buttons of 48 pixels the limits are 5 * 48 = 240 across and 3 * 48 = 144 down, and both
// must be exceeded: 241 by 145 is taken, while 240 by 200 and 300 by 144 are refused. A refused
// size causes no layout.
TEST_F(ShellTest, AResizeIsTakenOnlyWhenTheStageHoldsFiveButtonsAcrossAndThreeDown)
{
    // On this screen of 23 inches a button of the size chosen by the diagonal is half an inch, 48 pixels.
    const auto heard = make<Announcements>();
    heard->listenTo(app);
    const struct {
        int width;
        int height;
        bool taken;
    } cases[] = {{800, 801, true},  {800, 800, true},  {241, 145, true}, {240, 200, false},
                 {300, 144, false}, {1000, 700, true}, {241, 900, true}, {240, 900, false}};
    // The cases build on each other, since each resize starts from the size that the previous case
    // left behind.
    for (const auto& [width, height, taken] : cases) {
        const int layouts = heard->layouts;
        resize(width, height);
        advanceFrames(2);
        EXPECT_EQ(heard->layouts - layouts, taken ? 1 : 0) << width << " by " << height;
        if (!taken)
            continue;
        EXPECT_EQ(app->appWidth(), width);
        EXPECT_EQ(app->appHeight(), height);
        // A square window counts as upright, because only a width greater than the height is
        // lying. So 800 by 800 is looked up as a portrait size.
        const bool lying = width > height;
        EXPECT_EQ(lying ? app->landscapeWidth() : app->portraitWidth(), width) << "recorded as its orientation";
    }
    EXPECT_EQ(app->portraitHeight(), 900);
}

// The tint sends the undo panel below the annotation, and a stroke also sends the buttons and
// controls there, so that the annotation and its editor lie above them. Dialogs, opening dialogs
// and tooltips stay on top in all three cases.
TEST_F(ShellTest, TheLayersStackForTheTintAndForAStroke)
{
    const std::vector<std::pair<const char*, Ref<DisplayObject>>> layers{
        {"foreground", Ref<DisplayObject>(app->foregroundLayer())},
        {"annotation", Ref<DisplayObject>(app->annotationLayer())},
        {"editor", Ref<DisplayObject>(app->annotationEditorLayer())},
        {"buttons", Ref<DisplayObject>(app->annotationButtonLayer())},
        {"controls", Ref<DisplayObject>(app->controlsLayer())},
        {"undo", Ref<DisplayObject>(app->undoRedoPanel())},
        {"dialogs", Ref<DisplayObject>(app->dialogArea())},
        {"opening", Ref<DisplayObject>(app->openingDialogLayer())},
        {"tooltips", Ref<DisplayObject>(app->toolTipLayer())}};
    // Sorts a copy of the list by the position of each layer among the root's children, lowest
    // first, so the names come out in the order in which the layers are really drawn. This needs
    // each layer to be a direct child of the root.
    const auto stacking = [&] {
        std::vector<std::pair<const char*, Ref<DisplayObject>>> sorted = layers;
        std::ranges::sort(sorted, {}, [&](const auto& layer) { return app->getChildIndex(layer.second); });
        std::vector<std::string> names;
        for (const auto& layer : sorted)
            names.push_back(layer.first);
        return names;
    };
    const struct {
        bool tint;
        bool stroke;
        std::vector<std::string> order;
    } cases[] = {
        {false,
         false,
         {"foreground", "annotation", "editor", "buttons", "controls", "undo", "dialogs", "opening", "tooltips"}},
        {true,
         false,
         {"foreground", "undo", "annotation", "editor", "buttons", "controls", "dialogs", "opening", "tooltips"}},
        {true,
         true,
         {"foreground", "buttons", "controls", "undo", "annotation", "editor", "dialogs", "opening", "tooltips"}},
    };
    for (const auto& [tint, stroke, order] : cases) {
        // orderLayers is told only about the stroke; the tint is a state of the root and is
        // therefore set first.
        app->setAnnotationTintLayerVisible(tint);
        app->orderLayers(stroke);
        EXPECT_EQ(stacking(), order) << "tint " << tint << ", stroke " << stroke;
        EXPECT_LT(app->getChildIndex(app->workspaceTarget()), app->getChildIndex(app->foregroundLayer()));
    }
    // Puts the root back to its order without tint or stroke.
    app->setAnnotationTintLayerVisible(false);
    app->orderLayers();
}

// Bounds are taken in stage coordinates, so panels with different parents can be compared. The
// button bar belongs at the top right, the undo panel to its left, the bin at the bottom right and
// the annotation buttons in the middle, each within 8 pixels.
TEST_F(ShellTest, ThePanelsKeepToTheirCornersAsTheWindowChanges)
{
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 800}, {1000, 640}, {1600, 900}}) {
        resize(width, height);
        // A resize can be laid out as late as the next frame, so the panels are measured only
        // after two.
        advanceFrames(2);
        // Read again for each window size, so the expectation follows the root if its margin
        // changes with the window.
        const double gap = app->margin();
        const Rectangle bar = app->buttonBarPanel()->getBounds(stage());
        const Rectangle undo = app->undoRedoPanel()->getBounds(stage());
        const Rectangle bin = app->recycleArea()->getBounds(stage());
        const Rectangle pencil = app->annotationButtonPanel()->getBounds(stage());
        EXPECT_NEAR(bar.right(), width - gap, 8) << width;
        EXPECT_NEAR(bar.y, gap, 8) << width;
        EXPECT_LT(undo.right(), bar.x) << width << ": the undo panel stands left of the button bar";
        EXPECT_NEAR(undo.y, bar.y, 8) << width;
        EXPECT_NEAR(bin.right(), width - gap, 8) << width;
        EXPECT_NEAR(bin.bottom(), height - gap, 8) << width;
        EXPECT_NEAR(pencil.centre().x, width / 2.0, 8) << width;
        EXPECT_LT(pencil.right(), undo.x) << width;
    }
}

TEST_F(ShellTest, ABurstOfResizesLaysOutOnceAFrameAndSettlesOnceAfterTheLast)
{
    const auto heard = make<Announcements>();
    heard->listenTo(app);
    // Lets the timer armed by the start-up run out, so that the counters can begin at zero without
    // a late announcement falling into the burst.
    advance(2s);
    heard->layouts = heard->settled = 0;

    // The first of the ten sizes is laid out at once. The other nine share one layout on the next
    // frame, which uses only the last of them, 1009.
    for (int width = 1000; width < 1010; ++width)
        resize(width, 700);
    EXPECT_EQ(heard->layouts, 1);
    advanceFrames(2);
    EXPECT_EQ(heard->layouts, 2) << "the last size of the burst is laid out on the next frame";
    EXPECT_EQ(app->appWidth(), 1009);

    advance(300ms);
    // Restarts the wait of one second. Had the timer of the burst kept running, it would have
    // ended about 700 ms from here, inside the 999 ms during which nothing may be announced.
    resize(1100, 700);
    advance(999ms);
    EXPECT_EQ(heard->settled, 0);
    advance(2ms);
    EXPECT_EQ(heard->settled, 1);
}

// Follows one piece of work through the indicator. show raises the shields at once but delays the
// work; hide keeps the indicator for up to two frames, then runs the follow-up, and the shields
// fall a little later still.
TEST_F(ShellTest, TheBusyIndicatorRunsItsWorkOnceShownAndLowersTheShieldsAfterIt)
{
    const Ref<App_StatusArea> busy = app->statusArea();
    const auto receiver = make<Object>();
    std::vector<std::string> done;
    busy->setTriggerShields(true);
    busy->show({receiver, [&] { done.push_back("work"); }});
    EXPECT_TRUE(isShown(busy));
    EXPECT_FALSE(app->allowInteraction());
    EXPECT_TRUE(done.empty()) << "the work waits until the indicator has been painted";
    advance(300ms);
    EXPECT_EQ(done, std::vector<std::string>{"work"});

    busy->hide({receiver, [&] { done.push_back("after"); }});
    EXPECT_TRUE(isShown(busy));
    advanceFrames(2);
    EXPECT_FALSE(isShown(busy));
    EXPECT_EQ(done.back(), "after");
    // A click made during the work may only be delivered now. If the shields fell together with
    // the indicator, that click would reach the application.
    EXPECT_FALSE(app->allowInteraction()) << "queued input still meets the shields";
    advance(150ms);
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_EQ(done.size(), 2u);
}

// If hide is never called, the indicator must withdraw by itself, here between 31 and 33 seconds
// after show, and take its shields with it. Otherwise the application would stay blocked for good.
TEST_F(ShellTest, TheBusyIndicatorGivesUpWhenNobodyHidesIt)
{
    const Ref<App_StatusArea> busy = app->statusArea();
    busy->setTriggerShields(true);
    busy->show();
    advance(31s);
    EXPECT_TRUE(isShown(busy));
    EXPECT_FALSE(app->allowInteraction());
    advance(2s);
    EXPECT_FALSE(isShown(busy));
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
}

TEST_F(ShellTest, TheBusyIndicatorRunsEveryOperationButOnlyTheLastFollowUpOfAHide)
{
    const Ref<App_StatusArea> busy = app->statusArea();
    const auto receiver = make<Object>();
    std::vector<std::string> done;
    // The name is captured by value because the callback runs long after the argument is gone; the
    // list is captured by reference so that the test sees what was added.
    const auto note = [&](const std::string& what) {
        return Callback<>{receiver, [&done, what] { done.push_back(what); }};
    };

    // The second show comes before the work of the first has run, and both pieces of work must
    // still run, in order.
    busy->show(note("a"));
    advance(50ms);
    busy->show(note("b"));
    EXPECT_TRUE(isShown(busy));
    advance(200ms);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"})) << "a show over a shown indicator withdraws nothing";

    // A show within the two frames of a hide takes the hide back, follow-up and all.
    busy->hide(note("dropped"));
    busy->show();
    advanceFrames(3);
    EXPECT_TRUE(isShown(busy));

    // The second hide takes the place of the first while that is still pending, so only its
    // follow-up runs.
    busy->hide(note("replaced"));
    busy->hide(note("last"));
    advanceFrames(3);
    EXPECT_FALSE(isShown(busy));
    // With the indicator already hidden there is nothing to wait for, so the follow-up runs inside
    // the call. No time is advanced before the check, and neither "dropped" nor "replaced" may
    // appear in the list.
    busy->hide(note("at once"));
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "last", "at once"}));
}

// A status passed with one call governs the later calls that pass none. The return value tells
// whether the importer is enabled, and the keyboard shortcuts are found on or off to match it.
TEST_F(ShellTest, APictureImportStatusHoldsUntilAnotherArrives)
{
    const Ref<App_AnnotationButtonPanel> panel = app->annotationButtonPanel();
    // While this status holds, even a request to enable is answered with false, here and in the
    // next call.
    EXPECT_FALSE(panel->enableImageImporter(true, ImageEnableStatus::WaitForTrue));
    EXPECT_FALSE(panel->enableImageImporter(true)) << "a dialog is shown";
    EXPECT_FALSE(app->keyboardShortcutsEnabled());

    // Now the argument no longer decides: false still gives true while the tint is hidden, and
    // below true gives false while it is visible.
    EXPECT_TRUE(panel->enableImageImporter(false, ImageEnableStatus::StopWait)) << "no drawing tool is chosen";
    app->setAnnotationTintLayerVisible(true);
    EXPECT_FALSE(panel->enableImageImporter(true));
    EXPECT_FALSE(app->keyboardShortcutsEnabled());

    // From here on the argument decides again, although the tint is still visible.
    EXPECT_TRUE(panel->enableImageImporter(true, ImageEnableStatus::Definitely));
    EXPECT_FALSE(panel->enableImageImporter(false));
    EXPECT_TRUE(panel->enableImageImporter(true));
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
}

TEST_F(ShellTest, SmallWorkRunsAtOnceWithoutTheBusyIndicator)
{
    const auto receiver = make<Object>();
    int runs = 0;
    // No time passes between the call and the check, so the work must have run before
    // showSelectively returned.
    app->statusArea()->showSelectively({receiver, [&] { ++runs; }}, 5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(isShown(app->statusArea()));
}

TEST_F(ShellTest, AHandOverWithoutAUsablePathShowsNoBusyIndicator)
{
    // The third list holds a string with a zero character inside. Its length of 3 is given
    // explicitly, because a plain literal would end at that character and leave an ordinary "a".
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {""}, {std::string("a\0b", 3)}}) {
        invoke(arguments);
        advance(50ms);
        EXPECT_FALSE(isShown(app->statusArea())) << arguments.size();
        EXPECT_TRUE(app->allowInteraction());
    }
    // A drop without files is refused, which the return value tells the caller.
    EXPECT_FALSE(dropFiles({600, 400}, {}));
    advance(50ms);
    EXPECT_FALSE(isShown(app->statusArea()));
}

TEST_F(ShellTest, ADroppedHandOverShowsNoBusyIndicator)
{
    restart();
    app = make<DroppingApp>();
    app->start(*this);
    // The path itself is usable, unlike those of the previous test, so only the dropping root can
    // keep the indicator away.
    invoke({"/tmp/some lesson.xml"});
    advance(50ms);
    EXPECT_FALSE(isShown(app->statusArea()));
    EXPECT_TRUE(app->allowInteraction());
    // Leaves ample time for a late load; the history must still hold nothing but the starting
    // state.
    advance(10s);
    EXPECT_EQ(app->descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});
}

TEST_F(ShellTest, TheWarningChoosesByButtonAndKeyAndEscapeChoosesNothing)
{
    std::vector<std::string> chosen;
    const auto receiver = make<Object>();
    // Each choice closes the dialog, so it is shown afresh before the next one. The third button
    // is given no function on purpose.
    const auto show = [&] {
        app->showWarningDialog(
            "Are you sure?", {"OK", "Cancel", "Later"},
            {{receiver, [&] { chosen.push_back("OK"); }}, {receiver, [&] { chosen.push_back("Cancel"); }}, nullptr});
        advanceFrames();
    };
    // Bound before the first warning is shown and used after it, so it relies on being a reference
    // to the root's own pointer and not a copy.
    const Ref<App_WarningDialog>& warning = app->warningDialog();

    show();
    EXPECT_TRUE(isShown(warning));
    EXPECT_FALSE(app->keyboardShortcutsEnabled());
    click(warning->buttonArray().at(1));
    EXPECT_FALSE(isShown(warning));
    EXPECT_TRUE(app->keyboardShortcutsEnabled());

    show();
    // Enter stands for the first button and a number key for the button at that place, counted
    // from 1. So 2 is Cancel at index 1, and 4 finds no button and leaves the dialog open.
    key(KeyCode::ENTER);
    show();
    key(KeyCode::NUMBER_2);
    show();
    key(KeyCode::NUMBER_3);
    EXPECT_FALSE(isShown(warning)) << "a button without a function only closes";
    show();
    key(KeyCode::NUMBER_4);
    EXPECT_TRUE(isShown(warning)) << "there is no fourth button";
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(isShown(warning));
    // Three entries from six showings: the click, Enter and 2 each added one, while 3, 4 and
    // Escape added none.
    EXPECT_EQ(chosen, (std::vector<std::string>{"Cancel", "OK", "Cancel"}));
}

TEST_F(ShellTest, DialogsAreAlignedToTheWindowOrToTheFreeRoom)
{
    const Ref<DisplayObjectContainer> layer = app->dialogArea()->dialogLayer();
    // Shows a new dialog with the given alignment and returns its background in the coordinates of
    // the dialog layer, the same in which the panels are measured below.
    const auto host = [&](DialogAlign align, DialogVAlign vAlign) {
        const auto dialog = DisplayObject1::create<App_DialogBox1>(nullptr, {{"appTarget", app}});
        app->addToDialogArea(dialog, align, vAlign);
        dialog->show();
        return dialog->backgroundRectangle()->getBounds(layer);
    };
    // The Window alignments measure from the edges of the window and ignore the panels, so the
    // dialog may lie over them.
    const Rectangle atWindow = host(DialogAlign::WindowLeft, DialogVAlign::WindowTop);
    EXPECT_NEAR(atWindow.x, app->dialogEdgeMargin(), 1);
    EXPECT_NEAR(atWindow.y, app->dialogEdgeMargin(), 1);

    // The plain alignments use only the room that the panels leave, so this dialog must begin
    // below the button bar.
    const Rectangle inRoom = host(DialogAlign::Left, DialogVAlign::Top);
    const Rectangle bar = app->buttonBarPanel()->getBounds(layer);
    EXPECT_GT(inRoom.y, atWindow.y) << "below the panels at the top";
    EXPECT_GE(inRoom.y, bar.bottom());

    const Rectangle atRight = host(DialogAlign::Right, DialogVAlign::Bottom);
    EXPECT_LE(atRight.right(), stage()->stageWidth() - app->dialogEdgeMargin() + 1);
    EXPECT_LE(atRight.bottom(), app->recycleArea()->getBounds(layer).bottom());
}

// The second warning asks for the middle but must appear exactly where the first one did. That the
// top lies in the upper third shows that the request of the first was really followed.
TEST_F(ShellTest, TheFirstWarningFixesThePlaceOfLaterOnes)
{
    app->showWarningDialog("First", {"OK"}, {nullptr}, 240, 150, DialogVAlign::Top);
    advanceFrames();
    const double top = app->warningDialog()->backgroundRectangle()->getBounds(stage()).y;
    key(KeyCode::ENTER);
    app->showWarningDialog("Second", {"OK"}, {nullptr}, 240, 150, DialogVAlign::Middle);
    advanceFrames();
    EXPECT_EQ(app->warningDialog()->backgroundRectangle()->getBounds(stage()).y, top);
    EXPECT_LT(top, stage()->stageHeight() / 3);
}

// The warning stays open through all three sizes, so it is moved by the resizes and not placed
// anew by a show. The last window is the smallest and is reached from the largest.
TEST_F(ShellTest, AShownWarningStaysCentredAndInsideTheWindowAsItChanges)
{
    app->showWarningDialog("Sure?", {"OK", "Cancel"}, {nullptr, nullptr});
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1000, 640}, {1600, 1000}, {700, 450}}) {
        resize(width, height);
        advance(100ms);
        const Rectangle box = app->warningDialog()->backgroundRectangle()->getBounds(stage());
        EXPECT_NEAR(box.centre().x, width / 2.0, 2) << width;
        EXPECT_GE(box.y, 0) << width;
        EXPECT_LE(box.bottom(), height) << width;
        EXPECT_TRUE(isShown(app->warningDialog()));
    }
}

TEST_F(ShellTest, TheSettingsDialogOpensWithABackgroundColourThatThePickerLacks)
{
    const auto dialog = DisplayObject1::create<App_SettingsDialog>(nullptr, {{"appTarget", app}});
    app->setSettingsDialog(dialog);
    app->addToDialogArea(dialog);
    // This colour is not among the ones offered. Opening the dialog must neither fail nor replace
    // it with an offered one.
    app->appSettings()->setWorkspacesBackgroundColour(0x123456);
    dialog->show();
    advanceFrames();
    EXPECT_TRUE(isShown(dialog));
    EXPECT_EQ(app->appSettings()->workspacesBackgroundColour(), Colour(0x123456));

    dialog->close();
    // The second opening uses a colour from the selection, so the picker goes from having no match
    // to having one.
    app->appSettings()->setWorkspacesBackgroundColour(app->appSettings()->workspacesBackgroundColourSelections().at(1));
    dialog->show();
    EXPECT_TRUE(isShown(dialog));
    // Lets the picker's fading finish: a tween keeps itself alive while it runs.
    advance(1s);
}

/// How far down the field its last written line reaches, in its parent's coordinates.
double bottomOfWriting(const TextField& field)
{
    // Text in a field begins two pixels below its top edge, so a field without any writing reaches
    // only y + 2.
    double bottom = field.y() + 2;
    double reached = bottom;
    for (int line = 0; line < field.numLines(); ++line) {
        bottom += field.getLineMetrics(line).height;
        // A blank line adds to the height but counts only if writing follows. In a field at y =
        // 100 with lines of 20 pixels, text, blank, text, blank, the result goes 122, 122, 162,
        // 162.
        if (field.getLineText(line).find_first_not_of(" \n\r") != std::string::npos)
            reached = bottom;
    }
    return reached;
}

// Compares each field with the next one below it, in both languages because their texts differ in
// length. Only visible fields directly inside the content area are taken, since their y values
// share one coordinate system.
TEST_F(ShellTest, TheInformationDialogsSectionsDoNotOverlap)
{
    for (const int language : {ENGLISH, FRENCH}) {
        app->appSettings()->setLocalizationIndex(language);
        app->showInfoDialog();
        advanceFrames();
        const Ref<DisplayObjectContainer> content = app->infoDialog()->contentArea();
        std::vector<Ref<TextField>> fields = findAllIf<TextField>(
            [&](const Ref<TextField>& field) { return isShown(field) && field->parent() == content; }, content);
        // With fewer fields there would be hardly a pair to compare, and the loop could pass
        // without testing anything.
        ASSERT_GE(fields.size(), 3u);
        std::ranges::sort(fields, {}, &TextField::y);
        // The tolerance of 2 is the empty strip at the top of the lower field, into which the
        // upper text may reach without touching writing.
        for (std::size_t next = 1; next < fields.size(); ++next)
            EXPECT_LE(bottomOfWriting(*fields[next - 1]), fields[next]->y() + 2)
                << language << ": \"" << fields[next - 1]->text() << "\" runs into \"" << fields[next]->text() << "\"";
        key(KeyCode::ESCAPE);
    }
}

TEST_F(ShellTest, RestoringTheDefaultsIsOneStep)
{
    const auto dialog = DisplayObject1::create<App_SettingsDialog>(nullptr, {{"appTarget", app}});
    app->setSettingsDialog(dialog);
    app->addToDialogArea(dialog);
    App_Settings& settings = *app->appSettings();
    const Colour standard = settings.workspacesBackgroundColour();
    // Gives the button something to restore; at the defaults it would record nothing.
    settings.setWorkspacesBackgroundColour(settings.workspacesBackgroundColourSelections().at(2));
    dialog->show();
    advanceFrames();
    click(dialog->restoreDefaultsButton());
    EXPECT_EQ(settings.workspacesBackgroundColour(), standard);
    EXPECT_EQ(app->descriptions().back(), "restoreDefaults");
    const std::size_t entries = app->descriptions().size();
    // The settings already have their default values, so this click must leave the history as it
    // is.
    click(dialog->restoreDefaultsButton());
    EXPECT_EQ(app->descriptions().size(), entries) << "nothing left to restore, nothing recorded";
    dialog->close();
    // A single undo takes back the whole restoration. The dialog was closed first so that the
    // click reaches the panel.
    pressUndoOn(*app);
    EXPECT_NE(settings.workspacesBackgroundColour(), standard);
    advance(1s);
}

// A background from the palette brings a button scheme with it. The scheme is announced first, so
// a listener to the background change already finds the matching buttons, yet only the background
// becomes a step, and one undo entry covers both.
TEST_F(ShellTest, ABackgroundFromThePaletteSetsItsButtonSchemeFirstAndOnlyTheBackgroundIsRecorded)
{
    App_Settings& settings = *app->appSettings();
    const Record snapshot = settings.toHistoryObject();
    EXPECT_EQ(snapshot.size(), 3u) << "the language and the annotation scaling are left out";
    EXPECT_EQ(snapshot["workspacesBackgroundColour"].toNumber(), 11393254);
    EXPECT_EQ(snapshot["objectAlpha"].toNumber(), 0.8);
    EXPECT_EQ(snapshot["imageStep"].toNumber(), -1);

    // Sets a known starting point with scheme 0, so that the palette colour below has to change
    // the scheme. The listener is added afterwards and does not hear this change.
    settings.setWorkspacesBackgroundColour(kyColour::DIMGRAY);
    ASSERT_EQ(settings.buttonColourSchemeIndex(), 0);
    const auto receiver = make<Object>();
    std::vector<std::string> heard;
    app->addEventListener(App_Event::SETTING_CHANGE, receiver,
                          [&](App_Event& event) { heard.push_back(event.setting); });
    const std::size_t entries = app->descriptions().size();

    settings.setWorkspacesBackgroundColour(settings.workspacesBackgroundColourSelections().at(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"buttonColourSchemeIndex", "workspacesBackgroundColour"}));
    EXPECT_EQ(settings.buttonColourSchemeIndex(), 1);
    ASSERT_EQ(app->descriptions().size(), entries + 1);
    // The entry gives the colour as a decimal number: 16777062 is 0xFFFF66.
    EXPECT_EQ(app->descriptions().back(), "setting change workspacesBackgroundColour to 16777062");

    settings.setWorkspacesBackgroundColour(0x123456);
    EXPECT_EQ(settings.buttonColourSchemeIndex(), 1) << "a colour off the palette keeps the buttons";
    heard.clear();
    // Neither 2 nor -1 is a valid index here; both are ignored without an event and without a
    // change.
    settings.setLocalizationIndex(2);
    settings.setButtonColourSchemeIndex(-1);
    EXPECT_TRUE(heard.empty());
    settings.setLocalizationIndex(FRENCH);
    EXPECT_EQ(heard, std::vector<std::string>{"localizationIndex"});
    // The two steps are the palette colour and the colour off the palette.
    EXPECT_EQ(app->descriptions().size(), entries + 2) << "a change of language is no step";
}

// Feeds one record with good and bad values. Language and scaling are settings that entries leave
// out, the alpha is text where a number belongs, the class may not be set this way and one name is
// unknown. These are passed over without stopping the background colour from being taken.
TEST_F(ShellTest, SettingsFromAnEntryTakeOnlyWhatSavingWritesAndOnlyOfTheRightKind)
{
    App_Settings& settings = *app->appSettings();
    const double alpha = settings.objectAlpha();
    const bool scales = settings.scaleAnnotation();
    settings.fromObject({{"localizationIndex", FRENCH},
                         {"scaleAnnotation", !scales},
                         {"objectAlpha", "opaque"},
                         {"elementClass", "App_Element"},
                         {"noSuchSetting", 3},
                         {"workspacesBackgroundColour", 0x123456}});
    EXPECT_EQ(settings.localizationIndex(), ENGLISH);
    EXPECT_EQ(settings.scaleAnnotation(), scales) << "a setting that entries do not keep";
    EXPECT_EQ(settings.objectAlpha(), alpha);
    EXPECT_EQ(settings.elementClass(), classOf<KitTestElement>());
    EXPECT_EQ(settings.workspacesBackgroundColour(), Colour(0x123456));
}

// The button at index 0 confirms and the one at index 1 cancels. Of the three requests only the
// second changes anything, so the history grows by one entry in all.
TEST_F(ShellTest, TheResetButtonAsksAndThenRestoresTheStartingState)
{
    App_Settings& settings = *app->appSettings();
    const Colour standard = settings.workspacesBackgroundColour();
    const Colour chosen = settings.workspacesBackgroundColourSelections().at(2);
    settings.setWorkspacesBackgroundColour(chosen);
    const std::size_t entries = app->descriptions().size();

    click(app->buttonBarPanel()->resetButton());
    ASSERT_TRUE(isShown(app->warningDialog()));
    click(app->warningDialog()->buttonArray().at(1));
    EXPECT_EQ(settings.workspacesBackgroundColour(), chosen) << "Cancel changes nothing";
    EXPECT_EQ(app->descriptions().size(), entries);

    click(app->buttonBarPanel()->resetButton());
    click(app->warningDialog()->buttonArray().at(0));
    EXPECT_EQ(settings.workspacesBackgroundColour(), standard);
    EXPECT_EQ(app->descriptions().back(), "restoreDefaults");
    EXPECT_TRUE(app->keyboardShortcutsEnabled());

    // The question is still asked in the starting state, but confirming it finds nothing to
    // restore.
    click(app->buttonBarPanel()->resetButton());
    click(app->warningDialog()->buttonArray().at(0));
    EXPECT_EQ(app->descriptions().size(), entries + 1) << "a reset of the starting state records nothing";
}

// The number key acts on the dialog and leaves it open; the address goes to the test's browser
// service, which only lists what it was asked to open.
TEST_F(ShellTest, TheInformationButtonOpensTheInformationAndEscapeClosesIt)
{
    click(app->buttonBarPanel()->infoButton());
    ASSERT_TRUE(app->infoDialog());
    EXPECT_TRUE(isShown(app->infoDialog()));
    EXPECT_FALSE(app->keyboardShortcutsEnabled());
    key(KeyCode::NUMBER_1);
    ASSERT_EQ(services().browser->opened.size(), 1u) << "1 opens the first link";
    EXPECT_TRUE(services().browser->opened.front().starts_with("http"));
    EXPECT_TRUE(isShown(app->infoDialog()));
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(isShown(app->infoDialog()));
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
}

TEST_F(ShellTest, TheRecycleBinOnAnEmptyWorkspaceOnlyPlaysItsSound)
{
    const std::size_t entries = app->descriptions().size();
    click(app->recycleArea());
    EXPECT_EQ(services().speaker->played.size(), 1u);
    // No warning may have been made yet, so the pointer is tested before the dialog is asked for.
    EXPECT_FALSE(app->warningDialog() && isShown(app->warningDialog()));
    EXPECT_EQ(app->descriptions().size(), entries);
}

TEST_F(ShellTest, TheWindowSizeWarningIsMadeButNeverShown)
{
    restart({.width = 280, .height = 200});
    app = make<KitTestApp>();
    app->start(*this);
    advance(2s);
    // The dialog must exist before it can be checked for being hidden, so a missing one ends the
    // test here.
    ASSERT_TRUE(app->appWindowSizeDialog());
    EXPECT_FALSE(isShown(app->appWindowSizeDialog()));
}

// Stands outside the fixture because each row needs a stage of its own density. The inch is the
// density rounded to whole pixels, and the rest is derived from it: 132.6 gives 133, a scale of
// 133 / 72, and buttons of 133 / 3 = 44 and 133 / 2 = 66.5, rounded up to 67.
TEST(ShellMetrics, TheScreenDensityGivesTheInchTheButtonAndThePanelScale)
{
    const struct {
        double dpi;
        double inch;
        double scale;
        double thirdInchButton;
        double halfInchButton;
    } cases[] = {{72, 72, 1, 24, 36},
                 {96, 96, 4.0 / 3, 32, 48},
                 {132.6, 133, 133.0 / 72, 44, 67},
                 {326, 326, 326.0 / 72, 109, 163}};
    for (const auto& [dpi, inch, scale, thirdInchButton, halfInchButton] : cases) {
        Screen screen;
        screen.dpi = dpi;
        // Has to exist before the root is made, because the root takes its measurements from the
        // screen of this stage.
        TestStage stage({.screen = screen});
        const Ref<App> app = make<App>();
        EXPECT_EQ(app->inch(), inch) << dpi;
        EXPECT_DOUBLE_EQ(app->cm(), inch / 2.54) << dpi;
        EXPECT_DOUBLE_EQ(app->appAreaScaleFactor(), scale) << dpi;
        EXPECT_DOUBLE_EQ(app->initialAppAreaScaleFactor(), scale) << dpi;
        EXPECT_EQ(app->buttonSize(), thirdInchButton) << dpi;
        // The width starts as a third of an inch; setting it to half an inch must change the
        // button size at once.
        app->setStandardButtonInchesWidth(0.5);
        EXPECT_EQ(app->buttonSize(), halfInchButton) << dpi;
    }
}

// Both runs use the same density, so offset and thickness must agree. Only the bounds differential
// depends on the device: 23 / 3, about 7.67, on the desktop and 7 on Android.
TEST_F(ShellTest, TheSelectionHighlightIsMeasuredFromTheDensityAndThePlatform)
{
    for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::android}) {
        Screen screen;
        screen.device = device;
        startApp({.screen = screen});
        const Ref<App_MultiSelect> selector = app->multiSelector();
        EXPECT_DOUBLE_EQ(selector->highlightOffset(), 32.0 / 3);
        EXPECT_DOUBLE_EQ(selector->highlightThickness(), 8.0 / 3);
        EXPECT_DOUBLE_EQ(selector->highlightBoundsDifferential(), device == DeviceKind::desktop ? 23.0 / 3 : 7);
    }
}

// At 144 dpi the root's scale is 144 / 72 = 2. An area marked N keeps 1, Y and children take over
// the 2, and the cap brings children back to 1.
TEST_F(ShellTest, ARegisteredAreaTakesTheRootsScaleAsItsModeAsks)
{
    Screen screen;
    screen.dpi = 144;
    startApp({.screen = screen});
    ASSERT_DOUBLE_EQ(app->appAreaScaleFactor(), 2);
    const struct {
        const char* scaleable;
        bool capped;
        double factor;
    } cases[] = {{"N", false, 1}, {"N", true, 1}, {"Y", false, 2}, {"children", false, 2}, {"children", true, 1}};
    for (const auto& [scaleable, capped, factor] : cases) {
        const auto area = DisplayObject1::create<App_Area>(
            nullptr, {{"appTarget", app}, {"scaleable", scaleable}, {"capScaleFactorOnMobile", capped}});
        // The factor is examined only after the area has been registered, which also makes it a
        // child of the root.
        app->addArea(area, {});
        EXPECT_DOUBLE_EQ(area->appAreaScaleFactor(), factor) << scaleable << (capped ? ", capped" : "");
        EXPECT_EQ(area->parent(), Ref<DisplayObjectContainer>(app));
    }
}

// A name is given only for an exact match: 0x0000FE is one step from blue and already counts as
// other. Pink here means 0xFF69B4, so 0xFFC0CB, the pink of CSS, is other too.
TEST(KitTexts, NameOnlyTheStandardColoursAndCallEveryOtherOther)
{
    const Ref<App_Localization> texts = make<App_Localization>();
    const struct {
        Colour colour;
        TextPair name;
    } cases[] = {{0x0000FF, {"Blue", "Bleu"}},
                 {0xFF69B4, {"Pink", "Rose"}},
                 {0x00FF00, {"Lime", "Vert Citron"}},
                 {0xFFC0CB, {"Other", "Autre"}},
                 {0x0000FE, {"Other", "Autre"}}};
    for (const auto& [colour, name] : cases)
        EXPECT_EQ(texts->getColourDescription(colour), name) << std::hex << colour;
}

TEST_F(ShellTest, StartsInFrenchWhenAskedAndSwitchesThePanels)
{
    TestStageOptions options;
    // The language is passed as a start parameter, so it has to be in the options before the stage
    // is restarted and the root is made.
    options.startParameters = {{"languageFromSWFPlayer", "fr"}};
    restart(options);
    app = make<KitTestApp>();
    app->start(*this);
    EXPECT_EQ(app->localizationIndex(), FRENCH);
    app->showWarningDialog("?", {"OK"}, {nullptr});
    EXPECT_EQ(app->warningDialog()->title(), "Alerte");
    key(KeyCode::ENTER);

    // The language changes while the application runs, and the next warning must take its title
    // from the new one although a French warning was shown before.
    app->appSettings()->setLocalizationIndex(ENGLISH);
    app->showWarningDialog("?", {"OK"}, {nullptr});
    EXPECT_EQ(app->warningDialog()->title(), "Warning");
}

} // namespace
} // namespace velmora
