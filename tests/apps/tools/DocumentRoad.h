#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/events/KeyCode.h"

#include <gtest/gtest.h>

namespace velmora {

/// The documents of a whole tool, as the user saves, opens and imports them: through the keyboard and the in-app file
/// dialogs. `ToolTest` starts the tool; the tool's test says how its root is reached and how it starts again.
template <class ToolTest>
class DocumentRoad : public ToolTest {
protected:
    virtual Ref<App> root() const = 0;
    /// Starts the tool again, as after closing it, on the same files.
    virtual void startAgain() = 0;
    /// One step of the tool's own, recorded in its history: what a document holds beside pictures and drawings.
    virtual void addToolObject(int index) = 0;
    virtual int toolObjectCount() const = 0;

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
};

} // namespace velmora
