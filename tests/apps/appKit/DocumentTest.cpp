/*
 * Drives a kit tool through its keys, dialogs, dropped files and hand-overs to check how documents
 * are saved, opened, imported and refused. A typical test builds two squares with makeWork(), puts
 * a document into the tool's own documents folder with place() or saveAs(), brings it in, and then
 * compares placements, history descriptions, the busy state and the shields. Two clocks matter:
 * advance() and advanceFrames() move the tool's simulated time, while waitForAsyncWork() and
 * waitUntil() wait in real time for background work, so a load needs both in turn. Starting the
 * tool anew drops its work but leaves the documents folder, which is how a test shows that
 * something came from the file.
 */
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/history/HistoryPictures.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/text/TextField.h"
#include "platform/window/NativeWindow.h"
#include "tests/apps/appKit/ElementKitTest.h"
#include "tests/support/HttpTestServer.h"

#include <filesystem>

namespace velmora {
namespace {

/// A document written by hand in the saved form: one square that a move took from (100, 100) to (400, 300).
constexpr const char* HAND_WRITTEN = R"(<velmoraApp>
  <version>___CDATA1.0.0</version>
  <stateArray>
    <_0stateArray>
      <undoToIndex>-1</undoToIndex>
      <description>___CDATAinitial state</description>
      <objectCollectionsArray>
        <_0objectCollectionsArray>
          <ID>7</ID>
          <x>100</x>
          <y>100</y>
          <multiSelected>false</multiSelected>
          <childIndex>1</childIndex>
        </_0objectCollectionsArray>
      </objectCollectionsArray>
    </_0stateArray>
    <_1stateArray>
      <undoToIndex>0</undoToIndex>
      <description>___CDATAmove</description>
      <objectCollectionsArray>
        <diff_0>
          <x>400</x>
          <y>300</y>
        </diff_0>
      </objectCollectionsArray>
    </_1stateArray>
  </stateArray>
  <undoRedoStepNumber>2</undoRedoStepNumber>
  <elementsArray>
    <_0elementsArray>
      <x>400</x>
      <y>300</y>
      <ID>7</ID>
      <multiSelected>false</multiSelected>
      <hasParent>true</hasParent>
      <childIndex>1</childIndex>
    </_0elementsArray>
  </elementsArray>
  <workspaceLoadSettings>
    <stageWidth>1280</stageWidth>
    <stageHeight>800</stageHeight>
  </workspaceLoadSettings>
</velmoraApp>
)";

/// The hand-written document with one piece of it replaced.
std::string handWrittenWith(const std::string& from, const std::string& to)
{
    // Works on a copy, so HAND_WRITTEN stays as it is for the next caller. The first match alone
    // is replaced: "<ID>7</ID>" stands both in the history and in the elements table, so a caller
    // that means the table has to include the text that follows it there.
    std::string text = HAND_WRITTEN;
    const std::size_t at = text.find(from);
    // A fatal assertion cannot be used in a function that returns a value, so a missing piece
    // fails the test here but lets it run on.
    EXPECT_NE(at, std::string::npos) << from;
    // With no match the unchanged document is returned, because replacing at npos would throw.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// Pictures as a tool with a picture layer has them, noting what the history asks of them.
class NotingPictures : public HistoryPictures {
public:
    // Loads no pictures: it counts the call and answers with the number of entries in the
    // document's catalogue, so a catalogue of one entry would give 1.
    int load(const Record& document, bool, bool) override
    {
        ++loads;
        return static_cast<int>(document["imageCatalog"].list().size());
    }
    // Keeps the description and drops both values, so an entry deferred to this object shows up in
    // the list and is not put into the history from here.
    void deferEntry(const std::string& description, const Value&, const Value&) override
    {
        deferred.push_back(description);
    }

    int loads = 0;
    std::vector<std::string> deferred;
};

// Fixture for the document tests: it offers the gestures of a user who saves, opens and imports,
// and hides the waiting between them. The helpers act on the current app, so they go on working
// after a test has started the tool again.
class DocumentTest : public ElementKitTest {
protected:
    // Asks the tool's own helper for the folder at each call, so the tests look where the tool
    // reads and writes, even after a test has removed or replaced that folder.
    static File documents() { return XMLUtilMobile::documentsDir(); }

    /// Writes the text into the documents folder and answers its path.
    static std::string place(const std::string& name, std::string_view text)
    {
        // Called repeatedly within one test, so this counts on createDirectory() succeeding for a
        // folder that is already there. Both checks are non-fatal because the method has to return
        // a path.
        EXPECT_TRUE(documents().createDirectory());
        const File file = documents().resolvePath(name);
        EXPECT_TRUE(file.writeText(text));
        return file.nativePath();
    }

    /// Two squares, the first selected and dragged.
    void makeWork()
    {
        // The two added squares are recorded by hand as one step, "add"; the click and the drag
        // record their own. Undo therefore goes back from the drag to the selection and then to
        // two unselected squares. The drag ends at (225, 325) and leaves the square at (200, 300),
        // so it is held 25 in from its corner on both axes.
        const auto first = app->addElement(100, 100);
        app->addElement(300, 100);
        app->addToHistory("add");
        click(first);
        drag(first, Point{225, 325});
    }

    // Null when no file dialog is shown, which tests use to prove that one did not open. Opening,
    // importing and saving all use this type, so it does not tell which of them is asking.
    Ref<FileDialogBox1> shownFileDialog() const { return findShown<FileDialogBox1>(); }

    /// Imports through the keyboard and the open dialog, passing the warning on the way if it shows.
    void importThroughTheDialog(const std::string& name)
    {
        key(KeyCode::I, {.ctrl = true});
        advance(500ms);
        // The import warning comes up before the first import and not before later ones, so its
        // absence is no failure here. Button 0 is the one that goes on.
        if (const auto warning = findShown<App_WarningDialog>())
            click(warning->buttonArray().at(0));
        advance(500ms);
        const Ref<FileDialogBox1> dialog = shownFileDialog();
        // A fatal assertion leaves this helper and not the calling test, which goes on and fails
        // at its own checks.
        ASSERT_TRUE(dialog) << "no open dialog";
        click(findNamed(name, dialog));
        advance(2s);
    }

    /// Saves through the keyboard and the save dialog under that name.
    void saveAs(const std::string& name)
    {
        // Ends two frames after the press on the save icon and does not judge the outcome. By then
        // the file is written, the warning about replacing a file is up, or the failure alert is
        // shown, and the caller has to deal with whichever it expects.
        key(KeyCode::S, {.ctrl = true});
        advanceFrames(2);
        const Ref<FileDialogBox1> dialog = shownFileDialog();
        ASSERT_TRUE(dialog) << "no save dialog";
        // Sets the whole name in place of the suggested one, so the file name is exactly the
        // argument, extension included.
        dialog->setInputText(name);
        click(find<SaveFileIcon1>(dialog));
        advanceFrames(2);
    }

    // Null when no alert is shown; tests read that as a silent outcome.
    Ref<AlertDialog> shownAlert() const { return findShown<AlertDialog>(); }

    /// Answers the question before work is lost, when it is asked within that time.
    void confirmOpen(Milliseconds within = 7s)
    {
        // The default of 7 s leaves room for a handed-over document, which starts to load about 4
        // s after it arrives. When there is no work to lose nobody asks, the time simply runs out,
        // and that is not a failure.
        const auto asked = [this] { return static_cast<bool>(findShown<App_OpenFileWarningDialog>()); };
        if (advanceUntil(asked, within))
            click(findShown<App_OpenFileWarningDialog>()->buttonArray().at(0));
    }

    /// Lets a document that was handed over or dropped load.
    void letItLoad()
    {
        // The order matters: first the question, which would otherwise hold the load back, then
        // time for the load to begin, then the real wait for its background work, and last time
        // for the result to be taken in. Without a question this moves the clock by about 10 s,
        // which matters to tests that measure delays.
        confirmOpen();
        advance(1s);
        waitForAsyncWork();
        advance(2s);
    }

    // The status area stands for the busy indicator. It is separate from the shields, so tests
    // check allowInteraction() as well: one can be over while the other still blocks the window.
    bool isBusy() const { return isShown(app->statusArea()); }
};

TEST_F(DocumentTest, SavesTheWorkAndOpensItBackWithItsHistory)
{
    makeWork();
    // The colour is a step of its own on top of the drag, so the saved history holds a change of
    // settings as well as changes of elements.
    const Colour chosen = app->appSettings()->workspacesBackgroundColourSelections().at(2);
    app->appSettings()->setWorkspacesBackgroundColour(chosen);
    const std::vector<Placement> saved = placements();
    const std::vector<std::string> descriptions = app->descriptions();
    saveAs("lesson.xml");
    const File file = documents().resolvePath("lesson.xml");
    ASSERT_TRUE(file.exists());
    // An unreadable file gives an empty text here, which fails the check instead of ending the
    // test.
    EXPECT_TRUE(file.readText().value_or("").starts_with("<velmoraApp>"));
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(app->allowInteraction());

    // The new start has neither the squares nor the chosen colour, so whatever is found after the
    // open was read from lesson.xml.
    startOnWholeStage();
    key(KeyCode::O, {.ctrl = true});
    advance(500ms);
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    click(findNamed("lesson.xml", dialog));
    advance(2s);
    EXPECT_THAT(placements(), testing::UnorderedElementsAreArray(saved));
    EXPECT_EQ(app->descriptions(), descriptions);
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_EQ(app->appSettings()->workspacesBackgroundColour(), chosen);
    advanceFrames();
    // The point (640, 600) lies clear of both squares, so it shows the background as drawn, not
    // just as stored in the settings.
    EXPECT_EQ(pixel({640, 600}), chosen);

    // Takes back one saved step at a time: the colour, then the drag that had moved the first
    // square to (200, 300), then its selection. This shows that the states themselves were
    // restored, and not merely their descriptions.
    pressUndo();
    EXPECT_NE(app->appSettings()->workspacesBackgroundColour(), chosen);
    pressUndo();
    EXPECT_THAT(placements(), testing::UnorderedElementsAre(Placement{100, 100, true}, Placement{300, 100, false}));
    pressUndo();
    EXPECT_THAT(placements(), testing::UnorderedElementsAre(Placement{100, 100, false}, Placement{300, 100, false}));
}

TEST_F(DocumentTest, AWorkSavedAfterAnUndoOpensAtThatStepWithItsRedo)
{
    makeWork();
    // Takes back the drag, so the file is written while the history stands one step before its
    // end.
    pressUndo();
    const std::vector<Placement> undone = placements();
    saveAs("undone.xml");

    startOnWholeStage();
    ASSERT_TRUE(dropFiles({600, 400}, {documents().resolvePath("undone.xml").nativePath()}));
    letItLoad();
    EXPECT_THAT(placements(), testing::UnorderedElementsAreArray(undone));
    // The open has to stop at the saved step. Going on to the last state would show the drag
    // already done, and dropping the later state would leave nothing to redo.
    EXPECT_EQ(app->appHistory()->currentEntry()->description, "selectionClick");
    ASSERT_TRUE(app->undoRedoPanel()->redoButton()->buttonEnabled());
    pressRedo();
    EXPECT_THAT(placements(), testing::UnorderedElementsAre(Placement{200, 300, true}, Placement{300, 100, false}));
    // The drag was the last saved step, so a single redo uses up what was stored.
    EXPECT_FALSE(app->undoRedoPanel()->redoButton()->buttonEnabled());
}

TEST_F(DocumentTest, TheSettingsDialogsFileButtonsSaveAndOpen)
{
    makeWork();
    // The dialog is made here and handed to the tool, as its settings dialog and as a child of the
    // dialog area, before it is shown, so its buttons act on this app.
    const auto settings = DisplayObject1::create<App_SettingsDialog>(nullptr, {{"appTarget", app}});
    app->setSettingsDialog(settings);
    app->addToDialogArea(settings);
    settings->show();
    advanceFrames();
    click(settings->saveRow().button);
    advance(500ms);
    EXPECT_FALSE(isShown(settings)) << "a save closes the settings";
    const Ref<FileDialogBox1> saving = shownFileDialog();
    ASSERT_TRUE(saving);
    saving->setInputText("fromSettings.xml");
    click(find<SaveFileIcon1>(saving));
    advanceFrames(2);
    EXPECT_TRUE(documents().resolvePath("fromSettings.xml").exists());

    settings->show();
    advanceFrames();
    // The web button leads to the address prompt, not to the file dialog, so the check looks for a
    // different dialog type.
    click(settings->openRow().wwwButton);
    advance(500ms);
    EXPECT_TRUE(findShown<InputDialogBox1>()) << "the web button asks for an address";
}

TEST_F(DocumentTest, EnterInTheNameFieldSavesUnderTheTypedNameAndTheSaveButtonDropsALineBreak)
{
    // Lists regular files only, which leaves out the Examples folder, so the expectations can name
    // the saved files alone.
    const auto savedFiles = [] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents().nativePath())) {
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        }
        return names;
    };
    makeWork();
    key(KeyCode::S, {.ctrl = true});
    advanceFrames(2);
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    // Gives the name field time to take the keys before anything is typed.
    advance(1s);
    type("les\n");
    advanceFrames(2);
    EXPECT_FALSE(isShown(dialog)) << "Enter saves";
    // The dialog starts with a suggested name, so the check asks for one file whose name contains
    // the typed part and does not expect "les" alone.
    ASSERT_THAT(savedFiles(), testing::ElementsAre(testing::HasSubstr("les")));
    EXPECT_EQ(dialog->nameField()->text().find('\r'), std::string::npos) << "no line break goes into the name";
    EXPECT_EQ(dialog->typedName(), savedFiles().front());

    key(KeyCode::S, {.ctrl = true});
    advance(1s);
    // The second save shows the same dialog object again, so the reference taken for the first one
    // still serves.
    ASSERT_TRUE(isShown(dialog));
    // A carriage return is put into the middle of the name, where trimming the ends would not
    // reach it.
    dialog->setInputText("lesson\r.xml");
    click(find<SaveFileIcon1>(dialog));
    advanceFrames(2);
    EXPECT_FALSE(isShown(dialog));
    EXPECT_THAT(savedFiles(), testing::Contains("lesson.xml")) << "saved under the given name without the break";
}

TEST_F(DocumentTest, SuggestsTheDateAndTheSecondsSinceMidnightInBaseThirtySix)
{
    // 19:08:54 is 68934 s after midnight, which is 1·46656 + 17·1296 + 6·36 + 30, hence the digits
    // 1, h, 6, u. The other cases cover zero, the last single digit (35 is z), the carry (60 is
    // 1·36 + 24, so 001o) and the last second of a day, 86399, which still fits into four digits.
    // Shorter numbers and the year are padded with zeros.
    const std::pair<Date, std::string> cases[] = {
        {{2026, 12, 20, 19, 8, 54}, "26Dec20_1h6u"}, {{2026, 1, 2, 0, 0, 0}, "26Jan02_0000"},
        {{2026, 1, 2, 0, 0, 35}, "26Jan02_000z"},    {{2026, 1, 2, 0, 1, 0}, "26Jan02_001o"},
        {{2009, 5, 31, 23, 59, 59}, "09May31_1unz"},
    };
    for (const auto& [date, name] : cases) {
        services().calendar->date = date;
        EXPECT_EQ(app->appHistory()->getSaveString(), name);
    }
    // The loop left the calendar at the last case, so it is set back before the dialog makes its
    // suggestion.
    services().calendar->date = cases[0].first;
    key(KeyCode::S, {.ctrl = true});
    advanceFrames(2);
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->typedName(), "26Dec20_1h6u") << "the save dialog offers it";
}

TEST_F(DocumentTest, ReplacingAFileAsksFirstAndWritesItWhole)
{
    makeWork();
    saveAs("lesson.xml");
    // Moves the second square so that the second save has different contents; otherwise before and
    // after could be equal although the file was replaced.
    drag(elements().back(), Point{725, 625});
    saveAs("lesson.xml");
    // The question before an open is a warning dialog too, so it is ruled out by type to be sure
    // that this is the one about replacing a file.
    const auto warning = findIf<App_WarningDialog>(
        [](const Ref<App_WarningDialog>& dialog) { return isShown(dialog) && !as<App_OpenFileWarningDialog>(dialog); });
    ASSERT_TRUE(warning) << "the replace warning";
    // Read while the warning is still up, so a difference found later was made by the answer and
    // not by the press on the save icon.
    const std::string before = documents().resolvePath("lesson.xml").readText().value_or("");
    click(warning->buttonArray().at(0));
    advanceFrames(2);
    const std::string after = documents().resolvePath("lesson.xml").readText().value_or("");
    EXPECT_NE(after, before);
    // The closing tag at the end shows that the text was written to its end, with or without a
    // final line break.
    EXPECT_TRUE(after.ends_with("</velmoraApp>\n") || after.ends_with("</velmoraApp>"));
    std::vector<std::string> names;
    for (const File& entry : documents().getDirectoryListing().value_or(std::vector<File>{}))
        names.push_back(entry.name());
    // Sorted so that the check does not hang on the order of the listing; the capital E puts
    // Examples first.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Examples", "lesson.xml"})) << "no temporary file is left";
}

TEST_F(DocumentTest, ASaveThatCannotBeWrittenShowsTheFailureAlert)
{
    makeWork();
    // Among the names are two that lead out of the folder, one of them by way of an existing
    // subfolder, one of 304 characters, which is more than common file systems take, and one that
    // already belongs to a folder.
    for (const std::string& name : {std::string("../outside.xml"), std::string("Examples/../../outside.xml"),
                                    std::string(300, 'x') + ".xml", std::string("Examples"), std::string("")}) {
        saveAs(name);
        const Ref<AlertDialog> alert = shownAlert();
        EXPECT_TRUE(alert) << "'" << name << "'";
        EXPECT_TRUE(app->allowInteraction()) << name;
        EXPECT_FALSE(isBusy()) << name;
        // The alert has to go before the next round, or that round would find this one and its
        // keys would not reach the tool.
        if (alert)
            click(find<Button1>(alert));
    }
    // Looks both beside the documents folder and inside it, so a save that merely cut the path
    // down to its last part would fail the test as well.
    EXPECT_FALSE(documents().parent()->resolvePath("outside.xml").exists());
    EXPECT_FALSE(documents().resolvePath("outside.xml").exists());
}

TEST_F(DocumentTest, OpensADocumentWrittenByHand)
{
    // The document is dropped onto an untouched tool, so there is no work to lose and the load
    // goes on without a question.
    ASSERT_TRUE(dropFiles({600, 400}, {place("byHand.xml", HAND_WRITTEN)}));
    letItLoad();
    EXPECT_FALSE(shownAlert());
    ASSERT_EQ(elements().size(), 1u);
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    EXPECT_EQ(app->descriptions(), (std::vector<std::string>{App_History::INITIAL_STATE, "move"}));
    EXPECT_EQ(elements().front()->ID(), 0u) << "the saved number is mapped to a new one";
    // The second state stores only the changed x and y. Going back to (100, 100) and forward to
    // (400, 300) shows that it was completed from the first state when it was read.
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, false}}));
    pressRedo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
}

TEST_F(DocumentTest, AHugeSavedNumberIsOnlyANameForTheElement)
{
    std::string text = HAND_WRITTEN;
    // Both places are changed, since the history and the elements table have to go on meaning the
    // same element. The loop ends because the new text no longer contains what is searched for; 10
    // is the length of "<ID>7</ID>".
    for (std::size_t at = text.find("<ID>7</ID>"); at != std::string::npos; at = text.find("<ID>7</ID>"))
        text.replace(at, 10, "<ID>4000000000</ID>");
    ASSERT_TRUE(dropFiles({600, 400}, {place("huge.xml", text)}));
    letItLoad();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    // 4000000000 is beyond a signed 32-bit number. A single entry shows that the array of elements
    // was not stretched to reach the saved number as an index.
    EXPECT_EQ(App_Element::elementsArray().size(), 1u);
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, false}}));
}

TEST_F(DocumentTest, ADocumentThatCannotBeOpenedLeavesTheWorkAndItsUndoAsTheyWere)
{
    makeWork();
    const std::vector<Placement> work = placements();
    const std::vector<std::string> descriptions = app->descriptions();
    const auto replaced = handWrittenWith;
    std::string deep;
    // Wraps the text 300 times into another element, which is well formed and merely deep, so a
    // refusal has to come from the depth.
    for (int level = 0; level < 300; ++level)
        deep = "<a>" + deep + "</a>";
    // Each text is spoilt in its own way, from one that is no markup at all to values of the wrong
    // kind. The piece for badID takes in the following line because the ID in the history comes
    // first, and it is followed there by x and not by multiSelected.
    const std::vector<std::pair<std::string, std::string>> broken{
        {"notXML", "this is not a document"},
        {"otherRoot", "<somethingElse><a>1</a></somethingElse>"},
        {"badID", replaced("<ID>7</ID>\n      <multiSelected>", "<ID>seven</ID>\n      <multiSelected>")},
        {"hugeIndex", replaced("_0elementsArray>", "_99999999elementsArray>")},
        {"noTable", replaced("<elementsArray>", "<elementsArrayX>")},
        {"badState", replaced("<_1stateArray>", "<_1stateArray><settings>7</settings>")},
        {"tooDeep", replaced("<stageWidth>1280</stageWidth>", deep)},
        {"badSettings", replaced("<stageWidth>1280</stageWidth>", "<stageWidth>wide</stageWidth>")},
    };
    for (const auto& [name, text] : broken) {
        ASSERT_TRUE(dropFiles({600, 400}, {place(name + ".xml", text)}));
        letItLoad();
        const Ref<AlertDialog> alert = shownAlert();
        EXPECT_TRUE(alert) << name;
        // The work is compared right after the failure and again after the alert is closed, so
        // neither a half-finished load nor the closing key can change it unnoticed.
        EXPECT_EQ(placements(), work) << name;
        EXPECT_EQ(app->descriptions(), descriptions) << name;
        EXPECT_TRUE(app->allowInteraction()) << name;
        EXPECT_FALSE(isBusy()) << name;
        EXPECT_FALSE(app->keyboardShortcutsEnabled()) << name << ": the alert keeps the shortcuts off";
        // Closes the alert for the next round too. While it is up the shortcuts are off, and they
        // have to come back with its closing.
        key(KeyCode::ESCAPE);
        EXPECT_FALSE(isShown(alert)) << name;
        EXPECT_EQ(placements(), work) << name << ": Escape only closes the alert";
        EXPECT_TRUE(app->keyboardShortcutsEnabled()) << name;
    }
    EXPECT_EQ(app->descriptions(), descriptions);
    // After eight refused documents one undo still takes back just the drag, so the history kept
    // its states and its position, not only its descriptions.
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, true}, {300, 100, false}}));
}

TEST_F(DocumentTest, OnlyAnOpenOverWorkAsksFirst)
{
    const auto asks = [this](int request) {
        key(request, {.ctrl = true});
        advance(500ms);
        // Noted before the click below, which closes the question.
        const bool asked = static_cast<bool>(findShown<App_OpenFileWarningDialog>());
        // The question before an open counts as a warning dialog as well, so this one click passes
        // both it and the import warning.
        if (const auto warning = findShown<App_WarningDialog>())
            click(warning->buttonArray().at(0));
        advance(600ms);
        EXPECT_TRUE(shownFileDialog()) << request;
        // Closing the dialog ends the request, so the next call starts from an idle tool.
        if (const Ref<FileDialogBox1> dialog = shownFileDialog())
            click(dialog->closeButton());
        advance(500ms);
        return asked;
    };
    EXPECT_FALSE(asks(KeyCode::O)) << "only the initial state to lose";
    makeWork();
    EXPECT_TRUE(asks(KeyCode::O));
    // The import shows a warning of its own here, which the click above passes. The answer is
    // still false because that is not the question about losing work.
    EXPECT_FALSE(asks(KeyCode::I)) << "an import loses nothing";
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
}

TEST_F(DocumentTest, EscapeOnTheOpenConfirmationCancelsTheOpen)
{
    makeWork();
    const std::vector<std::string> descriptions = app->descriptions();
    key(KeyCode::O, {.ctrl = true});
    advance(100ms);
    const auto confirmation = findShown<App_OpenFileWarningDialog>();
    ASSERT_TRUE(confirmation);
    // The tool is busy from the moment the open is asked for, so every way of cancelling has to
    // end the busy state itself.
    EXPECT_TRUE(isBusy());
    key(KeyCode::ESCAPE);
    advance(500ms);
    EXPECT_FALSE(isShown(confirmation));
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(shownFileDialog());
    EXPECT_FALSE(shownAlert()) << "a cancel is silent";
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
    EXPECT_EQ(app->descriptions(), descriptions) << "Escape only cancelled";
    // The first square is still selected, so the key was used up by the question and did not go on
    // to the workspace.
    EXPECT_EQ(selectedCount(), 1u);

    key(KeyCode::O, {.ctrl = true});
    advance(100ms);
    // The same dialog object is shown again, so its earlier dismissal must not have used it up.
    EXPECT_TRUE(isShown(confirmation)) << "the next open asks again";
    // Button 1 refuses, and it has to give the window back just as Escape did.
    click(confirmation->buttonArray().at(1));
    advance(500ms);
    EXPECT_FALSE(isBusy());
}

TEST_F(DocumentTest, RefusingAHandedOverDocumentGivesTheWindowBackAsItWas)
{
    makeWork();
    const std::vector<Placement> work = placements();
    const std::vector<std::string> descriptions = app->descriptions();
    invoke({place("refused.xml", HAND_WRITTEN)});
    const auto asked = [this] { return static_cast<bool>(findShown<App_OpenFileWarningDialog>()); };
    // A hand-over waits about 4 s before it loads, so the question comes late; 7 s covers that.
    ASSERT_TRUE(advanceUntil(asked, 7s));
    click(findShown<App_OpenFileWarningDialog>()->buttonArray().at(1));
    advance(1s);
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
    EXPECT_EQ(placements(), work);
    EXPECT_EQ(app->descriptions(), descriptions);
    ASSERT_EQ(selectedCount(), 1u);
    // A press on an empty spot clears the selection. It would do nothing if a shield or an
    // unfinished request still held the window.
    click(Point{900, 600});
    EXPECT_EQ(selectedCount(), 0u) << "the workspace takes presses again";
}

TEST_F(DocumentTest, TheOpenConfirmationSpeaksFrench)
{
    app->appSettings()->setLocalizationIndex(FRENCH);
    makeWork();
    key(KeyCode::O, {.ctrl = true});
    advance(100ms);
    const auto confirmation = findShown<App_OpenFileWarningDialog>();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), "Confirmer l’ouverture du fichier");
    ASSERT_EQ(confirmation->buttonArray().size(), 2u);
    // Measures the button instead of reading its label, since the blank shows in the width.
    EXPECT_EQ(confirmation->buttonArray()[1]->drawWidth(), 132) << "\" Annuler\" keeps its leading blank";
    click(confirmation->buttonArray()[1]);
    advance(500ms);
    EXPECT_FALSE(isBusy());
}

TEST_F(DocumentTest, TheStartDocumentOpensOnceWhenTheStartUpIsOver)
{
    const std::string path = place("start.xml", HAND_WRITTEN);
    TestStageOptions options;
    options.startParameters = {{"openFilePath", path}};
    restart(options);
    // The tool is built step by step here, without startOnWholeStage(), so that the test can stop
    // halfway: the shields are up, and the initial state is not yet in the history.
    app = make<ElementKitApp>();
    app->shieldsUp();
    app->build([](App_Settings& settings) { settings.setElementClass(classOf<WorkspaceSquare>()); });
    // Gives both clocks ample time. A load that did not wait for the end of the start-up would
    // show itself in the checks below.
    advance(1500ms);
    waitForAsyncWork();
    advance(500ms);
    EXPECT_TRUE(elements().empty()) << "not before the start-up is over";
    EXPECT_TRUE(app->buildingForFirstTime());
    EXPECT_TRUE(app->appHistory()->historyArray().empty());
    EXPECT_FALSE(isBusy());
    // These steps end the start-up: the initial state is recorded, the shields go down and the
    // stage is filled. From then on the start document may load, and it finds a history to
    // replace.
    app->addToHistory(App_History::INITIAL_STATE);
    app->shieldsDown();
    app->fillStage();
    letItLoad();
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));

    // The selection adds a step after the document's own. Were the start document opened once more
    // when the window changes its size, that step would be gone from the descriptions at the end.
    click(elements().front());
    resize(1200, 750);
    advance(3s);
    resize(1280, 800);
    advance(3s);
    waitForAsyncWork();
    advance(2s);
    EXPECT_EQ(app->descriptions(), (std::vector<std::string>{App_History::INITIAL_STATE, "move", "selectionClick"}));
}

TEST_F(DocumentTest, OpensADocumentFromTheWeb)
{
    HttpTestServer server;
    // A web address is handed over in the same way as a file path; the server gives back the
    // address under which it serves the text.
    invoke({server.serve("/lesson.xml", HAND_WRITTEN)});
    EXPECT_TRUE(isBusy());
    letItLoad();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    EXPECT_FALSE(isBusy());
}

TEST_F(DocumentTest, OpensADocumentFromAnAddressTypedIn)
{
    HttpTestServer server;
    const std::string address = server.serve("/typed.xml", HAND_WRITTEN);
    // With Shift added, the open shortcut asks for an address and shows no file dialog.
    key(KeyCode::O, {.shift = true, .ctrl = true});
    advanceFrames(2);
    const auto dialog = findShown<InputDialogBox1>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(app->keyboardShortcutsEnabled()) << "typing does not reach the shortcuts";
    advance(1s);
    type(address);
    EXPECT_EQ(dialog->inputText(), address);
    key(KeyCode::ENTER);
    letItLoad();
    EXPECT_FALSE(isShown(dialog));
    // Enter both sends the address and could be typed into the field; the text has to stay exactly
    // what was typed.
    EXPECT_EQ(dialog->inputText(), address) << "no line break goes into the address";
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
}

TEST_F(DocumentTest, AStalledDownloadGivesUpAndGivesTheWindowBack)
{
    makeWork();
    const std::vector<Placement> work = placements();
    HttpTestServer server;
    invoke({server.stall("/slow.xml", HAND_WRITTEN)});
    confirmOpen();
    advance(1s);
    const auto begun = std::chrono::steady_clock::now();
    // Waits 300 ms of real time without moving the tool's clock, so the request can reach the
    // server and stall there before the time limit is tried.
    waitUntil([&] { return std::chrono::steady_clock::now() - begun > 300ms; });
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(app->allowInteraction()) << "the shields are up while the document comes";
    int seconds = 0;
    // Counts simulated seconds until the tool gives up. The bound of 60 ends the loop even if it
    // does not, and the check after it then fails.
    for (; seconds < 60 && isBusy(); ++seconds)
        advance(1s);
    EXPECT_FALSE(isBusy()) << "the busy indicator gives up";
    // One second had already passed before the counting began, so the bound sits a little under
    // the real limit.
    EXPECT_GE(seconds, 25) << "not before the time limit";
    advance(1s);
    EXPECT_TRUE(app->allowInteraction()) << "and the shields go down with it";
    EXPECT_TRUE(shownAlert()) << "the silent download is reported";
    EXPECT_EQ(placements(), work);
}

TEST_F(DocumentTest, AnAddressWhoseServerTricklesFailsAtTheDownloadLimitAndLeavesTheWork)
{
    makeWork();
    const std::vector<Placement> work = placements();
    const std::vector<std::string> descriptions = app->descriptions();
    HttpTestServer server;
    // A byte every 20 s, so that the server is never silent for long; the download runs in real time.
    const auto trickleFor = [&](Milliseconds time) {
        // Four minutes make 12 rounds and two minutes make 6. In each one the byte is sent first
        // and given 50 ms of real time to arrive before the clock jumps 20 s; the other way round,
        // the tool would see twice that silence.
        for (Milliseconds waited = 0ms; waited < time; waited += 20s) {
            server.trickle();
            const auto sent = std::chrono::steady_clock::now();
            waitUntil([&] { return std::chrono::steady_clock::now() - sent > 50ms; });
            advance(20s);
        }
    };
    // Takes one address that ends like a document and one that ends like a picture, so the limit
    // is tried for both. The served text is the same, and neither download is ever completed.
    for (const std::string name : {"/lesson.xml", "/photo.png"}) {
        key(KeyCode::O, {.shift = true, .ctrl = true});
        advanceFrames(2);
        const auto dialog = findShown<InputDialogBox1>();
        ASSERT_TRUE(dialog) << name;
        advance(1s);
        // Empties the field, which may still hold the address of the round before.
        dialog->setInputText("");
        type(server.trickling(name, HAND_WRITTEN));
        key(KeyCode::ENTER);
        // An address typed in does not have the delay of a hand-over, so one second is enough for
        // the question.
        confirmOpen(1s);
        advance(1s);
        // Repeats until the server reports that a byte went out, so the time below is measured on
        // a download that is really running.
        waitUntil([&] { return server.trickle(); });

        trickleFor(4min);
        EXPECT_TRUE(isBusy()) << name << ": the download goes on while bytes come";
        EXPECT_FALSE(app->allowInteraction()) << name;
        // The download was still running after about four minutes and has to be over after about
        // six, so the limit lies between the two, however regularly the bytes come.
        trickleFor(2min);
        EXPECT_FALSE(isBusy()) << name << ": but not for good";
        EXPECT_TRUE(app->allowInteraction()) << name;
        const Ref<AlertDialog> alert = shownAlert();
        ASSERT_TRUE(alert) << name;
        EXPECT_TRUE(findIf<TextField>(
            [](const Ref<TextField>& field) { return field->text().find("IO Error") != std::string::npos; }, alert))
            << name;
        EXPECT_EQ(placements(), work) << name;
        EXPECT_EQ(app->descriptions(), descriptions) << name;
        // Closes the alert so that the next round's shortcut is heard and its own alert is the one
        // found.
        click(find<Button1>(alert));
    }
}

TEST_F(DocumentTest, ADeadAddressIsReported)
{
    // No server is started, so the connection itself fails, and the report has to come without any
    // answer.
    invoke({HttpTestServer::deadUrl() + "lesson.xml"});
    letItLoad();
    EXPECT_TRUE(shownAlert());
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DocumentTest, AHandWrittenDocumentGivesOnlyWhatSavingWritesAndHoldsItsStepToItsStates)
{
    // Adds four properties that a saved element does not carry. Taking them over blindly would
    // hide the square, make it transparent and rename it, so the checks below look at visible,
    // alpha and name.
    const std::string text =
        handWrittenWith("<hasParent>true</hasParent>",
                        "<hasParent>true</hasParent>\n      <visible>false</visible>\n      <alpha>0</alpha>\n"
                        "      <name>___CDATAstolen</name>\n      <appTarget>3</appTarget>");
    // Claims step 99 in a history of two states. Should the searched text change, find() gives
    // npos and replace() throws, so the test cannot go on unnoticed with an unchanged document.
    const std::string withStep = [&] {
        std::string changed = text;
        const std::string from = "<undoRedoStepNumber>2</undoRedoStepNumber>";
        return changed.replace(changed.find(from), from.size(), "<undoRedoStepNumber>99</undoRedoStepNumber>");
    }();
    // Lets the move refer to an element 99 that the document does not contain.
    const std::string withReference = [&] {
        std::string changed = withStep;
        const std::string from = "<description>___CDATAmove</description>";
        return changed.replace(changed.find(from), from.size(),
                               from + "\n      <objectsAlteredArray><_0objectsAlteredArray><ID>99</ID>"
                                      "</_0objectsAlteredArray></objectsAlteredArray>");
    }();
    ASSERT_TRUE(dropFiles({600, 400}, {place("extra.xml", withReference)}));
    letItLoad();
    EXPECT_FALSE(shownAlert());
    ASSERT_EQ(elements().size(), 1u);
    const Ref<App_Element> square = elements().front();
    EXPECT_TRUE(square->visible());
    EXPECT_EQ(square->alpha(), app->appSettings()->objectAlpha());
    EXPECT_NE(square->name(), "stolen");
    // Step 99 is held to the second state, so the square stands where the move took it.
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}})) << "the last state that exists";
    EXPECT_EQ(app->appHistory()->currentEntry()->description, "move");
    ASSERT_TRUE(app->appHistory()->currentEntry()->objectsAlteredArray);
    EXPECT_TRUE(app->appHistory()->currentEntry()->objectsAlteredArray->empty()) << "the unknown 99 is skipped";
    // One undo leads to the first state, which shows that the step was really brought down; with
    // 99 kept, it would lead to 98.
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, false}}));
}

TEST_F(DocumentTest, AnImportOfADocumentWhosePicturesWereDeletedIsRecordedAtOnce)
{
    const auto pictures = make<NotingPictures>();
    // Set on the history in place of real pictures, so that the test sees whether an import turns
    // to them at all.
    app->appHistory()->setPictures(pictures);
    makeWork();
    // The catalogue has one entry, whose hasParent is false: the picture was no longer on the
    // stage when the document was saved.
    const std::string path =
        place("gone.xml", handWrittenWith("<workspaceLoadSettings>",
                                          "<imageCatalog><_0imageCatalog><hasParent>false</hasParent>"
                                          "</_0imageCatalog></imageCatalog>\n  <workspaceLoadSettings>"));
    importThroughTheDialog("gone.xml");
    EXPECT_FALSE(shownAlert());
    // No load and no deferred entry means that the import did not wait for pictures, so its step
    // is already in the history.
    EXPECT_EQ(pictures->loads, 0);
    EXPECT_TRUE(pictures->deferred.empty());
    EXPECT_EQ(lastDescription(), "addFromImportedFile");
    // The two squares of the work and the one from the document.
    ASSERT_EQ(elements().size(), 3u);
    EXPECT_TRUE(isSelected(elements().back())) << "an import selects what it brought";
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
    pressUndo();
    EXPECT_EQ(elements().size(), 2u);
}

TEST_F(DocumentTest, KeysDoNotReachTheWorkBehindTheFileDialogs)
{
    // Each request starts from a new tool with the same work, so a key that got through in one
    // round cannot hide in the next.
    for (const int request : {KeyCode::S, KeyCode::O, KeyCode::I}) {
        startOnWholeStage();
        makeWork();
        const std::vector<Placement> work = placements();
        const std::vector<std::string> descriptions = app->descriptions();
        key(request, {.ctrl = true});
        advance(500ms);
        // Only the open asks about the work. For the other two the 500 ms run out, and the
        // import's own warning is passed below.
        confirmOpen(500ms);
        if (const auto warning = findShown<App_WarningDialog>())
            click(warning->buttonArray().at(0));
        advance(500ms);
        const Ref<FileDialogBox1> dialog = shownFileDialog();
        ASSERT_TRUE(dialog) << request;
        // A press on the dialog itself must not hand the keys back to the work behind it.
        click(dialog->titleBar());
        // Long enough for a busy indicator to give up by itself, so this also shows that its end
        // does not switch the shortcuts on while the dialog is still open.
        advance(40s);
        // The first square is selected, so a key that reached the tool would have something to act
        // on; placements and descriptions would both tell.
        key(KeyCode::RIGHT);
        key(KeyCode::D);
        key(KeyCode::ESCAPE);
        advance(1s);
        EXPECT_FALSE(isShown(dialog)) << request << ": Escape dismisses the dialog";
        EXPECT_EQ(placements(), work) << request << ": and does nothing else";
        EXPECT_EQ(app->descriptions(), descriptions) << request;
        EXPECT_TRUE(app->keyboardShortcutsEnabled()) << request;
    }
}

TEST_F(DocumentTest, KeysStayOffWhenTheReplaceWarningLeadsBackToTheSaveDialogAndComeBackAfterTheSave)
{
    makeWork();
    saveAs("lesson.xml");
    EXPECT_TRUE(app->keyboardShortcutsEnabled()) << "after a save";
    const std::vector<Placement> work = placements();
    // The name is taken now, so this save stops at the warning and writes nothing yet.
    saveAs("lesson.xml");
    const auto warning = findIf<App_WarningDialog>(
        [](const Ref<App_WarningDialog>& dialog) { return isShown(dialog) && !as<App_OpenFileWarningDialog>(dialog); });
    ASSERT_TRUE(warning);
    click(warning->buttonArray().at(1));
    advanceFrames(2);
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog) << "Cancel goes back to the save dialog";
    click(dialog->titleBar());
    // The shortcuts have been through two dialogs by now. The first square is still selected, so
    // this key would show in the placements if closing the warning had switched them on again.
    key(KeyCode::RIGHT);
    advance(1s);
    EXPECT_EQ(placements(), work);
    // The same name leads to the same warning again, and this time it is confirmed, which ends the
    // whole chain of dialogs.
    click(find<SaveFileIcon1>(dialog));
    advanceFrames(2);
    click(warning->buttonArray().at(0));
    advanceFrames(2);
    EXPECT_TRUE(app->keyboardShortcutsEnabled()) << "after the replacing save";
}

TEST_F(DocumentTest, ChoosingABrokenFileOrDismissingTheDialogGivesTheWindowBack)
{
    // Neither tag is closed, so the file can be listed and chosen but not read as a document.
    place("broken.xml", "<velmoraApp><elementsArray>");
    key(KeyCode::O, {.ctrl = true});
    advance(500ms);
    Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    click(findNamed("broken.xml", dialog));
    advance(2s);
    const Ref<AlertDialog> alert = shownAlert();
    EXPECT_TRUE(alert);
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
    // The alert keeps the shortcuts off, so it has to be closed before the next open is asked for.
    key(KeyCode::ESCAPE);

    key(KeyCode::O, {.ctrl = true});
    advance(500ms);
    dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    click(dialog->closeButton());
    advance(1s);
    EXPECT_FALSE(shownFileDialog());
    EXPECT_FALSE(shownAlert()) << "a cancel is silent";
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
}

TEST_F(DocumentTest, ABrokenStartDocumentIsReportedAndTheProgramGoesOn)
{
    TestStageOptions options;
    options.startParameters = {{"openFilePath", place("start.xml", "not a document")}};
    startOnWholeStage(options);
    letItLoad();
    EXPECT_TRUE(shownAlert());
    // The history holds just the start's own state, so the failed document neither replaced it nor
    // added a step.
    EXPECT_EQ(app->descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DocumentTest, ASaveWithoutADocumentsFolderShowsTheFailureAlert)
{
    // A plain file takes the folder's place, so the folder cannot be made again. This is done
    // before the tool starts, since the start itself fills the Examples folder.
    std::filesystem::remove_all(documents().nativePath());
    ASSERT_TRUE(documents().writeText("a file where the folder should be"));
    startOnWholeStage();
    makeWork();
    key(KeyCode::S, {.ctrl = true});
    advance(500ms);
    // The failure shows as soon as the save is asked for; no dialog comes up to take a name that
    // could not be used.
    EXPECT_FALSE(shownFileDialog());
    EXPECT_TRUE(shownAlert());
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DocumentTest, AnOversizedDownloadFailsWithAMessage)
{
    HttpTestServer server;
    // The header announces about 100 GB and only 12 bytes follow, so the test does not need to
    // send that much to see the download fail.
    invoke({server.serveRaw("/huge.xml", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n<velmoraApp>")});
    letItLoad();
    EXPECT_TRUE(shownAlert());
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DocumentTest, TheExamplesAreFilledAgainAtEveryStart)
{
    // The folder beside the program from which the start copies its examples; the test puts one
    // document there itself.
    const File included = File::applicationDirectory().resolvePath("includedFiles").resolvePath("velmoraApp");
    ASSERT_TRUE(included.createDirectory());
    ASSERT_TRUE(included.resolvePath("counting.xml").writeText(HAND_WRITTEN));
    startOnWholeStage();
    const File examples = documents().resolvePath("Examples");
    ASSERT_EQ(examples.resolvePath("counting.xml").readText(), std::string(HAND_WRITTEN));

    // One file has the name of an included example and the other does not, so the next start tells
    // replacing from deleting: the first gets its included text back, the second stays.
    ASSERT_TRUE(examples.resolvePath("counting.xml").writeText("changed by hand"));
    ASSERT_TRUE(examples.resolvePath("mine.xml").writeText("kept"));
    startOnWholeStage();
    EXPECT_EQ(examples.resolvePath("counting.xml").readText(), std::string(HAND_WRITTEN));
    EXPECT_EQ(examples.resolvePath("mine.xml").readText(), std::string("kept"));

    key(KeyCode::S, {.ctrl = true});
    advanceFrames(2);
    const Ref<FileDialogBox1> saving = shownFileDialog();
    ASSERT_TRUE(saving);
    EXPECT_FALSE(findNamed("Examples", saving)) << "the save dialog leaves the examples out";
    click(saving->closeButton());
    // The open dialog does list the folder, since the examples are there to be opened.
    key(KeyCode::O, {.ctrl = true});
    advance(500ms);
    const Ref<FileDialogBox1> opening = shownFileDialog();
    ASSERT_TRUE(opening);
    EXPECT_TRUE(findNamed("Examples", opening));
}

TEST_F(DocumentTest, ARefusedFilePermissionIsExplainedAndNothingIsCopiedSavedOrOpened)
{
    const File included = File::applicationDirectory().resolvePath("includedFiles").resolvePath("velmoraApp");
    ASSERT_TRUE(included.createDirectory());
    ASSERT_TRUE(included.resolvePath("counting.xml").writeText(HAND_WRITTEN));
    // The stage is made anew but no tool yet: the folder has to go and the permission has to be
    // set first, because the start already asks for it.
    restart();
    std::filesystem::remove_all(documents().nativePath());
    // An unknown status makes the tool ask, and the answer is a refusal. The folder is gone, so
    // anything found there later would have been written in spite of it.
    services().permissions->statuses[PermissionKind::fileSystem] = PermissionStatus::unknown;
    services().permissions->answer = PermissionStatus::denied;
    app = make<ElementKitApp>();
    app->startOnWholeStage(*this);
    // Gives an empty text both when no alert is shown and when the alert says something else, so
    // the checks need not tell these apart.
    const auto deniedText = [this] {
        const Ref<AlertDialog> alert = shownAlert();
        const Ref<TextField> message =
            alert
                ? findIf<TextField>(
                      [](const Ref<TextField>& field) { return field->text().starts_with("A setting on your"); }, alert)
                : nullptr;
        return message ? message->text() : "";
    };
    EXPECT_NE(deniedText().find("opening or saving a file"), std::string::npos) << "asked at the start";
    EXPECT_FALSE(documents().resolvePath("Examples").exists());
    click(find<Button1>(shownAlert()));
    EXPECT_FALSE(shownAlert());

    makeWork();
    key(KeyCode::S, {.ctrl = true});
    advanceFrames(2);
    EXPECT_FALSE(shownFileDialog());
    EXPECT_FALSE(deniedText().empty()) << "asked again, and refused again";
    click(find<Button1>(shownAlert()));
    // Not even the folder was made, so the refusal holds back the preparation as well as the
    // writing.
    EXPECT_FALSE(documents().exists());

    key(KeyCode::O, {.ctrl = true});
    advance(500ms);
    EXPECT_FALSE(shownFileDialog());
    EXPECT_FALSE(deniedText().empty()) << "an open is refused the same way";
    EXPECT_TRUE(app->allowInteraction()) << "the busy indicator raised no shields";
    click(find<Button1>(shownAlert()));
    // A refused open leaves the busy indicator up, and it goes when its own time runs out. It put
    // up no shields, so the window can be used meanwhile.
    advance(40s);
    EXPECT_FALSE(isBusy()) << "it gives up by itself";

    // The refusal is not kept: the tool asks again at the next save and goes by the new answer.
    services().permissions->answer = PermissionStatus::granted;
    key(KeyCode::S, {.ctrl = true});
    advanceFrames(2);
    EXPECT_TRUE(shownFileDialog()) << "a later grant lets the save go on";
    EXPECT_FALSE(shownAlert());
}

TEST_F(DocumentTest, ADismissedImportWarningDropsThatImportAndIsNotShownAgain)
{
    makeWork();
    place("more.xml", HAND_WRITTEN);
    key(KeyCode::I, {.ctrl = true});
    advance(500ms);
    const auto warning = findShown<App_WarningDialog>();
    ASSERT_TRUE(warning);
    // Dismissing the warning drops this import, so no file dialog follows it.
    key(KeyCode::ESCAPE);
    advance(500ms);
    EXPECT_FALSE(shownFileDialog());
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());

    // The warning counts as seen although it was dismissed, so this import goes straight to the
    // file dialog.
    key(KeyCode::I, {.ctrl = true});
    advance(500ms);
    EXPECT_FALSE(isShown(warning));
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    click(findNamed("more.xml", dialog));
    advance(2s);
    EXPECT_EQ(elements().size(), 3u);
    EXPECT_EQ(lastDescription(), "addFromImportedFile");
}

TEST_F(DocumentTest, EachImportAddsItsElementsSelectedAsOneStepThatUndoTakesBack)
{
    makeWork();
    place("more.xml", HAND_WRITTEN);
    const std::vector<std::string> before = app->descriptions();
    // The same file is imported twice, so its saved number 7 comes in twice and has to be given a
    // new number each time.
    importThroughTheDialog("more.xml");
    importThroughTheDialog("more.xml");
    ASSERT_EQ(elements().size(), 4u);
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), {"addFromImportedFile", "addFromImportedFile"});
    EXPECT_EQ(app->descriptions(), expected) << "the selection they replaced went without a step";
    // Each import selects what it brought and clears the selection before it: first that of the
    // dragged square, then that of the first import.
    EXPECT_THAT(placements(), testing::ElementsAre(Placement{200, 300, false}, Placement{300, 100, false},
                                                   Placement{400, 300, false}, Placement{400, 300, true}));
    std::vector<std::size_t> ids;
    for (const Ref<App_Element>& element : elements())
        ids.push_back(element->ID());
    std::ranges::sort(ids);
    EXPECT_THAT(ids, testing::ElementsAre(0u, 1u, 2u, 3u)) << "the saved 7 is only a name";

    pressUndo();
    EXPECT_EQ(placements().size(), 3u);
    EXPECT_EQ(app->appHistory()->currentEntry()->description, "addFromImportedFile");
    // The second undo also gives the dragged square its selection back, although clearing it had
    // no step of its own.
    pressUndo();
    EXPECT_THAT(placements(), testing::ElementsAre(Placement{200, 300, true}, Placement{300, 100, false}));
}

TEST_F(DocumentTest, ADocumentForALargerWindowAsksFirstAndCancellingKeepsTheWork)
{
    makeWork();
    const std::vector<Placement> work = placements();
    const std::vector<std::string> descriptions = app->descriptions();
    // The document needs at least 1700 by 1100 and was saved at 1800 by 1150, both more than the
    // 1280 by 800 window gives.
    const std::string large = handWrittenWith("<stageWidth>1280</stageWidth>\n    <stageHeight>800</stageHeight>",
                                              "<stageWidth>1800</stageWidth>\n    <stageHeight>1150</stageHeight>\n"
                                              "    <minimumStageWidth>1700</minimumStageWidth>\n"
                                              "    <minimumStageHeight>1100</minimumStageHeight>");
    const std::string path = place("large.xml", large);
    // Finds a shown text with exactly that label within the size dialog, so a label of the same
    // wording elsewhere is not pressed.
    const auto labelled = [&](const std::string& label) {
        return findIf<TextField>([&](const Ref<TextField>& text) { return isShown(text) && text->text() == label; },
                                 findShown<SizeOnLoadDialogBox1>());
    };

    ASSERT_TRUE(dropFiles({600, 400}, {path}));
    // Answers the question about the work first; the one about the size comes after it.
    letItLoad();
    ASSERT_TRUE(findShown<SizeOnLoadDialogBox1>());
    ASSERT_TRUE(labelled("Cancel"));
    click(labelled("Cancel"));
    advance(1s);
    EXPECT_FALSE(findShown<SizeOnLoadDialogBox1>());
    EXPECT_EQ(placements(), work);
    EXPECT_EQ(app->descriptions(), descriptions);
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_FALSE(shownAlert()) << "a cancel is silent";

    // The cancelled load has to leave nothing behind, so the same file asks both questions again
    // and can then be loaded.
    ASSERT_TRUE(dropFiles({600, 400}, {path}));
    letItLoad();
    ASSERT_TRUE(labelled("Load"));
    click(labelled("Load"));
    advance(2s);
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
}

/// The hand-written document with its room needs replaced: a saved stage (none when empty) and a minimum.
std::string needingRoom(const std::string& savedStage, int minimumWidth, int minimumHeight)
{
    // The searched text spans a line break and its indentation, so it has to match HAND_WRITTEN to
    // the letter. The saved stage is put in as finished markup, and an empty one leaves the
    // document with its minimum alone.
    return handWrittenWith("<stageWidth>1280</stageWidth>\n    <stageHeight>800</stageHeight>",
                           savedStage + "<minimumStageWidth>" + std::to_string(minimumWidth) +
                               "</minimumStageWidth><minimumStageHeight>" + std::to_string(minimumHeight) +
                               "</minimumStageHeight>");
}

TEST_F(DocumentTest, TheSizeOnLoadDialogNamesTheCauseAndAnswersItsKeys)
{
    // One key pressed in the size dialog: the saved stage decides the title, and loads tells
    // whether the document should have replaced the work afterwards.
    struct Case {
        std::string savedStage;
        int key;
        bool loads;
        std::string title;
    };
    // 1800 by 1150 fits the window in neither direction, whereas 800 by 1280 is the window's own
    // size with its sides exchanged, which the title puts down to orientation. A document without
    // a saved stage gets that title too.
    const std::string otherDevice = "<stageWidth>1800</stageWidth><stageHeight>1150</stageHeight>";
    const std::string turned = "<stageWidth>800</stageWidth><stageHeight>1280</stageHeight>";
    const Case cases[] = {
        {otherDevice, KeyCode::NUMBER_3, false, "File Saved On a Different Device"},
        {otherDevice, KeyCode::NUMBER_2, false, "File Saved On a Different Device"},
        {turned, KeyCode::ESCAPE, false, "Device Orientation"},
        {"", KeyCode::ENTER, true, "Device Orientation"},
        {otherDevice, KeyCode::NUMPAD_1, true, "File Saved On a Different Device"},
    };
    for (const Case& test : cases) {
        startOnWholeStage();
        makeWork();
        const std::vector<Placement> work = placements();
        const std::vector<std::string> descriptions = app->descriptions();
        ASSERT_TRUE(dropFiles({600, 400}, {place("large.xml", needingRoom(test.savedStage, 1700, 1100))}));
        letItLoad();
        const Ref<SizeOnLoadDialogBox1> dialog = findShown<SizeOnLoadDialogBox1>();
        ASSERT_TRUE(dialog) << test.title;
        EXPECT_EQ(dialog->title(), test.title);
        EXPECT_TRUE(findIf<TextField>(
            [](const Ref<TextField>& text) {
                return text->text() == "Your device is too small to load the file as saved.\n\nSome objects may not "
                                       "appear as intended.\n\nClick Load to proceed anyways.\nObjects will be "
                                       "scaled to fit.";
            },
            dialog));
        key(test.key);
        advance(2s);
        const bool closed = !isShown(dialog);
        // Key 3 belongs to no answer, so the dialog stays and is then closed with Escape. Key 2
        // and Escape cancel, while Enter and the 1 on the number pad load.
        EXPECT_EQ(closed, test.key != KeyCode::NUMBER_3) << test.key;
        if (!closed)
            key(KeyCode::ESCAPE);
        advance(1s);
        const std::vector<Placement> loaded{{400, 300, false}};
        EXPECT_EQ(placements(), test.loads ? loaded : work) << test.key;
        // A loaded document brings its own history, so the descriptions can be compared with the
        // former ones only after a cancel.
        if (!test.loads) {
            EXPECT_EQ(app->descriptions(), descriptions) << test.key << ": the keys did not reach the work";
        }
        EXPECT_FALSE(isBusy()) << test.key;
        EXPECT_TRUE(app->allowInteraction()) << test.key;
        EXPECT_TRUE(app->keyboardShortcutsEnabled()) << test.key;
    }
}

TEST_F(DocumentTest, TheSizeOnLoadDialogLoadsByItselfOnceTheWindowIsLargeEnoughOrAsSaved)
{
    ASSERT_TRUE(dropFiles({600, 400}, {place("large.xml", needingRoom("", 1400, 900))}));
    letItLoad();
    const Ref<SizeOnLoadDialogBox1> dialog = findShown<SizeOnLoadDialogBox1>();
    ASSERT_TRUE(dialog);
    // The minimum is 1400 by 900: at 1400 by 850 the width is enough and the height 50 short. The
    // next size meets both exactly, and the load then goes on without a press.
    resize(1400, 850);
    advance(1s);
    EXPECT_TRUE(isShown(dialog)) << "still too low";
    resize(1400, 900);
    advance(3s);
    EXPECT_FALSE(isShown(dialog));
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    // The history holds the document's two states and nothing more, so the several steps of
    // resizing did not load it again.
    EXPECT_EQ(app->descriptions(), (std::vector<std::string>{App_History::INITIAL_STATE, "move"})) << "loaded once";

    // The minimum of 2000 by 2000 is not met, but the saved stage equals the window, and that is
    // enough to load without asking.
    const std::string asSaved = "<stageWidth>1400</stageWidth><stageHeight>900</stageHeight>";
    startOnWholeStage();
    resize(1400, 900);
    advance(2s);
    ASSERT_TRUE(dropFiles({600, 400}, {place("asSaved.xml", needingRoom(asSaved, 2000, 2000))}));
    letItLoad();
    EXPECT_FALSE(findShown<SizeOnLoadDialogBox1>()) << "saved on a window of this very size";
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
}

TEST_F(DocumentTest, OpeningADocumentReplacesThePresentWork)
{
    makeWork();
    ASSERT_TRUE(dropFiles({600, 400}, {place("byHand.xml", HAND_WRITTEN)}));
    letItLoad();
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, false}}));
    EXPECT_EQ(app->descriptions(), (std::vector<std::string>{App_History::INITIAL_STATE, "move"}));
    // The marquee starts on an empty spot above and to the left of the square at (400, 300) and is
    // drawn across it. This tries the selector on elements that came with the document, not on
    // those it replaced.
    press(Point{350, 250});
    move(Point{400, 300});
    move(Point{500, 400});
    EXPECT_TRUE(isShown(app->multiSelector()->highlightRect())) << "the marquee's rectangle is drawn";
    release();
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 300, true}})) << "the marquee works on the new work";
    // The marquee added one step, so the first undo takes back the selection and the second the
    // document's own move.
    pressUndo();
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, false}}));
}

TEST_F(DocumentTest, ADocumentOfAnotherToolWithNothingToTakeLeavesTheWork)
{
    makeWork();
    const std::vector<Placement> work = placements();
    const std::vector<std::string> descriptions = app->descriptions();
    // The root names another tool and holds just a version, so the document is readable but has no
    // elements to bring in.
    ASSERT_TRUE(dropFiles({600, 400}, {place("tiles.pavito", "<pavito><version>___CDATA1.0</version></pavito>")}));
    letItLoad();
    EXPECT_TRUE(shownAlert());
    EXPECT_EQ(placements(), work);
    EXPECT_EQ(app->descriptions(), descriptions);
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DocumentTest, TheAlertQuotesTheNameOfAForeignDocumentShortened)
{
    // The root name has 86 characters. The alert is to show the first 60, "lesson" and 54 times x,
    // followed by an ellipsis.
    const std::string root = "lesson" + std::string(80, 'x');
    ASSERT_TRUE(dropFiles({600, 400}, {place("foreign.xml", "<" + root + "><a>1</a></" + root + ">")}));
    letItLoad();
    const Ref<AlertDialog> alert = shownAlert();
    ASSERT_TRUE(alert);
    const Ref<TextField> message = findIf<TextField>(
        [](const Ref<TextField>& field) { return field->text().find("Version:") != std::string::npos; }, alert);
    ASSERT_TRUE(message);
    const std::string text = message->text();
    EXPECT_NE(text.find("Version: " + root.substr(0, 60) + "…"), std::string::npos) << text;
    // The full name must not stand anywhere else in the message either.
    EXPECT_EQ(text.find(root), std::string::npos) << text;
}

TEST_F(DocumentTest, AHandOverLoadsFourSecondsLaterAndADropTakesOnlyItsFirstFile)
{
    const std::string first = place("first.xml", HAND_WRITTEN);
    invoke({first});
    // 3.9 s after the hand-over nothing has been loaded, and 0.3 s later it has, which pins the
    // delay to 4 s. letItLoad() would step over this moment.
    advance(3900ms);
    EXPECT_TRUE(elements().empty());
    EXPECT_TRUE(isBusy());
    advance(300ms);
    waitForAsyncWork();
    advance(1s);
    EXPECT_EQ(elements().size(), 1u) << "4 s after the hand-over, with the window maximized";

    startOnWholeStage();
    // The pattern ends with the ID tag, so it meets the elements table and not the move in the
    // history. The square then loads at x 600, which tells this document from the first one.
    const std::string second = place("second.xml", handWrittenWith("<x>400</x>\n      <y>300</y>\n      <ID>",
                                                                   "<x>600</x>\n      <y>300</y>\n      <ID>"));
    // The first of the three dropped files is the one with x at 600, so the placement shows which
    // was taken.
    ASSERT_TRUE(dropFiles({600, 400}, {second, first, first}));
    letItLoad();
    EXPECT_EQ(placements(), (std::vector<Placement>{{600, 300, false}}));
}

TEST_F(DocumentTest, TwoDocumentsHandedOverASecondApartAskOnceAndTheAnswerOpensTheLatter)
{
    makeWork();
    invoke({place("former.xml", HAND_WRITTEN)});
    advance(1s);
    invoke({place("latter.xml", handWrittenWith("<x>400</x>\n      <y>300</y>\n      <ID>",
                                                "<x>600</x>\n      <y>300</y>\n      <ID>"))});
    int questions = 0;
    // 150 steps of 100 ms are 15 s, well past the delay of both hand-overs. A question still shown
    // one step after its answer would be counted again, so a count of 1 also means that it closed
    // at once.
    for (int step = 0; step < 150; ++step) {
        if (const auto question = findShown<App_OpenFileWarningDialog>()) {
            ++questions;
            click(question->buttonArray().at(0));
        }
        advance(100ms);
        waitForAsyncWork();
    }
    EXPECT_EQ(questions, 1);
    // x at 600 belongs to the latter document; the former would have given 400.
    EXPECT_EQ(placements(), (std::vector<Placement>{{600, 300, false}}));
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DocumentTest, ADocumentHandedOverOrDroppedWhileTheQuestionShowsTakesItOverAndOneAnswerOpensIt)
{
    const std::string former = place("former.xml", HAND_WRITTEN);
    const std::string latter = place("latter.xml", handWrittenWith("<x>400</x>\n      <y>300</y>\n      <ID>",
                                                                   "<x>600</x>\n      <y>300</y>\n      <ID>"));
    // The former document comes by hand-over in both rounds; what varies is how the latter one
    // arrives while the question is up.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"handed over", [&] { invoke({latter}); }},
        {"dropped",
         [&] {
             EXPECT_TRUE(dropFiles({600, 400}, {latter}));
         }},
    };
    const auto question = [this] { return findShown<App_OpenFileWarningDialog>(); };
    for (const auto& [way, bringLatter] : ways) {
        startOnWholeStage();
        makeWork();
        invoke({former});
        ASSERT_TRUE(advanceUntil([&] { return static_cast<bool>(question()); }, 7s)) << way;
        bringLatter();

        // The question now stands for the latter: it takes an answer at once, and is not asked again.
        advance(200ms);
        ASSERT_TRUE(question()) << way;
        click(question()->buttonArray().at(0));
        advance(100ms);
        EXPECT_FALSE(question()) << way << ": the answer went unheard";
        int askedAgain = 0;
        // Runs for 10 s, longer than the 4 s delay of a hand-over, so a second question for the
        // latter document would have time to appear and be counted.
        for (int step = 0; step < 100; ++step) {
            if (question()) {
                ++askedAgain;
                click(question()->buttonArray().at(0));
            }
            advance(100ms);
            waitForAsyncWork();
        }
        EXPECT_EQ(askedAgain, 0) << way;
        // x at 600 shows that the answer opened the latter document, though the question was first
        // put for the former.
        EXPECT_EQ(placements(), (std::vector<Placement>{{600, 300, false}})) << way;
        EXPECT_FALSE(isBusy()) << way;
        EXPECT_TRUE(app->allowInteraction()) << way;
    }
}

TEST_F(DocumentTest, AHandOverLoadsFourSecondsLaterInEveryStateOfTheWindowAndBringsItBackAsItWas)
{
    // A state of the window at the moment of the hand-over. The first text names the case in a
    // failure, and the two flags are applied in order: first restored, then minimized.
    struct Case {
        const char* window;
        bool atItsSize;
        bool minimized;
    };
    const Case cases[] = {
        {"maximized", false, false},
        {"at its size", true, false},
        {"minimized from its size", true, true},
        {"minimized from maximized", false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.window);
        startOnWholeStage();
        const Ref<NativeWindow> window = stage()->nativeWindow();
        if (test.atItsSize)
            window->restore();
        // Taken before the window is minimized, since this is the state it should come back to.
        const DisplayState shown = window->displayState();
        ASSERT_EQ(shown, test.atItsSize ? DisplayState::normal : DisplayState::maximized);
        if (test.minimized)
            hideWindow();
        invoke({place("anyWindow.xml", HAND_WRITTEN)});
        advance(3900ms);
        EXPECT_TRUE(elements().empty());
        // Checked shortly before the load, so the window has to be back in its former state by
        // then and not just afterwards.
        EXPECT_EQ(window->displayState(), shown) << "the window did not come back as it was";
        advance(300ms);
        waitForAsyncWork();
        advance(1s);
        // The same 4 s hold whether or not the window had to be brought back first.
        EXPECT_EQ(elements().size(), 1u) << "4 s after the hand-over";
        EXPECT_FALSE(isBusy());
    }
}

TEST_F(DocumentTest, AHandOverToAWindowThatStaysMinimizedLoadsAfterItsLastCheck)
{
    // A window that does not obey stays minimized when the tool asks for it back, so the checks
    // cannot end early.
    startOnWholeStage({.windowObeys = false});
    hideWindow();
    invoke({place("minimized.xml", HAND_WRITTEN)});
    // The checks fall at 2, 3.1, 4.2, 5.3 and 6.4 s, and 2 s more make 8.4 s. These two steps lead
    // to 8.3 s, just before the load, and the 200 ms further down lead to 8.5 s, just after it.
    advance(7800ms);
    waitForAsyncWork();
    advance(500ms);
    EXPECT_TRUE(elements().empty()) << "five checks, 1.1 s apart from 2 s on, then 2 s before the load";
    EXPECT_TRUE(isBusy());
    advance(200ms);
    waitForAsyncWork();
    advance(1s);
    EXPECT_EQ(elements().size(), 1u) << "8.4 s after the hand-over";
    EXPECT_FALSE(isBusy());
}

} // namespace
} // namespace velmora
