#include "core/utils/WindowUtil.h"

#include "platform/window/NativeWindow.h"

namespace velmora {

namespace {

/// Whether no listener cancels the change.
bool announce(NativeWindow& window, DisplayState after)
{
    const auto notice =
        make<DisplayStateEvent>(DisplayStateEvent::DISPLAY_STATE_CHANGING, window.displayState(), after);
    notice->setBubbles(true);
    return window.dispatchEvent(notice);
}

} // namespace

bool WindowUtil::maximizeWindow(const Ref<NativeWindow>& window)
{
    if (!window || window->displayState() == DisplayState::maximized || !announce(*window, DisplayState::maximized))
        return false;
    window->maximize();
    return true;
}

bool WindowUtil::showIfMinimized(const Ref<NativeWindow>& window)
{
    if (!window || window->displayState() != DisplayState::minimized || !announce(*window, window->shownState()))
        return false;
    window->showAgain();
    return true;
}

} // namespace velmora
