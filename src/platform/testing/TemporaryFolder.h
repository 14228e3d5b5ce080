#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A new empty folder, removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

    /// Writes a file below the folder, making the folders on the way, and gives its full path.
    std::string write(const std::string& relativePath, std::string_view content) const;

private:
    std::string path_;
};

} // namespace velmora
