#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/events/KeyCode.h"
#include "platform/testing/TestStage.h"
#include "tests/support/HistoryDescriptions.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {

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
