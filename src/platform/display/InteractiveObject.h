#pragma once

#include "platform/display/DisplayObject.h"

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

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    int tabIndex_ = -1;
};

} // namespace velmora
