/*
 * Makes a uniquely named folder under the system's temporary one and deletes it on destruction.
 */
#include "platform/testing/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velmora {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "velmora-test-XXXXXX")
{
    // `mkdtemp` overwrites the six X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& relativePath, std::string_view content) const
{
    const auto file = std::filesystem::path(path_) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is written out before
    // its path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace velmora
