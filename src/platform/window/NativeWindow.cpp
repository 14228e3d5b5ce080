#include "platform/window/NativeWindow.h"

namespace velmora {

void NativeWindow::reportDisplayState(DisplayState state)
{
    const DisplayState before = std::exchange(displayState_, state);
    if (state == DisplayState::minimized && before != DisplayState::minimized)
        shownState_ = before;
    if (before != state)
        dispatchEvent(make<DisplayStateEvent>(DisplayStateEvent::DISPLAY_STATE_CHANGE, before, state));
}

void NativeWindow::request(DisplayState state)
{
    if (stateRequest_)
        stateRequest_(state);
}

} // namespace velmora
