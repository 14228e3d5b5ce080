#pragma once

#include "platform/object/Ref.h"
#include <string_view>

namespace velmora {
class InteractiveObject;
}

namespace velmora::older {

/// Gives objects a cursor of their own.
struct kyMouse {
    static constexpr std::string_view HAND = "hand";
    static constexpr std::string_view DRAG = HAND;
    static constexpr std::string_view IBEAM = "ibeam";
    static constexpr std::string_view TEXT = IBEAM;
    static constexpr std::string_view BUTTON = "button";
    static constexpr std::string_view CLICK = BUTTON;
    static constexpr std::string_view ARROW = "arrow";
    static constexpr std::string_view AUTO = "auto";

    /// From now on the cursor has that type while the pointer is over the target.
    static void setCursor(const Ref<InteractiveObject>& target, std::string_view cursorType);
};

} // namespace velmora::older
