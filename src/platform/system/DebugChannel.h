#pragma once

#include <string_view>

namespace velmora {

/// Carries dumps to a debug viewer, one datagram each. To watch them:
///     socat -u -b 131072 UNIX-RECV:$XDG_RUNTIME_DIR/velmora-debug.socket -
class DebugChannel {
public:
    /// Never waits and never fails: with no viewer, or one that has fallen behind, the message is dropped. One that
    /// is too long for a datagram is cut.
    static void send(std::string_view message);
};

} // namespace velmora
