/*
 * Drives the dialogs as a user would, with clicks, keys, drags, wheel turns and window resizes,
 * and checks where they stand, what they answer to and what they leave unchanged behind them. The
 * plain fixture opens the settings and the file dialog; a second one builds on it, fills the
 * documents folder with numbered files and opens its list before each test. Several tests start
 * the application anew inside a loop, so that one case does not inherit the state of the last.
 * Helpers that look up a dialog may return null, and their callers assert the result before using
 * it.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsDisplayFolder.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/ui/dialogs/TitleBar1.h"
#include "core/ui/scrolling/ScrollPane1.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/input/InputRouter.h"
#include "platform/system/Capabilities.h"
#include "platform/text/TextField.h"

namespace velmora {
namespace {

class PavitoDialogsTest : public PavitoTest {
protected:
    // The result is null when the dialog that opened is not of this type.
    Ref<Pavito_SettingsTabbedDialog> openSettings()
    {
        click(app->halvexButtonBarPanel()->settingsButton());
        advance(300ms);
        return as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    }

    // Works while the opening dialog still waits for its choice, because it presses that dialog's
    // own button.
    Ref<FileDialogBox1> openFileDialogFromTheOpeningDialog()
    {
        click(app->pavitoOpeningDialog()->openButton());
        advance(500ms);
        return findShown<FileDialogBox1>();
    }

    /// The tips whose hover target is that button.
    std::vector<Ref<App_ToolTip1>> tipsOf(const Ref<DisplayObject>& button) const
    {
        return findAllIf<App_ToolTip1>([&](const Ref<App_ToolTip1>& tip) { return tip->buttonTarget() == button; });
    }
};

/// A folder of lessons as long as a few years of them, and its open dialog.
class PavitoLongFolderTest : public PavitoDialogsTest {
protected:
    static constexpr int LESSONS = 2000;

    // Pads the number to four digits, so that sorting by name is sorting by number: lesson(7) is
    // "lesson0007.pavito". The index must stay below 10000, since 4 - number.size() is unsigned
    // and would wrap round for five digits.
    static std::string lesson(int index)
    {
        const std::string number = std::to_string(index);
        return "lesson" + std::string(4 - number.size(), '0') + number + ".pavito";
    }

    // The files are written before Ctrl+O, so the dialog finds them when it reads the folder. A
    // failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use pane
    // without checking it.
    void SetUp() override
    {
        PavitoDialogsTest::SetUp();
        choose(0);
        const File folder = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(folder.createDirectory());
        for (int index = 0; index < LESSONS; ++index)
            ASSERT_TRUE(folder.resolvePath(lesson(index)).writeText("<Pavito></Pavito>"));
        key(KeyCode::O, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        ASSERT_TRUE(dialog);
        pane = find<ScrollPane1>(dialog);
        ASSERT_TRUE(pane);
    }

    // Measured anew at each call and in stage coordinates, so it can serve directly as a target
    // for the pointer and stays right when pane is replaced.
    Rectangle window() const { return pane->windowPane()->getBounds(stage()); }

    /// Closes the open dialog and shows the save dialog of the same folder, whose list `pane` then is.
    Ref<FileDialogBox1> saveInstead()
    {
        // The open dialog has to go first, or findShown() could find that one instead of the save
        // dialog. If no save dialog comes up, pane keeps pointing at the old list and the null
        // result tells the caller.
        key(KeyCode::ESCAPE);
        advance(500ms);
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> saving = findShown<FileDialogBox1>();
        if (saving)
            pane = find<ScrollPane1>(saving);
        return saving;
    }

    /// The name of the line that a press just inside the window's top edge would reach.
    std::string firstShownLine() const
    {
        // The probe lies 2 pixels below the top edge, so a line that shows just a sliver there
        // still counts as the first. Where nothing is hit the name is empty, which matches no
        // lesson.
        const Ref<InteractiveObject> line = stage()->input().pointer.targetAt({window().x + 20, window().y + 2});
        return line ? line->name() : "";
    }

    // Both rectangles are in stage coordinates; a line cut by an edge of the window does not
    // count.
    bool isWhollyShown(int index) const
    {
        return window().containsRect(findNamed(lesson(index), pane)->getBounds(stage()));
    }

    // The scroll pane of the dialog now in front. It has to be looked up again when another dialog
    // takes its place, as saveInstead() and the resize test do.
    Ref<ScrollPane1> pane;
};

TEST_F(PavitoLongFolderTest, TheWheelMovesTheListByTheDesktopsLinesAndUpwardTowardTheFirst)
{
    const double size = app->toolSettings()->objectZoomFactor();
    const Point middle = window().centre();
    // One notch is three lines: -1 goes from lesson 0 to 3, 1 goes back to 0, and -2 goes on to 6.
    wheel(middle, -1);
    EXPECT_EQ(firstShownLine(), lesson(3));
    wheel(middle, 1);
    EXPECT_EQ(firstShownLine(), lesson(0));
    wheel(middle, -2);
    EXPECT_EQ(firstShownLine(), lesson(6));

    // A touchpad's small turns each move the list a little, and add up to the same lines.
    const double before = pane->content()->y();
    wheel(middle, -0.1);
    EXPECT_GT(before - pane->content()->y(), 9) << "a tenth of a notch is a tenth of three lines";
    for (int turn = 1; turn < 10; ++turn)
        wheel(middle, -0.1);
    EXPECT_EQ(firstShownLine(), lesson(9));
    for (int turn = 0; turn < 33; ++turn)
        touchpadScroll(middle, -3, -0.025);
    EXPECT_EQ(firstShownLine(), lesson(12)) << "a touchpad that measures pixels moves the list by them";

    // The setting changes while the dialog is open and has to count from the next turn: one notch
    // up now goes five lines, from 12 to 7.
    Capabilities::setScreen({.wheelScrollLines = 5});
    wheel(middle, 1);
    EXPECT_EQ(firstShownLine(), lesson(7));
    // The wait gives a change of zoom behind the dialog time to show itself before the size is
    // compared.
    advance(1s);
    EXPECT_EQ(app->toolSettings()->objectZoomFactor(), size) << "the tiles behind keep their size";
}

TEST_F(PavitoLongFolderTest, AResizedWindowKeepsTheListWhereItWasScrolled)
{
    // Ten notches of three lines bring lesson 30 to the top, far enough down that a list sent back
    // to its start would be noticed.
    wheel(window().centre(), -10);
    ASSERT_EQ(firstShownLine(), lesson(30));
    for (const auto& [width, height] : {std::pair{1400, 900}, std::pair{900, 640}}) {
        resize(width, height);
        advance(2s);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        ASSERT_TRUE(dialog) << width;
        // The dialog and its pane are looked up after each resize, so the check is made on what is
        // shown now and not on an object kept from before.
        pane = find<ScrollPane1>(dialog);
        EXPECT_EQ(firstShownLine(), lesson(30)) << width << " x " << height;
    }
}

// The wheel goes to what lies under the pointer: the new-folder prompt over the save dialog's list is not the list.
TEST_F(PavitoLongFolderTest, TheWheelOverThePromptInFrontLeavesTheListBehindIt)
{
    const Ref<FileDialogBox1> saving = saveInstead();
    ASSERT_TRUE(saving);
    // The button is searched for by its "+" label and within the save dialog alone, so a plus
    // button elsewhere cannot be picked.
    click(findIf<Button1>([](const Ref<Button1>& button) { return button->label()->text() == "+"; }, saving));
    advance(500ms);
    const Ref<InputDialogBox1> prompt = findShown<InputDialogBox1>();
    ASSERT_TRUE(prompt);
    // The wheel is turned where the prompt and the list overlap. Without an overlap the first
    // check would pass for the wrong reason, hence the assertion that follows.
    const Rectangle covered = prompt->getBounds(stage()).intersection(window());
    ASSERT_FALSE(covered.isEmpty());

    const double top = pane->content()->y();
    wheel(covered.centre(), -1);
    EXPECT_EQ(pane->content()->y(), top);
    // Escape closes the prompt and leaves the save dialog open, so the same turn at the same point
    // can be tried on the list.
    key(KeyCode::ESCAPE);
    advance(500ms);
    wheel(covered.centre(), -1);
    // The content moves up as the list scrolls on, so a smaller y means further down the list.
    EXPECT_LT(pane->content()->y(), top) << "with the prompt gone the list hears the wheel again";
}

// A low window leaves the save dialog two lines, and its scroll bar a track shorter than the bar is wide.
TEST_F(PavitoLongFolderTest, TheSaveDialogOfALowWindowStillScrollsItsTwoLines)
{
    // The window is resized before the save dialog opens, so the dialog is laid out for the low
    // window from the start.
    resize(1024, 500);
    advance(2s);
    ASSERT_TRUE(saveInstead());
    const Ref<ScrollBar1>& bar = pane->verticalScrollBar();
    // The track runs from the foot of increaseButton to the top of decreaseButton. The assertion
    // makes sure that it is shorter than the bar's width, which is the height the thumb has in a
    // long list, so that this window still shows the cramped case.
    ASSERT_LT(bar->decreaseButton()->y() - bar->increaseButton()->height(), bar->drawWidth());

    // Despite its name decreaseButton is the lower arrow: a press on it takes the offset up from
    // 0.
    click(bar->decreaseButton());
    const double line = pane->verticalScrollOffset();
    EXPECT_GT(line, 0) << "the arrow moves the list by a line";
    wheel(window().centre(), -1);
    // The arrow has moved one line and the notch adds three, so the offset is four times the first
    // step.
    EXPECT_NEAR(pane->verticalScrollOffset(), 4 * line, 0.01) << "a notch moves it by three more";
}

// A press on the track pages by the lines that the window shows, however long the list.
TEST_F(PavitoLongFolderTest, APressOnTheTrackPagesByTheLinesTheWindowShows)
{
    const Ref<ScrollBar1>& bar = pane->verticalScrollBar();
    const Rectangle thumb = bar->thumb()->getBounds(stage());
    // The point lies 20 pixels under the thumb's first place. A page is nine lines of 2000, so the
    // thumb hardly moves and the second press at the same point is still below it: 0, then 9, then
    // 18.
    const Point below{thumb.centre().x, thumb.bottom() + 20};
    click(below);
    EXPECT_EQ(firstShownLine(), lesson(9));
    click(below);
    EXPECT_EQ(firstShownLine(), lesson(18));

    // Where this drag ends depends on the length of the track, so the line reached is read from
    // its name instead of being fixed in the test.
    drag(bar->thumb(), Point{thumb.centre().x, window().centre().y});
    const std::string middle = firstShownLine();
    // The check comes before std::stoi, which would throw if no line was found and the name was
    // empty.
    ASSERT_EQ(middle.substr(0, 6), "lesson");
    // The point is 2 pixels under the upper arrow and so on the track above the thumb. If
    // "lesson0984.pavito" was first, the four digits from position 6 give 984 and the page back
    // has to show 975.
    click(Point{thumb.centre().x, window().y + bar->increaseButton()->height() + 2});
    EXPECT_EQ(firstShownLine(), lesson(std::stoi(middle.substr(6, 4)) - 9)) << "above the thumb, a page back";
}

TEST_F(PavitoLongFolderTest, TheThumbCanBeGrabbedAndDraggedToBothEndsOfTheList)
{
    const Ref<ScrollBar1>& bar = pane->verticalScrollBar();
    ASSERT_TRUE(bar->visible());
    // Nine lines of 2000 in proportion would leave a thumb too small to grab, so its height is
    // held at the width of the bar.
    EXPECT_EQ(bar->thumb()->drawHeight(), bar->drawWidth()) << "as tall as the bar is wide";

    // The drag goes 200 pixels past the end of the window, so the thumb has to stop at the end of
    // its track and the list at its last line, number 1999.
    drag(bar->thumb(), Point{bar->thumb()->getBounds(stage()).centre().x, window().bottom() + 200});
    EXPECT_TRUE(isWhollyShown(LESSONS - 1));
    drag(bar->thumb(), Point{bar->thumb()->getBounds(stage()).centre().x, window().y - 200});
    EXPECT_TRUE(isWhollyShown(0));
    EXPECT_EQ(firstShownLine(), lesson(0));
}

TEST_F(PavitoDialogsTest, KeysMeantForADialogInFrontLeaveTheOpeningDialogWaitingForItsChoice)
{
    // One way for a key to be pressed with another dialog in front. refusedFile chooses whether
    // that is the file dialog itself or the alert that a broken file brings up.
    struct Road {
        const char* name;
        bool refusedFile;
        int code;
    };
    // Escape dismisses the file dialog, a digit is typed while it is in front, and Enter answers the alert that
    // refuses a broken file. None of them is a choice.
    for (const Road& road : {Road{"Escape in the file dialog", false, KeyCode::ESCAPE},
                             Road{"a digit in the file dialog", false, KeyCode::NUMBER_2},
                             Road{"Enter on the refusal", true, KeyCode::ENTER}}) {
        SCOPED_TRACE(road.name);
        startPavito();
        // The history as it stands before any choice; the key must leave it just as it is.
        const std::vector<std::string> startUp = descriptions();
        const File folder = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(folder.createDirectory());
        // Neither element is closed, so the text is not well-formed XML and is refused when it is
        // opened.
        ASSERT_TRUE(folder.resolvePath("broken.pavito").writeText("<Pavito><elementsArray>"));
        const Ref<FileDialogBox1> files = openFileDialogFromTheOpeningDialog();
        ASSERT_TRUE(files);
        // From here on inFront is the dialog that should take the key; for a refused file it
        // becomes the alert.
        Ref<DialogBox1> inFront = files;
        if (road.refusedFile) {
            click(findNamed("broken.pavito", files));
            advance(3s);
            inFront = findShown<AlertDialog>();
            ASSERT_TRUE(inFront);
        }
        key(road.code);
        advance(1500ms);
        // A digit does not dismiss the file dialog, so the closing is expected of Escape and Enter
        // alone.
        if (road.code != KeyCode::NUMBER_2) {
            EXPECT_FALSE(isShown(inFront));
        }
        EXPECT_TRUE(isShown(app->pavitoOpeningDialog()));
        EXPECT_FALSE(app->selectionPanel()->isOpen());
        EXPECT_EQ(descriptions(), startUp) << "no start is recorded";
        // "Few" is the palette before a choice. Had the digit 2 slipped through to the opening
        // dialog, it would be "Many", as the next test shows for that key.
        EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Few");

        // After the digit the file dialog is still open and has to be closed before the opening
        // dialog can hear a key.
        if (isShown(inFront)) {
            key(KeyCode::ESCAPE);
            advance(500ms);
        }
        ASSERT_FALSE(isShown(inFront));
        // The dialog answers its own keys again once nothing stands in front of it.
        key(KeyCode::NUMBER_3);
        advance(1500ms);
        EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
        EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Bead");
        EXPECT_DOUBLE_EQ(app->tileSettings()->tileEllipsePercent(), 1);
        // A real choice leaves exactly one entry, the initial state.
        EXPECT_THAT(descriptions(), testing::ElementsAre(App_History::INITIAL_STATE));
    }
}

// A document of no tool of the family, and one of the family with nothing to import, are refused: the start has
// not been replaced, so the dialog stays for its choice, the drawer stays shut and nothing is recorded.
TEST_F(PavitoDialogsTest, ARefusedDocumentOfAnotherKindLeavesTheOpeningDialogWaitingForItsChoice)
{
    // A document and a part of the message that its refusal shows.
    struct Refusal {
        const char* document;
        const char* message;
    };
    for (const Refusal& refusal : {Refusal{"<lesson><a>1</a></lesson>", "XML Format is incorrect"},
                                   Refusal{"<Corvano><a>1</a></Corvano>", "No annotation found."}}) {
        SCOPED_TRACE(refusal.document);
        startPavito();
        const std::vector<std::string> startUp = descriptions();
        const File folder = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(folder.createDirectory());
        ASSERT_TRUE(folder.resolvePath("other.xml").writeText(refusal.document));
        const Ref<FileDialogBox1> files = openFileDialogFromTheOpeningDialog();
        ASSERT_TRUE(files);
        click(findNamed("other.xml", files));
        advance(3s);
        const Ref<AlertDialog> alert = findShown<AlertDialog>();
        ASSERT_TRUE(alert);
        // The message is looked for as a part of the text in the alert's own fields, so a title or
        // more words around it do no harm.
        EXPECT_TRUE(findIf<TextField>(
            [&](const Ref<TextField>& field) { return field->text().find(refusal.message) != std::string::npos; },
            alert));
        EXPECT_TRUE(isShown(app->pavitoOpeningDialog())) << "behind the alert";

        // Enter answers the alert and must stop there: the opening dialog behind it still has to
        // be waiting afterwards.
        key(KeyCode::ENTER);
        advance(2s);
        EXPECT_FALSE(isShown(alert));
        EXPECT_TRUE(isShown(app->pavitoOpeningDialog()));
        EXPECT_FALSE(app->selectionPanel()->isOpen());
        // The size keys of the workspace do nothing while the dialog waits.
        const double size = app->toolSettings()->objectZoomFactor();
        key(KeyCode::MINUS);
        advance(1s);
        EXPECT_EQ(app->toolSettings()->objectZoomFactor(), size);
        EXPECT_EQ(descriptions(), startUp) << "no start is recorded";

        // With the alert gone the digit 2 is a choice: the palette becomes "Many", the drawer
        // opens and the history holds its one entry.
        key(KeyCode::NUMBER_2);
        advance(1500ms);
        EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
        EXPECT_TRUE(app->selectionPanel()->isOpen());
        EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Many");
        EXPECT_THAT(descriptions(), testing::ElementsAre(App_History::INITIAL_STATE));
    }
}

TEST_F(PavitoDialogsTest, TheOpeningDialogMakesItsTwoTipsOnEveryPlatform)
{
    for (const Screen& screen : {Screen{}, Screen::iosTablet(), Screen::androidTablet()}) {
        SCOPED_TRACE(screen.os);
        startPavito({.width = 1024, .height = 768, .screen = screen});
        const Ref<Pavito_OpeningDialog>& dialog = app->pavitoOpeningDialog();
        // The tips are held from here on, so the later expectations on their texts are about the
        // same objects before and after the change of language.
        const std::vector<Ref<App_ToolTip1>> language = tipsOf(dialog->languageButton());
        const std::vector<Ref<App_ToolTip1>> open = tipsOf(dialog->openButton());
        ASSERT_EQ(language.size(), 1u);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(language.front()->text(), "Changer à français");
        EXPECT_EQ(open.front()->text(), "Open File\n(SPACE+O)");
        EXPECT_DOUBLE_EQ(open.front()->offsetY(), 40);
        // The tip list of the settings button has to be empty just when the device is not a
        // desktop, so one comparison covers all three screens.
        EXPECT_TRUE(findAllIf<App_ToolTip1>([&](const Ref<App_ToolTip1>& tip) {
                        return tip->buttonTarget() == app->halvexButtonBarPanel()->settingsButton();
                    }).empty() == (screen.device != DeviceKind::desktop))
            << "the other tips stay the desktop's";

        // A tip shows once the pointer has rested on its button.
        move(dialog->openButton());
        advance(1s);
        EXPECT_TRUE(isShown(open.front()));
        // Off the button the tip has to go within 100 ms, while it was given a whole second to
        // appear.
        move(Point{10, 400});
        advance(100ms);
        EXPECT_FALSE(isShown(open.front()));

        // Every drawing sets their texts; a press of the language button re-texts them at once on the desktop only.
        click(dialog->languageButton());
        advance(300ms);
        const bool desktop = screen.device == DeviceKind::desktop;
        EXPECT_EQ(language.front()->text(), desktop ? "Switch to English" : "Changer à français");
        // On the tablets the press has left the old text in place, so this drawing is what brings
        // the new language into the tips there.
        dialog->draw();
        EXPECT_EQ(language.front()->text(), "Switch to English");
        EXPECT_EQ(open.front()->text(), "Ouvrir un fichier\n(ESPACE+O)");
        EXPECT_EQ(tipsOf(dialog->languageButton()).size(), 1u) << "a drawing makes no second tip";
    }
}

TEST_F(PavitoDialogsTest, TheLanguageButtonStandsInsideTheFrameAtEverySize)
{
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        startPavito({.width = width, .height = height});
        const Ref<Pavito_OpeningDialog>& dialog = app->pavitoOpeningDialog();
        // Measures the button's display layer and not the whole button, in stage coordinates like
        // the frame it is compared with.
        const auto face = [&](const Ref<App_Button1>& button) { return button->displayLayer()->getRect(stage()); };
        // A function and not a value, because the white area has to be measured again after the
        // resize.
        const auto inside = [&] { return dialog->contentArea()->getRect(stage()); };
        const Rectangle language = face(dialog->languageButton());
        EXPECT_LE(language.right(), inside().right());
        EXPECT_GE(language.top(), inside().top());
        // It keeps its place at the top right, a twentieth of its width in from the white area's edge.
        EXPECT_NEAR(inside().right() - language.right(), 0.05 * language.width, 0.5);
        // The gap between the two buttons is a tenth of the language button's width: for a button
        // 100 wide it is 10, with 5 left to the edge of the white area.
        EXPECT_NEAR(language.left() - face(dialog->openButton()).right(), 0.1 * language.width, 0.5);
        EXPECT_DOUBLE_EQ(face(dialog->openButton()).top(), language.top());
        resize(width - 200, height - 50);
        advance(3s);
        EXPECT_LE(face(dialog->languageButton()).right(), inside().right()) << "after a resize";
    }
}

TEST_F(PavitoDialogsTest, TheFileFolderHasTheKitsColumnsAndTenPixelsBetweenItsRows)
{
    choose(0);
    const Ref<Pavito_SettingsTabbedDialog> dialog = openSettings();
    ASSERT_TRUE(dialog);
    // The File tab is brought to the front before its rows are measured.
    click(dialog->displayFolder()->fileButton());
    advance(100ms);
    const Ref<Sprite> layer = dialog->displayFolder()->contentLayer(Pavito_SettingsDisplayFolder::FILE);
    const double width = dialog->displayFolder()->drawWidth();
    constexpr double margin = App_SettingsDialog::ROW_MARGIN;

    // The folder and save buttons stand in the left column, the web buttons at the right, 20 px from the edge.
    const std::vector<const App_SettingsDialog::FileRow*> rows{&dialog->openRow(), &dialog->importRow(),
                                                               &dialog->saveRow()};
    for (const App_SettingsDialog::FileRow* row : rows) {
        SCOPED_TRACE(row->label->text());
        // The positions below are compared as plain x and y, which holds only while the buttons
        // share this layer as their parent.
        ASSERT_EQ(row->button->parent(), layer);
        const double side = row->button->drawWidth();
        // Counted from the right edge, two steps of margin and button. With a margin of 20, a
        // button 40 wide and a folder 400 wide, the left column starts at 280 and the web column
        // at 340, which leaves 20 between them.
        EXPECT_NEAR(row->button->x(), width - 2 * (margin + side), 0.01);
        // A row without a web button is left out here; that the save row is such a row is checked
        // after the loop.
        if (row->wwwButton) {
            EXPECT_NEAR(row->wwwButton->x(), width - (margin + side), 0.01);
            EXPECT_DOUBLE_EQ(row->wwwButton->y(), row->button->y());
        }
    }
    EXPECT_FALSE(dialog->saveRow().wwwButton);
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const Button1& above = *rows[index - 1]->button;
        // From the foot of one button to the top of the next. Their heights are read and not
        // assumed, so the rows may differ in size.
        EXPECT_NEAR(rows[index]->button->y() - (above.y() + above.drawHeight()), 10, 0.01);
    }
    // Both bounds are taken in the layer's coordinates, so they can be compared wherever the
    // buttons hang.
    EXPECT_LT(dialog->saveRow().button->getBounds(layer).bottom(),
              dialog->restoreDefaultsButton3()->getBounds(layer).top());
    savePng(::testing::TempDir() + "/pavito-settings-file-columns.png");
}

TEST_F(PavitoDialogsTest, TheCheckBoxesOfTheTilesAndGridFoldersEndWhereTheLastShapeEnds)
{
    choose(0);
    // The labels differ in length between the languages, and the column must not move with them.
    for (const int language : {ENGLISH, FRENCH}) {
        SCOPED_TRACE(language);
        app->toolSettings()->setLocalizationIndex(language);
        advance(300ms);
        const Ref<Pavito_SettingsTabbedDialog> dialog = openSettings();
        ASSERT_TRUE(dialog);
        const Ref<Pavito_SettingsDisplayFolder>& folders = dialog->displayFolder();
        const Ref<Button1>& rounded = dialog->shapePicker()->table().at(0).at(Pavito_ShapeButtonArray1::ROUNDED);
        // The right edge of the last shape, in the coordinates of the folders; it is turned into a
        // stage position when the boxes are compared with it.
        const double edge = rounded->displayLayer()->getRect(folders).right();
        // Apply to workspace and Outline, then Labels and Auto Size Annotation: one column, which stands still as the
        // tabs are switched. Each box's press circle reaches beyond the box itself.
        const std::pair<Pavito_SettingsDisplayFolder::Folder, const char*> tabs[] = {
            {Pavito_SettingsDisplayFolder::TILES, "Tiles"}, {Pavito_SettingsDisplayFolder::GRID, "Grid"}};
        for (const auto& [tab, name] : tabs) {
            // The boxes are read from each folder's layer without a click on its tab. The count is
            // asserted first, since a folder without boxes would pass the loop unchecked.
            const std::vector<Ref<CheckBox1>> boxes = findAll<CheckBox1>(folders->contentLayer(tab));
            ASSERT_EQ(boxes.size(), 2u) << name;
            for (const Ref<CheckBox1>& box : boxes)
                EXPECT_NEAR(box->localToGlobal({box->drawWidth(), 0}).x, folders->localToGlobal({edge, 0}).x, 0.5)
                    << name;
        }
        // The settings are closed so that the next language opens them again with its own texts.
        key(KeyCode::ESCAPE);
        advance(300ms);
    }
}

TEST_F(PavitoDialogsTest, TheCountStandsSevenPixelsFromTheLeftAtEveryDensityAndAfterAResize)
{
    // A screen density, and the window size at which the count is measured a second time.
    struct Case {
        const char* name;
        double dpi;
        std::pair<int, int> resizedTo;
    };
    for (const Case& look : {Case{"96 dpi", 96, {1280, 800}}, Case{"144 dpi", 144, {1440, 900}}}) {
        SCOPED_TRACE(look.name);
        Screen screen;
        screen.dpi = look.dpi;
        startPavito({.width = 1280, .height = 800, .screen = screen});
        choose(0);
        click(app->totalTallyButtonPanel()->totalTallyButton());
        advance(500ms);
        const Ref<Halvex_CountDialog>& count = app->totalTallyButtonPanel()->countDialog();
        ASSERT_TRUE(count && isShown(count));
        // The distance from the left of the dialog layer and not of the stage, so it holds
        // wherever that layer begins.
        const auto frameLeft = [&] {
            const Ref<DisplayObject> layer = app->dialogArea()->dialogLayer();
            return count->backgroundRectangle()->getBounds(stage()).left() - layer->localToGlobal({0, 0}).x;
        };
        EXPECT_NEAR(frameLeft(), 7, 0.5) << "as it opens";
        // A detour through a smaller size: at 96 dpi the final size is the starting one, 1280 x
        // 800, and going straight to it would change nothing. Here the window passes through 1180
        // x 760.
        resize(look.resizedTo.first - 100, look.resizedTo.second - 40);
        advance(2s);
        resize(look.resizedTo.first, look.resizedTo.second);
        advance(2s);
        EXPECT_NEAR(frameLeft(), 7, 0.5) << "after a resize";
        savePng(::testing::TempDir() + "/pavito-count-left-" + std::to_string(int(look.dpi)) + ".png");
    }
}

TEST_F(PavitoDialogsTest, AChangeSelectedDialogDraggedBelowTheWindowComesBackWholeWhenShownAgain)
{
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        startPavito({.width = width, .height = height});
        choose(0);
        click(app->sizingPanel()->paletteButton());
        advance(300ms);
        const Ref<Halvex_SelectedColourSettingDialog> dialog = app->sizingPanel()->selectedColourSettingDialog();
        ASSERT_TRUE(dialog && isShown(dialog));
        const Ref<Rectangle1>& frame = dialog->backgroundRectangle();
        const Rectangle title = dialog->titleBar()->getBounds(stage());
        // The title bar is held 20 pixels in from its left end and let go 10 pixels above the
        // bottom of the window, so the frame under it hangs outside. The literal 10.0 makes the
        // sum a double, as an int would be a narrowing conversion inside the braces.
        drag(Point{title.left() + 20, title.centre().y}, Point{title.left() + 20, height - 10.0});
        advance(300ms);
        // If the drag did not take the frame outside, the rest of the test would prove nothing.
        ASSERT_GT(frame->getBounds(stage()).bottom(), height) << "the drag takes it past the bottom edge";
        key(KeyCode::ESCAPE);
        advance(300ms);
        ASSERT_FALSE(isShown(dialog));

        click(app->sizingPanel()->paletteButton());
        advance(300ms);
        const Rectangle shown = frame->getBounds(stage());
        // The dialog comes back no further than it must: its lower edge lies on the edge of the
        // window, give or take half a pixel.
        EXPECT_NEAR(shown.bottom(), height, 0.5);
        EXPECT_LE(shown.right(), width + 0.5);
    }
}

TEST_F(PavitoDialogsTest, ADialogOpenWhileTheWindowTurnsTallerThanWideComesInsideIt)
{
    // The button and the dialog are functions because the list is made before startPavito(): they
    // are called in the loop and so find the application that was started after it.
    struct Opened {
        const char* name;
        std::function<Ref<DisplayObject>()> button;
        std::function<Ref<DialogBox1>()> dialog;
    };
    const std::vector<Opened> dialogs{
        {"settings", [&] { return app->halvexButtonBarPanel()->settingsButton(); },
         [&] { return app->settingsDialog(); }},
        {"information", [&] { return app->buttonBarPanel()->infoButton(); }, [&] { return app->infoDialog(); }},
        {"count", [&] { return app->totalTallyButtonPanel()->totalTallyButton(); },
         [&] { return app->totalTallyButtonPanel()->countDialog(); }},
        {"change selected", [&] { return app->sizingPanel()->paletteButton(); },
         [&] { return app->sizingPanel()->selectedColourSettingDialog(); }},
        {"reset warning", [&] { return app->buttonBarPanel()->resetButton(); }, [&] { return app->warningDialog(); }},
    };
    startPavito({.width = 1920, .height = 1080});
    choose(0);
    key(KeyCode::A, {.ctrl = true});
    advance(500ms);
    for (const Opened& opened : dialogs) {
        SCOPED_TRACE(opened.name);
        click(opened.button());
        advance(1s);
        // Asked for after the click, as a dialog may not exist until its button has been pressed.
        const Ref<DialogBox1> dialog = opened.dialog();
        ASSERT_TRUE(dialog && isShown(dialog));
        // Half of the desktop, then an upright tablet's window, then the whole desktop again.
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{{960, 1040}, {600, 800}, {1920, 1080}}) {
            // The last of the three sizes is the one the application started with, so the next
            // dialog also opens in the full window.
            resize(width, height);
            advance(2s);
            const Ref<Rectangle1>& box = dialog->backgroundRectangle();
            const Point topLeft = box->localToGlobal({0, 0});
            // The corners go through localToGlobal(), so any scaling of the dialog counts. Two
            // opposite corners inside the window put the whole upright frame inside it.
            const Point bottomRight = box->localToGlobal({box->drawWidth(), box->drawHeight()});
            // Half a pixel on each side allows for rounding in the layout.
            const Rectangle window = Rectangle{0, 0, double(width), double(height)}.inflated(0.5, 0.5);
            EXPECT_TRUE(window.containsPoint(topLeft) && window.containsPoint(bottomRight))
                << "at " << width << " by " << height << " it lies from (" << topLeft.x << ", " << topLeft.y << ") to ("
                << bottomRight.x << ", " << bottomRight.y << ")";
        }
        // The dialog is closed before the next button is clicked, so that it cannot stand in the
        // way of that click.
        key(KeyCode::ESCAPE);
        advance(500ms);
        ASSERT_FALSE(isShown(dialog));
    }
}

} // namespace
} // namespace velmora
