/*
 * Answers HTTP requests on the loopback address with canned bytes chosen by path. Callers store
 * answers in a map under a mutex, and one background thread accepts connections, copies out the
 * matching answer and sends it, one connection at a time. Ordinary connections close at once,
 * while stalled and trickled ones stay open until the destructor ends the thread. The body of a
 * trickled answer advances only when the caller asks for it.
 */
#include "tests/support/HttpTestServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Limits each blocking send or receive to ten seconds, since a silent client would otherwise hold
// up the single thread and the destructor's join.
constexpr timeval PATIENCE{.tv_sec = 10};

std::string head(const std::string& status, std::size_t length, const std::string& moreHeaders = "")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n" +
           moreHeaders + "\r\n";
}

/// Reads a request and gives its path.
std::string readPath(int connection)
{
    std::string request;
    char letter = 0;
    while (!request.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1)
        request += letter;
    // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, giving "/a". With no space,
    // npos + 1 wraps to 0, so an empty request gives an empty path.
    const auto start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

} // namespace

HttpTestServer::HttpTestServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picks a free one and getsockname reads it back.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&HttpTestServer::acceptConnections, this);
}

HttpTestServer::~HttpTestServer()
{
    // Wakes the blocked accept with an error, which ends the loop. Closing waits for the join, so
    // the thread never uses a closed descriptor.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string HttpTestServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string HttpTestServer::serve(const std::string& path, std::string_view body)
{
    return serveRaw(path, head("200 OK", body.size()).append(body));
}

std::string HttpTestServer::redirect(const std::string& path, const std::string& location)
{
    return serveRaw(path, head("302 Found", 0, "Location: " + location + "\r\n"));
}

std::string HttpTestServer::stall(const std::string& path, std::string_view body)
{
    // Announces the full length but sends half: for a 10-byte body the client gets 5 and waits for
    // the rest.
    return setAnswer(path, {.bytes = head("200 OK", body.size()).append(body, 0, body.size() / 2), .staysOpen = true});
}

std::string HttpTestServer::trickling(const std::string& path, std::string_view body)
{
    return setAnswer(path, {.bytes = head("200 OK", body.size()), .staysOpen = true, .trickled = std::string(body)});
}

bool HttpTestServer::trickle()
{
    const std::lock_guard lock(mutex_);
    for (Trickle& trickle : trickles_) {
        if (!trickle.rest.empty() && send(trickle.connection, trickle.rest.data(), 1, MSG_NOSIGNAL) == 1)
            trickle.rest.erase(0, 1);
    }
    // Stays true after the last byte, because entries leave the list only at shutdown.
    return !trickles_.empty();
}

std::string HttpTestServer::serveRaw(const std::string& path, std::string response)
{
    return setAnswer(path, {.bytes = std::move(response)});
}

std::string HttpTestServer::setAnswer(const std::string& path, Answer answer)
{
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
    return url(path);
}

HttpTestServer::Answer HttpTestServer::answerFor(const std::string& path)
{
    const std::lock_guard lock(mutex_);
    const auto found = answers_.find(path);
    return found == answers_.end() ? Answer{.bytes = head("404 Not Found", 0)} : found->second;
}

void HttpTestServer::acceptConnections()
{
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        for (const int direction : {SO_SNDTIMEO, SO_RCVTIMEO})
            setsockopt(connection, SOL_SOCKET, direction, &PATIENCE, sizeof PATIENCE);
        const Answer answer = answerFor(readPath(connection));
        send(connection, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL);
        if (!answer.trickled.empty()) {
            const std::lock_guard lock(mutex_);
            // Registered after the headers are sent, so no body byte can precede them.
            trickles_.push_back({connection, answer.trickled});
        } else if (answer.staysOpen) {
            stalled.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : stalled)
        close(connection);
    const std::lock_guard lock(mutex_);
    for (const Trickle& trickle : std::exchange(trickles_, {}))
        close(trickle.connection);
}

} // namespace velmora
