#pragma once

#include <string_view>

namespace velmora {

/// `button` is the pointing finger, `hand` the open hand; `automatic` follows what is under the pointer.
enum class MouseCursor { automatic, arrow, button, hand, ibeam };

/// The system cursor.
class Mouse {
public:
    static MouseCursor cursor();
    static void setCursor(MouseCursor cursor);
    /// "auto", "arrow", "button", "hand" or "ibeam"; any other name changes nothing.
    static void setCursor(std::string_view name);
};

} // namespace velmora
