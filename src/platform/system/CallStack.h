#pragma once

#include <string>

namespace velmora {

/// The present call stack without its `skipped` innermost frames, one frame to a line; empty where the system cannot
/// tell it.
std::string callStackText(int skipped);

} // namespace velmora
