#pragma once

#include "core/utils/loaders/PictureLoaderHost.h"
#include "platform/geom/Rectangle.h"

namespace velmora {

/// All that the picture classes ask of the application. This base stands for a layer that lies on a bare stage.
class PictureHost : public Object, public PictureLoaderHost {
public:
    /// Of the warning after a failed import.
    struct FailureTexts {
        std::string title;
        std::string message;
        std::string button;
    };

    void requestPermission(const Ref<PermissionTarget>&, Callback<> onGranted) override { onGranted(); }
    void hideBusyIndicator() override {}
    void showBusyIndicatorWithShields() override {}
    void stopTriggeringShields() override {}
    void noteProgress() override {}
    std::string languageCode() const override { return "en"; }

    virtual FailureTexts failureTexts() const
    {
        return {"Warning",
                "Image import failed.\n\nCheck that the file type is\n.jpg, .gif or .png\nand is not corrupted.",
                "Got it!"};
    }

    // The history

    /// Moves the setting whose change becomes the history entry of a picture step.
    virtual void setImageStep(int) {}
    /// Records an action that turned out to have no picture step to go with.
    virtual void addToHistory(const std::string& /*description*/, const Value& /*objectsAltered*/) {}
    virtual bool skipsHistory() const { return false; }

    // The workspace

    /// A copy of the selection of workspace elements.
    virtual List selectedElements() const { return {}; }
    /// Sets `multiSelected` on each of them, and leaves the selection itself alone.
    virtual void markSelectedElements(bool /*selected*/) {}
    virtual bool isKeyboardMovingPicture() const { return false; }
    /// While the window is being resized or its orientation locked.
    virtual bool isResizing() const { return false; }
    virtual bool scalesWithGrid() const { return true; }
    virtual double margin() const { return 0; }
    /// The boxes on the stage that the copy button and the frame's handles must not cover.
    virtual std::vector<Rectangle> controlObstacles() const { return {}; }
    /// The part of the stage where the workspace's objects go, clear of the panels; empty where there is none, and
    /// the window then stands for it.
    virtual Rectangle workArea() const { return {}; }
    /// The boxes on the stage of the open panels that hide what lies under them, such as an open drawer.
    virtual std::vector<Rectangle> coveringPanels() const { return {}; }
};

} // namespace velmora
