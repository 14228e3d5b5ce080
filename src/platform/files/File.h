#pragma once

#include "platform/files/FailureCause.h"
#include "platform/object/Numbers.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A place in the file system, where there may be a file, a folder or nothing yet. No operation throws: a failure
/// gives false or no value.
class File {
public:
    /// The most that is read from one file or address.
    static constexpr std::size_t MAX_SIZE = std::size_t{512} << 20;

    /// Names no place.
    File() = default;
    /// A relative path starts at the working folder.
    explicit File(std::string_view path);
    /// None unless the address is a "file:" address.
    static std::optional<File> fromUrl(std::string_view url);

    /// The user's documents folder, which need not exist yet.
    static File documentsDirectory();
    /// The folder that holds "includedFiles".
    static File applicationDirectory();

    const std::string& nativePath() const { return path_; }
    std::string url() const;
    std::string name() const;
    /// What follows the last period of the name; none if it has no period.
    std::optional<std::string> extension() const;
    /// None for the root folder.
    std::optional<File> parent() const;
    /// The place at a path from this folder. It follows ".." and absolute paths, so check typed names first.
    File resolvePath(std::string_view path) const;

    bool exists() const;
    bool isDirectory() const;
    bool isHidden() const { return name().starts_with('.'); }

    /// The folder's entries, hidden ones included, by name.
    std::optional<std::vector<File>> getDirectoryListing() const;
    /// Makes the folder and those above it; true as well if it was there already. A failure tells its cause when
    /// asked.
    [[nodiscard]] bool createDirectory(FailureCause* cause = nullptr) const;
    /// Copies a file, or a folder with all it holds, replacing files of the same names and removing nothing.
    [[nodiscard]] bool copyTo(const File& destination) const;

    /// None for anything but a readable ordinary file of at most MAX_SIZE bytes.
    std::optional<Bytes> readBytes() const;
    /// As readBytes, for UTF-8 text; a byte-order mark is left out.
    std::optional<std::string> readText() const;
    /// Why reading the file gives none, as far as the file as it is now tells.
    FailureCause readFailure() const;
    /// Writes a temporary file and renames it, so that a failure leaves the earlier content whole and a killed save
    /// leaves nothing that the next save in the folder does not remove. A failure tells its cause when asked.
    [[nodiscard]] bool writeBytes(std::span<const std::uint8_t> bytes, FailureCause* cause = nullptr) const;
    [[nodiscard]] bool writeText(std::string_view text, FailureCause* cause = nullptr) const;

    bool operator==(const File&) const = default;

private:
    std::string path_;
};

} // namespace velmora
