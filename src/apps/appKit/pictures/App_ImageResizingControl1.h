#pragma once

#include "apps/appKit/pictures/App_ImageResizing1.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class ImageContainer1;

/// The frame of the overlay that the tools build. A tap on the background deselects the picture 100 ms later, so
/// that an action recorded meanwhile is recorded with the deselection; a drag that ends on the recycle bin deletes
/// the picture; the copy button shows and hides with the thumbs.
class App_ImageResizingControl1 : public App_ImageResizing1 {
    REFLECTED(App_ImageResizingControl1, App_ImageResizing1)

public:
    /// When set, the next deselection by a background release is skipped, once.
    static bool ignoreNextDeselect();
    static void setIgnoreNextDeselect(bool ignore);

    void mouseMoveHandler(MouseEvent& event) override;
    bool mouseUpHandler(MouseEvent& event) override;
    bool dragEndHandler(DragEvent& event) override;
    void showThumbs(bool visible, const Ref<ThumbCircular1>& excluded = nullptr) override;
    void stageMouseUpHandler(MouseEvent& event) override;
    void endRotation() override;

    bool isDeselectPending() const { return deselectTimer_.pending(); }

private:
    bool isPointerOverRecycleArea() const;
    bool isPointerOverRecycleBin() const;
    /// Whether the release belongs to the frame or to a picture, and so leaves the selection alone.
    bool isOwnRelease(const Ref<DisplayObject>& target) const;
    /// The undo or redo button that the target lies in, if any.
    Ref<DisplayObject> historyButtonOf(const Ref<DisplayObject>& target, bool& enabled) const;
    void startDeselect();
    void deselectStep();

    DelayedCall deselectTimer_;
    Weak<ImageContainer1> imageToDeselect_;
};

} // namespace velmora
