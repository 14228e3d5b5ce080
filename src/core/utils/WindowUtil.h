#pragma once

#include "platform/object/Ref.h"

namespace velmora {

class NativeWindow;

/// Maximizes the application's window.
class WindowUtil {
public:
    /// Announces the change, then makes it. False without a window, when it is maximized, or when a listener cancels.
    static bool maximizeWindow(const Ref<NativeWindow>& window = nullptr);
    static bool maximizeIfMinimized(const Ref<NativeWindow>& window = nullptr);
};

} // namespace velmora
