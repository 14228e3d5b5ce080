/*
 * Sorts the arguments, in their order, into named start texts and documents to open.
 */
#include "platform/window/CommandLine.h"

#include <filesystem>

namespace velmora {

namespace {

std::string documentName(std::string_view argument)
{
    if (argument.find("://") != argument.npos)
        return std::string(argument);
    std::error_code failure;
    const auto path = std::filesystem::absolute(argument, failure);
    // A path that cannot be made absolute is kept as it was typed.
    return failure ? std::string(argument) : path.string();
}

} // namespace

CommandLine CommandLine::parse(std::span<const char* const> arguments)
{
    CommandLine line;
    for (std::string_view argument : arguments) {
        if (argument.starts_with("--")) {
            argument.remove_prefix(2);
            const std::size_t equals = argument.find('=');
            // Only the first `=` splits: `--a=b=c` gives `a` the text `b=c`. Without one, `equals`
            // is npos and the name takes all that is left.
            line.startParameters.set(argument.substr(0, equals),
                                     equals == argument.npos ? std::string_view() : argument.substr(equals + 1));
        } else if (!argument.empty()) {
            line.documents.push_back(documentName(argument));
        }
    }
    return line;
}

} // namespace velmora
