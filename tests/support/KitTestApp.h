#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_AreaParameters.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/root/App_Keyboard.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "platform/testing/TestStage.h"
#include "tests/support/HistoryDescriptions.h"
#include "tests/support/TestReflected.h"

namespace velmora {

/// A square to put on the workspace.
class KitTestElement : public App_Element {
public:
    TEST_REFLECTED(KitTestElement, App_Element)

    void draw() override
    {
        startDraw();
        graphics().drawRect(0, 0, drawWidth(), drawHeight());
        endDraw();
    }
};

/// The least that makes a tool of the kit: settings, keyboard, a workspace, a history, the panels and the selector.
///
/// `make<KitTestApp>()` gives the bare root and `start` builds the rest. A subclass swaps parts through the hooks.
class KitTestApp : public App {
public:
    /// Builds the screen and lays it out. `configure` sees the settings before their defaults are taken.
    void build(const std::function<void(App_Settings&)>& configure = nullptr)
    {
        setStandardButtonInchesWidth(0.5);
        setVersionString("Version 1.0.0");
        localization()->appVersion = {"1.0.0", "1.0.0"};
        attachSettings(configure);
        if (isDesktop())
            makeKeyboard()->setAppTarget(this);
        const auto workspace = createArea<App_Area>({{"name", "workspace"},
                                                     {"scaleable", "N"},
                                                     {"autoResize", false},
                                                     {"vAlign", "top"},
                                                     {"hPadding", 0},
                                                     {"vPadding", 0},
                                                     {"backgroundAlpha", 1},
                                                     {"fillColour", appSettings()->workspacesBackgroundColour()}});
        addWorkspace(workspace, {.align = Align::Left, .vAlign = VAlign::Top});
        setAppHistory(makeHistory());
        appHistory()->setAppTarget(this);
        addPanels();
        orderLayers();
        initiateMultiSelect(multiSelectClass(), workspace->backgroundLayer(), workspace->objectLayer());
        multiSelector()->setMoveIncrement(10);
        initiateResize();
    }

    /// `build`, followed by the first history entry, which ends the start-up. It waits for the reset that the button
    /// bar runs soon after it is drawn, and leaves the splash used up.
    void start(TestStage& stage, const std::function<void(App_Settings&)>& configure = nullptr)
    {
        shieldsUp();
        build(configure);
        stage.advance(500ms);
        addToHistory(App_History::INITIAL_STATE);
        shieldsDown();
    }

    /// A 50-pixel element on the workspace, known to the selector. Nothing is recorded.
    Ref<App_Element> addElement(double x, double y, bool selected = false)
    {
        const auto element = DisplayObject1::create<App_Element>(
            appSettings()->elementClass(), workspaceTarget()->objectLayer(),
            {{"appTarget", this}, {"x", x}, {"y", y}, {"fillColour", kyColour::ORANGE}});
        multiSelector()->registerObject(element, selected);
        return element;
    }

    /// The descriptions of all history entries, oldest first.
    std::vector<std::string> descriptions() const { return historyDescriptions(*appHistory()); }

protected:
    virtual Ref<App_Settings> makeSettings() { return make<App_Settings>(); }
    virtual Ref<App_Keyboard> makeKeyboard() { return make<App_Keyboard>(); }
    virtual Ref<App_History> makeHistory() { return make<App_History>(); }
    virtual const Class* multiSelectClass() const { return classOf<App_MultiSelect>(); }
    /// A tool with pictures adds {"includeImageButton", true}.
    virtual Bag annotationButtonPanelInit() const { return {}; }

private:
    template <class Area>
    Ref<Area> createArea(const Bag& bag = {})
    {
        return DisplayObject1::create<Area>(this, Bag{{"appTarget", this}, {"backgroundAlpha", 0}}.with(bag));
    }

    void attachSettings(const std::function<void(App_Settings&)>& configure)
    {
        const Ref<App_Settings> settings = makeSettings();
        settings->setElementClass(classOf<KitTestElement>());
        settings->setUseFileButtons(true);
        if (configure)
            configure(*settings);
        settings->setAppTarget(this);
        setAppSettings(settings);
        settings->setDefaults();
    }

    void addPanels()
    {
        const double gap = margin();
        setButtonBarPanel(createArea<App_ButtonBarPanel>({{"align", "right"}}));
        addArea(buttonBarPanel(), {.align = Align::Right, .vAlign = VAlign::Top, .xOffset = gap, .yOffset = gap});
        setUndoRedoPanel(createArea<App_UndoRedoPanel>());
        addArea(undoRedoPanel(), {.relative = RelativeSlot::TopRight, .xOffset = 3 * gap, .yOffset = gap});
        setAnnotationButtonPanel(createArea<App_AnnotationButtonPanel>(annotationButtonPanelInit()));
        addAnnotationButtonArea(annotationButtonPanel(),
                                {.align = Align::Centre, .vAlign = VAlign::Top, .yOffset = gap});
        setRecycleArea(createArea<App_RecycleArea>({{"name", "recycleArea"}, {"align", "right"}}));
        addArea(recycleArea(), {.align = Align::Right, .vAlign = VAlign::Bottom, .xOffset = gap, .yOffset = gap});
        setDialogArea(createArea<App_DialogArea>({{"name", "dialogArea"},
                                                  {"orientation", "vertical"},
                                                  {"vAlign", "top"},
                                                  {"hPadding", 0},
                                                  {"vPadding", 0},
                                                  {"scaleable", "N"},
                                                  {"positionEffectsOthers", false}}));
        addArea(dialogArea(), {.relative = RelativeSlot::LeftTop, .align = Align::Left, .vAlign = VAlign::Top});
        addStatusArea(classOf<App_StatusArea>());
    }
};

} // namespace velmora
