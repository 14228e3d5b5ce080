#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "tests/support/HalvexTestTool.h"
#include "tests/support/StageTest.h"
#include "tests/support/TestReflected.h"

namespace velmora::drawerTest {

/// The framework's alpha of the drawer during a drag.
inline constexpr double FADED_ALPHA = 0.08;

/// A square block of the element size.
class Block : public Halvex_Element {
public:
    TEST_REFLECTED(Block, Halvex_Element)

    void draw() override
    {
        const double side = std::isnan(elementSize()) ? drawWidth() : elementSize();
        setDrawWidth(side);
        setDrawHeight(side);
        setSeparationWidth(side);
        setSeparationHeight(side);
        startDraw();
        graphics().beginFill(0x3366CC);
        graphics().drawRect(0, 0, side, side);
        graphics().endFill();
        endDraw();
    }
};

/// A column of three cloners in a grey frame, built anew at every drawing as a tool's display is.
class Shelf : public Halvex_Display {
public:
    TEST_REFLECTED(Shelf, Halvex_Display)

    static constexpr int CLONERS = 3;
    static constexpr double FRAME_WIDTH = 40;

    void draw() override
    {
        clearCloners();
        if (!backgroundRectangle())
            setBackgroundRectangle(DisplayObject1::create<Rectangle1>(
                this, {{"drawWidth", FRAME_WIDTH}, {"fillColour", 0xDDDDDD}, {"outlineThickness", NaN}}, false));
        double y = 5;
        for (int index = 0; index < CLONERS; ++index) {
            const auto cloner = DisplayObject1::create<Block>(
                backgroundRectangle(), {{"toolTarget", toolTarget()}, {"x", 7.5}, {"y", y}, {"elementSize", 25}});
            addCloner(cloner);
            y += 35;
        }
        setCurrentY(y);
        backgroundRectangle()->setDrawHeight(y + 35);
        backgroundRectangle()->draw();
        ++draws;
    }

    int draws = 0;
};

/// The drawer of a tool, as the tools fill its hooks: the clone takes its multiplier copies and its drag limits, and
/// is handed to the workspace when it lands.
class Drawer : public Halvex_SelectionPanel {
public:
    TEST_REFLECTED(Drawer, Halvex_SelectionPanel)

    void cloneDragHandler(CloneEvent& event) override
    {
        startObjectDrag(&event);
        event.draggableInteractiveObject->addEventListener(DragEvent::DRAG_MOVE, this, &Drawer::dragMoveHandler);
    }

    void startObjectDrag(CloneEvent* event) override
    {
        if (event) {
            const auto clone = as<Halvex_Element>(event->clonedObject);
            toolTarget()->workspace()->makeMultipleCopies(clone, clone);
            const Ref<DraggableInteractiveObject>& drag = event->draggableInteractiveObject;
            drag->setRestrictDragging(true);
            toolTarget()->workspace()->setDragGlobalExtrema(drag, true);
            drag->setAvoidTheseObjectsArray(toolTarget()->multiSelector()->avoidTheseObjectsArray());
        }
        Super::startObjectDrag(event);
    }

    void handleLanding(CloneEvent& event) override
    {
        event.draggableInteractiveObject->removeEventListener(DragEvent::DRAG_MOVE, this, &Drawer::dragMoveHandler);
        alphaAtLanding = event.clonedObject->alpha();
        toolTarget()->workspace()->handleLanding(event);
    }

    void handleDrop(CloneEvent& event) override
    {
        setAlpha(1);
        toolTarget()->workspace()->addSelectionToWorkspace(as<Halvex_Element>(event.clonedObject),
                                                           event.dragEvent->startDragObjectGlobalX,
                                                           event.dragEvent->startDragObjectGlobalY);
        Super::handleDrop(event);
    }

    void updateObjectZoomFactor(double, double) override
    {
        if (halvexDisplay())
            halvexDisplay()->draw();
    }

    double alphaAtLanding = NaN;
};

/// The workspace of a tool: the multiplier's copies stand in a row to the right of the clone.
class Workspace : public Halvex_WorkspaceFolding {
public:
    TEST_REFLECTED(Workspace, Halvex_WorkspaceFolding)

    Elements makeMultipleCopies(const Ref<Halvex_Element>& baseElement,
                                const Ref<DisplayObjectContainer>& container) override
    {
        Elements copies;
        const int multiplier = toInt(toolTarget()->toolSettings()->multiplier());
        const Ref<DisplayObjectContainer> parent = container ? container : Ref<DisplayObjectContainer>(baseElement);
        for (int index = 1; index < multiplier; ++index)
            copies.push_back(DisplayObject1::create<Block>(parent, {{"toolTarget", toolTarget()},
                                                                    {"x", index * baseElement->drawWidth()},
                                                                    {"elementSize", baseElement->drawWidth()}}));
        return copies;
    }
};

/// The count of a tool: one row with the number of blocks on the workspace.
class Tally : public Halvex_CountDialog {
public:
    TEST_REFLECTED(Tally, Halvex_CountDialog)

    void createCountFields(const Ref<DisplayObjectContainer>& objectLayer, bool showZeroAmounts, bool) override
    {
        ++recounts;
        int blocks = 0;
        for (const Ref<DisplayObject>& child : objectLayer->children())
            blocks += is<Block>(child) ? 1 : 0;
        shown = blocks;
        if (blocks == 0 && !showZeroAmounts)
            return;
        addCell(quantityX(), quantityWidth(), std::to_string(blocks), textFormatLabel());
        addCell(valueX(), valueWidth(), "Block", textFormatLabel());
        setYPos(yPos() + ROW_HEIGHT);
    }

    int recounts = 0;
    int shown = -1;

protected:
    /// Like the tools' counts, it leaves the workspace usable beside it.
    void buildContentArea() override
    {
        noHitRectangle()->setVisible(false);
        Super::buildContentArea();
    }
};

/// A counting tool with the drawer, display, element and workspace above, started the way a tool without an opening
/// dialog starts: the drawer slides open as soon as the framework has closed it.
class Tool : public HalvexTestTool {
public:
    TEST_REFLECTED(Tool, HalvexTestTool)

    Ref<Drawer> drawer() const { return as<Drawer>(selectionPanel()); }
    Ref<Shelf> shelf() const { return as<Shelf>(selectionPanel()->halvexDisplay()); }
    std::vector<Ref<Halvex_Element>> elements() const { return elementsOnWorkspace(); }

    static std::function<void(Halvex_Settings&)>& configure()
    {
        static std::function<void(Halvex_Settings&)> settings;
        return settings;
    }

protected:
    void instantiateSettings() override
    {
        HalvexTestTool::instantiateSettings();
        Halvex_Settings& settings = *toolSettings();
        settings.setElementClass(classOf<Block>());
        settings.setSelectionPanelClass(classOf<Drawer>());
        settings.setDisplayClass(classOf<Shelf>());
        settings.setCountDialogClass(classOf<Tally>());
        if (configure())
            configure()(settings);
    }

    void createWorkspace() override { addTestWorkspace<Workspace>(); }
};

/// A fixture with a started `Tool`.
class DrawerTest : public StageTest {
protected:
    void SetUp() override { startTool(); }
    void TearDown() override { Tool::configure() = nullptr; }

    void startTool(const std::function<void(Halvex_Settings&)>& configure = nullptr,
                   const TestStageOptions& options = {})
    {
        Tool::configure() = configure;
        restart(options);
        tool = make<Tool>();
        ASSERT_TRUE(advanceUntil([this] {
            return tool && !tool->buildingForFirstTime() && tool->allowInteraction() && !tool->listeningForDrawerOpen();
        }));
        advance(1500ms);
    }

    Ref<Halvex_Element> cloner(int index) const { return tool->shelf()->cloneElementArray().at(index); }
    Point centreOf(const Ref<DisplayObject>& object) const { return object->getBounds(stage()).centre(); }
    Point workspacePoint() const { return centreOf(tool->workspace()) + Point{100, 0}; }
    Point binPoint() const { return centreOf(tool->recycleArea()->recycle_btn()); }

    /// Drags a group of `multiplier` blocks from the first cloner to that point of the workspace.
    void dropBlocks(int multiplier, Point at)
    {
        tool->toolSettings()->setMultiplier(multiplier);
        dragFrom(0, at);
        release(at);
        advance(500ms);
    }

    /// Presses the cloner and moves the pointer to `to` in a few steps, without releasing.
    void dragFrom(int index, Point to)
    {
        const Point from = centreOf(cloner(index));
        press(from);
        for (int step = 1; step <= 4; ++step)
            move(from + (to - from) * (step / 4.0));
    }

    Weak<Tool> tool;
};

} // namespace velmora::drawerTest
