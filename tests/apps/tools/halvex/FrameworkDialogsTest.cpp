/*
 * Opens the framework's settings and selected-colour dialogs in the fixture's tool and checks that
 * their controls, the settings and the history agree. A control is worked through pointer input at
 * a computed place, the setting behind it is read back, and the newest history description shows
 * whether the change was recorded. The settings dialog is built once per test and shown again
 * after a close, so references to it stay usable and a new showing must read the settings afresh.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "core/older/events/kyEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/values/Slider1.h"
#include "tests/apps/tools/halvex/DrawerFixture.h"

namespace velmora::drawerTest {
namespace {

/// The settings dialog of a tool that uses all four rows.
class FourRowSettings : public Halvex_SettingsDialog {
public:
    TEST_REFLECTED(FourRowSettings, Halvex_SettingsDialog)

    static constexpr double ROWS_HEIGHT = 150;

    // These controls are null until the rows have been built, which the tablet test relies on.
    Ref<Slider1> objectSlider() const { return objectAlphaSlider(); }
    Ref<Slider1> gridSlider() const { return gridAlphaSlider(); }
    Ref<CheckBox1> outlineBox() const { return objectOutlineThicknessCheckBox(); }
    Ref<CheckBox1> labelsBox() const { return gridLabelsCheckBox(); }
    Ref<TextField1> gridLabel() const { return gridAlphaLabel(); }

protected:
    // The base sets its own height first and the rows' 150 are added to that result. The qualified
    // call is needed because this override without parameters hides the overload that takes a
    // number.
    void setDrawHeight() override
    {
        Super::setDrawHeight();
        DialogBox1::setDrawHeight(drawHeight() + ROWS_HEIGHT);
    }

    void buildSpecificSettings() override
    {
        buildObjectAlphaSetting();
        buildObjectOutlineThicknessSetting();
        buildGridAlphaSetting();
        buildGridLabelSetting();
    }
};

class FrameworkDialogsTest : public DrawerTest {
protected:
    // Builds the dialog and adds it to the dialog area on the first call, and shows the same one
    // on later calls. The short wait lets the showing take effect.
    Ref<FourRowSettings> openSettings()
    {
        if (!settingsDialog) {
            settingsDialog =
                DisplayObject1::create<FourRowSettings>(nullptr, {{"appTarget", tool}, {"toolTarget", tool}});
            tool->addToDialogArea(settingsDialog);
        }
        settingsDialog->show();
        advance(100ms);
        return settingsDialog;
    }

    /// The point at that share of the slider's track.
    static Point onTrack(const Ref<Slider1>& slider, double share)
    {
        // The middle of the thumb travels from 7.5 to 7.5 short of the track's end. On a track 115
        // wide, share 0 is at 7.5, share 0.5 at 57.5 and share 1 at 107.5.
        constexpr double THUMB = 15;
        return slider->localToGlobal({THUMB / 2 + share * (slider->drawWidth() - THUMB), 15});
    }

    Ref<FourRowSettings> settingsDialog;
};

TEST_F(FrameworkDialogsTest, ASliderPreviewsWhileDraggedAndRecordsOnRelease)
{
    // The blocks come first, so that there is an element to show the preview and their own entry
    // is already in the count below.
    dropBlocks(2, workspacePoint());
    const Ref<FourRowSettings> dialog = openSettings();
    const std::size_t entries = tool->descriptions().size();
    const Ref<Halvex_Element> block = tool->elements().front();

    // A share of 0.47 is taken to 0.45 and, further down, 0.61 to 0.6. The press alone changes the
    // look of the block while the stored alpha stays at 0.8.
    press(onTrack(dialog->objectSlider(), 0.47));
    EXPECT_NEAR(block->alpha(), 0.45, 1e-9) << "the preview is taken to its step";
    EXPECT_NEAR(tool->toolSettings()->objectAlpha(), 0.8, 1e-9);
    // A detour through another value, so that a dialog recording each move would be caught by the
    // count.
    move(onTrack(dialog->objectSlider(), 0.2));
    move(onTrack(dialog->objectSlider(), 0.61));
    EXPECT_NEAR(block->alpha(), 0.6, 1e-9);
    EXPECT_EQ(tool->descriptions().size(), entries) << "nothing is recorded before the release";
    release(onTrack(dialog->objectSlider(), 0.61));
    EXPECT_NEAR(tool->toolSettings()->objectAlpha(), 0.6, 1e-9);
    ASSERT_EQ(tool->descriptions().size(), entries + 1);
    EXPECT_EQ(tool->descriptions().back(), "setting change objectAlpha to 0.6");

    // The share 0.61 gives 0.6 again, which is already stored, so neither the press nor the
    // release may add an entry.
    click(onTrack(dialog->objectSlider(), 0.61));
    EXPECT_EQ(tool->descriptions().size(), entries + 1) << "a release at the stored value records nothing";
}

TEST_F(FrameworkDialogsTest, TheGridSliderSetsTheGridsTransparency)
{
    const Ref<FourRowSettings> dialog = openSettings();
    click(onTrack(dialog->gridSlider(), 0.5));
    EXPECT_NEAR(tool->toolSettings()->gridAlpha(), 0.5, 1e-9);
    EXPECT_EQ(tool->descriptions().back(), "setting change gridAlpha to 0.5");
}

TEST_F(FrameworkDialogsTest, TheOutlineBoxSwitchesToTheLargestOutlineAndBack)
{
    const Ref<FourRowSettings> dialog = openSettings();
    tool->toolSettings()->setObjectOutlineThickness(3);
    // The thickness was set behind the dialog's back. Closing and showing it again makes the box
    // read the setting.
    dialog->close();
    openSettings();
    ASSERT_TRUE(dialog->outlineBox()->isSelected());
    click(dialog->outlineBox());
    // NaN is the setting's value for no outline, and since NaN is unequal to itself it has to be
    // tested with isnan.
    EXPECT_TRUE(std::isnan(tool->toolSettings()->objectOutlineThickness()));
    click(dialog->outlineBox());
    EXPECT_DOUBLE_EQ(tool->toolSettings()->objectOutlineThickness(),
                     tool->toolSettings()->maximumObjectOutlineThickness());

    click(dialog->labelsBox());
    EXPECT_TRUE(tool->toolSettings()->showGridLabels());
}

TEST_F(FrameworkDialogsTest, ShowingReadsTheSettingsAndANewLanguageRetextsTheRows)
{
    const Ref<FourRowSettings> dialog = openSettings();
    // Noted in the first language, because a longer or shorter label must not push the slider to
    // another place.
    const Point sliderPlace{dialog->gridSlider()->x(), dialog->gridSlider()->y()};
    dialog->close();
    // Both settings change while the dialog is closed, so the new showing alone can bring them
    // into the rows.
    tool->toolSettings()->setGridAlpha(0.7);
    tool->toolSettings()->setLocalizationIndex(FRENCH);
    openSettings();
    EXPECT_NEAR(dialog->gridSlider()->value(), 0.7, 1e-9);
    EXPECT_EQ(dialog->gridLabel()->text(), tool->localized(tool->localization()->settings.gridTransparency));
    // The line above would also pass with a wrong text in the table, so the literal pins it,
    // including the no-break space before the colon.
    EXPECT_EQ(dialog->gridLabel()->text(), "Transparence du quadrillage\u00A0:");
    EXPECT_EQ(Point(dialog->gridSlider()->x(), dialog->gridSlider()->y()), sliderPlace);
}

TEST_F(FrameworkDialogsTest, RestoringTheDefaultsShowsThemInEveryRow)
{
    const Ref<FourRowSettings> dialog = openSettings();
    // The defaults are read from the untouched tool, which keeps the test independent of their
    // actual numbers.
    const double objectAlpha = tool->toolSettings()->objectAlpha();
    const double gridAlpha = tool->toolSettings()->gridAlpha();
    const bool outline = dialog->outlineBox()->isSelected();
    const bool labels = dialog->labelsBox()->isSelected();
    click(onTrack(dialog->objectSlider(), 0.1));
    click(onTrack(dialog->gridSlider(), 0.9));
    click(dialog->outlineBox());
    click(dialog->labelsBox());
    // Makes sure that the clicks had an effect, since otherwise the checks after the restoring
    // would pass without anything having been restored.
    ASSERT_NE(dialog->labelsBox()->isSelected(), labels);

    click(dialog->restoreDefaultsButton());
    EXPECT_NEAR(tool->toolSettings()->objectAlpha(), objectAlpha, 1e-9);
    EXPECT_NEAR(dialog->objectSlider()->value(), objectAlpha, 1e-9);
    EXPECT_NEAR(dialog->gridSlider()->value(), gridAlpha, 1e-9);
    EXPECT_EQ(dialog->outlineBox()->isSelected(), outline);
    EXPECT_EQ(dialog->labelsBox()->isSelected(), labels);
}

TEST_F(FrameworkDialogsTest, LooksFinished)
{
    dropBlocks(5, workspacePoint());
    openSettings();
    ASSERT_TRUE(savePng(testing::TempDir() + "halvex-settings.png"));
}

// The selected-colour dialog

TEST_F(FrameworkDialogsTest, TheChangeSelectedDialogComesBackOntoTheStage)
{
    const Ref<Halvex_SizingPanel> panel = tool->sizingPanel();
    click(panel->paletteButton());
    advance(200ms);
    const Ref<Halvex_SelectedColourSettingDialog> dialog = panel->selectedColourSettingDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->visible());
    EXPECT_TRUE(dialog->allowTitleMove());
    EXPECT_TRUE(tool->keyboardShortcutsEnabled()) << "the keyboard stays usable beside it";

    const Ref<Rectangle1>& frame = dialog->backgroundRectangle();
    // Leaves 40 pixels of the frame on the stage, with the rest hanging over the right edge.
    frame->setX(stage()->stageWidth() - 40);
    const double top = frame->getBounds(stage()).y;
    dialog->close();
    click(panel->paletteButton());
    EXPECT_EQ(panel->selectedColourSettingDialog(), dialog) << "the dialog is kept";
    // The dialog is shown first and moved back later: after 50 ms it still reaches over the edge,
    // and after 150 ms in all its right edge lies on the stage's edge.
    advance(50ms);
    EXPECT_GT(frame->getBounds(stage()).right(), stage()->stageWidth() + 1);
    advance(100ms);
    const double scale = frame->scaleX();
    // The right edge is the dialog's place plus the frame's place plus the design width times the
    // frame's scale.
    EXPECT_NEAR(dialog->x() + frame->x() + dialog->drawWidth() * scale, stage()->stageWidth(), 0.5);
    EXPECT_NEAR(frame->getBounds(stage()).y, top, 0.5) << "its height on the stage stays";

    dialog->close();
    frame->setScaleX(1.5);
    frame->setScaleY(1.5);
    // Now the lower edge hangs over. The expected place uses the height times 1.5, so a correction
    // that forgot the scale would leave half a design height outside.
    frame->setY(stage()->stageHeight() - 100);
    const double left = frame->x();
    click(panel->paletteButton());
    advance(150ms);
    // Measured on the stage, where the dialog layer's own offset counts too.
    EXPECT_NEAR(frame->parent()->localToGlobal({0, frame->y()}).y + dialog->drawHeight() * 1.5, stage()->stageHeight(),
                0.5)
        << "a dialog shown larger than its design comes wholly back";
    EXPECT_DOUBLE_EQ(frame->x(), left);
}

TEST_F(FrameworkDialogsTest, OnATabletTheSettingsRowsComeWhenTheFrameIsReady)
{
    startTool(nullptr, {.screen = Screen::androidTablet()});
    // Built here and not through openSettings, because the checks need the dialog before it is
    // shown.
    settingsDialog = DisplayObject1::create<FourRowSettings>(nullptr, {{"appTarget", tool}, {"toolTarget", tool}});
    EXPECT_FALSE(settingsDialog->objectSlider()) << "the frame shows its wait text first";
    EXPECT_FALSE(settingsDialog->restoreDefaultsButton());
    tool->addToDialogArea(settingsDialog);
    settingsDialog->show();
    // Counted in frames and not in milliseconds, as the rows follow the first drawing of the wait
    // text.
    advanceFrames(3);
    EXPECT_TRUE(settingsDialog->objectSlider());
    EXPECT_TRUE(settingsDialog->restoreDefaultsButton());
    EXPECT_NEAR(settingsDialog->objectSlider()->value(), tool->toolSettings()->objectAlpha(), 1e-9);
}

} // namespace
} // namespace velmora::drawerTest
