#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

/// A web server on the loopback address, on a thread of its own. A path it was not given is a 404.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();

    std::string url(const std::string& path) const;

    // Each of these sets the answer for a path ("/a.xml") and gives its address.

    std::string serve(const std::string& path, std::string_view body);
    std::string redirect(const std::string& path, const std::string& location);
    /// Sends the first half of the body and then nothing more, keeping the connection open.
    std::string stall(const std::string& path, std::string_view body);
    /// Sends the head and then nothing more, keeping the connection open, until `trickle` sends the body's bytes.
    std::string trickling(const std::string& path, std::string_view body);
    /// Sends the next byte of the body to every download of a trickling path; false while none has begun.
    bool trickle();
    /// Sends exactly these bytes, status line and headers included, and hangs up.
    std::string serveRaw(const std::string& path, std::string response);

    /// An address on which nothing listens.
    static std::string deadUrl() { return "http://127.0.0.1:1/"; }

private:
    /// What the server sends for one path, and whether it then keeps the connection open.
    struct Answer {
        std::string bytes;
        bool staysOpen = false;
        /// What `trickle` sends afterwards.
        std::string trickled;
    };

    /// An open connection and what is still to trickle down it.
    struct Trickle {
        int connection = -1;
        std::string rest;
    };

    std::string setAnswer(const std::string& path, Answer answer);
    Answer answerFor(const std::string& path);
    void acceptConnections();

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Trickle> trickles_;
    std::thread thread_;
};

} // namespace velmora
