#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// The least that makes a counting tool of the framework: a folding workspace of framework elements and a start
/// that slides the drawer open as soon as the framework has closed it, as a tool without an opening dialog does.
///
/// `make<HalvexTestTool>()` starts it on the test stage; the framework's own timers do the rest.
class HalvexTestTool : public Halvex {
public:
    // By hand, because `DESCRIBE` cannot stand in a header.
    using ReflectedClass = HalvexTestTool;
    static const Class& staticClass()
    {
        static const Class type(typeid(HalvexTestTool), classOf<Halvex>(), detail::factoryOf<HalvexTestTool>(),
                                [](Class&) {});
        return type;
    }
    const Class& classInfo() const override { return staticClass(); }

    /// The descriptions of all history entries, oldest first.
    std::vector<std::string> descriptions() const
    {
        std::vector<std::string> texts;
        for (const Ref<HistoryEntry>& entry : appHistory()->historyArray())
            texts.push_back(entry->description);
        return texts;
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
        toolSettings()->setElementClass(classOf<Halvex_Element>());
        toolSettings()->setUseLanguageSwitchButton(true);
        toolSettings()->setUseFileButtons(true);
    }

    void createWorkspace() override
    {
        const double gap = margin();
        const auto workspace = DisplayObject1::create<Halvex_WorkspaceFolding>(this,
                                                                               {{"appTarget", this},
                                                                                {"name", "workspace"},
                                                                                {"vPadding", gap},
                                                                                {"hPadding", gap},
                                                                                {"orientation", "horizontal"},
                                                                                {"align", "left"},
                                                                                {"vAlign", "top"},
                                                                                {"scaleable", "N"},
                                                                                {"autoResize", false}},
                                                                               false);
        workspace->setToolTarget(this);
        setWorkspace(workspace);
        addWorkspace(workspace, {.align = Align::Left,
                                 .vAlign = VAlign::Top,
                                 .xOffset = gap,
                                 .yOffset = gap,
                                 .spaceWidth = -2 * gap,
                                 .spaceHeight = -2 * gap});
    }

    /// After the framework's first close of the drawer, the tool's start step: the drawer slides open.
    void resizeTimerHandler(Event& tick) override
    {
        Halvex::resizeTimerHandler(tick);
        if (listeningForDrawerClose() && selectionPanel() && !selectionPanel()->isOpen())
            openPanelFirstTime();
    }
};

/// A fixture whose test stage runs a started `HalvexTestTool` in `tool`.
class HalvexTest : public StageTest {
protected:
    void SetUp() override { startTool(); }

    void startTool(const TestStageOptions& options = {})
    {
        restart(options);
        tool = make<HalvexTestTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(*this));
    }

    Weak<HalvexTestTool> tool;
};

} // namespace velmora
