#pragma once

#include "core/ui/pictures/PictureHost.h"

namespace velmora {

class App;

/// The kit as the picture classes see it: its history and settings, its selection of elements, its busy indicator
/// and its texts.
class App_PictureHost : public PictureHost {
public:
    explicit App_PictureHost(const Ref<App>& app) : appTarget_(app) {}

    Ref<App> appTarget() const { return appTarget_; }

    void requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted) override;
    void hideBusyIndicator() override;
    void showBusyIndicatorWithShields() override;
    void stopTriggeringShields() override;
    void noteProgress() override;
    std::string languageCode() const override;
    FailureTexts failureTexts() const override;

    void setImageStep(int step) override;
    void addToHistory(const std::string& description, const Value& objectsAltered) override;
    bool skipsHistory() const override;

    List selectedElements() const override;
    void markSelectedElements(bool selected) override;
    bool isKeyboardMovingPicture() const override;
    bool isResizing() const override;
    bool scalesWithGrid() const override;
    double margin() const override;
    std::vector<Rectangle> controlObstacles() const override;
    /// Where the selection of objects may be moved.
    Rectangle workArea() const override;
    /// The open drawers.
    std::vector<Rectangle> coveringPanels() const override;

private:
    Weak<App> appTarget_;
};

} // namespace velmora
