/*
 * Connects to a socket file during construction, then sends or receives over it with plain system
 * calls. Failure at any step shows only as a connection flag left false, which both operations
 * test first.
 */
#include "platform/system/LocalSocket.h"

#include "platform/files/Folders.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmora {

std::string LocalSocket::pathOf(const std::string& name)
{
    const std::string& folder = Folders::current().sockets.nativePath();
    return folder.empty() ? "" : folder + "/velmora-" + name + ".socket";
}

LocalSocket::LocalSocket(const std::string& name, Kind kind, std::chrono::seconds patience)
{
    const std::string path = pathOf(name);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The path must leave room for a closing zero, which the zeroed address supplies, so a path of
    // exactly `sizeof sun_path` bytes is refused.
    if (path.size() >= sizeof address.sun_path || access(path.c_str(), F_OK) != 0)
        return;
    path.copy(address.sun_path, path.size());

    const int type = kind == Kind::stream ? SOCK_STREAM : SOCK_DGRAM;
    // No patience means a non-blocking socket, since the kernel takes a timeout of zero as waiting
    // without end.
    descriptor_ = socket(AF_UNIX, type | SOCK_CLOEXEC | (patience.count() == 0 ? SOCK_NONBLOCK : 0), 0);
    const timeval timeout{.tv_sec = patience.count()};
    for (const int direction : {SO_SNDTIMEO, SO_RCVTIMEO})
        setsockopt(descriptor_, SOL_SOCKET, direction, &timeout, sizeof timeout);
    isConnected_ = connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

LocalSocket::~LocalSocket()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool LocalSocket::send(std::string_view message) const
{
    return isConnected_ && ::send(descriptor_, message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message);
}

bool LocalSocket::awaitAnswer() const
{
    char answer = 0;
    // A peer that closes without answering makes `recv` give 0, which counts as no answer.
    return isConnected_ && recv(descriptor_, &answer, 1, 0) == 1;
}

} // namespace velmora
