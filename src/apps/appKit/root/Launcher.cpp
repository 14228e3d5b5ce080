/*
 * Turns a tool's command line into either an exit status or a running window. The options are
 * answered first, before the application starts, so a request for help or a wrong option ends the
 * program with text alone. Otherwise the same arguments are read a second time, as start
 * parameters, and these are set before the root is made.
 */
#include "apps/appKit/root/Launcher.h"

#include "platform/system/DesktopLanguage.h"
#include "platform/window/Application.h"
#include "platform/window/CommandLine.h"
#include "platform/window/NativeApplication.h"

#include <iostream>

namespace velmora {

namespace {

constexpr int WRONG_USAGE = 2;
/// The languages that the tools speak, their own first.
constexpr std::array<std::string_view, 2> LANGUAGES{"en", "fr"};

void writeUsage(std::ostream& out, const ToolIdentity& tool)
{
    out << "Usage: " << tool.name << " [OPTION]... [FILE]\n"
        << "Starts " << tool.title << " and opens FILE; if " << tool.title << " is running, FILE opens there.\n\n"
        << "  --openFilePath=ADDRESS       open the document at that web address or path\n"
        << "  --languageFromSWFPlayer=fr   start in French (any other value: English);\n"
        << "                               without it, in the desktop's language\n"
        << "  --help                       show this text\n"
        << "  --version                    show the version\n";
}

bool isStartParameter(std::string_view argument)
{
    // The equals sign is part of the match: "--openFilePath" without one is no start parameter, so
    // answerOptions refuses it with status 2.
    return argument.starts_with("--openFilePath=") || argument.starts_with("--languageFromSWFPlayer=");
}

} // namespace

std::optional<int> Launcher::answerOptions(std::span<const char* const> arguments, const ToolIdentity& tool,
                                           std::ostream& out, std::ostream& errors)
{
    // The first argument that settles the matter wins: "--version --help" prints just the version
    // and gives 0, while an unknown option ahead of "--help" gives 2.
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with('-') || isStartParameter(argument))
            continue;
        if (argument == "--help") {
            writeUsage(out, tool);
            return 0;
        }
        if (argument == "--version") {
            out << tool.title << ' ' << tool.version << '\n';
            return 0;
        }
        errors << tool.name << ": cannot use the option " << argument << '\n';
        writeUsage(errors, tool);
        return WRONG_USAGE;
    }
    return std::nullopt;
}

Record Launcher::startParameters(std::span<const char* const> arguments, const std::string& desktopLanguage)
{
    CommandLine line = CommandLine::parse(arguments);
    // Set after parsing, so a named file takes the place of an address given with --openFilePath.
    // Of several files, the first is used.
    if (!line.documents.empty())
        line.startParameters.set("openFilePath", line.documents.front());
    if (line.startParameters["languageFromSWFPlayer"].isAbsent())
        line.startParameters.set("languageFromSWFPlayer", desktopLanguage);
    return line.startParameters;
}

int Launcher::run(int argc, char** argv, const ToolIdentity& tool, void (*makeRoot)())
{
    // Leaves out the program's name. The min keeps the range valid when argc is 0: it then starts
    // and ends at argv.
    const std::vector<const char*> arguments(argv + std::min(argc, 1), argv + argc);
    if (const std::optional<int> status = answerOptions(arguments, tool, std::cout, std::cerr))
        return *status;

    const ApplicationOptions options{
        .title = tool.title, .iconAsset = "icons/" + tool.name + ".svg", .instanceName = tool.name};
    // The callback holds the arguments and makeRoot by reference, so it must not outlive this
    // call.
    return Application::run(argc, argv, options, [&](const Ref<Stage>&) {
        NativeApplication::instance()->setStartParameters(
            startParameters(arguments, DesktopLanguage::choose(LANGUAGES)));
        makeRoot();
    });
}

} // namespace velmora
