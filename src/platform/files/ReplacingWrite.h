#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// Writes a file whole or not at all. The bytes go to a temporary file beside it, which is renamed over it once they
/// are on the disk. The temporary file has no name while it is written and is locked while it has one, so a save
/// that is killed leaves at most a file that the next save in the folder knows for a leftover and removes.
class ReplacingWrite {
public:
    /// Whether `name` is what a save gives its temporary file; no other program's file is named so.
    static bool isTemporaryName(std::string_view name);
    /// The temporary name for a file of that name, with its random part.
    static std::string temporaryName(std::string_view name, std::string_view randomPart);
    /// The most bytes that the name of a file written so may have, its temporary name being longer.
    static std::size_t longestName();

    /// Replaces the file's content, keeping its permissions and any link that leads to it; false leaves it as it was,
    /// and gives `error` the system's number for what failed first.
    [[nodiscard]] static bool write(const std::string& path, std::span<const std::uint8_t> bytes, int* error = nullptr);
    /// Removes the leftovers of killed saves in the folder: temporary files that no running save holds.
    static void removeLeftovers(const std::string& folder);
};

} // namespace velmora
