#include "core/utils/WindowUtil.h"

#include "platform/window/NativeWindow.h"

namespace velmora {

bool WindowUtil::maximizeWindow(const Ref<NativeWindow>& window)
{
    if (!window || window->displayState() == DisplayState::maximized)
        return false;
    const auto notice = make<DisplayStateEvent>(DisplayStateEvent::DISPLAY_STATE_CHANGING, window->displayState(),
                                                DisplayState::maximized);
    notice->setBubbles(true);
    if (!window->dispatchEvent(notice))
        return false;
    window->maximize();
    return true;
}

bool WindowUtil::maximizeIfMinimized(const Ref<NativeWindow>& window)
{
    return window && window->displayState() == DisplayState::minimized && maximizeWindow(window);
}

} // namespace velmora
