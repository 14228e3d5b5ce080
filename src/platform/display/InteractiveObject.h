#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace velmora {

/// A display object that can be the target of the pointer and hold the keyboard focus.
class InteractiveObject : public DisplayObject {
    REFLECTED(InteractiveObject, DisplayObject)

public:
    bool mouseEnabled() const { return mouseEnabled_; }
    virtual void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Whether a second click soon after the first is reported as a double click.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
    /// Whether the Tab key stops here, and in which turn; -1 leaves that to the order on the display.
    bool tabEnabled() const { return tabEnabled_; }
    virtual void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }
    /// Where the filter answers false, neither the object nor its children take the pointer, which goes on to what
    /// lies below as if nothing were drawn there.
    using PointerFilter = std::function<bool(Point stagePoint)>;
    void setPointerFilter(PointerFilter filter) { pointerFilter_ = std::move(filter); }
    bool takesPointerAt(Point stagePoint) const { return !pointerFilter_ || pointerFilter_(stagePoint); }

private:
    PointerFilter pointerFilter_;
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    int tabIndex_ = -1;
};

} // namespace velmora
