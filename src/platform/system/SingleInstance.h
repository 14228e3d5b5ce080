#pragma once

#include "platform/object/Callback.h"

#include <memory>

namespace velmora {

/// Lets a newly started program pass its document to the window of the same tool that this user already has open.
class SingleInstance {
public:
    /// True if a running tool took the argument, so that this process may exit. A file must be named by its full
    /// path. This does not start Qt, so it can come first in a program.
    static bool passToRunningProgram(const std::string& toolName, const std::string& argument);

    /// Takes hand-overs for as long as it lives, each in a turn of its own, unless another process does so already.
    SingleInstance(const std::string& toolName, Callback<const std::string&> onHandOver);
    ~SingleInstance();

    bool isListening() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace velmora
