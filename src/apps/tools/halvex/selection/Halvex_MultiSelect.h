#pragma once

#include "apps/appKit/selection/App_MultiSelect.h"

namespace velmora {

class Halvex;

/// The selection of a counting tool. Every drag of selected objects goes through the workspace, which bounds it,
/// validates its drop and may recycle it, and through the drawer, which gives its feedback; registering objects keeps
/// the count up to date; reflections and large copies wait behind the busy indicator.
class Halvex_MultiSelect : public App_MultiSelect {
    REFLECTED(Halvex_MultiSelect, App_MultiSelect)

public:
    void construct() override;
    /// Also the `toolTarget`.
    void setAppTarget(const Ref<App>& app) override;
    Ref<Halvex> toolTarget() const { return toolTarget_; }

    /// The kit's button, made from the settings' class, which starts every search at the right and starts afresh
    /// when the selection or the object size changes.
    double createCopyButton(double overrideButtonSize = NaN) override;

    void multiSelectDragStartHandler(DragEvent& event) override;
    void multiSelectDragMoveHandler(DragEvent& event) override;
    void multiSelectDragEndHandler(DragEvent& event) override;
    void registerAllObjects(bool doSnap = true) override;
    void registerObject(const Ref<DisplayObject>& object, bool registerAsSelected = false, bool doSnap = true,
                        bool doCountUpdate = true) override;
    void restrictDraggingForObject(const Ref<DraggableInteractiveObject>& controller) override;
    /// The drawer, the button bar, the sizing panel, the undo and redo panel and the annotation buttons.
    void mouseEnableOtherAppPanels(bool enabled) override;
    /// The registered elements of the framework that are still on the display.
    int countAllObjects() const override;

    /// Redraws the highlights and places the controls again.
    virtual void updateObjectZoomFactor(double newZoomFactor, double newStepperValue);

    /// Both wait behind the busy indicator, whatever the number of objects.
    void reflectSelectedHorizontal(double horizontalReflectionY = CHOOSE_LINE) override;
    void reflectSelectedVertical(double verticalReflectionX = CHOOSE_LINE) override;
    void reflectSelectedHorizontalAfterWait();
    void reflectSelectedVerticalAfterWait();

    /// The line of the reflection that waits, and its direction.
    double reflectionParameter() const { return reflectionParameter_; }
    const std::string& direction() const { return direction_; }

protected:
    /// The panels that take no pointer input while objects are pressed or a marquee is drawn.
    virtual std::vector<Ref<DisplayObjectContainer>> otherAppPanels() const;

private:
    bool isBusy() const;
    void resetCopySearch();
    void handleSettingChange(App_Event& event);

    Weak<Halvex> toolTarget_;
    double reflectionParameter_ = CHOOSE_LINE;
    std::string direction_;
};

} // namespace velmora
