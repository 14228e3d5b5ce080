/*
 * Passes requests to the window system's side and takes its reports back; the state changes only
 * with a report.
 */
#include "platform/window/NativeWindow.h"

namespace velmora {

void NativeWindow::reportDisplayState(DisplayState state)
{
    const DisplayState before = std::exchange(displayState_, state);
    // A second report of minimized must not overwrite the remembered state, or `showAgain` would
    // ask to minimize.
    if (state == DisplayState::minimized && before != DisplayState::minimized)
        shownState_ = before;
    if (before != state)
        dispatchEvent(make<DisplayStateEvent>(DisplayStateEvent::DISPLAY_STATE_CHANGE, before, state));
}

void NativeWindow::requestClose(CloseCause cause)
{
    if (closed_)
        return;
    if (dispatchEvent(make<WindowCloseEvent>(WindowCloseEvent::CLOSING, cause)))
        close();
}

void NativeWindow::close()
{
    // Noted before `closer_` runs, so a call back into here ends at once.
    if (std::exchange(closed_, true))
        return;
    if (closer_)
        closer_();
}

void NativeWindow::request(DisplayState state)
{
    if (stateRequest_)
        stateRequest_(state);
}

} // namespace velmora
