#pragma once

#include <functional>

namespace velmora {

// Web requests, sockets and threads do not run on the virtual clock. These wait for them in real time and let the
// program hear what has come, which moves the virtual clock by a millisecond a report. Both throw after a minute.

/// Waits until no download or background work is left. With a server that stalls, use `waitUntil`.
void waitForAsyncWork();

void waitUntil(const std::function<bool()>& condition);

} // namespace velmora
