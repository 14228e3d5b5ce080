#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class CloneEvent;
class CloneableInteractiveObject;
class DisplayObjectContainer;
class Halvex;
class Halvex_Element;
class Rectangle1;

/// The display of cloners inside the drawer. Each tool's display builds its frame and its cloners in `draw`; this
/// class routes the cloners' events to the drawer, whatever becomes of a cloner while its clone is dragged.
class Halvex_Display : public DrawPrimitive1 {
    REFLECTED(Halvex_Display, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    /// The tool's display builds the frame and the cloners.
    void draw() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    /// Cloners are put under a cloner controller only while this holds.
    bool isInfiniteCloner() const { return isInfiniteCloner_; }
    void setIsInfiniteCloner(bool infinite) { isInfiniteCloner_ = infinite; }
    /// Where landed clones go.
    Ref<DisplayObjectContainer> cloneTarget() const { return cloneTarget_; }
    void setCloneTarget(const Ref<DisplayObjectContainer>& target) { cloneTarget_ = target; }
    /// Where clones are made and dragged.
    Ref<DisplayObjectContainer> cloneDraggingTarget() const { return cloneDraggingTarget_; }
    void setCloneDraggingTarget(const Ref<DisplayObjectContainer>& target) { cloneDraggingTarget_ = target; }
    /// The cloners, in display order.
    const std::vector<Ref<Halvex_Element>>& cloneElementArray() const { return cloneElementArray_; }
    /// The index of the cloner whose clone was dragged last; -1 before the first drag.
    int currentDraggerIndex() const { return currentDraggerIndex_; }
    /// The frame, which the tool's display builds.
    const Ref<Rectangle1>& backgroundRectangle() const { return backgroundRectangle_; }
    void setBackgroundRectangle(const Ref<Rectangle1>& frame) { backgroundRectangle_ = frame; }
    /// The top of the room below the last cloner.
    double currentY() const { return currentY_; }
    void setCurrentY(double y) { currentY_ = y; }
    int elementSize() const { return elementSize_; }
    void setElementSize(int size) { elementSize_ = size; }

    /// The cloner at that place, counted from 1.
    virtual Ref<Halvex_Element> getCloneAtPosition(unsigned position);

    void startDragHandler(CloneEvent& event);
    /// Dispatches from the display a copy of the event.
    void reDispatch(CloneEvent& event);

protected:
    /// Forgets the cloners, and takes them off the display; their clones under way still land.
    void clearCloners();
    /// Appends the cloner and, while `isInfiniteCloner`, puts it under a controller whose events reach the drawer.
    /// `fadeInClones` routes the start of each clone too, so that new clones fade in.
    void addCloner(const Ref<Halvex_Element>& cloner, bool fadeInClones = true);

private:
    Weak<Halvex> toolTarget_;
    bool isInfiniteCloner_ = true;
    Weak<DisplayObjectContainer> cloneTarget_;
    Weak<DisplayObjectContainer> cloneDraggingTarget_;
    std::vector<Ref<Halvex_Element>> cloneElementArray_;
    int currentDraggerIndex_ = -1;
    Ref<Rectangle1> backgroundRectangle_;
    double currentY_ = 0;
    int elementSize_ = 24;
};

} // namespace velmora
