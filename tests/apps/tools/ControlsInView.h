#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaSliding.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/buttons/Button1.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestStage.h"
#include "tests/support/Boxes.h"

#include <gtest/gtest.h>

namespace velmora {

/// Whether `inner` lies within `outer` or is `outer`.
inline bool isWithin(const Ref<DisplayObject>& inner, const Ref<DisplayObject>& outer)
{
    for (Ref<DisplayObject> object = inner; object; object = object->parent()) {
        if (object == outer)
            return true;
    }
    return false;
}

/// What a floating control must not cover, as the user finds it on the screen: every shown button outside the
/// floating controls and the dialogs, the bin, and the box of an open drawer.
inline std::vector<Rectangle> buttonsOnScreen(const TestStage& test, const App& root)
{
    const Ref<Stage>& stage = test.stage();
    std::vector<Rectangle> boxes;
    for (const Ref<Button1>& button : test.findAllIf<Button1>(&TestStage::isShown)) {
        if (isWithin(button, root.foregroundLayer()) || isWithin(button, root.dialogArea()) ||
            isWithin(button, root.imageLayer()->imageControlLayer()))
            continue;
        boxes.push_back(button->getBounds(stage.get()));
    }
    boxes.push_back(root.recycleArea()->getBounds(stage.get()));
    for (const Ref<App_AreaSliding>& drawer : test.findAllIf<App_AreaSliding>(&TestStage::isShown)) {
        if (drawer->isOpen())
            boxes.push_back(drawer->backgroundLayer()->getBounds(stage.get()));
    }
    return boxes;
}

/// Fails for each shown control that sticks out of the stage or covers one of the obstacles by more than rounding.
inline void expectInViewAndClear(const TestStage& test, const std::vector<Ref<DisplayObject>>& controls,
                                 const std::vector<Rectangle>& obstacles, const std::string& when)
{
    constexpr double ROUNDING = 0.01;
    const Ref<Stage>& stage = test.stage();
    const Rectangle window = Rectangle{0, 0, stage->stageWidth(), stage->stageHeight()}.inflated(ROUNDING, ROUNDING);
    for (const Ref<DisplayObject>& control : controls) {
        if (!TestStage::isShown(control))
            continue;
        const Rectangle box = control->getBounds(stage.get());
        EXPECT_TRUE(window.containsRect(box)) << when << ": " << control->name() << " sticks out of the window";
        for (const Rectangle& obstacle : obstacles) {
            const Rectangle overlap = box.intersection(obstacle);
            EXPECT_FALSE(overlap.width > ROUNDING && overlap.height > ROUNDING)
                << when << ": " << control->name() << " at " << testing::PrintToString(box) << " covers "
                << testing::PrintToString(obstacle);
        }
    }
}

/// Fails for each panel button, the bin, an open drawer or one of the `others` that sticks out of the window by more
/// than rounding: what the layout places must all lie inside the window, whatever its shape.
inline void expectLaidOutInsideWindow(const TestStage& test, const App& root,
                                      const std::vector<Ref<DisplayObject>>& others, const std::string& when)
{
    constexpr double ROUNDING = 0.5;
    const Ref<Stage>& stage = test.stage();
    const Rectangle window = Rectangle{0, 0, stage->stageWidth(), stage->stageHeight()}.inflated(ROUNDING, ROUNDING);
    std::vector<Rectangle> boxes = buttonsOnScreen(test, root);
    for (const Ref<DisplayObject>& other : others) {
        if (TestStage::isShown(other))
            boxes.push_back(other->getBounds(stage.get()));
    }
    for (const Rectangle& box : boxes)
        EXPECT_TRUE(window.containsRect(box)) << when << ": " << testing::PrintToString(box) << " sticks out of the "
                                              << stage->stageWidth() << " by " << stage->stageHeight() << " window";
}

/// Where the panels that follow the window alone stand on the stage: the button bar, the undo and redo buttons, the
/// pencil and picture buttons and the bin.
inline std::vector<Rectangle> fixedPanelBoxes(const App& root)
{
    const Ref<Stage> stage = root.stage();
    std::vector<Rectangle> boxes;
    for (const Ref<DisplayObject>& panel :
         {Ref<DisplayObject>(root.buttonBarPanel()), Ref<DisplayObject>(root.undoRedoPanel()),
          Ref<DisplayObject>(root.annotationButtonPanel()), Ref<DisplayObject>(root.recycleArea())})
        boxes.push_back(panel->getBounds(stage.get()));
    return boxes;
}

} // namespace velmora
