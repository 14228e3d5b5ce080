/*
 * Drives the window's closing from outside, through close requests, keys, clicks, documents handed
 * over and a terminate signal, and then checks whether the window went, what was asked and what
 * the files hold. The first fixture starts either program in either language and offers helpers
 * for placing objects, saving and answering. The second builds on it: it saves a lesson, changes
 * one thing and expects the question. A closed window ends the program's run, so a test that goes
 * on calls startProgram again. Files in the documents folder outlast such a restart, which lets
 * one run open what an earlier one saved.
 */
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/DocumentWriting.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/pictures/App_ImageControlContainer.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/pictures/App_ImageResizingControl1.h"
#include "apps/appKit/root/App_WindowClosing.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/XMLUtil.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "tests/annotation/ui/ChoosingTools.h"
#include "tests/apps/appKit/pictures/WheelTurn.h"
#include "tests/apps/tools/documents/LessonOnStage.h"
#include "tests/support/HistoryDescriptions.h"
#include "tests/support/LoweredLimit.h"

#include <csignal>

// Closing the window never loses work without a word: over unsaved work it asks whether to save first, and while a
// file the user has named is still being written it waits for the file.

namespace velmora {
namespace {

// The index that setLocalizationIndex takes. The test parameters use 0 for English.
constexpr int FRENCH = 1;
/// The answers, in the order they show.
constexpr std::size_t DONT_SAVE = 0;
// These three numbers index the question's button array, so they must change along with the order
// of its buttons.
constexpr std::size_t CANCEL = 1;
constexpr std::size_t SAVE = 2;

/// A program and how it starts.
struct Program {
    // Becomes part of the generated test names, so it may hold only letters and digits.
    const char* name;
    // Without the dot, which named() adds.
    const char* extension;
    // Paths below includedFiles. The tests open them by their last part, the file's name.
    std::vector<const char*> examples;
    // A plain function pointer, so the lambdas given here cannot capture anything.
    void (*start)();
};

// The first test parameter is an index into this table. A program added here is tested only once
// its index is added to both instantiations below.
const Program PROGRAMS[] = {
    {"pavito",
     "pavito",
     {"Pavito/Bar Graph.pavito", "Pavito/Growing Pattern.pavito", "Pavito/Multiplication Array.pavito"},
     [] { make<Pavito>(); }},
    {"corvano",
     "corvano",
     {"corvano/EqualAmounts.corvano", "corvano/MakingChange.corvano", "corvano/ShoppingTotal.corvano"},
     [] { make<Corvano>(); }}};

/// Writes one part of a save's text a frame while it lives, so that the user acts while the text is still to come.
struct OnePartAFrame {
    // The switch is static and shared by every save in the process. It is turned off in the
    // destructor so that a test left early by a failed assertion does not slow the tests after it.
    OnePartAFrame() { DocumentWriting::setOnePartAFrame(true); }
    ~OnePartAFrame() { DocumentWriting::setOnePartAFrame(false); }
    // A copy would switch the slow writing off when it ended, while the first object was still
    // meant to hold it.
    OnePartAFrame(const OnePartAFrame&) = delete;
    OnePartAFrame& operator=(const OnePartAFrame&) = delete;
};

// The parameter is a pair, the program's index in PROGRAMS and the language's index.
class ClosingTheWindow : public LessonOnStage, public testing::WithParamInterface<std::tuple<std::size_t, int>> {
protected:
    const Program& program() const { return PROGRAMS[std::get<0>(GetParam())]; }
    int language() const { return std::get<1>(GetParam()); }

    void SetUp() override { startProgram(); }

    // Also called in the middle of tests, to go on with a fresh program after the window has
    // closed.
    void startProgram()
    {
        startTool(program().start);
        // The language is set once the program runs, and the second that follows lets the texts be
        // laid out again.
        app()->appSettings()->setLocalizationIndex(language());
        advance(1s);
    }

    std::string named(const std::string& stem) const { return stem + "." + program().extension; }
    // Both what a test saves and what it wants to open lie in this folder, the one the dialogs
    // work in.
    static File document(const std::string& name) { return XMLUtilMobile::documentsDir().resolvePath(name); }

    static int elementsOnTheWorkspace()
    {
        int count = 0;
        // The cast to Halvex serves both programs, as their elements lie on the same kind of
        // workspace.
        const Ref<Sprite>& layer = as<Halvex>(app())->workspace()->objectLayer();
        // The layer may hold other children, so only those that are elements are counted.
        for (int index = 0; index < layer->numChildren(); ++index)
            count += is<Halvex_Element>(layer->getChildAt(index));
        return count;
    }

    /// Drags one object out of the drawer for each step, onto a row of the workspace.
    void placeObjects(int steps)
    {
        const Ref<DisplayObject> cloner = clonersOfTheDrawer().at(0);
        for (int step = 0; step < steps; ++step) {
            // On a stage 1000 wide and 800 high the objects land at x 400, 460, 520 and so on, at
            // y 400.
            drag(cloner, Point{0.4 * stage()->stageWidth() + 60 * step, 0.5 * stage()->stageHeight()});
            advance(1s);
        }
        // An assertion that fails in a helper leaves the helper but not the test that called it,
        // so a test may go on after such a failure is reported.
        ASSERT_TRUE(advanceUntil([this] { return !busy(); }, 20s));
    }

    // Null while no question shows. The text below is then empty, but answers() and answer() need
    // a question to be there.
    Ref<App_WarningDialog> question() const { return app()->windowClosing()->shownQuestion(); }
    std::string questionText() const { return question() ? question()->messageTextField()->text() : ""; }
    std::vector<std::string> answers() const
    {
        std::vector<std::string> labels;
        for (const Ref<Button1>& button : question()->buttonArray())
            labels.push_back(button->labelText());
        return labels;
    }
    void answer(std::size_t index)
    {
        // at() throws for a missing button, so a question with fewer answers fails the test rather
        // than reading past the end.
        click(question()->buttonArray().at(index));
        advance(500ms);
    }

    // The open dialog is of the same type, so this tells that a file dialog shows but not which of
    // the two.
    Ref<FileDialogBox1> saveDialog() const { return findShown<FileDialogBox1>(); }
    /// Ctrl+S, and the save dialog once its name field has the keys.
    Ref<FileDialogBox1> askToSave()
    {
        key(KeyCode::S, {.ctrl = true});
        // The name field takes the keys a moment after the dialog appears. Typing before that
        // would not reach the name.
        advance(500ms);
        return saveDialog();
    }
    /// Types the name into the save dialog's field and confirms it by Enter, as a user does.
    void nameAndConfirm(const std::string& name)
    {
        ASSERT_TRUE(saveDialog()) << "no save dialog";
        // Selects the suggested name, so that the typed one replaces it whole instead of being
        // added to it.
        key(KeyCode::A, {.ctrl = true});
        type(name);
        // Returns without waiting for the file, so callers advance the clock or wait for the save
        // themselves.
        key(KeyCode::ENTER);
    }

    /// Ctrl+O, and a press on the document in the open dialog; the document loaded.
    void openThroughTheDialog(const std::string& name)
    {
        key(KeyCode::O, {.ctrl = true});
        advance(800ms);
        ASSERT_TRUE(findShown<FileDialogBox1>()) << "no open dialog";
        // The press goes to the entry showing this file name, so the file must lie in the
        // documents folder before the dialog opens.
        click(findNamed(name, findShown<FileDialogBox1>()));
        ASSERT_TRUE(advanceUntil([this] { return !busy(); }, 30s));
        advance(2s);
    }

    /// The files in the documents folder, beside the folder of examples.
    static std::vector<File> savedFiles()
    {
        // A folder that cannot be listed counts as one without files.
        std::vector<File> files = XMLUtilMobile::documentsDir().getDirectoryListing().value_or(std::vector<File>{});
        std::erase_if(files, [](const File& file) { return file.isDirectory(); });
        return files;
    }

    /// Ctrl+S and Enter on the suggested name at once, before the text can have been written.
    void saveAtOnce(const std::string& name)
    {
        key(KeyCode::S, {.ctrl = true});
        // Enough for the dialog to show, but too short for its field to take the keys, which is
        // why the name is set directly below.
        advance(50ms);
        ASSERT_TRUE(saveDialog()) << "no save dialog";
        saveDialog()->setInputText(name);
        key(KeyCode::ENTER);
        // One frame takes the confirmed name into the save. The callers hold a OnePartAFrame, so
        // the text cannot be finished by then.
        advanceFrames(1);
        ASSERT_TRUE(app()->appHistory()->documentSave()->isWriting()) << "the text came too soon for the test";
    }

    std::string dontSaveLabel() const { return app()->localized(app()->localization()->dialog.dontSave); }
};

TEST_P(ClosingTheWindow, ClosesAtOnceOverNothingUnsaved)
{
    requestClose();
    EXPECT_TRUE(windowClosed()) << "a fresh start";

    // The first close ended the program, so the next case needs a new one.
    startProgram();
    placeObjects(1);
    ASSERT_TRUE(askToSave());
    nameAndConfirm(named("saved"));
    advance(1s);
    // A missing file would make the close check below meaningless, so the test stops here.
    ASSERT_TRUE(document(named("saved")).exists());
    // Undone and redone back to the step that was saved.
    key(KeyCode::Z, {.ctrl = true});
    advance(1s);
    key(KeyCode::Y, {.ctrl = true});
    advance(1s);
    requestClose();
    EXPECT_TRUE(windowClosed()) << "work saved";

    startProgram();
    openThroughTheDialog(named("saved"));
    ASSERT_EQ(elementsOnTheWorkspace(), 1);
    requestClose();
    EXPECT_TRUE(windowClosed()) << "a lesson opened and left alone";

    for (const char* example : program().examples) {
        SCOPED_TRACE(example);
        const File source(std::string(VELMORA_SOURCE_DIR) + "/includedFiles/" + example);
        // The example is copied into the documents folder, where the open dialog finds it. An
        // unreadable example would be written as an empty file and be caught by the element count.
        ASSERT_TRUE(document(source.name()).writeText(source.readText().value_or("")));
        startProgram();
        openThroughTheDialog(source.name());
        ASSERT_GT(elementsOnTheWorkspace(), 0);
        requestClose();
        EXPECT_TRUE(windowClosed()) << "an example opened and left alone";
    }
}

TEST_P(ClosingTheWindow, AsksOverUnsavedWorkInTheLanguageShownAndCancelKeepsEverything)
{
    placeObjects(3);
    requestClose();
    ASSERT_FALSE(windowClosed());
    ASSERT_TRUE(question());
    const texts::Dialog& texts = app()->localization()->dialog;
    EXPECT_THAT(questionText(), testing::HasSubstr(app()->localized(texts.saveBeforeClosing)));
    EXPECT_THAT(questionText(), testing::HasSubstr(app()->localized(texts.changesWillBeLost)));
    EXPECT_THAT(answers(), testing::ElementsAre(dontSaveLabel(), app()->localized(texts.cancelClosing),
                                                app()->localized(app()->localization()->file.save)));
    if (language() == FRENCH) {
        // French sets a narrow no-break space, U+202F, before a question mark, which keeps the
        // mark from wrapping onto a line of its own.
        EXPECT_THAT(questionText(), testing::HasSubstr("fermer\u202F?"));
    }

    // Escape, the Cancel button and the title bar's close button each keep the window and the work.
    const std::vector<std::function<void()>> cancellations{[this] { key(KeyCode::ESCAPE); },
                                                           [this] { click(question()->buttonArray().at(CANCEL)); },
                                                           [this] { click(question()->closeButton()); }};
    for (std::size_t way = 0; way < cancellations.size(); ++way) {
        SCOPED_TRACE(way);
        // The first way answers the question that already shows. Each later way starts without one
        // and has to ask again.
        if (!question())
            requestClose();
        ASSERT_TRUE(question());
        cancellations[way]();
        advance(500ms);
        EXPECT_FALSE(windowClosed());
        EXPECT_FALSE(question());
        EXPECT_EQ(elementsOnTheWorkspace(), 3);
        EXPECT_TRUE(app()->keyboardShortcutsEnabled()) << "the keys go back to the work";
    }
    // A second request while the question shows asks once.
    requestClose();
    requestClose();
    // Counts the warnings on screen, since question() returns a single one and would not reveal a
    // second laid over it.
    EXPECT_EQ(findAllIf<App_WarningDialog>(&isShown).size(), 1U);

    answer(DONT_SAVE);
    EXPECT_TRUE(windowClosed());
    // Don't Save must not leave a file behind, not even an empty or partial one.
    EXPECT_EQ(savedFiles(), std::vector<File>{});
}

TEST_P(ClosingTheWindow, SaveGoesThroughTheSaveDialogAndClosesOnceTheFileIsWritten)
{
    placeObjects(3);
    // Taken before the close, so that the file can be compared with the lesson as it stood when
    // the user asked.
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    requestClose();
    ASSERT_TRUE(question());
    key(KeyCode::ENTER); // Save is the default answer
    advance(500ms);
    // The question has to give way before the save dialog can take the name.
    ASSERT_FALSE(question());
    ASSERT_TRUE(saveDialog());
    EXPECT_FALSE(windowClosed());
    nameAndConfirm(named("before closing"));
    // The window goes only after the file is written, so the file can be read as soon as it has
    // closed.
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 10s));
    EXPECT_EQ(document(named("before closing")).readText(), expected);
}

TEST_P(ClosingTheWindow, AsksTheSameOverTheSaveDialogAndGoesBackToIt)
{
    placeObjects(2);
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    // Typed over the selected part of the suggested name and left unconfirmed, so the dialog is
    // busy when the close is asked for.
    type("lesson");
    requestClose();
    ASSERT_TRUE(question());
    type("\n"); // Save, and not the name
    ASSERT_FALSE(question());
    EXPECT_TRUE(saveDialog()) << "the save dialog waits for its name";
    // Had the line break gone to the name field as well, a file would have been written here.
    EXPECT_EQ(savedFiles(), std::vector<File>{});
    EXPECT_FALSE(windowClosed());

    requestClose();
    answer(CANCEL);
    ASSERT_TRUE(saveDialog());
    EXPECT_EQ(stage()->focus(), dialog->nameField()) << "the name keeps the keys";
    EXPECT_FALSE(app()->keyboardShortcutsEnabled()) << "the work behind the dialog takes no keys";
    // Adds to what was typed before the two questions. The name becomes lesson2 only if the field
    // kept its text, its caret and the keys.
    type("2\n");
    advance(1s);
    const std::vector<File> saved = savedFiles();
    ASSERT_EQ(saved.size(), 1U);
    // Only a part is compared, because the typed text follows the beginning of the suggested name.
    EXPECT_THAT(saved[0].name(), testing::HasSubstr("lesson2."));
    EXPECT_EQ(saved[0].readText(), expected);
    // Cancel withdrew the close for good, so the later save must not bring it back.
    EXPECT_FALSE(windowClosed()) << "the close was cancelled";

    // Makes the lesson unsaved again, or the next close would go through without asking.
    placeObjects(1);
    const Ref<FileDialogBox1> again = askToSave();
    requestClose();
    answer(SAVE);
    // Save returns to the dialog already open and does not put a second one over it.
    ASSERT_EQ(saveDialog(), again);
    nameAndConfirm(named("closed"));
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 10s));
    EXPECT_TRUE(document(named("closed")).exists());
}

TEST_P(ClosingTheWindow, ACloseDuringTheWriteOfANamedFileWaitsForTheWholeFile)
{
    // Stays on until the test ends, so the write is still going when the closes below come in.
    const OnePartAFrame slowly;
    placeObjects(6);
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    saveAtOnce(named("long"));
    requestClose();
    EXPECT_FALSE(windowClosed());
    EXPECT_FALSE(question()) << "a named file asks nothing more";
    advanceFrames(2);
    requestClose();
    EXPECT_FALSE(windowClosed()) << "a second close waits as the first";
    EXPECT_FALSE(question());
    // Collected over each step of the wait, as looking once at the end would miss a ring that
    // vanished for a while. Once the window has closed the ring no longer matters.
    bool ringStayed = true;
    ASSERT_TRUE(advanceUntil(
        [&] {
            ringStayed = ringStayed && (windowClosed() || isShown(app()->statusArea()));
            return windowClosed();
        },
        60s));
    EXPECT_TRUE(ringStayed);
    // The whole text is compared, because a window that closed too early would leave a shortened
    // file.
    EXPECT_EQ(document(named("long")).readText(), expected);
}

TEST_P(ClosingTheWindow, AFailedWriteShowsTheAlertAndKeepsTheWindow)
{
    const OnePartAFrame slowly;
    placeObjects(6);
    saveAtOnce(named("failed"));
    requestClose();
    EXPECT_FALSE(question()) << "a named file asks nothing more";
    {
        // No file may grow past a few bytes, as on a disk that has no more room.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes are far fewer than a lesson takes, so the write is bound to fail. The
        // block keeps the limit away from the steps that follow.
        const LoweredLimit fileSize(RLIMIT_FSIZE, 16);
        ASSERT_TRUE(advanceUntil([] { return !App::appTarget()->appHistory()->documentSave()->isUnderway(); }, 60s));
        std::signal(SIGXFSZ, usualHandler);
    }
    advance(1s);
    EXPECT_FALSE(windowClosed());
    EXPECT_TRUE(findShown<AlertDialog>()) << "the failure is told";
    // The failed save must not cost the user the objects still on the workspace.
    EXPECT_EQ(elementsOnTheWorkspace(), 6);

    click(find<Button1>(findShown<AlertDialog>()));
    advance(500ms);
    // The waiting close was given up with the failed write, so this request starts anew and asks
    // as for any unsaved work.
    requestClose();
    EXPECT_TRUE(question()) << "the work is still unsaved";
}

TEST_P(ClosingTheWindow, ADrawingAloneIsWorkThatTheCloseAsksAbout)
{
    // Drawings are not steps of the history, yet the document holds them.
    drawAStroke();
    requestClose();
    ASSERT_TRUE(question()) << "the drawing would be lost without a word";
    answer(CANCEL);
    ASSERT_TRUE(askToSave());
    nameAndConfirm(named("drawn"));
    ASSERT_TRUE(advanceUntil([] { return !App::appTarget()->appHistory()->documentSave()->isUnderway(); }, 10s));
    // Shows that the drawing itself reached the file, which the close going through would not
    // prove.
    EXPECT_THAT(document(named("drawn")).readText().value_or(""), testing::HasSubstr("<_0annotationArray>"));
    requestClose();
    EXPECT_TRUE(windowClosed()) << "the drawing is saved";

    startProgram();
    openThroughTheDialog(named("drawn"));
    requestClose();
    // Opening must mark the drawings as saved too, or each lesson with a drawing would ask when
    // closed untouched.
    EXPECT_TRUE(windowClosed()) << "a drawing opened and left alone";
}

TEST_P(ClosingTheWindow, AsksOverTheProgramsOtherDialogsAndSavesFromThem)
{
    // A dialog of the program and the way to bring it up. The name also serves as the name of the
    // saved file.
    struct OtherDialog {
        const char* name;
        std::function<void()> show;
    };
    const std::vector<OtherDialog> dialogs{
        {"the settings", [this] { click(app()->buttonBarPanel()->settingsButton()); }},
        {"the open dialog", [this] { key(KeyCode::O, {.ctrl = true}); }},
        {"the reset warning", [this] { click(app()->buttonBarPanel()->resetButton()); }}};
    for (const OtherDialog& other : dialogs) {
        SCOPED_TRACE(other.name);
        startProgram();
        placeObjects(1);
        // Taken before the dialog opens, to show that neither the dialog nor the question changes
        // what is saved.
        const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
        other.show();
        advance(800ms);
        requestClose();
        ASSERT_TRUE(question());
        // Enter must reach the question on top and not the dialog beneath it, whose own answer
        // might be quite different.
        key(KeyCode::ENTER);
        advance(500ms);
        ASSERT_FALSE(question());
        ASSERT_TRUE(saveDialog()) << "Enter chose Save";
        nameAndConfirm(named(other.name));
        ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 10s));
        EXPECT_EQ(document(named(other.name)).readText(), expected);
    }
}

TEST_P(ClosingTheWindow, AQuestionAskedBeforeTheNameTakesTheKeysKeepsThemAndGivesThemToTheName)
{
    placeObjects(1);
    key(KeyCode::S, {.ctrl = true});
    // Two frames show the dialog but leave its name field still waiting for the keys, which is the
    // moment this test is about.
    advanceFrames(2);
    const Ref<FileDialogBox1> dialog = saveDialog();
    ASSERT_TRUE(dialog);
    const std::string suggested = dialog->nameField()->text();
    requestClose();
    ASSERT_TRUE(question());
    // Past the moment the name field was to take the keys.
    advance(600ms);
    // The delayed focus of the name field must not take the keys from the question that came in
    // between.
    EXPECT_NE(stage()->focus(), dialog->nameField());
    type("xy");
    advance(100ms);
    EXPECT_EQ(dialog->nameField()->text(), suggested) << "keys typed at the question went into the name";

    key(KeyCode::ESCAPE);
    advance(500ms);
    ASSERT_FALSE(question());
    // The focus that was held back is given once the question is gone.
    EXPECT_EQ(stage()->focus(), dialog->nameField());
    type("named\n");
    advance(1s);
    const std::vector<File> saved = savedFiles();
    ASSERT_EQ(saved.size(), 1U);
    // Typing replaces what follows the first underscore of the suggestion. From a suggested ab_cd
    // the part kept is ab_, so the file is called ab_named with the program's extension.
    EXPECT_EQ(saved[0].name(), suggested.substr(0, suggested.find('_') + 1) + named("named"));
}

TEST_P(ClosingTheWindow, ADocumentHandedOverDuringTheQuestionOpensWhateverTheAnswer)
{
    const File source(std::string(VELMORA_SOURCE_DIR) + "/includedFiles/" + program().examples.front());
    const File handed = document(source.name());
    ASSERT_TRUE(handed.writeText(source.readText().value_or("")));
    // The name labels a failure and, for the answer Save, also names the file.
    struct Case {
        const char* name;
        std::size_t answer;
    };
    for (const Case& answered : {Case{"Save", SAVE}, Case{"Don't Save", DONT_SAVE}, Case{"Cancel", CANCEL}}) {
        SCOPED_TRACE(answered.name);
        startProgram();
        placeObjects(1);
        requestClose();
        ASSERT_TRUE(question());
        invoke({handed.nativePath()});
        // Time enough for the handed document to open or to ask on its own, neither of which may
        // happen while the question shows.
        advance(6s);
        EXPECT_TRUE(question()) << "the question went before it was answered";
        EXPECT_FALSE(findShown<App_OpenFileWarningDialog>()) << "the document asked over the question";
        answer(answered.answer);
        // Save leads to the save dialog, which must be finished before the waiting document gets
        // its turn.
        if (answered.answer == SAVE) {
            nameAndConfirm(named(answered.name));
            advance(1s);
            EXPECT_TRUE(document(named(answered.name)).exists());
        }
        // Even Save and Don't Save, which otherwise close the window, must keep it open for the
        // document.
        EXPECT_FALSE(windowClosed()) << "the close was not withdrawn for the document";
        // The work on the board is asked about before the document replaces it.
        ASSERT_TRUE(advanceUntil([this] { return findShown<App_OpenFileWarningDialog>() != nullptr; }, 10s));
        // The first button goes on with opening the document.
        click(findShown<App_OpenFileWarningDialog>()->buttonArray().at(0));
        ASSERT_TRUE(advanceUntil([this] { return !app()->loadInProgress() && !busy(); }, 30s));
        advance(2s);
        // One object was placed by the test, so any other count means that the document has
        // replaced it.
        EXPECT_NE(elementsOnTheWorkspace(), 1) << "the document did not open";
        requestClose();
        EXPECT_TRUE(windowClosed()) << "the document opened and left alone";
    }
}

TEST_P(ClosingTheWindow, TheEndOfTheSessionAsksNothingAndFinishesANamedFileFirst)
{
    placeObjects(2);
    sendTerminateSignal();
    // There is unsaved work here, but at the end of a session nobody may be there to answer, so
    // the window goes without a question.
    EXPECT_TRUE(windowClosed()) << "nothing was being written";
    EXPECT_EQ(savedFiles(), std::vector<File>{});

    startProgram();
    placeObjects(2);
    // The dialog is open but no name was confirmed, so there is no file to wait for.
    ASSERT_TRUE(askToSave());
    sendTerminateSignal();
    EXPECT_TRUE(windowClosed()) << "a save dialog that merely shows holds the end";
    EXPECT_EQ(savedFiles(), std::vector<File>{});

    startProgram();
    // Declared only here, as the two cases above do not depend on a slow write. It also covers the
    // last case.
    const OnePartAFrame slowly;
    placeObjects(6);
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    saveAtOnce(named("at the end"));
    sendTerminateSignal();
    EXPECT_FALSE(windowClosed()) << "the named file was dropped";
    EXPECT_FALSE(question());
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 60s));
    // Asked again after the wait, as a question could have come up once the file was done.
    EXPECT_FALSE(question()) << "a question was asked of a session that ends";
    EXPECT_EQ(document(named("at the end")).readText(), expected);

    // A document handed over meanwhile keeps no program whose session has ended.
    startProgram();
    placeObjects(6);
    const std::string second = app()->appHistory()->documentTextThatOpensAgain();
    saveAtOnce(named("handed meanwhile"));
    sendTerminateSignal();
    // During an ordinary close a document handed over keeps the window open. Here it must not, and
    // the named file is still completed.
    invoke({document(named("at the end")).nativePath()});
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 60s)) << "the session's end was given up for a document";
    EXPECT_EQ(document(named("handed meanwhile")).readText(), second);
}

INSTANTIATE_TEST_SUITE_P(BothProgramsBothLanguages, ClosingTheWindow,
                         testing::Combine(testing::Values(0U, 1U), testing::Values(0, FRENCH)),
                         [](const testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
                             // Builds names such as pavitoInFrench. The two programs and two
                             // languages make four runs of each test, and their names must differ.
                             return std::string(PROGRAMS[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == FRENCH ? "InFrench" : "InEnglish");
                         });

/// A lesson saved, then changed in one way that the saved document holds: each change makes the close ask.
class ClosingAfterAChange : public ClosingTheWindow {
protected:
    using DrawingType = older::DrawingType;

    /// How the lesson stands before the save, and the change made after it.
    struct Change {
        // Names the case in a failure and is also the name under which the lesson is saved.
        const char* name;
        // Pointers to member functions, so the table can be static and each step is called on the
        // running fixture.
        void (ClosingAfterAChange::*before)();
        void (ClosingAfterAChange::*change)();
    };

    Ref<older::kyCanvas_panel> annotation() const { return app()->annotationLayer(); }
    Ref<older::kyCanvas> canvas() const { return annotation()->canvas(); }
    // Looked up at each call, as a restart builds a new panel and leaves an earlier reference
    // dangling.
    older::ToolControls& controls() const { return *annotation()->controls(); }
    Ref<App_ImageControlContainer> overlay() const
    {
        return as<App_ImageControlContainer>(app()->imageLayer()->imageControlContainer());
    }
    Ref<App_ImageResizingControl1> frame() const { return as<App_ImageResizingControl1>(overlay()->frame()); }

    // Time for a panel to slide, a selection to show or a drawing to be finished before the next
    // step looks at it.
    void settle() { advance(700ms); }

    /// Ctrl+S, a name and the file written; the lesson is then saved.
    void save(const std::string& name)
    {
        ASSERT_TRUE(askToSave());
        nameAndConfirm(named(name));
        // Waits for the whole save and not just for the file to appear, as the lesson counts as
        // saved only after the write has succeeded.
        ASSERT_TRUE(advanceUntil([] { return !App::appTarget()->appHistory()->documentSave()->isUnderway(); }, 10s));
        advance(500ms);
        ASSERT_TRUE(document(named(name)).exists());
    }

    // For changes that need nothing on the workspace before the save.
    void nothing() {}
    void anElement() { placeObjects(1); }
    void aStroke() { drawAStroke(); }
    void aText()
    {
        typeAText("hello");
        // Checked here because an edit of a text that was never typed would fail later with a less
        // telling message.
        ASSERT_EQ(texts(), std::vector<std::string>{"hello"});
    }
    void aPicture() { placePicture(); }
    /// One press of the program's own larger button, a step of the history as an element's is.
    void aSizeStep()
    {
        const std::size_t steps = historyDescriptions(*app()->appHistory()).size();
        // Corvano is tried first, because a cast to Halvex succeeds for it too and would lead to
        // the wrong panel.
        const Ref<Corvano> corvano = as<Corvano>(app());
        click(corvano ? corvano->currencySizingPanel()->increaseButton()
                      : as<Halvex>(app())->sizingPanel()->increaseButton());
        advance(1s);
        // A button at the end of its range does nothing, and the case would then test no change at
        // all.
        ASSERT_GT(historyDescriptions(*app()->appHistory()).size(), steps) << "the size step made no step";
    }
    void aRectangle()
    {
        chooseTool(DrawingType::Rectangle);
        drag(rectangleCorner(), rectangleCorner() + Point{0.15 * stage()->stageWidth(), 0.15 * stage()->stageHeight()},
             {}, 8);
        settle();
        putThePanelAway();
        ASSERT_EQ(theOnlyDrawing()->drawType(), DrawingType::Rectangle);
    }
    // The corner the drag starts from. Other helpers count from it to find the rectangle's upper
    // edge.
    Point rectangleCorner() const { return Point{0.4 * stage()->stageWidth(), 0.35 * stage()->stageHeight()}; }

    /// The panel opened by the pencil button, and a tool chosen on it by pointer; `NoCursor` is the select tool.
    void chooseTool(DrawingType type)
    {
        // The pencil button opens and closes the panel by turns, so it is pressed only while the
        // panel is away.
        if (!annotation()->isAnnotationOn()) {
            click(app()->annotationButtonPanel()->drawButton());
            settle();
        }
        older::pressToolOnPanel(*this, controls(), type, 100ms);
        settle();
    }
    /// Puts the panel away, which leaves whatever was being drawn or typed.
    void putThePanelAway()
    {
        // The same button that opened the panel, so the panel must be open when this is called.
        click(app()->annotationButtonPanel()->drawButton());
        settle();
    }

    /// A point on the stroke that `drawAStroke` draws, half way along it.
    Point onTheStroke() const { return Point{0.525 * stage()->stageWidth(), 0.475 * stage()->stageHeight()}; }
    Ref<older::kyCanvas_Layer> theOnlyDrawing() const
    {
        const std::vector<Ref<older::kyCanvas_Layer>> drawings = canvas()->allValidLayers();
        // Null unless there is exactly one drawing, so a stray second drawing is noticed instead
        // of the first being taken for it.
        return drawings.size() == 1 ? drawings.front() : nullptr;
    }
    void selectTheStroke() { selectAt(onTheStroke()); }
    /// With the select tool, by a press on the drawing.
    void selectAt(Point point)
    {
        // The select tool must be chosen first, since with a drawing tool the press would begin a
        // new drawing.
        chooseTool(DrawingType::NoCursor);
        click(point);
        settle();
        ASSERT_TRUE(canvas()->editor()->visible()) << "the drawing was not selected";
        // The editor may be visible for another drawing, so the one it holds is compared as well.
        ASSERT_EQ(canvas()->editor()->currentLayer(), theOnlyDrawing());
    }
    /// With nothing selected, by a press where nothing is drawn.
    void selectNothing()
    {
        chooseTool(DrawingType::NoCursor);
        click(Point{0.8 * stage()->stageWidth(), 0.2 * stage()->stageHeight()});
        settle();
    }
    // The text drawings alone, in the canvas's order. Strokes and rectangles have no text field to
    // read.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> shown;
        for (const Ref<older::kyCanvas_Layer>& drawing : canvas()->allValidLayers())
            if (drawing->drawType() == DrawingType::Textfield)
                shown.push_back(drawing->drawingLayer()->myTextField()->text());
        return shown;
    }
    void typeAText(const std::string& text)
    {
        chooseTool(DrawingType::Textfield);
        click(Point{0.3 * stage()->stageWidth(), 0.3 * stage()->stageHeight()});
        settle();
        type(text);
        // Putting the panel away ends the typing, so the text is complete when a caller looks at
        // it.
        putThePanelAway();
    }

    void moveTheStroke()
    {
        selectTheStroke();
        const double top = theOnlyDrawing()->drawingLayer()->getRect(stage()).y;
        drag(onTheStroke(), onTheStroke() + Point{0, 120}, {}, 8);
        settle();
        // The tolerance of two pixels allows for rounding along the drag, while 120 pixels are far
        // more than a mere press would move.
        ASSERT_NEAR(theOnlyDrawing()->drawingLayer()->getRect(stage()).y, top + 120, 2);
    }
    void resizeTheRectangle()
    {
        // A point 40 pixels along the upper edge, so the press meets the outline and keeps off the
        // corner.
        selectAt(rectangleCorner() + Point{40, 0});
        const double width = theOnlyDrawing()->drawingLayer()->getRect(stage()).width;
        const Ref<Sprite> corner = canvas()->editor()->resizerLayer()->boxResizer(older::kyCanvas_EditorResizers::BR);
        ASSERT_TRUE(isShown(corner));
        // The corner's own origin, turned into stage coordinates for the drag.
        const Point from = corner->localToGlobal({});
        drag(from, from + Point{60, 40}, {}, 6);
        settle();
        // Asks for a clear growth and not for the full 60 pixels, as the exact amount depends on
        // where the corner is held.
        ASSERT_GT(theOnlyDrawing()->drawingLayer()->getRect(stage()).width, width + 20);
    }
    void turnTheStroke()
    {
        selectTheStroke();
        // Shift+R acts on the selected drawing, so the stroke has to be selected first.
        key(KeyCode::R, {.shift = true});
        settle();
        ASSERT_NE(theOnlyDrawing()->lastKnownRotation(), 0);
    }
    void recolourTheStroke()
    {
        selectTheStroke();
        const Colour before = theOnlyDrawing()->colour();
        older::kyPickerSimple& picker = *canvas()->editor()->picker()->myPicker();
        click(picker.picker());
        settle();
        ASSERT_TRUE(picker.panel()->visible());
        // Any cell will do as long as its colour is not the stroke's own, which the last line
        // makes sure of.
        click(picker.panel()->cellLocation(2, 2));
        settle();
        ASSERT_NE(theOnlyDrawing()->colour(), before);
    }
    void eraseAcrossTheStroke()
    {
        chooseTool(DrawingType::NoCursor);
        click(controls().eraserButton);
        settle();
        // The drag runs from lower left to upper right through the middle of the stroke, so the
        // eraser is sure to meet it.
        drag(onTheStroke() + Point{-30, 30}, onTheStroke() + Point{30, -30}, {}, 8);
        settle();
        putThePanelAway();
    }
    void throwTheSelectedStrokeAway()
    {
        selectTheStroke();
        // With a drawing selected the bin removes that one at once, without a question.
        click(controls().trashButton);
        settle();
        ASSERT_TRUE(annotation()->isAnnotationEmpty());
    }
    void clearAllAfterTheQuestion()
    {
        // With nothing selected the same bin means all drawings, and then it asks first.
        selectNothing();
        click(controls().trashButton);
        settle();
        const Ref<older::kyCanvas_AlertBox> question = annotation()->alertBox();
        ASSERT_TRUE(question->isShowing());
        // The first button confirms the clearing.
        click(question->buttonsArray().at(0));
        settle();
        ASSERT_TRUE(annotation()->isAnnotationEmpty());
    }
    void typeANewText() { typeAText("hello"); }
    /// A tap on the text with the select tool edits it.
    void editTheText()
    {
        chooseTool(DrawingType::NoCursor);
        const Ref<TextField> field = canvas()->allValidLayers().at(0)->drawingLayer()->myTextField();
        // Half the text's width and height gives a point on the letters themselves, as the field
        // may be larger than its text.
        click(field->localToGlobal({0.5 * field->textWidth(), 0.5 * field->textHeight()}));
        settle();
        ASSERT_TRUE(canvas()->textEditing());
        // The tap left the caret somewhere in the middle. Without this the added word would split
        // the first one.
        key(KeyCode::END);
        type(" world");
        putThePanelAway();
        ASSERT_EQ(texts(), std::vector<std::string>{"hello world"});
    }

    /// The picture selected, as a tap on it leaves it.
    void selectThePicture()
    {
        // A picture may still be selected from before, and it is then left as it is.
        if (!app()->imageLayer()->currentlySelectedImage()) {
            click(Spot(app()->imageLayer()->getChildAt(0)).point);
            advance(500ms);
        }
        ASSERT_TRUE(app()->imageLayer()->currentlySelectedImage());
    }
    Point onTheFrameBody() const
    {
        const Rectangle box = frame()->getBounds(stage());
        // A point in the middle of the frame's width and a little below its top. With an offset of
        // 20 and a thumb radius of 10 it lies 25 pixels down.
        return {box.x + 0.5 * box.width,
                box.y + SystemUtil::imageOffset() + 0.5 * SystemUtil::actualVisibleThumbRadius()};
    }
    void moveThePicture()
    {
        selectThePicture();
        const Point from = onTheFrameBody();
        drag(from, from + Point{60, 40}, {}, 6);
        advance(500ms);
    }
    void resizeThePicture()
    {
        selectThePicture();
        const Rectangle box = frame()->getBounds(stage());
        // Pulls the lower right thumb 80 pixels past the frame's corner in both directions, so the
        // picture is clearly larger.
        drag(frame()->RB_Thumb(), Point{box.right() + 80, box.bottom() + 80}, {}, 6);
        advance(500ms);
    }
    void turnThePicture()
    {
        selectThePicture();
        const double angle = app()->imageLayer()->currentlySelectedImage()->rotationAngle();
        ASSERT_TRUE(turnOnTheWheel(*this, overlay(), frame(), 80));
        advance(500ms);
        // Proves that the wheel was really turned, as an unchanged angle would leave nothing to
        // save.
        ASSERT_NE(app()->imageLayer()->currentlySelectedImage()->rotationAngle(), angle);
    }
    void removeThePicture()
    {
        selectThePicture();
        // The bin acts on the selected picture, hence the selection just before.
        click(app()->recycleArea()->recycle_btn());
        advance(500ms);
        ASSERT_TRUE(findAll<ImageContainer1>(app()->imageLayer()).empty());
    }

    /// Every kind of change that a saved document holds, each after what it needs.
    static std::vector<Change> everyChange()
    {
        // Each row gives the state to save and the one change made after it. Where both are the
        // same, as for an element placed, one object is saved and a second one is new. A further
        // kind of content in the document needs a row here.
        return {
            {"an element placed", &ClosingAfterAChange::anElement, &ClosingAfterAChange::anElement},
            {"a size step", &ClosingAfterAChange::anElement, &ClosingAfterAChange::aSizeStep},
            {"a stroke drawn", &ClosingAfterAChange::nothing, &ClosingAfterAChange::aStroke},
            {"a stroke moved with the select tool", &ClosingAfterAChange::aStroke, &ClosingAfterAChange::moveTheStroke},
            {"a rectangle resized", &ClosingAfterAChange::aRectangle, &ClosingAfterAChange::resizeTheRectangle},
            {"a stroke turned", &ClosingAfterAChange::aStroke, &ClosingAfterAChange::turnTheStroke},
            {"a stroke recoloured", &ClosingAfterAChange::aStroke, &ClosingAfterAChange::recolourTheStroke},
            {"a stroke erased", &ClosingAfterAChange::aStroke, &ClosingAfterAChange::eraseAcrossTheStroke},
            {"a selected stroke thrown away", &ClosingAfterAChange::aStroke,
             &ClosingAfterAChange::throwTheSelectedStrokeAway},
            {"every stroke cleared", &ClosingAfterAChange::aStroke, &ClosingAfterAChange::clearAllAfterTheQuestion},
            {"a text typed", &ClosingAfterAChange::nothing, &ClosingAfterAChange::typeANewText},
            {"a text edited", &ClosingAfterAChange::aText, &ClosingAfterAChange::editTheText},
            {"a picture added", &ClosingAfterAChange::nothing, &ClosingAfterAChange::aPicture},
            {"a picture moved", &ClosingAfterAChange::aPicture, &ClosingAfterAChange::moveThePicture},
            {"a picture resized", &ClosingAfterAChange::aPicture, &ClosingAfterAChange::resizeThePicture},
            {"a picture turned", &ClosingAfterAChange::aPicture, &ClosingAfterAChange::turnThePicture},
            {"a picture removed", &ClosingAfterAChange::aPicture, &ClosingAfterAChange::removeThePicture},
        };
    }

    /// Saved as it stands, then changed: the close asks, and its Cancel keeps the window.
    void expectTheCloseToAsk(const Change& change)
    {
        SCOPED_TRACE(change.name);
        startProgram();
        (this->*change.before)();
        save(change.name);
        // Asserted between the save and the change, so that a question afterwards can come only
        // from the change.
        ASSERT_FALSE(app()->appHistory()->hasUnsavedWork()) << "saved as it stands";
        (this->*change.change)();
        requestClose();
        ASSERT_FALSE(windowClosed()) << "the change would be lost without a word";
        EXPECT_TRUE(question());
        // Leaves the window open and also shows that the question can be answered.
        answer(CANCEL);
    }
};

TEST_P(ClosingAfterAChange, EveryChangeThatTheSavedDocumentHoldsMakesTheCloseAsk)
{
    for (const Change& change : everyChange())
        expectTheCloseToAsk(change);
}

TEST_P(ClosingAfterAChange, UndoingBackToTheSavedStepClosesAtOnceButADrawingChangedMeanwhileIsStillUnsaved)
{
    placeObjects(1);
    placePicture();
    save("undone");
    // Counted right after the save, to know how many undos lead back to the saved step.
    const std::size_t savedSteps = historyDescriptions(*app()->appHistory()).size();
    placeObjects(1);
    moveThePicture();
    const std::size_t steps = historyDescriptions(*app()->appHistory()).size();
    // The object and the moved picture must have made at least two steps, or the undos would not
    // cover both.
    ASSERT_GT(steps, savedSteps + 1);
    // With 3 steps at the save and 5 now, the loop undoes twice and ends on the saved step.
    for (std::size_t step = savedSteps; step < steps; ++step) {
        key(KeyCode::Z, {.ctrl = true});
        advance(1s);
    }
    ASSERT_EQ(elementsOnTheWorkspace(), 1);
    EXPECT_FALSE(app()->appHistory()->hasUnsavedWork()) << "undone back to the saved step";

    // Undo does not touch drawings: one made after the save stays unsaved whatever the history does.
    drawAStroke();
    // The object and its undo bring the history back to the saved step once more, so the stroke
    // alone can make the close ask.
    placeObjects(1);
    key(KeyCode::Z, {.ctrl = true});
    advance(1s);
    requestClose();
    ASSERT_FALSE(windowClosed());
    answer(CANCEL);

    // Saving again takes in the stroke, and the same history step then closes without a question.
    save("undone again");
    requestClose();
    EXPECT_TRUE(windowClosed());
}

TEST_P(ClosingAfterAChange, AChangeMadeWhileTheFileIsWrittenIsUnsavedAfterTheSave)
{
    const OnePartAFrame slowly;
    placeObjects(2);
    drawAStroke();
    saveAtOnce(named("meanwhile"));
    // Moved by the program while the text is still to come, as no pointer reaches the work behind the busy ring.
    const Ref<older::kyCanvas_Layer> drawing = theOnlyDrawing();
    ASSERT_TRUE(drawing);
    // The text was begun with the stroke in its old place, so this move cannot be in the file.
    drawing->drawingLayer()->setY(drawing->drawingLayer()->y() + 100);
    ASSERT_TRUE(advanceUntil([] { return !App::appTarget()->appHistory()->documentSave()->isUnderway(); }, 60s));
    advance(500ms);
    ASSERT_TRUE(document(named("meanwhile")).exists());
    requestClose();
    // A save that marked the lesson as it stands at the end of the write would lose this move
    // without asking.
    EXPECT_FALSE(windowClosed()) << "the file holds the stroke where it was when the save began";
}

TEST_P(ClosingAfterAChange, AStrokeStillBeingDrawnIsUnsavedAndAskingAboutItChangesNothing)
{
    drawAStroke();
    save("drawn");
    // The pencil stays chosen with its panel open, so the stroke drawn next is not yet closed by
    // the program.
    chooseTool(DrawingType::FreeDraw);
    ASSERT_EQ(canvas()->drawMode(), DrawingType::FreeDraw);
    drag(onTheStroke() + Point{0, 80}, onTheStroke() + Point{120, 80}, {}, 8);
    settle();
    // Taken before the question about unsaved work, to be compared with the records after it.
    const List before = annotation()->canvasHistory()->records();
    EXPECT_TRUE(app()->appHistory()->hasUnsavedWork());
    // Finding out whether work is unsaved has to read the open drawing without finishing it, or
    // the user's pencil would stop in mid-work.
    EXPECT_EQ(canvas()->drawMode(), DrawingType::FreeDraw) << "the question closed the pencil's drawing";
    EXPECT_TRUE(canvas()->isDrawing());
    // The records are compared as XML text, so that a difference anywhere inside them shows.
    EXPECT_EQ(XMLUtil::obj2xml("drawings", annotation()->canvasHistory()->records()).toXMLString(),
              XMLUtil::obj2xml("drawings", before).toXMLString());
    requestClose();
    EXPECT_FALSE(windowClosed());
}

INSTANTIATE_TEST_SUITE_P(BothProgramsBothLanguages, ClosingAfterAChange,
                         testing::Combine(testing::Values(0U, 1U), testing::Values(0, FRENCH)),
                         [](const testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
                             // The derived fixture is a test suite of its own and needs its own
                             // instantiation. It does not take over the parameters of the suite
                             // above, nor does it run that suite's tests again.
                             return std::string(PROGRAMS[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == FRENCH ? "InFrench" : "InEnglish");
                         });

} // namespace
} // namespace velmora
