#pragma once

#include "core/ui/pictures/ImageControlContainer.h"

namespace velmora {

class App;

/// An overlay that knows the root, and whose frame ties the selection to the rest of the tool.
class App_ImageContainer : public ImageControlContainer {
    REFLECTED(App_ImageContainer, ImageControlContainer)

public:
    const PropertyNames& instanceProperties() const override;

    Ref<App> appTarget() const { return appTarget_.lock(); }
    void setAppTarget(const Ref<App>& app) { appTarget_ = app; }

protected:
    Ref<SelectionFrame> createImageResizingRectangle() override;

private:
    Weak<App> appTarget_;
};

} // namespace velmora
