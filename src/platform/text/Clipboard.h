#pragma once

#include <string>

namespace velmora {

/// The system's clipboard, as plain text.
class Clipboard {
public:
    static std::string text();
    static void setText(const std::string& text);
};

} // namespace velmora
