#pragma once

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {

/// The tile tool on one of the roads that pictures, annotation and the editor go: started with the first colour set,
/// each tool object a tile dragged out of the drawer onto its own cell.
template <template <class> class Road>
class PavitoRoad : public Road<PavitoTest> {
protected:
    void SetUp() override
    {
        PavitoTest::SetUp();
        this->choose(0);
    }

    Ref<App> root() const override { return this->app.lock(); }
    void addToolObject(int index) override { this->dragOut(index, 2 + 2 * index, 2); }
    int toolObjectCount() const override { return static_cast<int>(this->tiles().size()); }
    void startAgain(const TestStageOptions& window = {}) override
    {
        this->startPavito(window);
        this->choose(0);
    }

    typename Road<PavitoTest>::Cells toolObjectCells() const override
    {
        typename Road<PavitoTest>::Cells cells;
        for (const auto& tile : this->tiles())
            cells.emplace_back(tile->gridX(), tile->gridY());
        return cells;
    }

    /// The tool's own size step, and the time it takes.
    void growTiles()
    {
        this->click(this->app->sizingPanel()->increaseButton());
        this->advance(1s);
    }
};

} // namespace velmora
