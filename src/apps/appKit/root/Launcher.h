#pragma once

#include "platform/object/Class.h"

#include <iosfwd>

namespace velmora {

/// How a tool names itself to the desktop and in its options.
struct ToolIdentity {
    /// The program's name, which also names its icon: "pavito".
    std::string name;
    std::string title;
    std::string version;
};

/// Starts a tool: options, the hand-over to a window that is open already, the window and the root.
///
///     int main(int argc, char** argv) { return Launcher::run<Pavito>(argc, argv, {"pavito", "Pavito", "2.1.0"}); }
class Launcher {
public:
    template <class Root>
    static int run(int argc, char** argv, const ToolIdentity& tool)
    {
        return run(argc, argv, tool, [] { make<Root>(); });
    }

    /// Deals with `--help`, `--version` and wrong arguments. The exit status, or none when the tool is to start.
    static std::optional<int> answerOptions(std::span<const char* const> arguments, const ToolIdentity& tool,
                                            std::ostream& out, std::ostream& errors);
    /// The options by name, a file that is named standing for `openFilePath`, and the desktop's language standing
    /// for `languageFromSWFPlayer` where no option gives one.
    static Record startParameters(std::span<const char* const> arguments, const std::string& desktopLanguage);

private:
    static int run(int argc, char** argv, const ToolIdentity& tool, void (*makeRoot)());
};

} // namespace velmora
