#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace velmora {

/// The calling end of a socket in the user's private socket folder. It needs no event loop.
class LocalSocket {
public:
    enum class Kind { stream, datagram };

    /// Empty if the user has no private folder.
    static std::string pathOf(const std::string& name);

    /// No operation waits longer than `patience`.
    LocalSocket(const std::string& name, Kind kind, std::chrono::seconds patience = {});
    ~LocalSocket();
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;

    bool isConnected() const { return isConnected_; }
    bool send(std::string_view message) const;
    /// Whether the other end sent anything back.
    bool awaitAnswer() const;

private:
    int descriptor_ = -1;
    bool isConnected_ = false;
};

} // namespace velmora
