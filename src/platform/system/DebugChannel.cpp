/*
 * Sends each message as a single datagram to the local socket "debug", cut to its first 131072
 * bytes.
 */
#include "platform/system/DebugChannel.h"

#include "platform/system/LocalSocket.h"

namespace velmora {

void DebugChannel::send(std::string_view message)
{
    constexpr std::size_t MAX_MESSAGE_SIZE = 128 * 1024;
    LocalSocket("debug", LocalSocket::Kind::datagram).send(message.substr(0, MAX_MESSAGE_SIZE));
}

} // namespace velmora
