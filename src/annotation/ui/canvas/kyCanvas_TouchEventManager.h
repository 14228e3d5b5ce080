#pragma once

#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"
#include "platform/events/EventDispatcher.h"

namespace velmora {
class MouseEvent;
}

namespace velmora::older {

class kyCanvas;

/// Follows one pointer on the canvas and reports its path at the press and then at most once a frame.
class kyCanvas_TouchEventManager : public EventDispatcher {
public:
    using UpdateCallback = Callback<const kyCanvas_InteractionInstance&>;

    explicit kyCanvas_TouchEventManager(const Ref<kyCanvas>& canvas);
    void construct() override;

    void setInteractionUpdateCallback(UpdateCallback callback) { onUpdate_ = std::move(callback); }
    void setInteractionCompleteCallback(Callback<> callback) { onComplete_ = std::move(callback); }

    void addListeners();
    void removeListeners();

    /// A release. One that follows the last too closely is taken for a bounce, and leaves its gesture uncommitted.
    void onTouchEnd(MouseEvent& event);
    /// Commits the gesture in progress, if there is one.
    void endGesture();
    bool gestureInProgress() const { return inProgress_; }

private:
    void onTouchBegin(MouseEvent& event);
    void onTouchMove(MouseEvent& event);
    void stopFollowing();
    void reportPendingPoint();

    Weak<kyCanvas> canvas_;
    UpdateCallback onUpdate_;
    Callback<> onComplete_;
    kyCanvas_InteractionInstance gesture_;
    bool inProgress_ = false;
    double lastEndCall_;
};

} // namespace velmora::older
