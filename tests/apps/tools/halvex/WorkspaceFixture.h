#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "tests/support/HalvexTestTool.h"
#include "tests/support/StageTest.h"
#include "tests/support/TestReflected.h"

namespace velmora {

/// A square as large as the element size.
using SquareElement = HalvexTestElement;

/// A clone as the drawer leaves it at the release: on the tool's object layer at that point, with `copies`
/// multiplier copies in a row inside it, all of the tool's element size.
inline Ref<SquareElement> cloneWithCopies(Halvex& tool, Point at, int copies)
{
    const double size = tool.toolSettings()->elementSize();
    const auto clone = DisplayObject1::create<SquareElement>(
        tool.workspace()->objectLayer(), {{"toolTarget", &tool}, {"elementSize", size}, {"x", at.x}, {"y", at.y}});
    for (int copy = 1; copy <= copies; ++copy)
        DisplayObject1::create<SquareElement>(
            clone, {{"toolTarget", &tool}, {"elementSize", size}, {"x", copy * size}, {"y", 0}});
    return clone;
}

/// The folding workspace, which can also clamp as the tile tool does: one cell further in.
class TestWorkspace : public Halvex_WorkspaceFolding {
public:
    TEST_REFLECTED(TestWorkspace, Halvex_WorkspaceFolding)

    bool enforceMaxGrid(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid) override
    {
        if (!clampOneCellIn)
            return Halvex_WorkspaceFolding::enforceMaxGrid(element, grid);
        const double last = grid->maxGridX() - 1;
        const bool moved = element->gridX() > last || element->gridY() > grid->maxGridY() - 1;
        element->setGridX(min(element->gridX(), last));
        element->setGridY(min(element->gridY(), grid->maxGridY() - 1));
        return moved;
    }

    using Halvex_Workspace::getFreeIntervals;

    bool clampOneCellIn = false;
};

/// The framework's test tool with square elements, one grid cell per element and the workspace above.
class WorkspaceTool : public HalvexTestTool {
public:
    TEST_REFLECTED(WorkspaceTool, HalvexTestTool)

    Ref<TestWorkspace> space() const { return as<TestWorkspace>(workspace()); }

    /// An element of the workspace's size at that cell, registered and snapped; nothing is recorded.
    Ref<SquareElement> place(double gridX, double gridY, bool selected = false)
    {
        const auto element = DisplayObject1::create<SquareElement>(
            space()->objectLayer(), {{"toolTarget", this}, {"elementSize", toolSettings()->elementSize()}});
        space()->ssGrid()->placeObjectByGridCoordinates(element, gridX, gridY);
        multiSelector()->registerObject(element, selected, false);
        if (selected)
            multiSelector()->appMultiSelectObjects()->addToSelection(element, false, false);
        return element;
    }

protected:
    void instantiateSettings() override
    {
        HalvexTestTool::instantiateSettings();
        toolSettings()->setElementClass(classOf<SquareElement>());
        toolSettings()->setGridDivisionsPerElementSize(1);
    }

    void createWorkspace() override { addTestWorkspace<TestWorkspace>(); }
};

/// A stage with a started `WorkspaceTool` in `tool`.
class WorkspaceTest : public StageTest {
protected:
    void SetUp() override
    {
        restart({});
        tool = make<WorkspaceTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(*this));
    }

    TestWorkspace& space() const { return *tool->space(); }
    Halvex_Grid& grid() const { return *tool->space()->ssGrid(); }
    std::vector<Ref<Halvex_Element>> onLayer() const { return tool->elementsOnWorkspace(); }

    /// Undo or redo, which run behind the busy indicator; false when refused.
    bool undo() { return revert(true); }
    bool redo() { return revert(false); }

    Weak<WorkspaceTool> tool;

private:
    bool revert(bool back)
    {
        if (!(back ? tool->appHistory()->undo() : tool->appHistory()->redo()))
            return false;
        return advanceUntil([this] { return !tool->statusArea()->visible(); }, 5s);
    }
};

} // namespace velmora
