#pragma once

#include "platform/object/Ref.h"

#include <functional>
#include <string>

namespace velmora {

class Stage;

/// How the program's window starts: its title, icon, size and the name under which documents are handed over.
struct ApplicationOptions {
    std::string title;
    /// The name of the packaged picture that serves as the window's icon; may be empty.
    std::string iconAsset;
    /// Programs started under the same name hand their documents to the one that is running; empty for no such rule.
    std::string instanceName;
    /// The window's size while it is not maximized.
    int width = 1024;
    int height = 768;
    /// Asks to fill the screen as the window opens; `start` comes once the window is on the screen, at the size
    /// that the window manager gave it, which fills the screen wherever the manager maximizes as it maps a window.
    bool maximized = true;
};

/// A program in a real window.
class Application {
public:
    /// Opens the window, calls `start` to fill its stage and runs until the window is closed; gives the exit status.
    /// Arguments `--name=text` become the start parameters; the others are announced by an `InvokeEvent`.
    static int run(int argc, char** argv, const ApplicationOptions& options,
                   const std::function<void(const Ref<Stage>&)>& start);
    /// Makes `run` return after the present turn.
    static void quit();
};

} // namespace velmora
