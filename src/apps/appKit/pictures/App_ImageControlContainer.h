#pragma once

#include "apps/appKit/pictures/App_ImageContainer.h"

namespace velmora {

/// The overlay that the tools build: its frame deselects the picture after a tap on the workspace background and
/// deletes it when it is dropped on the recycle bin.
class App_ImageControlContainer : public App_ImageContainer {
    REFLECTED(App_ImageControlContainer, App_ImageContainer)

public:
    /// Where the frame hears the releases that deselect the picture.
    Ref<DisplayObject> backgroundTarget() const { return backgroundTarget_.lock(); }
    void setBackgroundTarget(const Ref<DisplayObject>& target) { backgroundTarget_ = target; }

protected:
    Ref<SelectionFrame> createImageResizingRectangle() override;

private:
    Weak<DisplayObject> backgroundTarget_;
};

} // namespace velmora
