#pragma once

#include <string>
#include <vector>

namespace velmora {

/// A kind of file that a dialog offers.
struct FileFilter {
    std::string description; ///< "Text Files (*.txt)"
    std::string extension;   ///< Patterns separated by ";": "*.txt;*.text"

    /// The patterns one by one, without blanks around them.
    std::vector<std::string> patterns() const;

    bool operator==(const FileFilter&) const = default;
};

} // namespace velmora
