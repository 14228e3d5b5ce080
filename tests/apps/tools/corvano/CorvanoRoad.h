#pragma once

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {

/// The currency tool on one of the roads that pictures, annotation and the editor go: the first tool object a
/// quarter, the others five-dollar notes, dragged out of the drawer along the bottom of the workspace.
template <template <class> class Road>
class CorvanoRoad : public Road<CorvanoTest> {
protected:
    Ref<App> root() const override { return this->tool(); }
    void addToolObject(int index) override { this->dragOut(index == 0 ? 25 : 500, Point{650.0 + 250 * index, 680}); }
    int toolObjectCount() const override { return static_cast<int>(this->workspace()->currencies().size()); }
    void startAgain(const TestStageOptions& window = {}) override { this->startTool(window); }
    typename Road<CorvanoTest>::Cells toolObjectCells() const override
    {
        typename Road<CorvanoTest>::Cells cells;
        for (const auto& currency : this->workspace()->currencies())
            cells.emplace_back(currency->gridX(), currency->gridY());
        return cells;
    }

    /// The tool's own size step, and the time it takes.
    void growCurrency()
    {
        this->click(this->tool()->currencySizingPanel()->increaseButton());
        this->advance(1s);
    }
};

} // namespace velmora
