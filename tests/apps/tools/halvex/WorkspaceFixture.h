#pragma once

#include "apps/appKit/areas/App_AreaParameters.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// A square as large as the element size, with copies beside it when dragged as a group.
class SquareElement : public Halvex_Element {
public:
    // By hand, because `DESCRIBE` cannot stand in a header.
    using ReflectedClass = SquareElement;
    static const Class& staticClass()
    {
        static const Class type(typeid(SquareElement), classOf<Halvex_Element>(), detail::factoryOf<SquareElement>(),
                                [](Class&) {});
        return type;
    }
    const Class& classInfo() const override { return staticClass(); }

    void draw() override
    {
        if (elementSize() == elementSize()) {
            setDrawWidth(elementSize());
            setDrawHeight(elementSize());
        }
        setSeparationWidth(drawWidth());
        setSeparationHeight(drawHeight());
        startDraw();
        graphics().beginFill(kyColour::ORANGE);
        graphics().drawRect(0, 0, drawWidth(), drawHeight());
        graphics().endFill();
        endDraw();
    }
};

/// The folding workspace, which can also clamp as the tile tool does: one cell further in.
class TestWorkspace : public Halvex_WorkspaceFolding {
public:
    using ReflectedClass = TestWorkspace;
    static const Class& staticClass()
    {
        static const Class type(typeid(TestWorkspace), classOf<Halvex_WorkspaceFolding>(),
                                detail::factoryOf<TestWorkspace>(), [](Class&) {});
        return type;
    }
    const Class& classInfo() const override { return staticClass(); }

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

/// The kit's history, with the workspace's snapshot in every entry and the workspace reconciled on every revert.
class SnapshotHistory : public App_History {
public:
    Ref<Halvex_Workspace> workspace;

protected:
    void populateHistoryEntry(const std::string& description) override
    {
        App_History::populateHistoryEntry(description);
        historyEntry()->objectCollectionsArray = workspace->toHistoryArray();
    }
    bool revertBasedOnHistoryEntry() override
    {
        const bool done = App_History::revertBasedOnHistoryEntry();
        workspace->revertWorkspace(*historyEntry());
        return done;
    }
};

/// A counting tool that has only what the workspace needs: settings, a folding workspace with a one-cell grid per
/// element, the panels that drops are judged against, a selector and a history.
class WorkspaceTool : public Halvex {
public:
    void init(const Ref<Event>& = nullptr) override
    {
        if (built_)
            return;
        built_ = true;
        setStandardButtonInchesWidth(0.5);
        setLocalization(make<Halvex_Localization>());
        const Ref<Halvex_Settings> settings = make<Halvex_Settings>();
        settings->setElementClass(classOf<SquareElement>());
        settings->setGridClass(classOf<Halvex_Grid>());
        settings->setMultiSelectObjectsArrayClass(classOf<Halvex_MultiSelectObjectsArray>());
        settings->setGridDivisionsPerElementSize(1);
        setToolSettings(settings);
        settings->setToolTarget(this);
        settings->setDefaults();

        space = DisplayObject1::create<TestWorkspace>(this,
                                                      {{"toolTarget", this},
                                                       {"scaleable", "N"},
                                                       {"autoResize", false},
                                                       {"vAlign", "top"},
                                                       {"hPadding", 0},
                                                       {"vPadding", 0},
                                                       {"backgroundAlpha", 1},
                                                       {"zoomingGesturesEnabled", true}},
                                                      false);
        setWorkspace(space);
        const auto history = make<SnapshotHistory>();
        history->workspace = space;
        setAppHistory(history);
        history->setAppTarget(this);
        addPanels();
        App::initiateMultiSelect(classOf<App_MultiSelect>(), space->backgroundLayer(), space->objectLayer());
        multiSelector()->setSnapToGrid(true);
        // The root's margins and sandbox are not the workspace's concern.
        multiSelector()->setRestrictDragging(false);
        addWorkspace(space, {.align = Align::Left, .vAlign = VAlign::Top, .xOffset = margin(), .yOffset = margin()});
        orderLayers();
        App::initiateResize();
    }

    /// An element of the workspace's size at that cell, registered and snapped; nothing is recorded.
    Ref<SquareElement> place(double gridX, double gridY, bool selected = false)
    {
        const auto element = DisplayObject1::create<SquareElement>(
            space->objectLayer(), {{"toolTarget", this}, {"elementSize", toolSettings()->elementSize()}});
        space->ssGrid()->placeObjectByGridCoordinates(element, gridX, gridY);
        multiSelector()->registerObject(element, selected, false);
        if (selected)
            multiSelector()->appMultiSelectObjects()->addToSelection(element, false, false);
        return element;
    }

    std::vector<std::string> descriptions() const
    {
        std::vector<std::string> texts;
        for (const Ref<HistoryEntry>& entry : appHistory()->historyArray())
            texts.push_back(entry->description);
        return texts;
    }

    Ref<TestWorkspace> space;

private:
    template <class Area>
    Ref<Area> createArea(const Bag& bag = {})
    {
        return DisplayObject1::create<Area>(this, Bag{{"appTarget", this}, {"backgroundAlpha", 0}}.with(bag));
    }

    void addPanels()
    {
        const double gap = margin();
        setUndoRedoPanel(createArea<App_UndoRedoPanel>());
        addArea(undoRedoPanel(), {.relative = RelativeSlot::TopRight, .xOffset = 3 * gap, .yOffset = gap});
        setAnnotationButtonPanel(createArea<App_AnnotationButtonPanel>());
        addAnnotationButtonArea(annotationButtonPanel(),
                                {.align = Align::Centre, .vAlign = VAlign::Top, .yOffset = gap});
        setRecycleArea(createArea<App_RecycleArea>({{"name", "recycleArea"}, {"align", "right"}}));
        addArea(recycleArea(), {.align = Align::Right, .vAlign = VAlign::Bottom, .xOffset = gap, .yOffset = gap});
        addStatusArea(classOf<App_StatusArea>());
    }

    bool built_ = false;
};

/// A stage with a built `WorkspaceTool` in `tool` and an "initial state" entry.
class WorkspaceTest : public StageTest {
protected:
    void SetUp() override
    {
        restart({});
        tool = make<WorkspaceTool>();
        tool->init();
        advance(500ms);
        tool->addToHistory(App_History::INITIAL_STATE);
        tool->shieldsDown();
        advance(200ms);
    }

    TestWorkspace& space() const { return *tool->space; }
    Halvex_Grid& grid() const { return *tool->space->ssGrid(); }
    std::vector<Ref<Halvex_Element>> onLayer() const
    {
        std::vector<Ref<Halvex_Element>> elements;
        for (const Ref<DisplayObject>& child : tool->space->objectLayer()->children())
            if (const auto element = as<Halvex_Element>(child))
                elements.push_back(element);
        return elements;
    }

    Weak<WorkspaceTool> tool;
};

} // namespace velmora
