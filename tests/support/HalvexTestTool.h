#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "platform/testing/TestStage.h"
#include "tests/support/HistoryDescriptions.h"
#include "tests/support/TestReflected.h"

namespace velmora {

/// A square as large as the element size.
class HalvexTestElement : public Halvex_Element {
public:
    TEST_REFLECTED(HalvexTestElement, Halvex_Element)

    void draw() override
    {
        if (!isnan(elementSize())) {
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

/// The least that makes a counting tool of the framework: a folding workspace of framework elements and a start
/// that slides the drawer open as soon as the framework has closed it, as a tool without an opening dialog does.
///
/// `make<HalvexTestTool>()` starts it on the test stage; the framework's own timers do the rest.
class HalvexTestTool : public Halvex {
public:
    TEST_REFLECTED(HalvexTestTool, Halvex)

    /// The descriptions of all history entries, oldest first.
    std::vector<std::string> descriptions() const { return historyDescriptions(*appHistory()); }

    /// The elements on the workspace, bottom first.
    std::vector<Ref<Halvex_Element>> elementsOnWorkspace() const
    {
        std::vector<Ref<Halvex_Element>> found;
        for (const Ref<DisplayObject>& child : workspace()->objectLayer()->children())
            if (const auto element = as<Halvex_Element>(child))
                found.push_back(element);
        return found;
    }

    /// An element on the workspace at that cell, known to the selector. Nothing is recorded.
    Ref<Halvex_Element> addElement(double gridX, double gridY)
    {
        const auto element = DisplayObject1::create<Halvex_Element>(
            toolSettings()->elementClass(), workspace()->objectLayer(),
            {{"appTarget", this}, {"toolTarget", this}, {"elementSize", toolSettings()->elementSize()}});
        workspace()->ssGrid()->placeObjectByGridCoordinates(element, gridX, gridY);
        multiSelector()->registerObject(element, false, false);
        return element;
    }

    /// Runs the clock until the start-up is over: the drawer open, "initial state" recorded and the shields down.
    static bool startUp(TestStage& stage)
    {
        return stage.advanceUntil([] {
            const auto tool = as<HalvexTestTool>(App::appTarget());
            return tool && !tool->buildingForFirstTime() && !tool->listeningForDrawerOpen() &&
                   !tool->shieldTimer().pending() && tool->keyboardShortcutsEnabled();
        });
    }

protected:
    void instantiateSettings() override
    {
        Halvex::instantiateSettings();
        toolSettings()->setElementClass(classOf<HalvexTestElement>());
        toolSettings()->setUseLanguageSwitchButton(true);
        toolSettings()->setUseFileButtons(true);
    }

    void createWorkspace() override { addTestWorkspace<Halvex_WorkspaceFolding>(); }

    /// A workspace of the given class, named "workspace", laid out as the tools lay theirs out.
    template <class Workspace>
    void addTestWorkspace()
    {
        addToolWorkspace(classOf<Workspace>(), {{"name", "workspace"}});
    }

    /// After the framework's first close of the drawer, the tool's start step: the drawer slides open.
    void resizeTimerHandler(Event& tick) override
    {
        Halvex::resizeTimerHandler(tick);
        if (listeningForDrawerClose() && selectionPanel() && !selectionPanel()->isOpen())
            openPanelFirstTime();
    }
};

} // namespace velmora
