#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/xml/XML.h"
#include "tests/support/HalvexTestTool.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The busy wait

struct ThresholdCase {
    double buildMilliseconds;
    DeviceKind platform;
    std::uint32_t threshold;
};

TEST(HalvexThreshold, CountsTheObjectsThatFitInTheLongestUnannouncedWait)
{
    const ThresholdCase cases[] = {
        {10, DeviceKind::desktop, 909},
        {10, DeviceKind::android, 1333},
        {10, DeviceKind::ios, 909},
        {40, DeviceKind::desktop, 227},
        {10.9, DeviceKind::desktop, 909},
        // A drawer built in under a millisecond counts as one, so the threshold stays finite and above 0.
        {0, DeviceKind::desktop, 9090},
        {0.4, DeviceKind::android, 13333},
    };
    for (const ThresholdCase& item : cases)
        EXPECT_EQ(Halvex::thresholdFor(Milliseconds(item.buildMilliseconds), item.platform), item.threshold)
            << item.buildMilliseconds << " ms";
}

using HalvexBusyWaitTest = HalvexTest;

TEST_F(HalvexBusyWaitTest, RunsAtOnceBelowTheThresholdAndBehindTheIndicatorFromIt)
{
    const Ref<Halvex_StatusArea> indicator = tool->halvexStatusArea();
    int runs = 0;
    indicator->showSelectively({tool,
                                [&] {
                                    ++runs;
                                    tool->statusArea()->hide();
                                }},
                               1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(indicator->visible());

    // The empty workspace holds exactly as many objects as this threshold.
    indicator->showSelectively({tool,
                                [&] {
                                    ++runs;
                                    tool->statusArea()->hide();
                                }},
                               0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(indicator->visible());
    advance(150ms);
    EXPECT_EQ(runs, 2);
    advance(500ms);
    EXPECT_FALSE(indicator->visible());
}

// Element size and resizing

struct SizeCase {
    int width;
    int height;
    double maximum;
    double defaultStep;
    double lowest;
    double highest;
    double stepSize;
};

TEST(HalvexElementSize, FollowsTheWindowAtStart)
{
    const SizeCase cases[] = {
        {1280, 800, 80, 25, -5, 55, 6},
        {800, 600, 48, 9, -3, 21, 3},
    };
    for (const SizeCase& item : cases) {
        TestStage stage({.width = item.width, .height = item.height});
        const Weak<HalvexTestTool> tool = make<HalvexTestTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(stage));
        const Ref<Halvex_Settings> settings = tool->toolSettings();
        EXPECT_EQ(tool->lastMinElementSize(), 20) << item.width;
        EXPECT_EQ(tool->lastMaxElementSize(), item.maximum) << item.width;
        EXPECT_EQ(settings->objectZoomFactor(), item.defaultStep) << item.width;
        EXPECT_EQ(settings->elementSize(), 25 + item.defaultStep) << item.width;
        EXPECT_EQ(settings->defaultSettings()["objectZoomFactor"].toNumber(), item.defaultStep) << item.width;
        EXPECT_EQ(settings->sizeStepperMin(), item.lowest) << item.width;
        EXPECT_EQ(settings->sizeStepperMax(), item.highest) << item.width;
        EXPECT_EQ(settings->objectZoomFactorValue()->stepSize(), item.stepSize) << item.width;
    }
}

using HalvexResizeTest = HalvexTest;

TEST_F(HalvexResizeTest, ShrinkingCutsTheSizeWithoutAnEntryAndGrowingKeepsIt)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    ASSERT_EQ(settings->elementSize(), 50);
    resize(640, 480);
    advance(100ms);
    EXPECT_EQ(tool->lastMaxElementSize(), 37);
    EXPECT_EQ(settings->elementSize(), 37);
    EXPECT_EQ(settings->objectZoomFactorValue()->stepSize(), 2);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));

    resize(1280, 800);
    advance(100ms);
    EXPECT_EQ(settings->elementSize(), 37);
    EXPECT_EQ(settings->defaultSettings()["objectZoomFactor"].toNumber(), 25);
}

TEST_F(HalvexResizeTest, RefusesAStageOfThreeHundredPixelsOnceTheCheckIsOn)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    resize(300, 300);
    advance(100ms);
    EXPECT_EQ(settings->elementSize(), 50);
    EXPECT_EQ(tool->lastMaxElementSize(), 80);
}

// Settings

using HalvexSettingsTest = HalvexTest;

TEST_F(HalvexSettingsTest, RecordsEachChangedSettingWithItsValue)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    settings->setGridAlpha(0.456);
    settings->setGridAlpha(NaN);
    settings->setMultiplier(5);
    settings->setMultiplier(5);
    settings->setObjectOutlineThickness(NaN);
    settings->setObjectOutlineThickness(NaN);
    settings->setShowZeroAmounts(true);
    EXPECT_EQ(settings->gridAlpha(), 0.46);
    EXPECT_EQ(settings->multiplier(), 5);
    EXPECT_THAT(tool->descriptions(),
                ElementsAre(App_History::INITIAL_STATE, "setting change gridAlpha to 0.46",
                            "setting change multiplier to 5", "setting change objectOutlineThickness to NaN"));
}

TEST_F(HalvexSettingsTest, IgnoresAMultiplierThatIsNotOfferedAndColourListsOfTheWrongShape)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    const std::vector<Colour> standard = settings->standardColourArray();
    settings->fromObject({{"multiplier", 3}, {"standardColourArray", List{1, 2, 3}}});
    settings->setMultiplier(1e9);
    EXPECT_EQ(settings->multiplier(), 1);
    EXPECT_EQ(settings->standardColourArray(), standard);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
}

TEST_F(HalvexSettingsTest, LandsAZoomRequestOnTheLowerStep)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    ASSERT_EQ(settings->objectZoomFactorValue()->stepSize(), 6);
    settings->setObjectZoomFactor(30);
    EXPECT_EQ(settings->objectZoomFactor(), 25);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    settings->setObjectZoomFactor(32);
    EXPECT_EQ(settings->objectZoomFactor(), 31);
    settings->setObjectZoomFactor(1000);
    EXPECT_EQ(settings->objectZoomFactor(), 55);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE, "setting change objectZoomFactor to 31",
                                                  "setting change objectZoomFactor to 55"));
}

TEST_F(HalvexSettingsTest, RestoringTheDefaultsRecordsOneEntryOnlyWhenSomethingChanged)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    settings->restoreDefaults();
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));

    settings->setGridAlpha(0.5);
    settings->restoreDefaults();
    EXPECT_EQ(settings->gridAlpha(), 0.2);
    EXPECT_THAT(tool->descriptions(),
                ElementsAre(App_History::INITIAL_STATE, "setting change gridAlpha to 0.5", "restoreDefaults"));

    settings->setGridAlpha(0.5);
    tool->statusArea()->show();
    settings->restoreDefaults();
    EXPECT_EQ(settings->gridAlpha(), 0.5);
}

TEST_F(HalvexSettingsTest, CapsTheZoomStepThatAnEntryRestoresAndKeepsTheCapInTheEntry)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    settings->setMaximumHistoryObjectZoomFactor(13);
    Record entry{{"objectZoomFactor", 37}};
    settings->fromObject(entry);
    EXPECT_EQ(entry["objectZoomFactor"].toNumber(), 13);
    EXPECT_EQ(settings->objectZoomFactor(), 13);
}

TEST(HalvexSettingsUnbound, StoresWithoutARoot)
{
    TestStage stage;
    const Ref<Halvex_Settings> settings = make<Halvex_Settings>();
    settings->setMultiplier(5);
    settings->setGridAlpha(0.3);
    EXPECT_EQ(settings->multiplier(), 5);
    EXPECT_EQ(settings->gridAlpha(), 0.3);
    EXPECT_EQ(settings->elementSize(), 25);
}

// Texts

TEST(HalvexTexts, GiveTheFrameworkTextsInBothLanguages)
{
    const Ref<Halvex_Localization> texts = make<Halvex_Localization>();
    EXPECT_EQ(texts->sizing.tooltips.decrease[FRENCH], "Diminuer la taille\n(-)");
    EXPECT_EQ(texts->sizing.tooltips.increase[FRENCH], "Augmenter la taille\n(+)");
    EXPECT_EQ(texts->recycle.warning[ENGLISH],
              "All the blocks in the workspace will be deleted.\n\nDo you wish to continue?");
    EXPECT_EQ(texts->recycle.warning[FRENCH],
              "Tous les blocs sur l'espace de travail seront supprimés.\n\n Voulez-vous continuer?");
    EXPECT_EQ(texts->settings.gridTransparency[FRENCH], "Transparence du quadrillage :");
    EXPECT_EQ(texts->total.count[FRENCH], "L'effectif");
    EXPECT_EQ(texts->selectionPanel.tooltips.multiplierWith100[ENGLISH],
              "Number of Copies to Drag\n(1, 2, 5, 0 for 10, SHIFT + 0 for 100)");
}

// History

using HalvexHistoryTest = HalvexTest;

TEST_F(HalvexHistoryTest, EveryEntryHoldsTheElementsAndTheDrawerState)
{
    const Ref<HistoryEntry> entry = tool->appHistory()->historyArray().back();
    ASSERT_TRUE(entry->objectCollectionsArray);
    EXPECT_TRUE(entry->objectCollectionsArray->empty());
    EXPECT_EQ(entry->toolValues["cashDrawerShown"], Value(true));
}

TEST_F(HalvexHistoryTest, UndoesBehindTheIndicatorAndFadesTheDrawerForAMoment)
{
    const Ref<App_History> history = tool->appHistory();
    tool->toolSettings()->setMultiplier(5);

    tool->statusArea()->show();
    EXPECT_FALSE(history->undo());
    advance(1s);
    tool->statusArea()->kill();

    EXPECT_TRUE(history->undo());
    EXPECT_EQ(tool->selectionPanel()->alpha(), tool->toolSettings()->selectionPanelAlphaOnDrag());
    EXPECT_EQ(tool->toolSettings()->multiplier(), 5);
    advance(150ms);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 1);
    advance(500ms);
    EXPECT_EQ(tool->selectionPanel()->alpha(), 1);

    // Nothing is left to undo: the disabled button refuses.
    advance(1s);
    EXPECT_FALSE(history->undo());
    EXPECT_TRUE(history->redo());
    advance(1s);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 5);
}

TEST_F(HalvexHistoryTest, DocumentsCarryTheLoadSettingsAndReopenTheDrawerAsSaved)
{
    tool->toolSettings()->setObjectOutlineThickness(NaN);
    tool->selectionPanel()->closePanel(false, 0);
    advance(100ms);
    const XML document = tool->appHistory()->buildDocument();
    const Record saved = XMLMapping::xml2obj(document)->record();
    const Record settings = saved["workspaceLoadSettings"].record();
    EXPECT_EQ(settings["objectZoomFactor"].toNumber(), 25);
    EXPECT_EQ(settings["toolObjectSizeStepperMax"].toNumber(), 55);
    EXPECT_EQ(settings["toolObjectSizeStepperMin"].toNumber(), -5);
    EXPECT_TRUE(isnan(settings["objectOutlineThickness"].toNumber()));
    EXPECT_GT(settings["cellWidthAtSave"].toNumber(), 0);
    EXPECT_EQ(settings["selectionPanelOpen"], Value(false));

    tool->toolSettings()->setObjectOutlineThickness(1);
    tool->selectionPanel()->openPanel(false, 0);
    advance(100ms);
    tool->loadHandler(document);
    advanceUntil([&] { return !tool->loadInProgress() && !tool->statusArea()->visible(); });
    EXPECT_FALSE(tool->selectionPanel()->isOpen());
    EXPECT_TRUE(isnan(tool->toolSettings()->objectOutlineThickness()));
}

// Keys

using HalvexKeyboardTest = HalvexTest;

TEST_F(HalvexKeyboardTest, SetsTheMultiplierFromTheDigits)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    key(KeyCode::NUMBER_5);
    key(KeyCode::NUMBER_5);
    EXPECT_EQ(settings->multiplier(), 5);
    key(KeyCode::NUMBER_0, {.shift = true});
    EXPECT_EQ(settings->multiplier(), 100);
    key(KeyCode::NUMBER_0);
    EXPECT_EQ(settings->multiplier(), 10);
    key(KeyCode::ENTER);
    EXPECT_THAT(tool->descriptions(),
                ElementsAre(App_History::INITIAL_STATE, "setting change multiplier to 5",
                            "setting change multiplier to 100", "setting change multiplier to 10"));
}

// Reset

using HalvexResetTest = HalvexTest;

TEST_F(HalvexResetTest, AsksAndThenReturnsToTheStartingStateWithOneEntry)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    settings->setMultiplier(5);
    settings->setGridAlpha(0.6);
    click(tool->halvexButtonBarPanel()->resetButton());
    ASSERT_TRUE(tool->warningDialog());
    EXPECT_TRUE(isShown(tool->warningDialog()));
    EXPECT_EQ(settings->multiplier(), 5);

    tool->halvexButtonBarPanel()->resetConfirmed();
    advance(1s);
    EXPECT_EQ(settings->multiplier(), 1);
    EXPECT_EQ(settings->gridAlpha(), 0.2);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    EXPECT_FALSE(tool->appHistory()->undoEnabled());
    EXPECT_TRUE(tool->selectionPanel()->isOpen());
}

} // namespace
} // namespace velmora
