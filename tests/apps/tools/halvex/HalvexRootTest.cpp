/*
 * Exercises the root of a counting tool as a whole: start, resizing, settings, keys, undo and
 * redo, documents, recycling and reset. Most tests change the tool through its public calls or
 * simulated input, let stage time pass, and compare the settings and the list of history
 * descriptions with what should have been recorded. Sizes run through many of them as a step added
 * to a base element size of 25, so a step of 25 means elements of 50 pixels. Document tests build
 * a document from the running tool, alter its record, and hand it back to loadHandler. Tests that
 * need their own window or start parameters create a stage themselves, and the stage has to exist
 * before the tool is made.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/root/Halvex_Keyboard.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/display/grids/Grid1.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/xml/XML.h"

#include "tests/support/HalvexTest.h"
#include <fstream>

namespace velmora {
namespace {

using testing::ElementsAre;

// The busy wait

struct ThresholdCase {
    // The time the drawer took to build, which may have a fraction.
    double buildMilliseconds;
    DeviceKind platform;
    std::uint32_t threshold;
};

TEST(HalvexThreshold, CountsTheObjectsThatFitInTheLongestUnannouncedWait)
{
    // The count falls in proportion to the build time: 9090 objects at 1 ms on the desktop become
    // 909 at 10 ms and 227 at 40 ms. Fractions of a millisecond are dropped, since 10.9 gives the
    // same 909 as 10 and not about 834. Android has a larger allowance, 13333 at 1 ms, while iOS
    // shares the desktop's.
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
    // The workspace holds 0 objects, which is below the threshold of 1, so the action runs inside
    // this call and the indicator never stays up.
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
                                    // The action itself has to hide the indicator, also when it is
                                    // run directly.
                                    ++runs;
                                    tool->statusArea()->hide();
                                }},
                               0);
    // Still 1, because the action waits until the indicator has had time to appear. It has run by
    // 150 ms, and the indicator is gone after another half second.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(indicator->visible());
    advance(150ms);
    EXPECT_EQ(runs, 2);
    advance(500ms);
    EXPECT_FALSE(indicator->visible());
}

TEST_F(HalvexBusyWaitTest, DimsAnOpenSettingsDialogWhileItWaits)
{
    click(tool->halvexButtonBarPanel()->settingsButton());
    advance(100ms);
    const Ref<App_SettingsDialog> dialog = tool->halvexButtonBarPanel()->appSettingsDialog();
    ASSERT_TRUE(dialog);
    // A threshold of 0 forces the waiting path even on an empty workspace.
    tool->halvexStatusArea()->showSelectively({tool, [&] { tool->statusArea()->hide(); }}, 0);
    // The dialog takes the alpha that the drawer has during a drag, and gets its full alpha back
    // when the indicator goes.
    EXPECT_EQ(dialog->alpha(), tool->toolSettings()->selectionPanelAlphaOnDrag());
    advance(1s);
    EXPECT_FALSE(tool->statusArea()->visible());
    EXPECT_EQ(dialog->alpha(), 1);
}

// Element size and resizing

struct SizeCase {
    int width;
    int height;
    double maximum;
    // A step is an offset from the base size of 25, so it may be negative: the lowest step of -5
    // means elements of 20 pixels.
    double defaultStep;
    double lowest;
    double highest;
    double stepSize;
};

TEST(HalvexElementSize, FollowsTheWindowAtStart)
{
    // The bounds lie whole steps away from the default and inside the smallest and largest element
    // size. For 800 × 600 the default is 9 and the step 3: -3 gives 22 pixels while -6 would give
    // 19, below 20, and 21 gives 46 while 24 would give 49, above 48. For 1280 × 800 the bounds of
    // -5 and 55 meet the sizes 20 and 80 exactly.
    const SizeCase cases[] = {
        {1280, 800, 80, 25, -5, 55, 6},
        {800, 600, 48, 9, -3, 21, 3},
    };
    for (const SizeCase& item : cases) {
        // The stage is made anew for each window, as these values are settled when the tool
        // starts.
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
    // The former 50 no longer fits under the new maximum of 37, so the size is cut to it. The
    // history still holds just its initial entry, as the user has not changed a setting.
    EXPECT_EQ(settings->elementSize(), 37);
    EXPECT_EQ(settings->objectZoomFactorValue()->stepSize(), 2);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));

    resize(1280, 800);
    advance(100ms);
    // The larger window does not give the lost size back, although the default that a restore
    // would use is 25 again.
    EXPECT_EQ(settings->elementSize(), 37);
    EXPECT_EQ(settings->defaultSettings()["objectZoomFactor"].toNumber(), 25);
}

TEST_F(HalvexResizeTest, RecordsTheBumpWhenAShrinkMovesElements)
{
    tool->addElement(0, 0);
    // Column 80 fits the starting window but lies outside one 700 pixels wide, while the element
    // at the origin can stay where it is.
    const Ref<Halvex_Element> far = tool->addElement(80, 5);
    resize(700, 500);
    advance(100ms);
    EXPECT_LT(far->gridX(), 80);
    ASSERT_FALSE(tool->descriptions().empty());
    EXPECT_EQ(tool->descriptions().back(), Halvex_History::BUMPED_OBJECTS);
    const Ref<HistoryEntry> entry = tool->appHistory()->historyArray().back();
    ASSERT_TRUE(entry->objectCollectionsArray);
    // The entry lists both elements and not just the one that moved, since an entry describes the
    // whole workspace.
    EXPECT_EQ(entry->objectCollectionsArray->size(), 2u);
}

TEST_F(HalvexResizeTest, LaysOutAStageTallerThanWideAndSizesItsElementsForIt)
{
    resize(600, 800);
    advance(100ms);
    EXPECT_EQ(tool->lastMaxElementSize(), 34);
    EXPECT_EQ(tool->toolSettings()->elementSize(), 34);
    // The workspace takes the full stage less a margin on both sides, also when the height is the
    // larger side.
    EXPECT_EQ(tool->workspace()->drawWidth(), 600 - 2 * tool->margin());
    EXPECT_EQ(tool->workspace()->drawHeight(), 800 - 2 * tool->margin());
}

TEST_F(HalvexResizeTest, RefusesAStageOfThreeHundredPixelsOnceTheCheckIsOn)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    resize(300, 300);
    advance(100ms);
    // The size and the maximum are those of the former window, so the small stage was not laid out
    // at all.
    EXPECT_EQ(settings->elementSize(), 50);
    EXPECT_EQ(tool->lastMaxElementSize(), 80);
}

// Settings

using HalvexSettingsTest = HalvexTest;

TEST_F(HalvexSettingsTest, RecordsEachChangedSettingWithItsValue)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    // Stored with two decimals, hence 0.46 in the setting and in the description.
    settings->setGridAlpha(0.456);
    // NaN is no alpha, so the call neither changes the value nor records anything.
    settings->setGridAlpha(NaN);
    settings->setMultiplier(5);
    settings->setMultiplier(5);
    // Here NaN is a valid value, meaning no outline. The second call must record nothing, which an
    // ordinary comparison would get wrong because NaN is unequal to itself.
    settings->setObjectOutlineThickness(NaN);
    settings->setObjectOutlineThickness(NaN);
    // This setting leaves no entry, as the list below shows.
    settings->setShowZeroAmounts(true);
    EXPECT_EQ(settings->gridAlpha(), 0.46);
    EXPECT_EQ(settings->multiplier(), 5);
    EXPECT_THAT(tool->descriptions(),
                ElementsAre(App_History::INITIAL_STATE, "setting change gridAlpha to 0.46",
                            "setting change multiplier to 5", "setting change objectOutlineThickness to NaN"));
}

TEST_F(HalvexSettingsTest, PassesTheLookOfElementsAndGridToTheWorkspace)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    // The element is there before the settings change, so the new look has to reach elements that
    // already exist.
    const Ref<Halvex_Element> element = tool->addElement(3, 3);
    settings->setObjectAlpha(0.5);
    settings->setGridAlpha(0.7);
    settings->setObjectOutlineThickness(3);
    EXPECT_EQ(element->alpha(), 0.5);
    EXPECT_EQ(tool->workspace()->grid()->alpha(), 0.7);
    EXPECT_EQ(element->elementOutlineThickness(), 3);
}

TEST_F(HalvexSettingsTest, IgnoresAMultiplierThatIsNotOfferedAndColourListsOfTheWrongShape)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    const std::vector<Colour> standard = settings->standardColourArray();
    // Neither value may be taken: 3 is not among the offered multipliers, and a flat list of three
    // numbers does not have the shape of the colour list.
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
    // The steps from 25 lead to 31, so 30 falls back to 25. That is the present value, and nothing
    // is recorded.
    settings->setObjectZoomFactor(30);
    EXPECT_EQ(settings->objectZoomFactor(), 25);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    // One past 31 lands on 31, and 1000 is held at the highest step, 55. The entries name the step
    // reached and not the number requested.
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
    // Everything still has its default, so there is nothing to restore or record.
    settings->restoreDefaults();
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));

    settings->setGridAlpha(0.5);
    settings->restoreDefaults();
    EXPECT_EQ(settings->gridAlpha(), 0.2);
    EXPECT_THAT(tool->descriptions(),
                ElementsAre(App_History::INITIAL_STATE, "setting change gridAlpha to 0.5", "restoreDefaults"));

    settings->setGridAlpha(0.5);
    // While the indicator shows, the restore is refused and the alpha stays at 0.5.
    tool->statusArea()->show();
    settings->restoreDefaults();
    EXPECT_EQ(settings->gridAlpha(), 0.5);
}

TEST_F(HalvexSettingsTest, CapsTheZoomStepThatAnEntryRestoresAndKeepsTheCapInTheEntry)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    // The cap applies to steps that come from an entry: 37 is lowered to 13.
    settings->setMaximumHistoryObjectZoomFactor(13);
    Record entry{{"objectZoomFactor", 37}};
    settings->fromObject(entry);
    // The cap is written back into the record, so the entry and the setting agree afterwards.
    EXPECT_EQ(entry["objectZoomFactor"].toNumber(), 13);
    EXPECT_EQ(settings->objectZoomFactor(), 13);
}

TEST(HalvexSettingsUnbound, StoresWithoutARoot)
{
    TestStage stage;
    // With no tool there is no history to record into and no workspace to update, yet the setters
    // must still store. The size is the bare base of 25, as no window has set a step.
    const Ref<Halvex_Settings> settings = make<Halvex_Settings>();
    settings->setMultiplier(5);
    settings->setGridAlpha(0.3);
    EXPECT_EQ(settings->multiplier(), 5);
    EXPECT_EQ(settings->gridAlpha(), 0.3);
    EXPECT_EQ(settings->elementSize(), 25);
}

TEST(HalvexStartDocument, OpensOnceTheDrawerHasFinishedItsFirstOpening)
{
    const std::string path = ::testing::TempDir() + "/halvex-start-document.xml";
    {
        // The inner block ends the first tool and its stage before the second one starts, leaving
        // the file as the sole link between them.
        TestStage stage;
        const Weak<HalvexTestTool> tool = make<HalvexTestTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(stage));
        tool->toolSettings()->setMultiplier(5);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read.
        std::ofstream(path) << tool->appHistory()->buildDocument().toXMLString();
    }
    TestStage stage({.startParameters = {{"openFilePath", path}}});
    const Weak<HalvexTestTool> tool = make<HalvexTestTool>();
    ASSERT_TRUE(HalvexTestTool::startUp(stage));
    // The opening follows the start with a delay, so the test waits for the value and not for a
    // fixed time.
    ASSERT_TRUE(stage.advanceUntil([&] { return tool->toolSettings()->multiplier() == 5; }, 20s));
    // The opened document brings its own history along, with the setting change made by the first
    // tool.
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE, "setting change multiplier to 5"));
    EXPECT_TRUE(tool->selectionPanel()->isOpen());
}

TEST(HalvexHandOver, OpensADocumentHandedOverDuringTheFirstBuildOnceItIsOverAndOneAfterIt)
{
    const std::string path = ::testing::TempDir() + "/halvex-handed-over.xml";
    {
        TestStage stage;
        const Weak<HalvexTestTool> tool = make<HalvexTestTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(stage));
        tool->toolSettings()->setMultiplier(5);
        std::ofstream(path) << tool->appHistory()->buildDocument().toXMLString();
    }
    TestStage stage;
    const Weak<HalvexTestTool> tool = make<HalvexTestTool>();
    // Long enough for the build to have begun and too short for it to end. The assertion below
    // guards this, because otherwise the hand-over would test the wrong moment.
    stage.advance(1100ms);
    ASSERT_TRUE(tool->buildingForFirstTime());
    stage.invoke({path});
    ASSERT_TRUE(HalvexTestTool::startUp(stage));
    ASSERT_TRUE(stage.advanceUntil([&] { return tool->toolSettings()->multiplier() == 5; }, 20s));
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE, "setting change multiplier to 5"));

    // Moves away from the saved 5, so that the second opening can be told from the first.
    tool->toolSettings()->setMultiplier(2);
    stage.invoke({path});
    // A warning may come up before the document replaces the present state. The lambda looks it up
    // afresh at each poll, and its first button lets the opening go on. If none comes within 7
    // seconds the test simply continues.
    const auto question = [&] { return stage.findShown<App_WarningDialog>(); };
    if (stage.advanceUntil([&] { return static_cast<bool>(question()); }, 7s))
        stage.click(question()->buttonArray().at(0));
    EXPECT_TRUE(stage.advanceUntil([&] { return tool->toolSettings()->multiplier() == 5; }, 20s))
        << "and one handed over after it opens too";
}

// Recycling

using HalvexRecyclingTest = HalvexTest;

TEST_F(HalvexRecyclingTest, RecyclesTheSelectionAndThenEverything)
{
    const Ref<Halvex_Element> kept = tool->addElement(2, 2);
    const Ref<Halvex_Element> chosen = tool->addElement(10, 2);
    tool->addElement(20, 2);
    // Added directly to the selection, so just this one of the three elements may be recycled
    // first.
    tool->multiSelector()->appMultiSelectObjects()->addToSelection(chosen, false, false);

    tool->recycleSelected();
    // The recycling takes stage time, and the element still has to leave its parent before the
    // checks.
    advance(3s);
    EXPECT_FALSE(chosen->parent());
    EXPECT_TRUE(kept->parent());
    EXPECT_TRUE(tool->multiSelector()->multiSelectObjectsArray()->empty());
    EXPECT_EQ(tool->descriptions().back(), "recycle");

    // Takes the two that remain, although nothing is selected any more.
    tool->recycleAll();
    advance(3s);
    EXPECT_TRUE(tool->getAllHalvexObjectsOnStage().empty());
    EXPECT_EQ(tool->descriptions().back(), "recycle");
}

// Texts

TEST(HalvexTexts, GiveTheFrameworkTextsInBothLanguages)
{
    // The texts can be made without a tool or a stage. A language is the index into each pair of
    // texts.
    const Ref<Halvex_Localization> texts = make<Halvex_Localization>();
    EXPECT_EQ(texts->sizing.tooltips.decrease[FRENCH], "Diminuer la taille\n(-)");
    EXPECT_EQ(texts->sizing.tooltips.increase[FRENCH], "Augmenter la taille\n(+)");
    EXPECT_EQ(texts->recycle.warning[ENGLISH],
              "All the blocks in the workspace will be deleted.\n\nDo you wish to continue?");
    EXPECT_EQ(texts->recycle.warning[FRENCH],
              "Tous les blocs sur l'espace de travail seront supprimés.\n\n Voulez-vous continuer?");
    EXPECT_EQ(texts->settings.gridTransparency[FRENCH], "Transparence du quadrillage\u00A0:");
    EXPECT_EQ(texts->total.count[FRENCH], "L'effectif");
    EXPECT_EQ(texts->selectionPanel.tooltips.multiplierWith100[ENGLISH],
              "Number of Copies to Drag\n(1, 2, 5, 0 for 10, SHIFT + 0 for 100)");
}

// History

using HalvexHistoryTest = HalvexTest;

TEST_F(HalvexHistoryTest, EveryEntryHoldsTheElementsAndTheDrawerState)
{
    const Ref<HistoryEntry> entry = tool->appHistory()->historyArray().back();
    // The list has to exist even when the workspace is empty, so a null list and an empty one are
    // told apart.
    ASSERT_TRUE(entry->objectCollectionsArray);
    EXPECT_TRUE(entry->objectCollectionsArray->empty());
    EXPECT_EQ(entry->toolValues["cashDrawerShown"], Value(true));
}

TEST_F(HalvexHistoryTest, UndoesBehindTheIndicatorAndFadesTheDrawerForAMoment)
{
    const Ref<App_History> history = tool->appHistory();
    tool->toolSettings()->setMultiplier(5);

    // An undo is refused while the indicator shows, and the return value says so.
    tool->statusArea()->show();
    EXPECT_FALSE(history->undo());
    advance(1s);
    // Takes the indicator away so that the undo below is accepted.
    tool->statusArea()->kill();

    EXPECT_TRUE(history->undo());
    EXPECT_EQ(tool->selectionPanel()->alpha(), tool->toolSettings()->selectionPanelAlphaOnDrag());
    // The undo has been accepted, but its work is done behind the indicator a moment later: the
    // value is still 5 here and has become 1 after 150 ms.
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
    // NaN has to survive the way through the XML text, which is checked in the record and again
    // after loading.
    tool->toolSettings()->setObjectOutlineThickness(NaN);
    tool->selectionPanel()->closePanel(false, 0);
    advance(100ms);
    const XML document = tool->appHistory()->buildDocument();
    const Record saved = XMLMapping::xml2obj(document)->record();
    const Record settings = saved["workspaceLoadSettings"].record();
    // These are the values of the starting window, with steps from -5 to 55 and a default of 25.
    EXPECT_EQ(settings["objectZoomFactor"].toNumber(), 25);
    EXPECT_EQ(settings["toolObjectSizeStepperMax"].toNumber(), 55);
    EXPECT_EQ(settings["toolObjectSizeStepperMin"].toNumber(), -5);
    EXPECT_TRUE(isnan(settings["objectOutlineThickness"].toNumber()));
    EXPECT_GT(settings["cellWidthAtSave"].toNumber(), 0);
    EXPECT_EQ(settings["selectionPanelOpen"], Value(false));

    // The outline and the drawer are both turned to the opposite of what was saved, so the checks
    // pass only if loading brings them back.
    tool->toolSettings()->setObjectOutlineThickness(1);
    tool->selectionPanel()->openPanel(false, 0);
    advance(100ms);
    tool->loadHandler(document);
    advance(2s);
    EXPECT_FALSE(tool->selectionPanel()->isOpen());
    EXPECT_TRUE(isnan(tool->toolSettings()->objectOutlineThickness()));

    // The opened history goes on: one undo brings the outline back.
    ASSERT_TRUE(tool->appHistory()->undo());
    advance(1s);
    EXPECT_EQ(tool->toolSettings()->objectOutlineThickness(), 1);
    // The single undo has reached the start of the opened history.
    EXPECT_FALSE(tool->appHistory()->undoEnabled());
}

TEST_F(HalvexHistoryTest, HoldsTheGridCoordinatesOfADocumentWithinReach)
{
    tool->addElement(2, 3);
    tool->addElement(4, 5);
    tool->addToHistory("add");
    Record saved = XMLMapping::xml2obj(tool->appHistory()->buildDocument())->record();
    const List records = saved["elementsArray"].list();
    ASSERT_EQ(records.size(), 2u);
    // The records share their contents with `saved`, so setting a field here changes the document
    // that is written out below. The three values stand for far too large, far too small and not a
    // number.
    records[0].record().set("gridX", 1e300);
    records[0].record().set("gridY", -1e300);
    records[1].record().set("gridX", NaN);

    tool->loadHandler(XMLMapping::obj2xml(tool->appHistory()->toolTagString(), saved));
    advance(2s);
    const auto& layer = *tool->workspace()->objectLayer();
    ASSERT_EQ(layer.numChildren(), 2);
    for (int i = 0; i < layer.numChildren(); ++i) {
        const auto element = as<Halvex_Element>(layer.getChildAt(i));
        ASSERT_TRUE(element);
        // A comparison with NaN is false, so these two checks also fail if a coordinate stayed
        // NaN.
        EXPECT_LE(std::abs(element->gridX()), Halvex_Workspace::MAX_GRID_COORDINATE);
        EXPECT_LE(std::abs(element->gridY()), Halvex_Workspace::MAX_GRID_COORDINATE);
        EXPECT_TRUE(std::isfinite(element->x()) && std::isfinite(element->y()));
    }
}

TEST_F(HalvexHistoryTest, LoadingIntoASmallerWindowFoldsTheElementsIntoIt)
{
    const double width = tool->stage()->stageWidth();
    const Ref<Halvex_Element> far = tool->addElement(0, 0);
    const auto grid = tool->workspace()->ssGrid();
    // Places the element about 200 pixels from the right edge. With a stage 1280 wide and cells of
    // 13 pixels, 1080 / 13 rounds down to column 83, which starts at 1079.
    grid->placeObjectByGridCoordinates(far, std::floor((width - 200) / grid->cellWidth()), 2);
    tool->addToHistory("add");
    ASSERT_GT(far->x(), 700);
    Record saved = XMLMapping::xml2obj(tool->appHistory()->buildDocument())->record();
    Record settings = saved["workspaceLoadSettings"].record();
    // Claims that the document needs the full starting width, so that a window of 800 is too small
    // for it.
    settings.set("minimumStageWidth", width);
    settings.set("minimumStageHeight", 600);
    // Without the extents of its elements, the document's minimum window stands as saved.
    settings.erase("toolCurrentRightMost");
    const XML document = XMLMapping::obj2xml(tool->appHistory()->toolTagString(), saved);

    resize(800, 600);
    advance(1500ms);
    tool->loadHandler(document);
    // The question about the window size comes at once, and the loading waits until ENTER accepts
    // it.
    ASSERT_TRUE(tool->appWorkspaceSizeOnLoadDialogArray().at(ENGLISH)->visible());
    key(KeyCode::ENTER);
    advance(2s);
    const auto& layer = *tool->workspace()->objectLayer();
    ASSERT_EQ(layer.numChildren(), 1);
    const Rectangle bounds = layer.getChildAt(0)->getBounds(tool->stage());
    EXPECT_LE(bounds.right(), 800) << "folded into the window";

    resize(1280, 800);
    advance(1500ms);
    // The same document again, now in a window of the size it asks for, so the element keeps its
    // column and lies beyond 700 once more.
    tool->loadHandler(document);
    advance(2s);
    EXPECT_GT(tool->workspace()->objectLayer()->getChildAt(0)->x(), 700) << "a window that fits keeps the saved cell";
}

TEST_F(HalvexHistoryTest, TakesFromADocumentOnlyTheSettingsThatSavingWrites)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    const double highest = settings->sizeStepperMax();
    const double lowest = settings->sizeStepperMin();
    Record saved = XMLMapping::xml2obj(tool->appHistory()->buildDocument())->record();
    Record loadSettings = saved["workspaceLoadSettings"].record();
    // The first four names are settings that a saved document does not carry. Saving writes the
    // bounds under other names, such as toolObjectSizeStepperMax, so these must be ignored.
    loadSettings.set("sizeStepperMax", 1e9);
    loadSettings.set("sizeStepperMin", -1e9);
    loadSettings.set("maximumHistoryObjectZoomFactor", -3);
    loadSettings.set("gridDivisionsPerElementSize", 1e6);
    // This one is saved and therefore read, but the result still has to respect the highest step.
    loadSettings.set("objectZoomFactor", 1e9);

    tool->loadHandler(XMLMapping::obj2xml(tool->appHistory()->toolTagString(), saved));
    advance(2s);
    EXPECT_EQ(settings->sizeStepperMax(), highest);
    EXPECT_EQ(settings->sizeStepperMin(), lowest);
    // NaN means that no cap is set. The -3 from the document must not become one, as it would hold
    // back later undo steps.
    EXPECT_TRUE(isnan(settings->maximumHistoryObjectZoomFactor()));
    EXPECT_EQ(settings->gridDivisionsPerElementSize(), 4u);
    EXPECT_LE(settings->objectZoomFactor(), highest);
}

// A document that opens at its saved step is taken at its word; a damaged step still leaves a whole step within the
// window's bounds, after the open and through undo and redo.
TEST_F(HalvexHistoryTest, ADamagedSizeStepOpensAsAWholeStepWithinTheWindowsBounds)
{
    tool->addElement(2, 3);
    // Gives the history a second entry, without which there would be nothing to undo and redo
    // below.
    tool->addToHistory("add");
    const XML document = tool->appHistory()->buildDocument();
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    // A sound step is a whole number between the two bounds, and the lower bound is whole as well.
    const auto expectSound = [&](const char* when) {
        const double step = settings->objectZoomFactor();
        EXPECT_EQ(step, std::round(step)) << when;
        EXPECT_EQ(settings->sizeStepperMin(), std::round(settings->sizeStepperMin())) << when;
        EXPECT_GE(step, settings->sizeStepperMin()) << when;
        EXPECT_LE(step, settings->sizeStepperMax()) << when;
    };

    // Two fractions, one of them negative, then numbers far outside the bounds on either side, and
    // infinity.
    for (const double damaged : {12.5, -3.25, 1e300, -1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(damaged);
        // Read from the intact document in each round, so the damage of one round does not carry
        // over into the next.
        Record saved = XMLMapping::xml2obj(document)->record();
        saved["workspaceLoadSettings"].record().set("objectZoomFactor", damaged);
        // The history entries hold the step as well. Without damaging them, undo and redo would
        // work on sound values and prove nothing.
        for (const Value& state : saved["stateArray"].list()) {
            if (Record entrySettings = state["settings"].record(); entrySettings.has("objectZoomFactor"))
                entrySettings.set("objectZoomFactor", damaged);
        }
        tool->loadHandler(XMLMapping::obj2xml(tool->appHistory()->toolTagString(), saved));
        advance(2s);
        ASSERT_EQ(tool->workspace()->objectLayer()->numChildren(), 1);
        expectSound("opened");
        ASSERT_TRUE(tool->appHistory()->undo());
        advance(2s);
        expectSound("undone");
        ASSERT_TRUE(tool->appHistory()->redo());
        advance(2s);
        expectSound("redone");
    }
}

TEST_F(HalvexHistoryTest, AnImportThatDoesNotFitRecordsItsSizeStepBeforeItsOwnEntry)
{
    tool->addElement(2, 3);
    tool->addToHistory("add");
    Record saved = XMLMapping::xml2obj(tool->appHistory()->buildDocument())->record();
    Record loadSettings = saved["workspaceLoadSettings"].record();
    loadSettings.set("objectZoomFactor", 13);
    loadSettings.set("cellWidthAtSave", 10);
    // The import claims to need a million pixels in width, so no step makes it fit and the size
    // goes down to the lowest one.
    loadSettings.set("toolMinimumStageWidth", 1e6);
    // The two minimums of 1 keep the question about the window size from coming up.
    loadSettings.set("minimumStageWidth", 1);
    loadSettings.set("minimumStageHeight", 1);
    // Without the extents of its elements, the document's minimum stands as saved.
    loadSettings.erase("toolCurrentRightMost");

    // Set before loadHandler, which then adds the document's elements to the present ones and does
    // not replace them.
    tool->appHistory()->setDoImport(true);
    tool->loadHandler(XMLMapping::obj2xml(tool->appHistory()->toolTagString(), saved));
    advance(2s);
    const double lowest = tool->toolSettings()->sizeStepperMin();
    EXPECT_EQ(tool->toolSettings()->objectZoomFactor(), lowest);
    const std::vector<std::string> descriptions = tool->descriptions();
    // Protects the index of the last entry but one, used below.
    ASSERT_GE(descriptions.size(), 2u);
    EXPECT_EQ(descriptions.back(), "addFromImportedFile");
    // The order matters for undo: the first undo takes the imported elements away, and the next
    // one gives the former size back.
    EXPECT_THAT(descriptions[descriptions.size() - 2], testing::StartsWith("setting change objectZoomFactor"));
    // One element of the tool's own and one from the import.
    EXPECT_EQ(tool->workspace()->objectLayer()->numChildren(), 2);
}

TEST_F(HalvexHistoryTest, RaisesTheWindowADocumentNeedsWhenItsCellsWereSmaller)
{
    resize(900, 700);
    advance(100ms);
    Record saved = XMLMapping::xml2obj(tool->appHistory()->buildDocument())->record();
    Record settings = saved["workspaceLoadSettings"].record();
    settings.set("cellWidthAtSave", 16);
    settings.set("minimumStageWidth", 800);
    settings.set("minimumStageHeight", 600);
    // Without the extents of its elements, the document's minimum window stands as saved.
    settings.erase("toolCurrentRightMost");
    const std::vector<std::string> before = tool->descriptions();

    // The content grows by the smallest element size allowed here over the saved cell width.
    const double growth = (25 + tool->toolSettings()->sizeStepperMin()) / 16;
    // With a factor of 1 or less the document would need no larger window, and the checks below
    // would have nothing to show. A lowest step of -5, for example, gives 20 / 16 = 1.25 and turns
    // 800 × 600 into 1000 × 750.
    ASSERT_GT(growth, 1);
    tool->loadHandler(XMLMapping::obj2xml(tool->appHistory()->toolTagString(), saved));
    const auto& dialogs = tool->appWorkspaceSizeOnLoadDialogArray();
    ASSERT_FALSE(dialogs.empty());
    ASSERT_TRUE(dialogs[ENGLISH]);
    EXPECT_EQ(dialogs[ENGLISH]->minimumStageWidth(), std::ceil(800 * growth));
    EXPECT_EQ(dialogs[ENGLISH]->minimumStageHeight(), std::ceil(600 * growth));
    advance(2s);
    // The dialog has not been answered, so the document is not opened and the history is as
    // before.
    EXPECT_EQ(tool->descriptions(), before);
}

TEST_F(HalvexHistoryTest, RecordsASizeStepThatMovesElementsAsABump)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    tool->addElement(0, 0);
    // The element at the origin has room at the larger size, so this is an ordinary setting
    // change.
    settings->setObjectZoomFactor(31);
    EXPECT_EQ(tool->descriptions().back(), "setting change objectZoomFactor to 31");

    const Ref<Halvex_Element> far = tool->addElement(70, 0);
    // At the highest step an element at column 70 no longer fits. It is moved in, and the newest
    // entry is named as a bump in place of the plain setting change.
    settings->setObjectZoomFactor(55);
    EXPECT_LT(far->gridX(), 70);
    EXPECT_EQ(tool->descriptions().back(), Halvex_History::ZOOM_BUMP);
    const auto& altered = tool->appHistory()->historyArray().back()->objectsAlteredArray;
    ASSERT_TRUE(altered);
    // The entry must name the element that was moved. The reference is converted to the element
    // type of the list for the search.
    EXPECT_NE(std::ranges::find(*altered, Ref<App_Element>(far)), altered->end());
}

TEST_F(HalvexHistoryTest, AnUndoThatTheCapHoldsOnItsStepGoesOnToTheStart)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    ASSERT_EQ(settings->objectZoomFactorValue()->stepSize(), 6);
    settings->setObjectZoomFactor(31);
    settings->setObjectZoomFactor(19);
    // The steps are 25, 31 and 19. With a cap of 19 the entry for 31 restores 19, which is the
    // present step, so an undo that stopped there would seem to do nothing. It goes on to the
    // first entry, whose 25 is held at 19 too.
    settings->setMaximumHistoryObjectZoomFactor(19);
    ASSERT_EQ(tool->descriptions().size(), 3u);

    EXPECT_TRUE(tool->appHistory()->undo());
    advance(1s);
    EXPECT_EQ(settings->objectZoomFactor(), 19);
    EXPECT_FALSE(tool->appHistory()->undoEnabled());
    EXPECT_FALSE(tool->statusArea()->visible());
    // The request for a further undo must be cleared once the start is reached, or it would affect
    // a later one.
    EXPECT_FALSE(tool->appHistory()->needAnExtraRevert());
}

TEST_F(HalvexHistoryTest, ARedoComesBackToTheEntryTheUndoBeforeItLeftPastTheSizeStepsTheCapHolds)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    const Ref<App_History> history = tool->appHistory();
    ASSERT_EQ(settings->objectZoomFactorValue()->stepSize(), 6);
    tool->workspace()->addNewToHistory({tool->addElement(2, 2)});
    // The entries are now 0 the start, 1 an element, 2 to 4 the steps 31, 37 and 19, and, after
    // the next addition, 5 a second element.
    for (const double step : {31, 37, 19})
        settings->setObjectZoomFactor(step);
    tool->workspace()->addNewToHistory({tool->addElement(4, 2)});
    ASSERT_EQ(tool->descriptions().size(), 6u);
    // An assertion that fails inside the lambda leaves just the lambda and not the test.
    const auto undoAndWait = [&] {
        ASSERT_TRUE(history->undo());
        advance(1s);
    };
    const auto redoAndWait = [&] {
        ASSERT_TRUE(history->redo());
        advance(1s);
    };

    undoAndWait();
    ASSERT_EQ(history->currentHistoryIndex(), 4);
    // A smaller window caps the steps that the entries restore, so that undoing the zoom steps changes nothing.
    settings->setMaximumHistoryObjectZoomFactor(19);
    // From entry 4, the entries 3, 2 and 1 restore 37, 31 and 25, each held at 19, so nothing
    // changes. Entry 0 takes the first element away, and there the undo ends.
    undoAndWait();
    EXPECT_EQ(history->currentHistoryIndex(), 0) << "one undo passes the steps that change nothing";
    EXPECT_TRUE(tool->elementsOnWorkspace().empty());

    redoAndWait();
    // Stopping at entry 1 would bring the element back but leave three redo steps without any
    // effect.
    EXPECT_EQ(history->currentHistoryIndex(), 4) << "the redo comes back to where the undo began";
    EXPECT_EQ(tool->elementsOnWorkspace().size(), 1u);
    EXPECT_EQ(settings->objectZoomFactor(), 19);
    EXPECT_FALSE(tool->statusArea()->visible());
    EXPECT_FALSE(history->needAnExtraRevert());
    // From here on each redo is a single step again, from 4 to 5.
    redoAndWait();
    EXPECT_EQ(history->currentHistoryIndex(), 5);
    EXPECT_EQ(tool->elementsOnWorkspace().size(), 2u);
    EXPECT_FALSE(history->redoEnabled());
    EXPECT_FALSE(tool->statusArea()->visible());
    EXPECT_FALSE(history->needAnExtraRevert());
}

/// A history whose import fit a test may call directly.
class ExposedHistory : public Halvex_History {
public:
    using Halvex_History::checkSizeOnImport;
};

/// The framework's test tool with the exposed history.
class ImportFitTool : public HalvexTestTool {
protected:
    // Puts the exposed history in place when the tool creates its history, so the cast in the test
    // below succeeds.
    void createAppHistory() override { setAppHistory(make<ExposedHistory>()); }
};

TEST(HalvexImportFit, LowersTheStepUntilTheImportFitsAndNeverBelowTheSmallest)
{
    struct Case {
        // The step and the cell width at saving describe how large the content was, and the
        // minimum width is the stage width it needed then.
        double savedStep;
        double cellWidthAtSave;
        double minimumWidth;
        double expectedStep;
    };
    // The present step is 25 with steps of 6, the cells 13 pixels, the smallest step -5 and the stage 1280 wide.
    const Case cases[] = {
        {13, 10, 900, 25},                       // 900 × 1.3 fits at once
        {13, 10, 1000, 19},                      // 1000 × 1.3 does not, 1000 × 1.275 does
        {13, 10, 1010, 13},                      // nor 1010 × 1.275, but 1010 × 1.25
        {13, 10, 1e6, -5},                       // never fits: the fit ends at the smallest step
        {-1e12, 10, 1e6, -5},                    // a huge difference ends there too, at once
        {13, 0, 1e6, 25},                        // no positive cell width: no fit
        {13, -4, 1e6, 25},    {40, 10, 1e6, 25}, // saved larger: nothing to do
    };
    for (const Case& item : cases) {
        TestStage stage;
        // A new tool for each case, because a lowered step would otherwise be the starting point
        // of the next.
        const Weak<ImportFitTool> tool = make<ImportFitTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(stage));
        ASSERT_EQ(tool->toolSettings()->objectZoomFactor(), 25);
        // The height is small and the annotations reach nowhere, so the width alone decides.
        const Record document{{"workspaceLoadSettings", Record{{"objectZoomFactor", item.savedStep},
                                                               {"cellWidthAtSave", item.cellWidthAtSave},
                                                               {"toolMinimumStageWidth", item.minimumWidth},
                                                               {"toolMinimumStageHeight", 100},
                                                               {"annotationRightMost", 0},
                                                               {"annotationBottomMost", 0}}}};
        // Called directly, without loading anything: it reads the document's load settings and
        // lowers the tool's step.
        as<ExposedHistory>(tool->appHistory())->checkSizeOnImport(document);
        EXPECT_EQ(tool->toolSettings()->objectZoomFactor(), item.expectedStep)
            << item.savedStep << " " << item.cellWidthAtSave << " " << item.minimumWidth;
    }
}

// Keys

using HalvexKeyboardTest = HalvexTest;

TEST_F(HalvexKeyboardTest, SetsTheMultiplierFromTheDigits)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    key(KeyCode::NUMBER_5);
    // The second press finds the multiplier already set, so the list below has one entry for 5.
    key(KeyCode::NUMBER_5);
    EXPECT_EQ(settings->multiplier(), 5);
    // With SHIFT the digit 0 stands for 100, without it for 10.
    key(KeyCode::NUMBER_0, {.shift = true});
    EXPECT_EQ(settings->multiplier(), 100);
    key(KeyCode::NUMBER_0);
    EXPECT_EQ(settings->multiplier(), 10);
    // Neither key stands for a multiplier, so the value and the history are left alone.
    key(KeyCode::ENTER);
    key(KeyCode::NUMBER_7);
    EXPECT_THAT(tool->descriptions(),
                ElementsAre(App_History::INITIAL_STATE, "setting change multiplier to 5",
                            "setting change multiplier to 100", "setting change multiplier to 10"));
}

TEST_F(HalvexKeyboardTest, StepsTheSizeWithTheSizeKeysWithinTheBounds)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    // One press goes up by one step of 6, from 25 to 31.
    key(KeyCode::EQUAL);
    advance(500ms);
    EXPECT_EQ(settings->objectZoomFactor(), 31);
    settings->setObjectZoomFactor(settings->sizeStepperMin());
    // Counted after the jump to the lowest step, which adds an entry of its own. A press beyond
    // the bound must add none.
    const std::size_t entries = tool->descriptions().size();
    key(KeyCode::MINUS);
    advance(500ms);
    EXPECT_EQ(settings->objectZoomFactor(), settings->sizeStepperMin());
    EXPECT_EQ(tool->descriptions().size(), entries);
}

TEST_F(HalvexKeyboardTest, TheKeypadWorksAndASizeKeyWhileBusyIsDropped)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    const double step = settings->objectZoomFactorValue()->stepSize();
    key(KeyCode::NUMPAD_2);
    EXPECT_EQ(settings->multiplier(), 2);
    const double before = settings->objectZoomFactor();
    key(KeyCode::NUMPAD_SUBTRACT);
    advance(500ms);
    EXPECT_EQ(settings->objectZoomFactor(), before - step);
    tool->statusArea()->show();
    key(KeyCode::MINUS);
    advance(500ms);
    // The press is not kept for later either: after the indicator has gone, a single step up leads
    // back to the first value.
    EXPECT_EQ(settings->objectZoomFactor(), before - step) << "a press while the indicator shows is dropped";
    tool->statusArea()->hide();
    // Hiding takes some stage time, and a size key pressed before it is over would be dropped like
    // the one above.
    ASSERT_TRUE(advanceUntil([this] { return !tool->statusArea()->visible(); }, 5s));
    // A size key also works with CTRL held, unlike the digits, which are left alone then.
    key(KeyCode::NUMPAD_ADD, {.ctrl = true});
    ASSERT_TRUE(advanceUntil([this] { return !tool->statusArea()->visible(); }, 5s));
    EXPECT_EQ(settings->objectZoomFactor(), before);
}

TEST_F(HalvexKeyboardTest, LeavesTheToolsOwnKeysAndAnIdleEnterAlone)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    const double zoomFactor = settings->objectZoomFactor();
    const std::size_t entries = tool->descriptions().size();
    key(KeyCode::C);
    key(KeyCode::E, {.ctrl = true});
    // With CTRL the digit does not set the multiplier, although 2 is on offer.
    key(KeyCode::NUMBER_2, {.ctrl = true});
    key(KeyCode::ENTER);
    advance(500ms);
    EXPECT_EQ(settings->multiplier(), 1);
    EXPECT_EQ(settings->objectZoomFactor(), zoomFactor);
    EXPECT_EQ(tool->descriptions().size(), entries);
}

TEST_F(HalvexKeyboardTest, OnATabletNoKeyDoesAnything)
{
    // Replaces the desktop tool of the fixture by one on a tablet, where no keyboard handler is
    // created.
    startTool({.screen = Screen::androidTablet()});
    EXPECT_FALSE(tool->toolKeyboard());
    const double zoomFactor = tool->toolSettings()->objectZoomFactor();
    key(KeyCode::NUMBER_5);
    key(KeyCode::EQUAL);
    advance(500ms);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 1);
    EXPECT_EQ(tool->toolSettings()->objectZoomFactor(), zoomFactor);
}

TEST_F(HalvexKeyboardTest, ForgetsAHeldSpaceBarWhenTheApplicationIsActivatedAgain)
{
    // The key is pressed and never released, as when the release goes to another application.
    keyDown(KeyCode::SPACE);
    ASSERT_TRUE(tool->toolKeyboard()->spaceBarActive());
    setActive(false);
    setActive(true);
    EXPECT_FALSE(tool->toolKeyboard()->spaceBarActive());
}

// Reset

using HalvexResetTest = HalvexTest;

TEST_F(HalvexResetTest, AsksAndThenReturnsToTheStartingStateWithOneEntry)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    settings->setMultiplier(5);
    settings->setGridAlpha(0.6);
    // The button just asks: the warning is up and the settings are unchanged until it is
    // confirmed.
    click(tool->halvexButtonBarPanel()->resetButton());
    ASSERT_TRUE(tool->warningDialog());
    EXPECT_TRUE(isShown(tool->warningDialog()));
    EXPECT_EQ(settings->multiplier(), 5);

    // Confirms directly, without going through the warning's button.
    tool->halvexButtonBarPanel()->resetConfirmed();
    advance(1s);
    EXPECT_EQ(settings->multiplier(), 1);
    EXPECT_EQ(settings->gridAlpha(), 0.2);
    // The history starts again with its initial entry. The reset is not recorded, so it cannot be
    // undone.
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    EXPECT_FALSE(tool->appHistory()->undoEnabled());
    EXPECT_TRUE(tool->selectionPanel()->isOpen());
}

TEST_F(HalvexResetTest, ClosesAnOpenSelectedColourDialog)
{
    click(tool->sizingPanel()->paletteButton());
    advance(100ms);
    const Ref<Halvex_SelectedColourSettingDialog> dialog = tool->sizingPanel()->selectedColourSettingDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(isShown(dialog));
    // The dialog belongs to the state that the reset gives up, so it must not stay on the stage.
    tool->halvexButtonBarPanel()->resetConfirmed();
    advance(100ms);
    EXPECT_FALSE(isShown(dialog));
}

TEST_F(HalvexResetTest, CancellingTheWarningChangesNothing)
{
    const Ref<Halvex_Settings> settings = tool->toolSettings();
    settings->setMultiplier(5);
    const std::size_t entries = tool->descriptions().size();
    click(tool->halvexButtonBarPanel()->resetButton());
    const Ref<App_WarningDialog> warning = tool->warningDialog();
    ASSERT_TRUE(warning);
    // The second button is the one that cancels, and the count protects the index used for it.
    ASSERT_EQ(warning->buttonArray().size(), 2u);
    click(warning->buttonArray()[1]);
    advance(1s);
    EXPECT_FALSE(isShown(warning));
    EXPECT_EQ(settings->multiplier(), 5);
    EXPECT_EQ(tool->descriptions().size(), entries);
}

} // namespace
} // namespace velmora
