#pragma once

#include "platform/object/Ref.h"

namespace velmora {

class NativeWindow;

/// Maximizes the application's window, or brings it back from the task bar.
class WindowUtil {
public:
    /// Announces the change, then makes it. False without a window, when it is maximized, or when a listener cancels.
    static bool maximizeWindow(const Ref<NativeWindow>& window = nullptr);
    /// Brings a minimized window back as it was before, maximized or at its size, announcing it as above. False
    /// without a window, when it is not minimized, or when a listener cancels.
    static bool showIfMinimized(const Ref<NativeWindow>& window = nullptr);
};

} // namespace velmora
