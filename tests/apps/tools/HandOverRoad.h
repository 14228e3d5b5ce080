#pragma once

#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "core/text/TextField1.h"
#include "tests/apps/tools/DocumentRoad.h"

namespace velmora {

/// A document handed over by a second launch, as a file manager does, while the lesson on the workspace is being saved
/// or waits for an answer: the lesson's save is written whole or dropped, its question answered, and only then does
/// the program ask whether to lose it for the document.
template <class ToolTest>
class HandOverRoad : public DocumentRoad<ToolTest> {
protected:
    static constexpr int FRENCH = 1;
    /// Longer than the waits of a hand-over, which ask about four seconds after the launch.
    static constexpr Milliseconds LONGER_THAN_THE_WAITS = 6s;

    static File documents() { return XMLUtilMobile::documentsDir(); }
    Ref<App_OpenFileWarningDialog> question() const { return this->template findShown<App_OpenFileWarningDialog>(); }
    App_History& history() const { return *this->root()->appHistory(); }
    std::string lessonText() const { return history().buildDocument().toXMLString(); }

    /// A document of one object saved under its own name, and then the lesson it is handed over to: one more object
    /// and `steps` more steps of the drawer's multiplier, whose keys both tools take.
    File handedAndLesson(int steps, int language)
    {
        this->root()->appSettings()->setLocalizationIndex(language);
        this->advance(500ms);
        this->addToolObject(0);
        const std::string name = "handed " + std::to_string(++handedDocuments_);
        this->saveAs(name);
        const File handed = documents().resolvePath(name);
        EXPECT_TRUE(handed.exists()) << "the document to hand over was not saved";
        this->addToolObject(1);
        for (int step = 0; step < steps; ++step) {
            this->key(step % 2 ? KeyCode::NUMBER_2 : KeyCode::NUMBER_5);
            this->advance(20ms);
        }
        this->advance(500ms);
        return handed;
    }

    /// Ctrl+S: the save dialog, its name field focused.
    Ref<FileDialogBox1> askToSave()
    {
        this->key(KeyCode::S, {.ctrl = true});
        this->advance(500ms);
        const Ref<FileDialogBox1> dialog = this->shownFileDialog();
        EXPECT_TRUE(dialog) << "no save dialog";
        return dialog;
    }

    /// Waits for the question before the lesson is lost, answers Open and lets the handed-over document load; whether
    /// it asked and loaded the document's one object.
    void openWhenAsked(Milliseconds within)
    {
        ASSERT_TRUE(this->advanceUntil([this] { return question() != nullptr; }, within)) << "it never asked";
        this->click(question()->buttonArray().at(0));
        ASSERT_TRUE(this->advanceUntil(
            [this] { return !this->root()->loadInProgress() && !this->isShown(this->root()->statusArea()); }, 30s));
        this->advance(1s);
        EXPECT_EQ(this->toolObjectCount(), 1) << "the handed-over document did not open";
        EXPECT_TRUE(DialogBox1::modalQuestionsOn(*this->stage()).empty()) << "a dialog stayed over the new lesson";
    }

    /// With the save dialog up, the hand-over waits past its usual time; the name typed then saves the lesson whole,
    /// and the question comes after.
    void handOverDuringTheSaveDialog()
    {
        for (const int language : {0, FRENCH}) {
            SCOPED_TRACE(language == FRENCH ? "in French" : "in English");
            const File handed = handedAndLesson(2, language);
            const std::string whole = lessonText();
            const Ref<FileDialogBox1> dialog = askToSave();
            ASSERT_TRUE(dialog);
            this->invoke({handed.nativePath()});
            this->advance(LONGER_THAN_THE_WAITS);
            EXPECT_FALSE(question()) << "the question came over the save dialog";
            ASSERT_TRUE(this->isShown(dialog)) << "the save dialog went";
            EXPECT_TRUE(this->root()->allowInteraction()) << "the shields keep the pointer from the save dialog";
            EXPECT_TRUE(dialog->nameField()->isFocused()) << "the name field lost its keys";
            const std::string typed = "kept" + std::to_string(language);
            this->type(typed);
            const std::string name = dialog->typedName();
            EXPECT_THAT(name, testing::HasSubstr(typed));
            this->key(KeyCode::ENTER);
            this->advance(100ms);
            EXPECT_EQ(documents().resolvePath(name).readText().value_or(""), whole) << "the lesson was not saved whole";
            EXPECT_FALSE(this->shownFileDialog());
            openWhenAsked(2s);
            this->startAgain();
        }
    }

    /// A file named while its text is still being written is written whole before the question comes.
    void handOverDuringTheWrite()
    {
        for (const int language : {0, FRENCH}) {
            SCOPED_TRACE(language == FRENCH ? "in French" : "in English");
            const File handed = handedAndLesson(300, language);
            const std::string whole = lessonText();
            const OnePartAFrame slowly;
            const Ref<FileDialogBox1> dialog = askToSave();
            ASSERT_TRUE(dialog);
            const std::string name = "written " + std::to_string(language);
            dialog->setInputText(name);
            this->click(this->template find<SaveFileIcon1>(dialog));
            this->invoke({handed.nativePath()});
            this->advance(LONGER_THAN_THE_WAITS);
            ASSERT_TRUE(history().documentSave()->isTextBeingWritten())
                << "the text was written before the waits of the hand-over";
            EXPECT_FALSE(question()) << "the question came while the file was written";
            ASSERT_TRUE(this->advanceUntil(
                [this] { return question() || !history().documentSave()->isTextBeingWritten(); }, 30s));
            this->advance(50ms);
            EXPECT_EQ(documents().resolvePath(name).readText().value_or(""), whole)
                << "the file was not written whole before the question";
            openWhenAsked(2s);
            this->startAgain();
        }
    }

    /// A save dropped by Escape writes nothing, and the question then comes as after any hand-over.
    void handOverThenCancelTheSave()
    {
        for (const int language : {0, FRENCH}) {
            SCOPED_TRACE(language == FRENCH ? "in French" : "in English");
            const File handed = handedAndLesson(2, language);
            const std::vector<File> before = documents().getDirectoryListing().value_or(std::vector<File>{});
            ASSERT_TRUE(askToSave());
            this->invoke({handed.nativePath()});
            this->advance(1s);
            this->key(KeyCode::ESCAPE);
            this->advance(100ms);
            EXPECT_FALSE(this->shownFileDialog());
            EXPECT_FALSE(question()) << "the question came before the waits of a hand-over";
            openWhenAsked(LONGER_THAN_THE_WAITS);
            EXPECT_EQ(documents().getDirectoryListing().value_or(std::vector<File>{}).size(), before.size());
            this->startAgain();
        }
    }

    /// The other dialogs of a lesson that a hand-over finds up, each with the way to close it.
    struct LessonDialog {
        const char* name;
        std::function<void()> show;
        std::function<void()> close;
    };

    std::vector<LessonDialog> lessonDialogs()
    {
        const auto closeByEscape = [this] {
            this->key(KeyCode::ESCAPE);
            this->advance(500ms);
        };
        // The bar of the program as started for each dialog.
        const auto bar = [this] { return as<Halvex>(this->root())->halvexButtonBarPanel(); };
        return {
            {"the reset warning", [this, bar] { this->click(bar()->resetButton()); }, closeByEscape},
            {"the open dialog", [this] { this->showOpenDialogPastTheQuestion(); }, closeByEscape},
        };
    }

    /// The settings and the information, which close for any document that is opened.
    std::vector<LessonDialog> dialogsThatCloseForADocument()
    {
        const auto bar = [this] { return as<Halvex>(this->root())->halvexButtonBarPanel(); };
        return {
            {"the settings", [this, bar] { this->click(bar()->settingsButton()); }, {}},
            {"the information", [this, bar] { this->click(bar()->infoButton()); }, {}},
        };
    }

    void showOpenDialogPastTheQuestion()
    {
        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        ASSERT_TRUE(question());
        this->click(question()->buttonArray().at(0));
        this->advance(1s);
        ASSERT_TRUE(this->shownFileDialog());
    }

    /// A lesson with the dialog up, and a document handed over.
    void handOverWith(const LessonDialog& dialog)
    {
        const File handed = handedAndLesson(2, 0);
        dialog.show();
        this->advance(1s);
        ASSERT_FALSE(DialogBox1::modalQuestionsOn(*this->stage()).empty()) << "it did not show";
        this->invoke({handed.nativePath()});
    }

    /// Each of the lesson's own dialogs waits for the hand-over, which asks once it is closed; no dialog of the lesson
    /// stays over the new one.
    void handOverDuringTheLessonsDialogs()
    {
        for (const LessonDialog& dialog : lessonDialogs()) {
            SCOPED_TRACE(dialog.name);
            ASSERT_NO_FATAL_FAILURE(handOverWith(dialog));
            this->advance(LONGER_THAN_THE_WAITS);
            EXPECT_FALSE(question()) << "the question came over it";
            EXPECT_EQ(DialogBox1::modalQuestionsOn(*this->stage()).size(), 1u) << "it went or another came";
            dialog.close();
            for (const Ref<DisplayObject>& shown : DialogBox1::modalQuestionsOn(*this->stage()))
                EXPECT_TRUE(is<App_OpenFileWarningDialog>(shown)) << "it did not close";
            openWhenAsked(2s);
            this->startAgain();
        }
    }

    /// The question comes over each in the usual time, as before a document asks over any of them, and the document
    /// opened closes it.
    void handOverDuringTheSettingsOrTheInformation()
    {
        for (const LessonDialog& dialog : dialogsThatCloseForADocument()) {
            SCOPED_TRACE(dialog.name);
            ASSERT_NO_FATAL_FAILURE(handOverWith(dialog));
            openWhenAsked(LONGER_THAN_THE_WAITS);
            this->startAgain();
        }
    }

private:
    /// Each under a name of its own, so that no save asks to replace another.
    int handedDocuments_ = 0;
};

} // namespace velmora
