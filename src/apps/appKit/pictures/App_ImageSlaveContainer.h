#pragma once

#include "core/ui/pictures/ImageContainer1.h"

namespace velmora {

class App;

/// A placed picture of a tool. Its frame sets the layer's selection itself, and its load keeps the root's
/// `loadInProgress` and busy indicator.
class App_ImageSlaveContainer : public ImageContainer1 {
    REFLECTED(App_ImageSlaveContainer, ImageContainer1)

public:
    const PropertyNames& instanceProperties() const override;

    Ref<App> appTarget() const { return appTarget_.lock(); }
    void setAppTarget(const Ref<App>& app) { appTarget_ = app; }

    void cancelHandler() override;

protected:
    Ref<SelectionFrame> createImageResizingRectangle() override;
    void imageLoadSuccess() override;
    void imageLoadFailure(const Ref<Loader1>& faultyLoader, bool showWarning) override;
    void reSelectImage() override;
    void insertionWithdrawn() override;

private:
    void endLoad();

    Weak<App> appTarget_;
};

} // namespace velmora
