/*
 * Drives a whole program through its screens as a user would, once for each entry of a table of
 * windows, languages and pixel densities. The tours open panels and dialogs by click or key, let
 * time pass for the animations, take a shot and close them again. The shot is where most of the
 * checking is done: it measures layout and bounds against the window and, if a folder is given,
 * writes a picture. The tours share one running program and its elements, so they run in a fixed
 * order.
 */
#include "annotation/ui/controls/PickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/dialogs/App_WindowSizeDialog.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySettingsDialog.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsDisplayFolder.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"
#include "apps/tools/pavito/drawer/Pavito_ColourButtonArrayPanel1.h"
#include "apps/tools/pavito/drawer/Pavito_Display.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "core/display/grids/Grid1.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "core/ui/sizing/thumbs/ThumbDialog1.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "tests/apps/tools/ControlsInView.h"
#include "tests/support/StageTest.h"

#include <cstdlib>

namespace velmora {
namespace {

enum class Tool { pavito, corvano };

// Both zero means that no window is given; a width above zero marks it as set.
struct WindowSize {
    int width = 0;
    int height = 0;
};

/// One way a user meets a program: which, in which language, in what window and at what pixel density, and the
/// window it was started in when that was another one, as a window snapped to half the desktop or a tablet turned.
struct Look {
    const char* name;
    Tool tool;
    int width;
    int height;
    bool french = false;
    double pixelRatio = 1;
    WindowSize startedIn = {};
};

// First windows for the looks that change size: 960x1040 after DESKTOP is half its width, and
// 768x1024 after TABLET_LYING is the same screen with its sides swapped.
constexpr WindowSize DESKTOP{1920, 1080};
constexpr WindowSize TABLET_LYING{1024, 768};
constexpr WindowSize TABLET_UPRIGHT{768, 1024};
constexpr WindowSize NETBOOK{1024, 600};

// Each name goes into the test's name and into the picture's file name, so it has to be unique
// and, apart from the dashes, made of letters and digits. The endings in it, such as -fr or -x2,
// are only text; the fields beside it decide the run.
constexpr Look LOOKS[] = {
    {"pavito-800x600-fr", Tool::pavito, 800, 600, true},
    {"pavito-1024x600-en", Tool::pavito, 1024, 600},
    {"pavito-1024x600-fr", Tool::pavito, 1024, 600, true},
    {"pavito-1366x768-en", Tool::pavito, 1366, 768},
    {"pavito-1366x768-fr", Tool::pavito, 1366, 768, true},
    {"pavito-1920x1080-en", Tool::pavito, 1920, 1080},
    {"pavito-1920x1080-fr", Tool::pavito, 1920, 1080, true},
    {"pavito-2560x1080-en", Tool::pavito, 2560, 1080},
    {"pavito-1366x768-fr-x2", Tool::pavito, 1366, 768, true, 2},
    {"pavito-960x1040-en", Tool::pavito, 960, 1040, false, 1, DESKTOP},
    {"pavito-960x1040-fr", Tool::pavito, 960, 1040, true, 1, DESKTOP},
    {"pavito-768x1024-en", Tool::pavito, 768, 1024, false, 1, TABLET_LYING},
    {"pavito-768x1024-fr", Tool::pavito, 768, 1024, true},
    {"pavito-600x800-en", Tool::pavito, 600, 800},
    {"pavito-600x800-fr", Tool::pavito, 600, 800, true, 1, DESKTOP},
    {"pavito-1024x768-fr", Tool::pavito, 1024, 768, true, 1, TABLET_UPRIGHT},
    {"pavito-512x600-en", Tool::pavito, 512, 600, false, 1, NETBOOK},
    {"corvano-800x600-en", Tool::corvano, 800, 600},
    {"corvano-1024x600-en", Tool::corvano, 1024, 600},
    {"corvano-1024x600-fr", Tool::corvano, 1024, 600, true},
    {"corvano-1366x768-en", Tool::corvano, 1366, 768},
    {"corvano-1366x768-fr", Tool::corvano, 1366, 768, true},
    {"corvano-1920x1080-en", Tool::corvano, 1920, 1080},
    {"corvano-1920x1080-fr", Tool::corvano, 1920, 1080, true},
    {"corvano-2560x1080-fr", Tool::corvano, 2560, 1080, true},
    {"corvano-1366x768-en-x2", Tool::corvano, 1366, 768, false, 2},
    {"corvano-960x1040-en", Tool::corvano, 960, 1040, false, 1, DESKTOP},
    {"corvano-960x1040-fr", Tool::corvano, 960, 1040, true, 1, DESKTOP},
    {"corvano-768x1024-en", Tool::corvano, 768, 1024},
    {"corvano-768x1024-fr", Tool::corvano, 768, 1024, true, 1, TABLET_LYING},
    {"corvano-600x800-en", Tool::corvano, 600, 800, false, 1, DESKTOP},
    {"corvano-600x800-fr", Tool::corvano, 600, 800, true},
    {"corvano-1024x768-en", Tool::corvano, 1024, 768, false, 1, TABLET_UPRIGHT},
    {"corvano-512x600-fr", Tool::corvano, 512, 600, true, 1, NETBOOK},
};

constexpr older::DockSide SIDES[] = {older::DockSide::Left, older::DockSide::Right, older::DockSide::Top,
                                     older::DockSide::Bottom};

/// Walks through every screen and dialog of a program as a new user would, checks that each one, with the panels, the
/// bin and the grid behind it, shows whole inside the window, and, with VELMORA_SHEETS naming a folder, saves a picture
/// of each there to be looked at.
class LooksTest : public StageTest, public testing::WithParamInterface<Look> {
protected:
    // Starts the program of this look and returns when it can take input. A failed ASSERT here
    // makes GoogleTest skip the test body, so the tours do not run on a half-built program.
    void SetUp() override
    {
        const Look& look = GetParam();
        const bool turned = look.startedIn.width > 0;
        TestStageOptions options{.width = turned ? look.startedIn.width : look.width,
                                 .height = turned ? look.startedIn.height : look.height};
        options.screen.pixelRatio = look.pixelRatio;
        // Only French is passed on; without the parameter the program uses its own starting
        // language.
        if (look.french)
            options.startParameters = {{"languageFromSWFPlayer", "fr"}};
        restart(options);
        if (look.tool == Tool::pavito) {
            make<Pavito>();
            // The null check comes first because the cast gives null as long as no Pavito is the
            // app's target.
            ASSERT_TRUE(advanceUntil([this] { return pavito() && pavito()->isOpeningDialogVisible(); }, 10s));
        } else {
            make<Corvano>();
            ASSERT_TRUE(advanceUntil([this] {
                // Corvano counts as ready when its first build is done, no shield timer is pending
                // and keyboard shortcuts are on, as the tours use both clicks and keys.
                const auto root = as<Corvano>(App::appTarget());
                return root && !root->buildingForFirstTime() && !root->shieldTimer().pending() &&
                       root->keyboardShortcutsEnabled();
            }));
        }
        if (turned) {
            // The change of size comes after the program is fully up, so it has to lay out again
            // what it built for the first window; two seconds let that settle.
            resize(look.width, look.height);
            advance(2s);
        }
    }

    // Both programs can be read as a Halvex, so the shared steps use this and turn to pavito() or
    // a Corvano cast for what is their own.
    Ref<Halvex> root() const { return as<Halvex>(App::appTarget()); }
    Ref<Pavito> pavito() const { return as<Pavito>(App::appTarget()); }

    /// Lets the program settle, checks that `shown` shows whole in the window and saves the picture.
    void shot(const std::string& step, const Ref<DisplayObject>& shown = nullptr)
    {
        // A null `shown` skips the checks on a single object and leaves only the layout check, so
        // a dialog that was not found does not fail here.
        advanceFrames(3);
        // The opening dialog covers the whole window, and the shut drawer behind it.
        if (!(pavito() && pavito()->isOpeningDialogVisible()))
            expectLaidOutInsideWindow(*this, *root(), {root()->workspace()->grid()}, step);
        if (shown) {
            EXPECT_TRUE(isShown(shown)) << step << " does not show";
            expectInsideStage(frameOf(shown), step);
        }
        // Without the variable the test only checks; with it, the stage is painted first and the
        // file is called, for example, pavito-1024x600-en-drawer.png.
        if (const char* folder = std::getenv("VELMORA_SHEETS")) {
            paint();
            EXPECT_TRUE(savePng(std::string(folder) + "/" + GetParam().name + "-" + step + ".png"));
        }
    }

    /// What the user sees of the object, on the stage: a dialog's frame without the shield that covers the window
    /// behind it or the folders that its tabs hide.
    Rectangle frameOf(const Ref<DisplayObject>& shown) const
    {
        const auto dialog = as<DialogBox1>(shown);
        if (!dialog || !dialog->backgroundRectangle())
            return shown->getBounds(stage());
        const Ref<Rectangle1>& box = dialog->backgroundRectangle();
        // Both corners are taken to global coordinates, so any scaling of the dialog is included
        // in the size.
        const Point topLeft = box->localToGlobal({0, 0});
        const Point bottomRight = box->localToGlobal({box->drawWidth(), box->drawHeight()});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    void expectInsideStage(const Rectangle& box, const std::string& step) const
    {
        // Half a pixel of slack: in a window 1024 wide a right edge at 1024.5 passes and 1025
        // fails.
        constexpr double ROUNDING = 0.5;
        EXPECT_GE(box.x, -ROUNDING) << step;
        EXPECT_GE(box.y, -ROUNDING) << step;
        EXPECT_LE(box.right(), stage()->stageWidth() + ROUNDING) << step;
        EXPECT_LE(box.bottom(), stage()->stageHeight() + ROUNDING) << step;
    }

    /// Whether the whole of `part`, ring and shadow included, lies inside the drawn area of `within`.
    static void expectInside(const Rectangle1& within, const Ref<DisplayObject>& part, const std::string& what)
    {
        constexpr double ROUNDING = 0.01;
        // Bounds are asked for in the coordinates of `within`, so its drawn area runs from 0, 0 to
        // its draw width and height wherever it stands.
        const Rectangle box = part->getBounds(&within);
        EXPECT_TRUE(box.x >= -ROUNDING && box.y >= -ROUNDING && box.right() <= within.drawWidth() + ROUNDING &&
                    box.bottom() <= within.drawHeight() + ROUNDING)
            << what << " spans " << box.x << ", " << box.y << " to " << box.right() << ", " << box.bottom() << " of "
            << within.drawWidth() << " x " << within.drawHeight();
    }

    void close(const Ref<DialogBox1>& dialog)
    {
        // A null dialog or a hidden close button is passed over, and the wait happens all the
        // same.
        if (dialog && isShown(dialog->closeButton()))
            click(dialog->closeButton());
        advance(500ms);
    }

    void startWork()
    {
        if (GetParam().tool == Tool::pavito) {
            shot("opening", pavito()->pavitoOpeningDialog());
            // The opening dialog covers the window, so a choice, here the first, must be made
            // before the drawer can be reached.
            click(pavito()->pavitoOpeningDialog()->choiceButtons().at(0));
            advance(1500ms);
        }
        shot("drawer");
        // These three elements stay on the workspace; the later select-all steps work on them.
        for (int index = 0; index < 3; ++index) {
            drag(clonerOf(index), dropPoint(index), {}, 8);
            advance(1s);
        }
        shot("workspace");
    }

    /// Where the cloner of that index is put on the workspace: across the middle of the window, or below the drawer
    /// where a narrow window leaves the middle under it.
    Point dropPoint(int index) const
    {
        const double height = stage()->stageHeight();
        // In a window of 1024x600 the three points are 460.8, 530.8 and 600.8 across and 300 down.
        Point to{stage()->stageWidth() * 0.45 + 70 * index, height * 0.5};
        const Rectangle drawer = root()->selectionPanel()->getBounds(stage());
        // If the drawer reaches over that point, the height moves halfway between drawer and
        // window bottom: a drawer ending at 400 in a window 800 high gives 600.
        if (drawer.containsPoint(to))
            to.y = (drawer.bottom() + height) / 2;
        return to;
    }

    /// A cloner of the drawer: a tile or a coin or note.
    Ref<DisplayObject> clonerOf(int index) const
    {
        if (GetParam().tool == Tool::pavito)
            return pavito()->tileSelectionPanel()->tileDisplay()->getElement(index);
        const auto corvano = as<Corvano>(App::appTarget());
        return corvano->cashDrawerPanel()->currencyDisplay()->cashDrawer()->currencyReferenceArray().at(index);
    }

    /// Rests the pointer on a cloner until its tooltip shows; in the tile tool, also with a colour set that lets a
    /// press on the cloner recolour it.
    void toolTipTour()
    {
        // The pointer first goes to the bottom edge, off the cloner, so that coming onto it counts
        // as a fresh arrival.
        move(Point{stage()->stageWidth() / 2, stage()->stageHeight() - 5});
        advance(500ms);
        move(clonerOf(1));
        advance(2s);
        shot("cloner-tooltip");
        if (GetParam().tool != Tool::pavito)
            return;
        // The second half needs the MANY palette; it ends by setting FEW, so the later tours run
        // with that one.
        pavito()->tileSettings()->setColourPaletteType(std::string(Pavito_Settings::MANY));
        advance(1500ms);
        move(Point{stage()->stageWidth() / 2, stage()->stageHeight() - 5});
        advance(500ms);
        move(clonerOf(1));
        advance(2s);
        click(clonerOf(1));
        advance(2s);
        const Ref<Pavito_ColourButtonArrayPanel1>& colours = pavito()->tileSelectionPanel()->colourButtonArrayPanel();
        shot("cloner-colours", colours);
        // Hidden tooltips may overlap the colours; only a tooltip that shows at the same time
        // fails.
        for (const Ref<App_ToolTip1>& tip : pavito()->tileSelectionPanel()->tileDisplay()->cloneElementToolTipArray())
            EXPECT_FALSE(isShown(tip) && tip->getBounds(stage()).intersects(colours->getBounds(stage())))
                << "a cloner's tooltip covers the colours";
        key(KeyCode::ESCAPE);
        advance(1s);
        pavito()->tileSettings()->setColourPaletteType(std::string(Pavito_Settings::FEW));
        advance(1500ms);
    }

    /// The window-size warning never shows by itself; it is drawn here as it would stand, to be looked at.
    void windowSizeTour()
    {
        const Look& look = GetParam();
        // The dialog is made once a first resize has settled, as when the window first shows.
        resize(look.width - 1, look.height);
        advance(2s);
        // Back to the look's own size, so the dialog is measured in the window under test: 1366
        // went to 1365 and returns to 1366.
        resize(look.width, look.height);
        advance(2s);
        const Ref<App_WindowSizeDialog>& dialog = root()->appWindowSizeDialog();
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->visible());
        dialog->draw();
        dialog->setVisible(true);
        shot("window-size", dialog);
        dialog->setVisible(false);
    }

    void settingsTour()
    {
        click(root()->halvexButtonBarPanel()->settingsButton());
        advance(500ms);
        const Ref<App_SettingsDialog> dialog = root()->settingsDialog();
        ASSERT_TRUE(dialog);
        shot("settings", dialog);
        // The cast gives null for a dialog without tabs, which is then closed after the first
        // picture.
        if (const auto tabbed = as<Pavito_SettingsTabbedDialog>(dialog)) {
            click(tabbed->displayFolder()->gridSettingsButton());
            advance(300ms);
            shot("settings-grid", dialog);
            click(tabbed->displayFolder()->fileButton());
            advance(300ms);
            shot("settings-file", dialog);
            click(tabbed->displayFolder()->tileSettingsButton());
            advance(300ms);
        }
        close(dialog);
    }

    /// The tool's own dialogs beside the workspace, and the multiplier's list.
    void toolDialogsTour()
    {
        if (GetParam().tool == Tool::pavito) {
            // The dialog behind the palette button is for selected tiles, so the ones on the
            // workspace are selected first.
            key(KeyCode::A, {.ctrl = true});
            advance(500ms);
            click(root()->sizingPanel()->paletteButton());
            advance(500ms);
            const Ref<Halvex_SelectedColourSettingDialog>& dialog =
                root()->sizingPanel()->selectedColourSettingDialog();
            shot("change-selected", dialog);
            close(dialog);
        } else {
            const auto panel = as<Corvano>(App::appTarget())->selectionConfigPanel();
            click(panel->currencySettingsButton());
            advance(500ms);
            shot("choose-currencies", panel->currencySettingsDialog());
            const Ref<Corvano_CurrencySettingsDialog>& list = panel->currencySettingsDialog();
            // The content area must leave room for a full last row: with rows 40 high and the last
            // one at 360, it would need at least 400.
            const Ref<CustomImageRenderer>& last = list->currencyList()->itemList().back();
            EXPECT_LE(last->y() + Corvano_CurrencySettingsDialog::ROW_HEIGHT, list->contentArea()->drawHeight())
                << "the last currency of the list is cut off";
            close(panel->currencySettingsDialog());
            // A drawer of notes alone has no spare coin bin for the multiplier button.
            const auto corvano = as<Corvano>(App::appTarget());
            corvano->currencySettings()->setCurrencyValuesToDisplay({500, 1000, 2000, 5000, 10000});
            advance(1s);
            shot("drawer-notes", corvano->cashDrawerPanel());
            multiplierTour("multiplier-notes");
            // Back to the standard values, so the second multiplier picture shows the ordinary
            // drawer.
            corvano->currencySettings()->setCurrencyValuesToDisplay(Corvano_Settings::standardValues());
            advance(1s);
        }
        multiplierTour("multiplier");
    }

    void multiplierTour(const std::string& step)
    {
        const Ref<DropDownList1>& multiplier = root()->selectionPanel()->multiplierDropDown();
        click(multiplier);
        advance(500ms);
        shot(step, multiplier->ddlist());
        click(Point{stage()->stageWidth() / 2, stage()->stageHeight() - 5});
        advance(500ms);
    }

    void dialogsTour()
    {
        click(root()->buttonBarPanel()->infoButton());
        advance(500ms);
        shot("information", root()->infoDialog());
        close(root()->infoDialog());

        click(root()->totalTallyButtonPanel()->totalTallyButton());
        advance(1s);
        const Ref<Halvex_CountDialog>& count = root()->totalTallyButtonPanel()->countDialog();
        shot("count", count);
        // It stands at the bottom left of the dialog layer, over the drawer where the window is short.
        EXPECT_NEAR(count->backgroundRectangle()->getBounds(stage()).left(),
                    root()->dialogArea()->dialogLayer()->localToGlobal({0, 0}).x + root()->dialogEdgeMargin(), 0.5);
        close(root()->totalTallyButtonPanel()->countDialog());

        click(root()->buttonBarPanel()->resetButton());
        advance(500ms);
        shot("reset-warning", root()->warningDialog());
        // Escape leaves the warning without confirming the reset, because a later tour still
        // selects the elements on the workspace.
        key(KeyCode::ESCAPE);
        advance(500ms);

        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> save = findShown<FileDialogBox1>();
        shot("save", save);
        // The lookup may give null, which the shot above lets pass; the text and the click below
        // need the dialog, so the tour stops here without it.
        ASSERT_TRUE(save);
        // The name is long, and has accented letters in French; it is set after the shot, so the
        // picture shows the dialog as it opened.
        save->setInputText(GetParam().french ? "Leçon de mathématiques du mardi matin avec la classe de madame Tremblay"
                                             : "Tuesday morning mathematics lesson with Mrs Tremblay's class");
        click(find<SaveFileIcon1>(save));
        advance(1s);

        key(KeyCode::O, {.ctrl = true});
        advance(500ms);
        const Ref<App_OpenFileWarningDialog> warning = findShown<App_OpenFileWarningDialog>();
        shot("open-warning", warning);
        ASSERT_TRUE(warning);
        // The first button leads on to the file dialog, which Escape then leaves without choosing
        // a file.
        click(warning->buttonArray().at(0));
        advance(1s);
        shot("open", findShown<FileDialogBox1>());
        key(KeyCode::ESCAPE);
        advance(1s);

        // 2600x1600 is larger than every window in the table, whose widest is 2560 and tallest
        // 1080, so the size message fits each look.
        root()->showWorkspaceSizeOnLoadDialog(true, {}, {{"minimumStageWidth", 2600}, {"minimumStageHeight", 1600}});
        advance(300ms);
        shot("size-on-load", findShown<SizeOnLoadDialogBox1>());
        root()->showWorkspaceSizeOnLoadDialog(false);
        advance(300ms);

        // The shields are switched on before the area is shown, and it is hidden afterwards, as
        // the next tours have to click again.
        root()->statusArea()->setTriggerShields(true);
        root()->statusArea()->show();
        advance(300ms);
        shot("busy", root()->statusArea());
        root()->statusArea()->hide();
        advance(500ms);
    }

    void selectionTour()
    {
        key(KeyCode::A, {.ctrl = true});
        advance(500ms);
        shot("selection");
        // The compact dialog is not offered in every state, so this part runs only where the
        // selector allows it.
        if (root()->multiSelector()->allowCompactCopyControlsDialog())
            compactTour();
        click(Point{stage()->stageWidth() / 2, stage()->stageHeight() - 20});
        advance(500ms);
    }

    /// Through the compact-mode button of the floating controls, and back through the dialog's close button.
    void compactTour()
    {
        click(root()->multiSelector()->compactCopyControlsDialogButton());
        advance(1s);
        const Ref<App_CompactCopyControlsDialog>& compact = root()->compactCopyControlsDialog();
        ASSERT_TRUE(compact);
        shot("compact-controls", compact);
        // The button's shape is measured against the content area rather than the window, so a
        // ring that sticks out of the dialog's content is found.
        expectInside(*compact->contentArea(), compact->copyButton()->shape(), "the compact copy button's ring");
        close(compact);
        advance(500ms);
    }

    void annotationTour()
    {
        // The same button is pressed again at the end of this tour to leave drawing; the layer is
        // checked for null after the first press, before it is used.
        click(root()->annotationButtonPanel()->drawButton());
        advance(1s);
        const Ref<older::kyCanvas_panel>& layer = root()->annotationLayer();
        ASSERT_TRUE(layer);
        for (const older::DockSide side : SIDES) {
            const std::string name = "annotation-" + Value(side).text();
            layer->chooseSideToStickOn(side);
            advance(700ms);
            // Each group's button is pressed twice, once to open its row for the shot and once to
            // shut it before the next group. The address of the group decides between lines and
            // shapes in the picture's name.
            for (older::ToolGroup* group : layer->controls()->groups()) {
                click(group->lastButton);
                advance(700ms);
                shot(name + (group == &layer->controls()->lines ? "-lines" : "-shapes"));
                click(group->lastButton);
                advance(700ms);
            }
            for (const Ref<older::PickerButton>& picker : pickersOf(*layer)) {
                // The press goes to a point 10 pixels inside the picker's own corner, turned into
                // global coordinates, and is repeated to close the panel.
                click(picker->myPicker()->localToGlobal({10, 10}));
                advance(700ms);
                EXPECT_TRUE(isShown(picker->myPicker()->panel())) << name;
                shot(name + "-picker-" + std::to_string(picker == layer->colourPicker() ? 0 : 1), picker);
                click(picker->myPicker()->localToGlobal({10, 10}));
                advance(700ms);
            }
        }
        // The loop ended with the panel docked at the bottom; docking it left again keeps it away
        // from the middle, where the shape is drawn.
        layer->chooseSideToStickOn(older::DockSide::Left);
        advance(700ms);
        const older::ToolGroup* shapes = &layer->controls()->shapes;
        click(shapes->lastButton);
        advance(700ms);
        click(shapes->tools.at(1).rowVersion);
        advance(700ms);
        drag(Point{stage()->stageWidth() * 0.4, stage()->stageHeight() * 0.4},
             Point{stage()->stageWidth() * 0.55, stage()->stageHeight() * 0.6}, {}, 8);
        advance(700ms);
        shot("drawing-editor");
        click(root()->annotationButtonPanel()->drawButton());
        advance(1s);
    }

    static std::vector<Ref<older::PickerButton>> pickersOf(const older::kyCanvas_panel& layer)
    {
        return {layer.colourPicker(), layer.fillColourPicker()};
    }

    void pictureTour()
    {
        const File folder = File::documentsDirectory();
        ASSERT_TRUE(folder.createDirectory());
        const File file = folder.resolvePath("looks.png");
        const auto pixels = make<BitmapData>(300, 200, false, 0xFF3366CC);
        // The right half, from x = 150, gets a second colour, so a flipped or cut picture can be
        // told by eye.
        pixels->fillRect({150, 0, 150, 200}, 0xFFFFCC00);
        ASSERT_TRUE(file.writeBytes(PictureCodec::encodePng(*pixels)));
        click(root()->annotationButtonPanel()->imageButton());
        advance(300ms);
        ASSERT_TRUE(services().pictureChooser->isOpen());
        // The test hands the file to the chooser service in place of a user; loading goes on
        // afterwards, so the wait ends when no load is running and an image is selected, or fails
        // after 20 seconds.
        services().pictureChooser->choose({file});
        ASSERT_TRUE(advanceUntil(
            [this] { return !root()->loadInProgress() && root()->imageLayer()->currentlySelectedImage(); }, 20s));
        advance(500ms);
        shot("picture");
    }
};

TEST_P(LooksTest, EveryScreenAndDialogShowsWholeInsideTheWindow)
{
    // First, because it gets past the opening dialog and puts down the elements that later tours
    // select. A failed ASSERT inside a tour ends that tour only, and the next one still runs.
    startWork();
    toolTipTour();
    settingsTour();
    toolDialogsTour();
    dialogsTour();
    selectionTour();
    pictureTour();
    annotationTour();
    // Last, as it changes the window's size and back.
    windowSizeTour();
}

INSTANTIATE_TEST_SUITE_P(Looks, LooksTest, testing::ValuesIn(LOOKS), [](const testing::TestParamInfo<Look>& info) {
    // GoogleTest takes only letters, digits and underscores in these names, so pavito-800x600-fr
    // becomes pavito_800x600_fr; picture files keep the dashes.
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace velmora
