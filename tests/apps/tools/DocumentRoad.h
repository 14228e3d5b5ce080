#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/history/documents/DocumentWriting.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/testing/TestStage.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/MultiplierOnResize.h"
#include "tests/support/HistoryDescriptions.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {

/// Writes one part of a save's text a frame while it lives, so that the user acts while the text is still to come.
struct OnePartAFrame {
    OnePartAFrame() { DocumentWriting::setOnePartAFrame(true); }
    ~OnePartAFrame() { DocumentWriting::setOnePartAFrame(false); }
    OnePartAFrame(const OnePartAFrame&) = delete;
    OnePartAFrame& operator=(const OnePartAFrame&) = delete;
};

/// The documents of a whole tool, as the user saves, opens and imports them: through the keyboard and the in-app file
/// dialogs. `ToolTest` starts the tool; the tool's test says how its root is reached and how it starts again.
template <class ToolTest>
class DocumentRoad : public ToolTest {
protected:
    virtual Ref<App> root() const = 0;
    /// Starts the tool again, as after closing it, on the same files.
    virtual void startAgain(const TestStageOptions& window = {}) = 0;
    /// One step of the tool's own, recorded in its history: what a document holds beside pictures and drawings.
    virtual void addToolObject(int index) = 0;
    virtual int toolObjectCount() const = 0;
    /// The cells of the tool's objects on its grid, bottom of the stack first.
    using Cells = std::vector<std::pair<double, double>>;
    virtual Cells toolObjectCells() const = 0;

    Ref<FileDialogBox1> shownFileDialog() const { return this->template findShown<FileDialogBox1>(); }

    /// What a document saved in the documents folder holds; empty when it cannot be read.
    static Record savedDocument(const std::string& name)
    {
        const auto text = XMLUtilMobile::documentsDir().resolvePath(name).readText();
        const std::optional<XML> read = text ? XML::parse(*text) : std::nullopt;
        const std::optional<Value> parsed = read ? XMLMapping::xml2obj(*read) : std::nullopt;
        return parsed ? parsed->record() : Record();
    }

    /// Through the keyboard and the save dialog.
    void saveAs(const std::string& name)
    {
        this->key(KeyCode::S, {.ctrl = true});
        this->advance(500ms);
        const Ref<FileDialogBox1> dialog = shownFileDialog();
        ASSERT_TRUE(dialog) << "no save dialog";
        dialog->setInputText(name);
        this->click(this->template find<SaveFileIcon1>(dialog));
        this->advance(1s);
    }

    /// Through the keyboard and the open dialog, answering the questions on the way.
    void openOrImport(const std::string& name, bool doImport)
    {
        this->key(doImport ? KeyCode::I : KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        const auto confirm = [this] {
            const auto warning = this->template findShown<App_WarningDialog>();
            if (warning && !warning->buttonArray().empty())
                this->click(warning->buttonArray().at(0));
            this->advance(500ms);
        };
        confirm();
        const Ref<FileDialogBox1> dialog = shownFileDialog();
        ASSERT_TRUE(dialog) << "no open dialog";
        this->click(this->template findNamed(name, dialog));
        this->advance(1s);
        confirm();
        ASSERT_TRUE(this->advanceUntil(
            [this] { return !ImageCatalog::instance().currentlyReverting() && !this->isShown(root()->statusArea()); },
            30s));
        this->advance(1s);
    }

    /// A name that no file can have, typed into the save dialog, and what the alert then says, in English and French.
    struct RefusedName {
        std::string typed;
        std::array<std::string, 2> cause;
    };

    /// Each name is refused in an alert that says the lesson was not saved, with the cause below and no word of an
    /// input or output error; the work stays as it was and nothing is written.
    void refuseEachName(const std::string& extension)
    {
        const File documents = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(documents.resolvePath("Unit 3").createDirectory());
        const std::string longName = std::string(300, 'w') + "." + extension;
        const RefusedName names[] = {
            {"a..b." + extension,
             {"A file cannot be named “a..b." + extension +
                  "”: a name may not hold “..” or “^”, nor begin with a slash.",
              "Un fichier ne peut pas s'appeler «\u00A0a..b." + extension +
                  "\u00A0»\u00A0: un nom ne peut contenir ni «\u00A0..\u00A0» ni «\u00A0^\u00A0», ni commencer par "
                  "une barre oblique."}},
            {longName,
             {"The name has " + std::to_string(longName.size()) + " characters; a file name has at most 234.",
              "Le nom compte " + std::to_string(longName.size()) +
                  " caractères\u202F; un nom de fichier en compte au plus 234."}},
            {"nowhere/lesson." + extension,
             {"There is no folder named “nowhere”.", "Il n'y a aucun dossier nommé «\u00A0nowhere\u00A0»."}},
            {"",
             {"The file has no name: type one in the name field.",
              "Le fichier n'a pas de nom\u00A0: tapez-en un dans le champ du nom."}},
            {"Unit 3",
             {"“Unit 3” is a folder: type the name of a file.",
              "«\u00A0Unit 3\u00A0» est un dossier\u00A0: tapez le nom d'un fichier."}},
        };
        const std::array<std::string, 2> headline{"The lesson could not be saved.",
                                                  "La leçon n'a pas pu être enregistrée."};
        addToolObject(0);
        const Cells before = toolObjectCells();
        const auto listing = [&] { return documents.getDirectoryListing().value_or(std::vector<File>{}).size(); };
        const std::size_t files = listing();
        for (const int language : {0, 1}) {
            root()->appSettings()->setLocalizationIndex(language);
            this->advance(500ms);
            for (const RefusedName& name : names) {
                SCOPED_TRACE(testing::Message() << "language " << language << ", " << name.cause[0]);
                saveAs(name.typed);
                const Ref<AlertDialog> alert = this->template findShown<AlertDialog>();
                ASSERT_TRUE(alert) << "the refusal was not told";
                const std::string text = this->template find<TextField1>(alert)->text();
                EXPECT_EQ(text, headline.at(language) + "\n\n" + name.cause.at(language));
                sheet(*this, "refused-save-" + std::to_string(&name - names) + "-" + std::to_string(language));
                this->click(this->template find<Button1>(alert));
                this->advance(500ms);
                EXPECT_FALSE(this->template findShown<AlertDialog>());
                EXPECT_EQ(toolObjectCells(), before) << "the work was touched";
                EXPECT_EQ(listing(), files) << "a file was written";
            }
        }
    }

    /// A new folder that cannot be made for its name is refused in an alert that leads with what failed and says
    /// why, with no word of an input or output error; no folder is made, the save dialog stays and its name takes the
    /// keys again, none of them reaching the work.
    void refuseEachNewFolder()
    {
        const File documents = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(documents.resolvePath("Unit 5").writeText("not a folder"));
        const std::string longName(300, 'f');
        const std::pair<std::string, std::array<std::string, 2>> folders[] = {
            {"Unit 5",
             {"A file here is already named “Unit 5”.",
              "Un fichier de ce dossier s'appelle déjà «\u00A0Unit 5\u00A0»."}},
            {longName,
             {"The name has 300 characters; a file name has at most 255.",
              "Le nom compte 300 caractères\u202F; un nom de fichier en compte au plus 255."}},
        };
        const std::array<std::string, 2> headline{"The folder could not be made.", "Le dossier n'a pas pu être créé."};
        addToolObject(0);
        const Cells before = toolObjectCells();
        const auto listing = [&] { return documents.getDirectoryListing().value_or(std::vector<File>{}).size(); };
        for (const int language : {0, 1}) {
            root()->appSettings()->setLocalizationIndex(language);
            this->advance(500ms);
            const std::size_t entries = listing();
            this->key(KeyCode::S, {.ctrl = true});
            this->advance(500ms);
            const Ref<FileDialogBox1> dialog = shownFileDialog();
            ASSERT_TRUE(dialog) << "no save dialog";
            for (const auto& [name, cause] : folders) {
                SCOPED_TRACE(testing::Message() << "language " << language << ", " << cause[0]);
                const auto isPlus = [](const Ref<Button1>& button) { return button->labelText() == "+"; };
                this->click(this->template findIf<Button1>(isPlus, dialog));
                this->advance(500ms);
                this->key(KeyCode::A, {.ctrl = true});
                this->type(name + "\n");
                this->advance(500ms);
                const Ref<AlertDialog> alert = this->template findShown<AlertDialog>();
                ASSERT_TRUE(alert) << "the refusal was not told";
                EXPECT_EQ(this->template find<TextField1>(alert)->text(),
                          headline.at(language) + "\n\n" + cause.at(language));
                this->click(this->template find<Button1>(alert));
                this->advance(500ms);
                EXPECT_TRUE(this->isShown(dialog)) << "the save dialog went";
                EXPECT_TRUE(dialog->nameField()->isFocused()) << "the name lost its keys";
                EXPECT_EQ(listing(), entries) << "a folder was made";
            }
            // Keys that are shortcuts on the work go into the name, and Enter saves under it.
            const std::string typed = "vh5" + std::to_string(language);
            this->type(typed + "\n");
            this->advance(1s);
            EXPECT_FALSE(shownFileDialog()) << "Enter did not save";
            EXPECT_EQ(toolObjectCells(), before) << "the work was touched";
            const std::vector<File> saved = documents.getDirectoryListing().value_or(std::vector<File>{});
            EXPECT_TRUE(std::ranges::any_of(saved, [&](const File& file) {
                return file.name().find(typed) != std::string::npos;
            })) << "nothing was saved under the name typed";
        }
    }

    /// Whether the tool has judged the window too small for a document since it started: it makes its size question
    /// then, also where it answers it at once, unseen, because the window has the size the document was saved at.
    bool sizeQuestionWasAsked() const
    {
        return std::ranges::any_of(root()->appWorkspaceSizeOnLoadDialogArray(),
                                   [](const auto& dialog) { return dialog != nullptr; });
    }

    /// A lesson laid out in a 1280 x 800 window and carried on after the window narrowed to 1024 x 768, saved there:
    /// it opens again in that window or a larger one, in the same run and after a restart, with every object in its
    /// cell and no question about the window's size. A window smaller than that asks first, and what it folded and
    /// saved opens in it again as it lies.
    void reopenAfterANarrowing(const std::function<void()>& layOut, const std::function<void()>& addOnTheBottomRow,
                               const std::string& name)
    {
        layOut();
        this->resize(1024, 768);
        this->advance(3s);
        ASSERT_THAT(historyDescriptions(*root()->appHistory()), testing::Contains("bumpedObjects"));
        addOnTheBottomRow();
        const Cells saved = toolObjectCells();
        saveAs(name);

        openOrImport(name, false);
        EXPECT_EQ(toolObjectCells(), saved) << "opened in the same run";
        EXPECT_FALSE(sizeQuestionWasAsked()) << "opened in the same run";

        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1040, 780}}) {
            startAgain({.width = width, .height = height});
            openOrImport(name, false);
            EXPECT_EQ(toolObjectCells(), saved) << "opened after a restart at " << width << " x " << height;
            EXPECT_FALSE(sizeQuestionWasAsked()) << "opened after a restart at " << width << " x " << height;
        }

        startAgain({.width = 1000, .height = 700});
        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        this->click(this->template findNamed(name, shownFileDialog()));
        this->advance(1s);
        ASSERT_TRUE(this->template findShown<SizeOnLoadDialogBox1>()) << "a smaller window";

        // Loaded there all the same, folded into it and saved, the lesson opens in that window as it now lies.
        this->key(KeyCode::NUMBER_1);
        ASSERT_TRUE(this->advanceUntil(
            [this] { return !root()->loadInProgress() && !this->isShown(root()->statusArea()); }, 30s));
        this->advance(1s);
        const Cells folded = toolObjectCells();
        saveAs("folded " + name);
        startAgain({.width = 1000, .height = 700});
        openOrImport("folded " + name, false);
        EXPECT_EQ(toolObjectCells(), folded) << "folded into a smaller window";
        EXPECT_FALSE(sizeQuestionWasAsked()) << "folded into a smaller window";
    }
};

} // namespace velmora
