/*
 * Brings up a selection and then a series of dialogs in one running application, and photographs
 * the stage at each stop. One dialog is closed before the next is opened, by key, by call or by
 * flag, so a picture shows a single dialog over the same two elements. The pictures are collected
 * first and go onto one contact sheet at the end.
 */
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "tests/apps/appKit/ElementKitTest.h"
#include "tests/support/ContactSheet.h"

namespace velmora {
namespace {

class SheetTest : public ElementKitTest {
protected:
    /// The stage as it is now, at half size.
    Ref<Bitmap> screenShot()
    {
        // The stage is drawn at full size and only the Bitmap is scaled, so a stage of 1280 by 800
        // appears as 640 by 400.
        const auto pixels = make<BitmapData>(toInt(stage()->stageWidth()), toInt(stage()->stageHeight()), false, 0);
        pixels->draw(stage());
        const auto shot = make<Bitmap>(pixels);
        shot->setScaleX(0.5);
        shot->setScaleY(0.5);
        return shot;
    }
};

TEST_F(SheetTest, TheKitsPanelsAndDialogs)
{
    app->addElement(100, 200);
    app->addElement(300, 200);
    app->addToHistory("add");
    key(KeyCode::A, {.ctrl = true});
    const Ref<App_MultiSelect> selector = app->multiSelector();
    selector->setAllowReflectionVertical(true);
    selector->setAllowReflectionHorizontal(true);
    selector->setAllowRotationMultiple(true);
    selector->addCopyButtonToCopyButtonLayer();
    selector->showCopyButtonIfNeeded();
    advanceFrames();

    ContactSheet sheet(*this, "appKit", 640, 416);
    std::vector<std::pair<std::string, Ref<Bitmap>>> shots;
    // Two frames pass so that the change is on the stage before it is drawn. A null dialog skips
    // the check, and a failed check still yields a picture, since EXPECT does not end the test.
    const auto shoot = [&](const std::string& caption, const Ref<DisplayObject>& dialog) {
        advanceFrames(2);
        if (dialog) {
            EXPECT_TRUE(isShown(dialog)) << caption;
        }
        shots.emplace_back(caption, screenShot());
    };
    shoot("a selection and its controls", nullptr);

    app->showWarningDialog("Do you want to clear the <b>whole</b> workspace?", {"OK", "Cancel"}, {nullptr, nullptr});
    shoot("warning", app->warningDialog());
    key(KeyCode::ESCAPE);
    app->showInfoDialog();
    shoot("information", app->infoDialog());
    key(KeyCode::ESCAPE);
    app->showCompactCopyControlsDialog(true);
    shoot("compact copy controls", app->compactCopyControlsDialog());
    app->showCompactCopyControlsDialog(false);
    // The test makes this dialog itself, so it hands it to the root and puts it in the dialog area
    // before showing it.
    const auto settings = DisplayObject1::create<App_SettingsDialog>(nullptr, {{"appTarget", app}});
    app->setSettingsDialog(settings);
    app->addToDialogArea(settings);
    settings->show();
    shoot("settings", settings);
    settings->close();
    app->showWorkspaceSizeOnLoadDialog(true, {}, {{"minimumStageWidth", 1600}, {"minimumStageHeight", 1000}});
    shoot("size on load", app->appWorkspaceSizeOnLoadDialogArray().at(ENGLISH));
    app->showWorkspaceSizeOnLoadDialog(false);
    // The last two dialogs come from shortcuts, so time is advanced before they are looked up by
    // type.
    key(KeyCode::O, {.ctrl = true});
    advance(100ms);
    shoot("open confirmation", findShown<App_OpenFileWarningDialog>());
    key(KeyCode::ESCAPE);
    advance(1s);
    key(KeyCode::S, {.ctrl = true});
    advance(500ms);
    shoot("save", findShown<FileDialogBox1>());

    for (const auto& [caption, shot] : shots)
        sheet.add(caption, shot);
    sheet.finish();
}

} // namespace
} // namespace velmora
