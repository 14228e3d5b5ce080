#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/DocumentWriting.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/root/App_WindowClosing.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/time/Timer.h"
#include "tests/apps/tools/documents/LessonOnStage.h"
#include "tests/support/LoweredLimit.h"

#include <csignal>

// Closing the window never loses work without a word: over unsaved work it asks whether to save first, and while a
// file the user has named is still being written it waits for the file.

namespace velmora {
namespace {

constexpr int FRENCH = 1;
/// The answers, in the order they show.
constexpr std::size_t DONT_SAVE = 0;
constexpr std::size_t CANCEL = 1;
constexpr std::size_t SAVE = 2;

/// A program and how it starts.
struct Program {
    const char* name;
    const char* extension;
    std::vector<const char*> examples;
    void (*start)();
};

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
    OnePartAFrame() { DocumentWriting::setOnePartAFrame(true); }
    ~OnePartAFrame() { DocumentWriting::setOnePartAFrame(false); }
    OnePartAFrame(const OnePartAFrame&) = delete;
    OnePartAFrame& operator=(const OnePartAFrame&) = delete;
};

class ClosingTheWindow : public LessonOnStage, public testing::WithParamInterface<std::tuple<std::size_t, int>> {
protected:
    const Program& program() const { return PROGRAMS[std::get<0>(GetParam())]; }
    int language() const { return std::get<1>(GetParam()); }

    void SetUp() override { startProgram(); }

    void startProgram()
    {
        startTool(program().start);
        app()->appSettings()->setLocalizationIndex(language());
        advance(1s);
    }

    std::string named(const std::string& stem) const { return stem + "." + program().extension; }
    static File document(const std::string& name) { return XMLUtilMobile::documentsDir().resolvePath(name); }

    static int elementsOnTheWorkspace()
    {
        int count = 0;
        const Ref<Sprite>& layer = as<Halvex>(app())->workspace()->objectLayer();
        for (int index = 0; index < layer->numChildren(); ++index)
            count += is<Halvex_Element>(layer->getChildAt(index));
        return count;
    }

    /// Drags one object out of the drawer for each step, onto a row of the workspace.
    void placeObjects(int steps)
    {
        const Ref<DisplayObject> cloner = clonersOfTheDrawer().at(0);
        for (int step = 0; step < steps; ++step) {
            drag(cloner, Point{0.4 * stage()->stageWidth() + 60 * step, 0.5 * stage()->stageHeight()});
            advance(1s);
        }
        ASSERT_TRUE(advanceUntil([this] { return !busy(); }, 20s));
    }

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
        click(question()->buttonArray().at(index));
        advance(500ms);
    }

    Ref<FileDialogBox1> saveDialog() const { return findShown<FileDialogBox1>(); }
    /// Ctrl+S, and the save dialog once its name field has the keys.
    Ref<FileDialogBox1> askToSave()
    {
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        return saveDialog();
    }
    /// Types the name into the save dialog's field and confirms it by Enter, as a user does.
    void nameAndConfirm(const std::string& name)
    {
        ASSERT_TRUE(saveDialog()) << "no save dialog";
        key(KeyCode::A, {.ctrl = true});
        type(name);
        key(KeyCode::ENTER);
    }

    /// Ctrl+O, and a press on the document in the open dialog; the document loaded.
    void openThroughTheDialog(const std::string& name)
    {
        key(KeyCode::O, {.ctrl = true});
        advance(800ms);
        ASSERT_TRUE(findShown<FileDialogBox1>()) << "no open dialog";
        click(findNamed(name, findShown<FileDialogBox1>()));
        ASSERT_TRUE(advanceUntil([this] { return !busy(); }, 30s));
        advance(2s);
    }

    /// The files in the documents folder, beside the folder of examples.
    static std::vector<File> savedFiles()
    {
        std::vector<File> files = XMLUtilMobile::documentsDir().getDirectoryListing().value_or(std::vector<File>{});
        std::erase_if(files, [](const File& file) { return file.isDirectory(); });
        return files;
    }

    /// Ctrl+S and Enter on the suggested name at once, before the text can have been written.
    void saveAtOnce(const std::string& name)
    {
        key(KeyCode::S, {.ctrl = true});
        advance(50ms);
        ASSERT_TRUE(saveDialog()) << "no save dialog";
        saveDialog()->setInputText(name);
        key(KeyCode::ENTER);
        advanceFrames(1);
        ASSERT_TRUE(app()->appHistory()->documentSave()->isWriting()) << "the text came too soon for the test";
    }

    std::string dontSaveLabel() const { return app()->localized(app()->localization()->dialog.dontSave); }
};

TEST_P(ClosingTheWindow, ClosesAtOnceOverNothingUnsaved)
{
    requestClose();
    EXPECT_TRUE(windowClosed()) << "a fresh start";

    startProgram();
    placeObjects(1);
    ASSERT_TRUE(askToSave());
    nameAndConfirm(named("saved"));
    advance(1s);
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
        EXPECT_THAT(questionText(), testing::HasSubstr("fermer\u202F?"));
    }

    // Escape, the Cancel button and the title bar's close button each keep the window and the work.
    const std::vector<std::function<void()>> cancellations{[this] { key(KeyCode::ESCAPE); },
                                                           [this] { click(question()->buttonArray().at(CANCEL)); },
                                                           [this] { click(question()->closeButton()); }};
    for (std::size_t way = 0; way < cancellations.size(); ++way) {
        SCOPED_TRACE(way);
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
    EXPECT_EQ(findAllIf<App_WarningDialog>(&isShown).size(), 1U);

    answer(DONT_SAVE);
    EXPECT_TRUE(windowClosed());
    EXPECT_EQ(savedFiles(), std::vector<File>{});
}

TEST_P(ClosingTheWindow, SaveGoesThroughTheSaveDialogAndClosesOnceTheFileIsWritten)
{
    placeObjects(3);
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    requestClose();
    ASSERT_TRUE(question());
    key(KeyCode::ENTER); // Save is the default answer
    advance(500ms);
    ASSERT_FALSE(question());
    ASSERT_TRUE(saveDialog());
    EXPECT_FALSE(windowClosed());
    nameAndConfirm(named("before closing"));
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 10s));
    EXPECT_EQ(document(named("before closing")).readText(), expected);
}

TEST_P(ClosingTheWindow, AsksTheSameOverTheSaveDialogAndGoesBackToIt)
{
    placeObjects(2);
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    type("lesson");
    requestClose();
    ASSERT_TRUE(question());
    type("\n"); // Save, and not the name
    ASSERT_FALSE(question());
    EXPECT_TRUE(saveDialog()) << "the save dialog waits for its name";
    EXPECT_EQ(savedFiles(), std::vector<File>{});
    EXPECT_FALSE(windowClosed());

    requestClose();
    answer(CANCEL);
    ASSERT_TRUE(saveDialog());
    EXPECT_EQ(stage()->focus(), dialog->nameField()) << "the name keeps the keys";
    EXPECT_FALSE(app()->keyboardShortcutsEnabled()) << "the work behind the dialog takes no keys";
    type("2\n");
    advance(1s);
    const std::vector<File> saved = savedFiles();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_THAT(saved[0].name(), testing::HasSubstr("lesson2."));
    EXPECT_EQ(saved[0].readText(), expected);
    EXPECT_FALSE(windowClosed()) << "the close was cancelled";

    placeObjects(1);
    const Ref<FileDialogBox1> again = askToSave();
    requestClose();
    answer(SAVE);
    ASSERT_EQ(saveDialog(), again);
    nameAndConfirm(named("closed"));
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 10s));
    EXPECT_TRUE(document(named("closed")).exists());
}

TEST_P(ClosingTheWindow, ACloseDuringTheWriteOfANamedFileWaitsForTheWholeFile)
{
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
    bool ringStayed = true;
    ASSERT_TRUE(advanceUntil(
        [&] {
            ringStayed = ringStayed && (windowClosed() || isShown(app()->statusArea()));
            return windowClosed();
        },
        60s));
    EXPECT_TRUE(ringStayed);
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
        const LoweredLimit fileSize(RLIMIT_FSIZE, 16);
        ASSERT_TRUE(advanceUntil([] { return !App::appTarget()->appHistory()->documentSave()->isUnderway(); }, 60s));
        std::signal(SIGXFSZ, usualHandler);
    }
    advance(1s);
    EXPECT_FALSE(windowClosed());
    EXPECT_TRUE(findShown<AlertDialog>()) << "the failure is told";
    EXPECT_EQ(elementsOnTheWorkspace(), 6);

    click(find<Button1>(findShown<AlertDialog>()));
    advance(500ms);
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
    EXPECT_THAT(document(named("drawn")).readText().value_or(""), testing::HasSubstr("<_0annotationArray>"));
    requestClose();
    EXPECT_TRUE(windowClosed()) << "the drawing is saved";

    startProgram();
    openThroughTheDialog(named("drawn"));
    requestClose();
    EXPECT_TRUE(windowClosed()) << "a drawing opened and left alone";
}

TEST_P(ClosingTheWindow, AsksOverTheProgramsOtherDialogsAndSavesFromThem)
{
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
        const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
        other.show();
        advance(800ms);
        requestClose();
        ASSERT_TRUE(question());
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
    advanceFrames(2);
    const Ref<FileDialogBox1> dialog = saveDialog();
    ASSERT_TRUE(dialog);
    const std::string suggested = dialog->nameField()->text();
    requestClose();
    ASSERT_TRUE(question());
    // Past the moment the name field was to take the keys.
    advance(600ms);
    EXPECT_NE(stage()->focus(), dialog->nameField());
    type("xy");
    advance(100ms);
    EXPECT_EQ(dialog->nameField()->text(), suggested) << "keys typed at the question went into the name";

    key(KeyCode::ESCAPE);
    advance(500ms);
    ASSERT_FALSE(question());
    EXPECT_EQ(stage()->focus(), dialog->nameField());
    type("named\n");
    advance(1s);
    const std::vector<File> saved = savedFiles();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].name(), suggested.substr(0, suggested.find('_') + 1) + named("named"));
}

TEST_P(ClosingTheWindow, ADocumentHandedOverDuringTheQuestionOpensWhateverTheAnswer)
{
    const File source(std::string(VELMORA_SOURCE_DIR) + "/includedFiles/" + program().examples.front());
    const File handed = document(source.name());
    ASSERT_TRUE(handed.writeText(source.readText().value_or("")));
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
        advance(6s);
        EXPECT_TRUE(question()) << "the question went before it was answered";
        EXPECT_FALSE(findShown<App_OpenFileWarningDialog>()) << "the document asked over the question";
        answer(answered.answer);
        if (answered.answer == SAVE) {
            nameAndConfirm(named(answered.name));
            advance(1s);
            EXPECT_TRUE(document(named(answered.name)).exists());
        }
        EXPECT_FALSE(windowClosed()) << "the close was not withdrawn for the document";
        // The work on the board is asked about before the document replaces it.
        ASSERT_TRUE(advanceUntil([this] { return findShown<App_OpenFileWarningDialog>() != nullptr; }, 10s));
        click(findShown<App_OpenFileWarningDialog>()->buttonArray().at(0));
        ASSERT_TRUE(advanceUntil([this] { return !app()->loadInProgress() && !busy(); }, 30s));
        advance(2s);
        EXPECT_NE(elementsOnTheWorkspace(), 1) << "the document did not open";
        requestClose();
        EXPECT_TRUE(windowClosed()) << "the document opened and left alone";
    }
}

TEST_P(ClosingTheWindow, TheEndOfTheSessionAsksNothingAndFinishesANamedFileFirst)
{
    placeObjects(2);
    sendTerminateSignal();
    EXPECT_TRUE(windowClosed()) << "nothing was being written";
    EXPECT_EQ(savedFiles(), std::vector<File>{});

    startProgram();
    placeObjects(2);
    ASSERT_TRUE(askToSave());
    sendTerminateSignal();
    EXPECT_TRUE(windowClosed()) << "a save dialog that merely shows holds the end";
    EXPECT_EQ(savedFiles(), std::vector<File>{});

    startProgram();
    const OnePartAFrame slowly;
    placeObjects(6);
    const std::string expected = app()->appHistory()->documentTextThatOpensAgain();
    saveAtOnce(named("at the end"));
    sendTerminateSignal();
    EXPECT_FALSE(windowClosed()) << "the named file was dropped";
    EXPECT_FALSE(question());
    ASSERT_TRUE(advanceUntil([] { return windowClosed(); }, 60s));
    EXPECT_FALSE(question()) << "a question was asked of a session that ends";
    EXPECT_EQ(document(named("at the end")).readText(), expected);
}

INSTANTIATE_TEST_SUITE_P(BothProgramsBothLanguages, ClosingTheWindow,
                         testing::Combine(testing::Values(0U, 1U), testing::Values(0, FRENCH)),
                         [](const testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
                             return std::string(PROGRAMS[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == FRENCH ? "InFrench" : "InEnglish");
                         });

} // namespace
} // namespace velmora
