#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/appKit/App_Element.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/dialogs/Pavito_CountDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"
#include "apps/tools/pavito/history/Pavito_History.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "platform/xml/XML.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class PavitoActionsTest : public PavitoTest {
protected:
    Ref<Pavito_MultiSelect> selection() const { return as<Pavito_MultiSelect>(app->multiSelector()); }
    std::size_t selectedCount() const { return app->multiSelector()->multiSelectObjectsArray()->size(); }

    /// Saves the document and opens it again, waiting for the load to end.
    void reopen()
    {
        const XML document = app->appHistory()->buildDocument();
        const std::optional<XML> read = XML::parse(document.toXMLString());
        ASSERT_TRUE(read);
        app->appHistory()->checkWindowSize(*read);
        ASSERT_TRUE(advanceUntil([&] { return !app->statusArea()->visible() && !app->loadInProgress(); }, 20s));
        advance(2s);
    }
};

TEST_F(PavitoActionsTest, CtrlAndADigitAddTheMultiplierOfThatClonerAtTheTopLeftAsOneEntry)
{
    choose(0);
    app->toolSettings()->setMultiplier(10);
    key(KeyCode::NUMBER_3, {.ctrl = true});
    advance(200ms);
    const std::vector<Ref<Pavito_Tile>> placed = tiles();
    ASSERT_EQ(placed.size(), 10u);
    for (const Ref<Pavito_Tile>& tile : placed) {
        EXPECT_EQ(tile->elementColour(), 0x0000FFu);
        EXPECT_DOUBLE_EQ(tile->gridY(), 0);
    }
    EXPECT_EQ(selectedCount(), 10u);
    EXPECT_EQ(descriptions().back(), "keyboardAddNew");
    undo();
    EXPECT_TRUE(tiles().empty());
}

TEST_F(PavitoActionsTest, RecolouringAndReshapingTheSelectionRecordOnlyWhatChangedAndUndoBack)
{
    choose(0);
    app->toolSettings()->setMultiplier(5);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(200ms);
    key(KeyCode::NUMBER_3, {.shift = true, .ctrl = true});
    advance(200ms);
    EXPECT_EQ(descriptions().back(), "changeSelectedColour");
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_EQ(tile->elementColour(), 0x0000FFu);
    const std::size_t entries = descriptions().size();
    key(KeyCode::NUMBER_3, {.shift = true, .ctrl = true});
    advance(200ms);
    EXPECT_EQ(descriptions().size(), entries);

    key(KeyCode::NUMBER_3, {.ctrl = true, .alt = true});
    advance(200ms);
    EXPECT_EQ(descriptions().back(), "changeSelectedShape");
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 0.66);

    undo();
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 0);
    undo();
    EXPECT_EQ(tiles().front()->elementColour(), 0xFF0000u);
}

TEST_F(PavitoActionsTest, CtrlEExtendsTheSelectionToEveryTileOfItsColours)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 2, 1);
    dragOut(0, 3, 1);
    app->deselectAll(true);
    click(tiles()[0]);
    advance(100ms);
    EXPECT_EQ(selectedCount(), 1u);
    key(KeyCode::E, {.ctrl = true});
    advance(100ms);
    EXPECT_EQ(selectedCount(), 2u);
    EXPECT_EQ(descriptions().back(), "extendSelection");
}

TEST_F(PavitoActionsTest, ReshapingPlacedTilesFromTheSettingsIsUndoneWithThem)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 2, 2);
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(300ms);
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    ASSERT_TRUE(dialog);
    savePng(::testing::TempDir() + "/pavito-settings.png");
    const auto& cells = dialog->shapePicker()->table().at(0);
    click(cells.at(Pavito_ShapeButtonArray1::CIRCLE));
    advance(300ms);
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 1);
    EXPECT_EQ(descriptions().back(), "setting change tileEllipsePercent to 1");
    ASSERT_TRUE(app->appHistory()->historyArray().back()->objectsAlteredArray);
    EXPECT_EQ(app->appHistory()->historyArray().back()->objectsAlteredArray->size(), 2u);

    click(dialog->closeButton());
    undo();
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 0);
    EXPECT_DOUBLE_EQ(app->tileSettings()->tileEllipsePercent(), 0);
}

TEST_F(PavitoActionsTest, CheckingApplyToWorkspaceRecordsTheTilesItReshapes)
{
    choose(0);
    dragOut(0, 1, 1);
    key(KeyCode::NUMBER_2, {.ctrl = true, .alt = true});
    advance(200ms);
    ASSERT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 1);
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(300ms);
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    click(dialog->applyWorkspaceCheckBox());
    advance(100ms);
    EXPECT_FALSE(app->tileSettings()->applyShapeChangesToWorkspace());
    click(dialog->applyWorkspaceCheckBox());
    advance(100ms);
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 0);
    EXPECT_EQ(descriptions().back(), "changeWorkspaceShapes");
    click(dialog->closeButton());
    undo();
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 1);
}

TEST_F(PavitoActionsTest, TheCountListsTheColoursLargestFirst)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(0, 2, 1);
    dragOut(0, 3, 1);
    dragOut(2, 4, 1);
    click(app->totalTallyButtonPanel()->totalTallyButton());
    advance(200ms);
    const auto dialog = as<Pavito_CountDialog>(app->totalTallyButtonPanel()->countDialog());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(isShown(dialog));
    const auto rows = Pavito_CountDialog::tallyTiles(app->workspace()->objectLayer());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].colour, 0xFF0000u);
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(rows[1].count, 1);
    savePng(::testing::TempDir() + "/pavito-count.png");
}

TEST_F(PavitoActionsTest, ADocumentKeepsTheColourSetTheTilesAndTheirHistory)
{
    choose(2);
    dragOut(0, 2, 3);
    dragOut(3, 4, 5);
    const XML document = app->appHistory()->buildDocument();
    const std::string text = document.toXMLString();
    const std::size_t setting = text.find("<colourPaletteType>");
    ASSERT_NE(setting, std::string::npos);
    EXPECT_NE(text.substr(setting, 40).find("Bead"), std::string::npos);
    const std::string name = app->appHistory()->getSaveString();
    EXPECT_EQ(name.substr(0, 3), "PV_");
    EXPECT_EQ(name.substr(name.size() - 7), ".pavito");

    reopen();
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Bead");
    EXPECT_DOUBLE_EQ(tiles()[1]->gridX(), 4);
    EXPECT_DOUBLE_EQ(tiles()[1]->gridY(), 5);
    EXPECT_EQ(tiles()[1]->elementColour(), 0xFFAACCu);
    EXPECT_DOUBLE_EQ(tiles()[1]->rectEllipsePercent(), 1);
    undo();
    EXPECT_EQ(tiles().size(), 1u);
}

TEST_F(PavitoActionsTest, AConfirmedResetEmptiesTheWorkspaceAndShowsTheOpeningDialogAgain)
{
    choose(1);
    dragOut(0, 1, 1);
    app->halvexButtonBarPanel()->resetConfirmed();
    advance(1500ms);
    EXPECT_TRUE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    key(KeyCode::NUMBER_3);
    advance(300ms);
    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Bead");
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
}

} // namespace
} // namespace velmora
