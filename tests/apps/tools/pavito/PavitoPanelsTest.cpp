/*
 * Drives the running tile tool through clicks, shortcuts and window changes, and checks what its
 * panels, tooltips, dialogs and grid numbers then show. A test answers the opening dialog with
 * choose(0), acts on the app, and calls advance so the screen can follow before it looks. Two
 * parameterised fixtures leave their set-up empty, so that their tests can call startPavito with a
 * window of their own before choosing. The tables beside them supply the window sizes, and
 * positions are compared in stage coordinates.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/appKit/areas/App_AreaSlidingToggle.h"
#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_LanguageButtonPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "platform/text/TextField.h"

#include <fstream>
#include <sstream>

namespace velmora {
namespace {

TEST_F(PavitoTest, SwitchingToFrenchRetextsTheTilePanelsAndTheHiddenCountDialog)
{
    choose(0);
    ASSERT_TRUE(app->isDesktop());
    click(app->langPanel()->langButton());
    advance(300ms);
    // Stops here if the click did not switch the language, since the text checks below would then
    // fail for that one reason.
    ASSERT_EQ(app->localizationIndex(), FRENCH);

    const Ref<Halvex_SizingPanel>& sizing = app->sizingPanel();
    EXPECT_EQ(sizing->decreaseButtonToolTip()->text(), "Diminuer la taille de la tuile\n(-)");
    EXPECT_EQ(sizing->increaseButtonToolTip()->text(), "Augmenter la taille de la tuile\n(+)");
    EXPECT_EQ(sizing->changeColourButtonToolTip()->text(), "Modifier les tuiles sélectionnées");
    EXPECT_EQ(sizing->extendSelectionButtonToolTip()->text(), "Augmenter la sélection selon les couleurs\n(ESPACE+E)");

    // The count dialog is hidden, yet its next showing is in French.
    const Ref<Halvex_CountDialog>& count = app->totalTallyButtonPanel()->countDialog();
    ASSERT_TRUE(count);
    EXPECT_FALSE(count->visible());
    EXPECT_EQ(count->title(), "Nombre de tuiles");

    click(app->buttonBarPanel()->infoButton());
    advance(300ms);
    ASSERT_TRUE(app->infoDialog());
    EXPECT_EQ(app->infoDialog()->title(), "Informations           Pavito Version 2.1.0");
    EXPECT_EQ(app->infoDialog()->drawWidth(), 440);
    EXPECT_EQ(app->infoDialog()->drawHeight(), 385);
}

TEST_F(PavitoTest, TheTileShortcutsReadShiftBeforeAltAndTakeThePresentRoundedness)
{
    choose(0);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(200ms);
    ASSERT_EQ(tiles().size(), 1u);
    const Ref<Pavito_Tile> tile = tiles().front();

    // The tile made by Ctrl+1 is still selected, so Ctrl+Alt+3 acts on it. The setting changes to
    // 0.3 just before the press, so a value remembered from earlier would not match.
    app->tileSettings()->setRoundedEllipsePercent(0.3);
    key(KeyCode::NUMBER_3, {.ctrl = true, .alt = true});
    advance(200ms);
    EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 0.3);

    // Alt with the fifth cloner has no shape to give; nothing is recorded.
    std::size_t entries = descriptions().size();
    key(KeyCode::NUMBER_5, {.ctrl = true, .alt = true});
    advance(200ms);
    EXPECT_EQ(descriptions().size(), entries);
    EXPECT_EQ(tiles().size(), 1u);

    // Shift and Alt together recolour.
    key(KeyCode::NUMBER_2, {.shift = true, .ctrl = true, .alt = true});
    advance(200ms);
    // Number keys count from one and cloners from zero, so key 2 takes its colour from cloner(1).
    EXPECT_EQ(tile->elementColour(), cloner(1)->elementColour());
    // A roundedness still at 0.3 shows that Alt had no say while Shift was down.
    EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 0.3);
    EXPECT_EQ(descriptions().back(), "changeSelectedColour");

    // Without a selection the recolouring shortcut has no tile to act on, so the history must not
    // grow.
    app->deselectAll(true);
    entries = descriptions().size();
    key(KeyCode::NUMBER_2, {.shift = true, .ctrl = true});
    advance(200ms);
    EXPECT_EQ(descriptions().size(), entries);

    // The starting value is read rather than assumed: one press of C must flip it and a second
    // must bring it back.
    const bool compact = app->multiSelector()->useCompactCopyControlsDialog();
    key(KeyCode::C);
    advance(50ms);
    EXPECT_NE(app->multiSelector()->useCompactCopyControlsDialog(), compact);
    key(KeyCode::C);
    advance(50ms);
    EXPECT_EQ(app->multiSelector()->useCompactCopyControlsDialog(), compact);
}

// The expected sizes are 14 / 48 of the larger width, rounded, and capped at half the cell less 2.
TEST_F(PavitoTest, GridNumbersTakeTheLargerOfButtonAndCopyButtonWithinHalfACell)
{
    choose(0);
    const Ref<App_MultiSelectCopyButton1> copy = app->multiSelector()->copyButton();
    ASSERT_TRUE(copy);
    // Sets the root's button size before building a fresh grid, so that the grid is made under the
    // new size. The grid has no parent and spans ten by ten cells.
    const auto sizeFor = [&](double button, double cell) {
        app->setButtonSize(button);
        const auto grid = DisplayObject1::create<Pavito_Grid>(nullptr, {{"toolTarget", app.lock()},
                                                                        {"cellWidth", cell},
                                                                        {"cellHeight", cell},
                                                                        {"drawWidth", 10 * cell},
                                                                        {"drawHeight", 10 * cell}});
        return grid->labelFontSize();
    };
    // At scale 1 the width read is the unscaled one, so a later scale of w / unit makes the copy
    // button w wide.
    copy->setScaleX(1);
    const double unit = copy->width();
    ASSERT_GT(unit, 0);
    // With the copy button half as wide as the root's buttons, the buttons decide.
    for (const double button : {48.0, 36.0}) {
        SCOPED_TRACE("button " + std::to_string(button));
        copy->setScaleX(button / 2 / unit);
        // A cell of 37 caps the size at 37 / 2 - 2 = 16.5, which leaves both results alone: 14 /
        // 48 * 48 = 14, and 14 / 48 * 36 = 10.5, rounded up to 11.
        EXPECT_DOUBLE_EQ(sizeFor(button, 37), button == 48 ? 14 : 11);
        // Here the cell decides for both buttons: 20 / 2 - 2 = 8, below 14 and 11.
        EXPECT_DOUBLE_EQ(sizeFor(button, 20), 8);
    }
    // A wider copy button decides: round(14 / 48 * 60) = 18.
    copy->setScaleX(60 / unit);
    EXPECT_DOUBLE_EQ(sizeFor(48, 60), 18);
    // The cap is 30 / 2 - 2 = 13, so the 18 from the copy button gives way.
    EXPECT_DOUBLE_EQ(sizeFor(48, 30), 13);
}

/// Where a grid number meets the drawer's open tab, and by how much.
struct HiddenNumber {
    std::string number;
    // Stage pixels from the label's left edge to the tab's right edge: a label starting at 36
    // under a tab ending at 40 gives 4.
    double overlap;
};

/// A window and the tiles in it whose row numbers must all show beside the open drawer.
struct NumberedRows {
    const char* name;
    int width;
    int height;
    // Names a document in includedFiles/Pavito, without its extension. Null means that no document
    // is opened and the test shrinks the tiles as far as they go instead.
    const char* example = nullptr;
};

class PavitoRowNumbersTest : public PavitoTest, public testing::WithParamInterface<NumberedRows> {
protected:
    // Does nothing, so that the test can start the program itself with the window size its
    // parameter gives.
    void SetUp() override {}

    /// What the user sees of the tab: its drawn layers, without the hidden ones.
    Rectangle tabOnStage() const
    {
        const Ref<App_AreaSlidingToggle> tab = app->selectionPanel()->toggle();
        std::optional<Rectangle> seen;
        for (int index = 0; index < tab->numChildren(); ++index) {
            // Counting the bounds of a hidden layer could make the tab look larger than what is
            // drawn.
            if (const Ref<DisplayObject> layer = tab->getChildAt(index); layer->visible())
                include(seen, layer->getBounds(stage()));
        }
        return seen.value_or(Rectangle{});
    }

    std::vector<HiddenNumber> rowNumbersUnderTab() const
    {
        const Ref<Pavito_Grid> grid = app->tileWorkspace()->ctGrid();
        const Rectangle tab = tabOnStage();
        // The offset is local to the grid, so it is turned into global coordinates to be compared
        // with the label bounds below.
        const double gridLeft = grid->localToGlobal({grid->xOffset(), 0}).x;
        std::vector<HiddenNumber> hidden;
        for (const Ref<TextField>& label : findAll<TextField>(grid->gridLabelLayer())) {
            const Rectangle box = label->getBounds(stage());
            const bool besideTab = box.y < tab.bottom() && box.bottom() > tab.y;
            // A label counts as a row number if it ends left of the grid, give or take a pixel.
            // The 1e-9 keeps one that merely touches the tab from being reported through rounding.
            if (box.right() <= gridLeft + 1 && besideTab && box.x < tab.right() - 1e-9)
                hidden.push_back({label->text(), tab.right() - box.x});
        }
        return hidden;
    }
};

TEST_P(PavitoRowNumbersTest, EveryRowNumberShowsBesideTheOpenDrawersTab)
{
    const NumberedRows& rows = GetParam();
    startPavito({.width = rows.width, .height = rows.height});
    choose(0);
    if (rows.example) {
        std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/includedFiles/Pavito/" + rows.example + ".pavito");
        ASSERT_TRUE(file);
        std::stringstream text;
        text << file.rdbuf();
        // A fatal failure inside a helper returns from the helper alone; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(openDocument(text.str()));
    } else {
        app->tileSettings()->setShowGridLabels(true);
        // NaN differs from every number, so the loop runs at least once. It ends when a click
        // leaves the zoom factor unchanged, which means the tiles are at their smallest.
        for (double before = NaN; before != app->tileSettings()->objectZoomFactor();) {
            before = app->tileSettings()->objectZoomFactor();
            click(app->sizingPanel()->decreaseButton());
            advance(1s);
        }
    }
    // These three guard against an empty success: with the labels off, the drawer closed or the
    // layer hidden, the search below could find nothing and the test would pass.
    ASSERT_TRUE(app->tileSettings()->showGridLabels());
    ASSERT_TRUE(app->selectionPanel()->isOpen());
    ASSERT_TRUE(isShown(app->tileWorkspace()->ctGrid()->gridLabelLayer()));
    for (const HiddenNumber& number : rowNumbersUnderTab())
        ADD_FAILURE() << "row " << number.number << " lies " << number.overlap << " px under the tab";
}

// Rows without a fourth value leave example null and so take the path that shrinks the tiles.
constexpr NumberedRows NUMBERED_ROWS[] = {
    {"BarGraph", 1920, 1080, "Bar Graph"},
    {"MultiplicationArray", 1920, 1080, "Multiplication Array"},
    {"SmallestTiles1366", 1366, 768},
    {"SmallestTiles800", 800, 600},
};

// The returned name becomes part of the test's name, for which GoogleTest wants unique names of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Windows, PavitoRowNumbersTest, testing::ValuesIn(NUMBERED_ROWS),
                         [](const testing::TestParamInfo<NumberedRows>& info) { return info.param.name; });

/// A window in which the top row of buttons must fit without any two panels meeting.
struct TopRow {
    const char* name;
    int width;
    int height;
    // Asks for French by a start parameter, so the panels are compared without a click on the
    // language button first.
    bool french = false;
};

class PavitoTopRowTest : public PavitoTest, public testing::WithParamInterface<TopRow> {
protected:
    void SetUp() override {}
};

TEST_P(PavitoTopRowTest, TheTopRowsPanelsStandApartInsideTheWindow)
{
    const TopRow& row = GetParam();
    TestStageOptions options{.width = row.width, .height = row.height};
    if (row.french)
        options.startParameters = {{"languageFromSWFPlayer", "fr"}};
    startPavito(options);
    choose(0);
    const std::vector<std::pair<const char*, Ref<App_Area>>> panels{{"sizing", app->sizingPanel()},
                                                                    {"language", app->langPanel()},
                                                                    {"pencil", app->annotationButtonPanel()},
                                                                    {"undo", app->undoRedoPanel()},
                                                                    {"buttons", app->halvexButtonBarPanel()}};
    // Compares each pair once by starting the inner loop after the current panel: five panels give
    // ten pairs.
    for (std::size_t one = 0; one < panels.size(); ++one) {
        const auto& [name, panel] = panels[one];
        ASSERT_TRUE(panel && isShown(panel)) << name;
        const Rectangle box = panel->getBounds(stage());
        EXPECT_TRUE(box.x >= 0 && box.right() <= row.width) << name << " leaves the window";
        for (std::size_t other = one + 1; other < panels.size(); ++other)
            EXPECT_FALSE(box.intersects(panels[other].second->getBounds(stage())))
                << name << " meets " << panels[other].first;
    }
}

constexpr TopRow TOP_ROWS[] = {
    {"Smallest", 500, 450},
    {"SmallestFrench", 500, 450, true},
    {"BelowTheSmallest", 301, 301},
    {"Small", 800, 600},
};

INSTANTIATE_TEST_SUITE_P(Windows, PavitoTopRowTest, testing::ValuesIn(TOP_ROWS),
                         [](const testing::TestParamInfo<TopRow>& info) { return info.param.name; });

TEST_F(PavitoTest, OnATabletTheCountDialogKeepsItsLimitsInStepWithTheWindow)
{
    startPavito({.width = 1024, .height = 768, .screen = Screen::iosTablet()});
    choose(0);
    const Ref<Halvex_CountDialog>& count = app->totalTallyButtonPanel()->countDialog();
    ASSERT_TRUE(count);
    // Looks the entry up at each call, so the checks after the resize read the limits as they are
    // then.
    const auto limits = [&] { return app->dialogArea()->objectOfDialog(count); };
    ASSERT_TRUE(limits());
    EXPECT_DOUBLE_EQ(limits()->maxWidthInInches, 3);
    // For a height of 768 this is 307.2 / 132, about 2.327. It is read before the click that opens
    // the dialog, so the limit must already be in place.
    EXPECT_NEAR(limits()->maxHeightInInches, 0.4 * 768 / 132, 1e-9);
    click(app->totalTallyButtonPanel()->totalTallyButton());
    advance(300ms);
    ASSERT_TRUE(count->visible());
    // The background follows the same 0.4 of the height: 307.2 / 220 - 0.025 is about 1.371, and
    // after the resize to 600 it is 240 / 220 - 0.025, about 1.066.
    EXPECT_NEAR(count->backgroundRectangle()->scaleY(), 0.4 * 768 / 220 - 0.025, 0.01);

    resize(1024, 600);
    advance(1s);
    ASSERT_TRUE(limits());
    EXPECT_NEAR(limits()->maxHeightInInches, 0.4 * 600 / 132, 1e-9);
    EXPECT_NEAR(count->backgroundRectangle()->scaleY(), 0.4 * 600 / 220 - 0.025, 0.01);
}

TEST_F(PavitoTest, TheClonerTooltipsTellOfRecolouringOnceTheSetOffersIt)
{
    choose(0);
    const auto tipTexts = [&] {
        std::vector<std::string> texts;
        for (const Ref<App_ToolTip1>& tip : app->tileSelectionPanel()->tileDisplay()->cloneElementToolTipArray())
            texts.push_back(tip->text());
        return texts;
    };
    // The count is asserted first because Each also succeeds on an empty list.
    ASSERT_EQ(tipTexts().size(), 6u);
    EXPECT_THAT(tipTexts(), testing::Each(std::string("Drag to Workspace")));

    app->tileSettings()->setColourPaletteType(std::string(Pavito_Settings::MANY));
    advance(1500ms);
    ASSERT_FALSE(tipTexts().empty());
    EXPECT_THAT(tipTexts(), testing::Each(std::string("Drag to Workspace or\nClick to Change Colour")));

    // The language changes while the set still offers recolouring, so the French text must keep
    // both halves of the tip.
    click(app->langPanel()->langButton());
    advance(300ms);
    EXPECT_THAT(tipTexts(),
                testing::Each(std::string("Glisser vers l'espace de travail ou\ncliquer pour modifier la couleur")));
}

} // namespace
} // namespace velmora
