#pragma once

#include "platform/events/DisplayStateEvent.h"
#include "platform/events/EventDispatcher.h"

namespace velmora {

/// The desktop window that holds the stage. A request is carried out by the window system, later or not at all;
/// `DisplayStateEvent::DISPLAY_STATE_CHANGE` tells when it has been.
class NativeWindow : public EventDispatcher {
public:
    using StateRequest = std::function<void(DisplayState)>;

    DisplayState displayState() const { return displayState_; }
    /// What it was before it was last minimized: it comes back so, maximized or at its size.
    DisplayState shownState() const { return shownState_; }
    void maximize() { request(DisplayState::maximized); }
    void minimize() { request(DisplayState::minimized); }
    void restore() { request(DisplayState::normal); }
    void showAgain() { request(shownState_); }

    /// For the window system's side: where requests go, and what came of them.
    void setStateRequest(StateRequest handler) { stateRequest_ = std::move(handler); }
    void reportDisplayState(DisplayState state);

private:
    void request(DisplayState state);

    StateRequest stateRequest_;
    DisplayState displayState_ = DisplayState::normal;
    DisplayState shownState_ = DisplayState::normal;
};

} // namespace velmora
