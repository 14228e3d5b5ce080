#pragma once

#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {

/// A tool on the test stage, with the steps by which a document that was handed over loads, as a user lets it.
template <class ToolTest>
class DocumentRoadTest : public ToolTest {
protected:
    /// Goes on where the program asks whether to lose the work on the workspace, if it asks within `wait`; whether
    /// it asked.
    bool goOnPastTheQuestion(Milliseconds wait)
    {
        this->advanceUntil([this] { return this->template findShown<App_WarningDialog>() != nullptr; }, wait);
        const Ref<App_WarningDialog> question = this->template findShown<App_WarningDialog>();
        if (question)
            this->click(question->buttonArray().at(0));
        return question != nullptr;
    }

    /// Opens the open dialog by the keyboard, going on past the question whether to lose the work; the dialog.
    Ref<FileDialogBox1> showOpenDialog()
    {
        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        if (goOnPastTheQuestion(1s))
            this->advance(1s);
        const Ref<FileDialogBox1> dialog = this->template findShown<FileDialogBox1>();
        EXPECT_TRUE(dialog) << "no open dialog";
        return dialog;
    }

    /// Lets the load of a document that was handed over end, within `longest`; the alert, if it was refused.
    Ref<AlertDialog> letTheLoadEnd(Milliseconds longest)
    {
        letAsyncWorkRun(6, 1s);
        const auto ended = [this] {
            const Ref<App> root = App::appTarget();
            return !root->loadInProgress() && !this->isShown(root->statusArea());
        };
        EXPECT_TRUE(this->advanceUntil(ended, longest));
        return this->template findShown<AlertDialog>();
    }

    /// Reading and decoding run beside the event loop, so the clock alone does not end them.
    void letAsyncWorkRun(int turns, Milliseconds each)
    {
        for (int turn = 0; turn < turns; ++turn) {
            this->advance(each);
            waitForAsyncWork();
        }
    }
};

/// The tile tool on the test stage, with the steps by which the document tests place a picture and let a document
/// that was handed over load, as a user does.
class DocumentsTest : public DocumentRoadTest<PavitoTest> {
protected:
    /// Places an orange picture of 120 by 80 pixels through the picture button and the photo chooser.
    void placePicture()
    {
        const File folder = File::documentsDirectory().resolvePath("../Pictures");
        ASSERT_TRUE(folder.createDirectory());
        const File picture = folder.resolvePath("orange.png");
        ASSERT_TRUE(picture.writeBytes(PictureCodec::encodePng(*make<BitmapData>(120, 80, true, 0xFFFF8000))));
        click(app->annotationButtonPanel()->imageButton());
        advance(300ms);
        ASSERT_TRUE(services().pictureChooser->isOpen());
        services().pictureChooser->choose({picture});
        letAsyncWorkRun(4, 500ms);
        ASSERT_TRUE(advanceUntil([] { return !ImageCatalog::instance().catalog().empty(); }, 20s));
        advance(1s);
    }

    /// Saves through the keyboard and the save dialog, replacing a file of that name, and gives what was written.
    std::string save(const std::string& name)
    {
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        EXPECT_TRUE(dialog) << "no save dialog";
        if (!dialog)
            return {};
        dialog->setInputText(name);
        click(find<SaveFileIcon1>(dialog));
        advance(1s);
        if (const Ref<App_WarningDialog> replace = findShown<App_WarningDialog>()) {
            click(replace->buttonArray().at(0));
            advance(1s);
        }
        return XMLUtilMobile::documentsDir().resolvePath(name).readText().value_or("");
    }
};

} // namespace velmora
