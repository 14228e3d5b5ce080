#pragma once

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "apps/tools/pavito/drawer/Pavito_Display.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "platform/xml/XML.h"
#include "tests/support/HistoryDescriptions.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// A fixture with the real tile tool on the test stage, started as a user starts it: it waits for the opening
/// dialog, and `choose` picks a colour set there.
class PavitoTest : public StageTest {
protected:
    void SetUp() override { startPavito(); }

    void startPavito(const TestStageOptions& options = {})
    {
        restart(options);
        app = make<Pavito>();
        ASSERT_TRUE(advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s));
    }

    /// Presses a choice of the opening dialog and waits for the drawer to finish opening.
    void choose(std::size_t index)
    {
        click(app->pavitoOpeningDialog()->choiceButtons().at(index));
        advance(1500ms);
    }

    std::vector<std::string> descriptions() const { return historyDescriptions(*app->appHistory()); }

    std::vector<Ref<Pavito_Tile>> tiles() const
    {
        std::vector<Ref<Pavito_Tile>> found;
        const Ref<Sprite>& layer = app->workspace()->objectLayer();
        for (int index = 0; index < layer->numChildren(); ++index) {
            if (const auto tile = as<Pavito_Tile>(layer->getChildAt(index)))
                found.push_back(tile);
        }
        return found;
    }

    Ref<Pavito_Tile> cloner(int index) const { return app->tileSelectionPanel()->tileDisplay()->getElement(index); }

    /// The centre of a cell of the grid, on the stage.
    Point cell(int column, int row) const
    {
        const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
        return grid->localToGlobal(
            {grid->getClosestX(column) + grid->cellWidth() / 2, grid->getClosestY(row) + grid->cellHeight() / 2});
    }

    /// Drags a tile of a cloner of the drawer to a cell.
    void dragOut(int clonerIndex, int column, int row)
    {
        drag(cloner(clonerIndex), cell(column, row), {}, 8);
        advance(200ms);
    }

    /// Opens a document's text as a dropped document is opened, waits for the load to end and lets it settle.
    void openDocument(const std::string& text, Milliseconds settle = 2s)
    {
        const std::optional<XML> read = XML::parse(text);
        ASSERT_TRUE(read);
        app->appHistory()->checkWindowSize(*read);
        ASSERT_TRUE(advanceUntil([&] { return !app->statusArea()->visible() && !app->loadInProgress(); }, 20s));
        advance(settle);
    }

    void undo()
    {
        click(app->undoRedoPanel()->undoButton());
        advance(800ms);
    }

    void redo()
    {
        click(app->undoRedoPanel()->redoButton());
        advance(800ms);
    }

    Weak<Pavito> app;
};

} // namespace velmora
