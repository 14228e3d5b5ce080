#pragma once

#include "apps/appKit/areas/App_AreaSliding.h"
#include "platform/time/Timer.h"

#include <map>

namespace velmora {

class App_Event;
class App_ToolTip1;
class CloneEvent;
class DragEvent;
class DropDownList1;
class Halvex;
class Halvex_Display;
class ListEvent;

/// The drawer at the left of the screen: a display of cloners from which new objects are dragged onto the workspace,
/// in groups as large as the multiplier under them says. It connects the cloners to the workspace and gives the
/// feedback of every drag, from the drawer or of a selection: it fades, and it lights the recycle bin.
///
/// Each tool derives its own drawer; the hooks that only warn here are the tool's to fill.
class Halvex_SelectionPanel : public App_AreaSliding {
    REFLECTED(Halvex_SelectionPanel, App_AreaSliding)

public:
    /// Milliseconds for which a new clone stays invisible.
    static constexpr int CLONE_FADE_IN_DELAY = 150;
    /// The nominal size of the cloners, which every drawing gives the display.
    static constexpr int CLONER_SIZE = 25;

    void construct() override;
    /// Builds the display the first time, then draws the drawer, the display and the multiplier picker.
    void draw() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root);
    /// Empty before the first drawing.
    const Ref<Halvex_Display>& halvexDisplay() const { return halvexDisplay_; }
    /// Rebuilt by every drawing.
    const Ref<DropDownList1>& multiplierDropDown() const { return multiplierDropDown_; }
    /// Empty where there are no tooltips.
    const Ref<App_ToolTip1>& multiplierToolTip() const { return multiplierToolTip_; }
    /// The invisible highlight that a tool's drawer draws round the clone being dragged.
    Ref<Sprite> draggerHighlight() const { return draggerHighlight_; }
    void setDraggerHighlight(const Ref<Sprite>& highlight) { draggerHighlight_ = highlight; }

    /// The multipliers on offer, their labels, and the label of each.
    const std::vector<int>& multiplierArray() const { return multiplierArray_; }
    const std::vector<std::string>& pickerArray() const { return pickerArray_; }
    const std::map<int, std::string>& associativeObject() const { return associativeObject_; }

    /// The width of the display's frame and the toggle, and 10 more.
    int getCurrentWidth() const;

    /// From 1000 ms on, each slide that announces itself runs `slidHandler`, and the cloners are redrawn once then.
    void addSlidHandler();
    void removeSlidHandler();
    /// Fades the drawer to the alpha that drags give it, or makes it opaque.
    void fadeMe(bool doFade = true);

    /// The framework's part of the start of every drag; without an event, of a selection move.
    virtual void startObjectDrag(CloneEvent* event = nullptr);
    /// The feedback of a drag: past the slop the drawer fades and the bin lights up when anything is over it.
    virtual void dragMoveHandler(DragEvent& event);
    /// Shows the label of the present multiplier on the picker's button.
    void updateMultiplier();
    /// Restores the cloners' colours and opens a shut drawer without announcing the slide.
    virtual void resetConfirmed();
    virtual void switchLanguage();

    // Hooks of the tools.

    virtual void cloneDragHandler(CloneEvent& event);
    virtual void handleLanding(CloneEvent& event);
    /// The framework's part of a drop: the selection's highlights come back and its copy button is placed.
    virtual void handleDrop(CloneEvent& event);
    virtual void slidHandler(App_Event& event);
    virtual void addMultiplierPickerToDisplay(double topButtonWidth = 30);
    /// Whether anything changed.
    virtual bool setColoursToStandard();
    virtual void updateObjectZoomFactor(double newZoomFactor, double newStepperValue);
    virtual void updateColourPaletteType(const std::string& newValue);
    virtual void updateObjectOutlineThickness(double) {}

    // The state of the present drag.

    /// Where the pointer was, in the drawer, when the drag began.
    double oldX() const { return oldX_; }
    double oldY() const { return oldY_; }
    bool hasDraggerMoved() const { return hasDraggerMoved_; }
    /// The clone that the fade-in concerns; empty once it has gone. A clone still invisible when it lands takes the
    /// object alpha there, before the workspace splits it.
    Ref<DisplayObject> currentClonedObject() const { return currentClonedObject_.lock(); }
    bool cloneFadeInPending() const { return clonedObjectTimer_->running(); }

protected:
    /// For a tool's drawer that builds its own picker.
    void setMultiplierDropDown(const Ref<DropDownList1>& list) { multiplierDropDown_ = list; }
    void setMultiplierToolTip(const Ref<App_ToolTip1>& toolTip) { multiplierToolTip_ = toolTip; }
    void cloneStartHandler(CloneEvent& event);
    void reactToMultiplierChange(ListEvent& event);

private:
    void instantiateDisplay();
    void takeDisplayOut();
    void placeDropDownInFrame();
    void addMultiplierToolTip();
    /// The same key whatever the multipliers: a tool that offers a hundred builds its own picker and text.
    std::string multiplierToolTipText() const;
    void handleCloneLanding(CloneEvent& event);
    void handleCloneEnd(CloneEvent& event);
    void fadeInClone();
    void revealClone(const Ref<DisplayObject>& clone);
    bool isOverBin(DragEvent& event) const;
    void redrawCloners();

    Weak<Halvex> toolTarget_;
    Ref<Halvex_Display> halvexDisplay_;
    Ref<DropDownList1> multiplierDropDown_;
    Ref<App_ToolTip1> multiplierToolTip_;
    Ref<Sprite> draggerHighlight_;
    std::vector<int> multiplierArray_{1, 2, 5, 10};
    std::vector<std::string> pickerArray_;
    std::map<int, std::string> associativeObject_;
    double oldX_ = 0;
    double oldY_ = 0;
    bool hasDraggerMoved_ = false;
    Ref<Timer> clonedObjectTimer_;
    Weak<DisplayObject> currentClonedObject_;
    /// The clones still invisible: a clone that a later one replaced as the current one waits for its landing.
    std::vector<Weak<DisplayObject>> fadingClones_;
    DelayedCall slidRedraw_;
};

} // namespace velmora
