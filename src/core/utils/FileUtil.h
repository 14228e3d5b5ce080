#pragma once

#include "platform/files/File.h"

#include <variant>

namespace velmora {

/// A chosen file, or the text of an address.
using FileOrAddress = std::variant<File, std::string>;

/// One entry of a listed folder.
struct FileEntry {
    File file;
    std::string fileName;
    /// The place of its extension in the list asked for; -1 for a folder whose name has none of them.
    int extensionIndex = -1;
    bool isDirectory = false;
};

/// Takes paths apart, and lists and copies folders.
class FileUtil {
public:
    /// As the last item of a list of extensions, stands for all others.
    static constexpr const char* ALL_FILES = "*.*";

    /// What follows the last period (all of the text without one), in lower case.
    static std::string getExtension(std::string_view path);
    /// What follows the last slash or backslash.
    static std::string getFileName(std::string_view path);
    static bool isPicture(std::string_view path);
    /// The text with its letters A to Z in lower case.
    static std::string lowerCase(std::string_view text);

    /// The folder's files with those extensions (with any, for an empty list) by extension and name, then its folders.
    /// None when the folder cannot be read.
    static std::optional<std::vector<FileEntry>> getFilesArray(const File& folder,
                                                               const std::vector<std::string>& extensions = {});
    /// Replaces entries of the same names, and stops at the first failure.
    static void copyFilesInFolder(const File& source, const File& destination);
};

} // namespace velmora
