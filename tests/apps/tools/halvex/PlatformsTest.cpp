/*
 * Checks what varies with platform, language and settings: tooltips that a tablet goes without and
 * that otherwise follow the language, and the column that a copy button keeps free beside the open
 * drawer. A test that needs another screen or other settings calls startTool itself and then
 * fetches its panels and buttons from the tool again. The language tests set the index first and
 * then call switchLanguage on the parts they look at.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "tests/apps/tools/halvex/DrawerFixture.h"

namespace velmora::drawerTest {
namespace {

TEST_F(DrawerTest, OnATabletTheCountBuildsWhenItsFrameIsReadyAndNothingHasATooltip)
{
    // The null stands where other tests pass a function that changes the settings; here just the
    // screen differs.
    startTool(nullptr, {.screen = Screen::androidTablet()});
    const auto tally = as<Tally>(tool->totalTallyButtonPanel()->countDialog());
    ASSERT_TRUE(tally);
    EXPECT_TRUE(tally->zeroAmountsCheckBox()) << "the start-up's dialog has long been ready";
    EXPECT_FALSE(tool->drawer()->multiplierToolTip());
    EXPECT_FALSE(tool->sizingPanel()->increaseButtonToolTip());

    tool->toolSettings()->setLocalizationIndex(FRENCH);
    tool->drawer()->switchLanguage();
    EXPECT_EQ(tool->drawer()->openToggleText(), "Show Blocks") << "no drawer text changes without tooltips";
}

/// A copy button whose drawer column can be asked for.
class ProbeCopyButton : public Halvex_MultiSelectCopyButton1 {
public:
    TEST_REFLECTED(ProbeCopyButton, Halvex_MultiSelectCopyButton1)
    using Halvex_MultiSelectCopyButton1::optionalPanelWidthIfOpen;
};

TEST_F(DrawerTest, CopiesKeepOutOfTheOpenDrawersColumnUnlessWhollyBelowIt)
{
    // The tool makes its copy button from the class named in the settings, so the probe class has
    // to be there before the start.
    startTool([](Halvex_Settings& settings) { settings.setMultiSelectCopyButtonClass(classOf<ProbeCopyButton>()); });
    const auto button = as<ProbeCopyButton>(tool->multiSelector()->copyButton());
    ASSERT_TRUE(button);
    const Ref<Drawer> drawer = tool->drawer();
    const double bottom = drawer->y() + drawer->drawHeight();
    // Half of the toggle's width is left out of the column.
    const double column = drawer->drawWidth() - drawer->toggleWidth() / 2;
    EXPECT_DOUBLE_EQ(button->optionalPanelWidthIfOpen({300, bottom}, 50, 50), column) << "level with the drawer";
    // A box 50 high reaches 25 above its middle, so with the point 26 below the drawer's bottom it
    // clears the drawer by one. With the point level with the bottom it still overlaps by 25.
    EXPECT_DOUBLE_EQ(button->optionalPanelWidthIfOpen({300, bottom + 26}, 50, 50), 0) << "wholly below it";

    drawer->closePanel(false, 0);
    EXPECT_DOUBLE_EQ(button->optionalPanelWidthIfOpen({300, bottom}, 50, 50), 0) << "the drawer is shut";

    startTool([](Halvex_Settings& settings) {
        settings.setMultiSelectCopyButtonClass(classOf<ProbeCopyButton>());
        settings.setUseAreaUnderOpenPanelForObjectCopying(false);
    });
    // The button is fetched anew, as the one from the first start belongs to the earlier tool. The
    // result is 0 here although this drawer was not closed.
    EXPECT_DOUBLE_EQ(
        as<ProbeCopyButton>(tool->multiSelector()->copyButton())->optionalPanelWidthIfOpen({300, 100}, 50, 50), 0);
}

} // namespace
} // namespace velmora::drawerTest

namespace velmora::drawerTest {
namespace {

TEST_F(DrawerTest, TheButtonsTooltipsFollowTheLanguage)
{
    tool->toolSettings()->setLocalizationIndex(FRENCH);
    // The two panels are switched one by one, after the index is set, so that their texts are read
    // in the new language.
    tool->sizingPanel()->switchLanguage();
    tool->totalTallyButtonPanel()->switchLanguage();
    EXPECT_EQ(tool->sizingPanel()->extendSelectionButtonToolTip()->text(),
              "Augmenter la sélection selon les couleurs\n(ESPACE+E)");
    // The expected text comes from the localization itself, while the check before it spells out
    // the French wording.
    EXPECT_EQ(tool->sizingPanel()->increaseButtonToolTip()->text(),
              tool->localized(as<Halvex_Localization>(tool->localization())->sizing.tooltips.increase));
    // The count button's tooltip is looked up by its text among all tooltips instead of through
    // its panel.
    EXPECT_TRUE(findIf<App_ToolTip1>([](const Ref<App_ToolTip1>& tip) { return tip->text() == "Nombre de blocs"; }))
        << "the count button's tooltip";
}

} // namespace
} // namespace velmora::drawerTest
