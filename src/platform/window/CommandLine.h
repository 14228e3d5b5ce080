#pragma once

#include "platform/object/Value.h"

#include <span>

namespace velmora {

/// A program's arguments, sorted into start parameters and documents.
struct CommandLine {
    /// `--name=text` is a start parameter, and `--name` one with the empty text. Anything else names a document:
    /// an address stays as it is and a path is made absolute.
    static CommandLine parse(std::span<const char* const> arguments);

    Record startParameters;
    std::vector<std::string> documents;
};

} // namespace velmora
