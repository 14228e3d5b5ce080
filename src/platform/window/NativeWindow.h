#pragma once

#include "platform/events/DisplayStateEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/WindowCloseEvent.h"

namespace velmora {

/// The desktop window that holds the stage. A request is carried out by the window system, later or not at all;
/// `DisplayStateEvent::DISPLAY_STATE_CHANGE` tells when it has been. A request to close it is put to its listeners
/// first, as `WindowCloseEvent::CLOSING`.
class NativeWindow : public EventDispatcher {
public:
    using StateRequest = std::function<void(DisplayState)>;
    using Closer = std::function<void()>;

    DisplayState displayState() const { return displayState_; }
    /// What it was before it was last minimized: it comes back so, maximized or at its size.
    DisplayState shownState() const { return shownState_; }
    void maximize() { request(DisplayState::maximized); }
    void minimize() { request(DisplayState::minimized); }
    void restore() { request(DisplayState::normal); }
    void showAgain() { request(shownState_); }

    /// Closes the window unless a listener prevents it; a closed window hears no more requests.
    void requestClose(CloseCause cause);
    /// Ends the window now, whatever its listeners would say; once.
    void close();
    bool isClosed() const { return closed_; }

    /// For the window system's side: where requests go, and what came of them.
    void setStateRequest(StateRequest handler) { stateRequest_ = std::move(handler); }
    void reportDisplayState(DisplayState state);
    /// What ends the window. Without one, closing only notes that it has, as on the test stage.
    void setCloser(Closer closer) { closer_ = std::move(closer); }

private:
    void request(DisplayState state);

    StateRequest stateRequest_;
    Closer closer_;
    bool closed_ = false;
    DisplayState displayState_ = DisplayState::normal;
    DisplayState shownState_ = DisplayState::normal;
};

} // namespace velmora
