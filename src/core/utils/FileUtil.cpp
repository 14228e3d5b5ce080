/*
 * Cuts names and extensions out of path text, and turns a folder's listing into sorted entries.
 * Each entry gets a rank from its extension's place in the wanted list; files without a rank are
 * dropped, while folders stay. Copying uses the same listing with no extensions given, so it takes
 * every listed entry, in that order.
 */
#include "core/utils/FileUtil.h"

#include "platform/object/Trace.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <tuple>

namespace velmora {
namespace {

/// What follows the last of those characters; the whole text when it has none of them.
std::string_view afterLast(std::string_view text, std::string_view characters)
{
    // Any one of the characters counts, so "a/b\c" cut at slashes gives "c"; a text that ends in
    // one gives an empty result.
    const std::size_t last = text.find_last_of(characters);
    return last == std::string_view::npos ? text : text.substr(last + 1);
}

int extensionIndexOf(const File& file, bool isDirectory, const std::vector<std::string>& extensions)
{
    // Must come first, as back() below needs a non-empty list.
    if (extensions.empty())
        return isDirectory ? -1 : 0;
    const auto listed = std::find(extensions.begin(), extensions.end(), file.extension());
    if (listed != extensions.end())
        return static_cast<int>(listed - extensions.begin());
    // With {"jpg", "*.*"}, extension "jpg" ranks 0 and "txt" 1; with {"jpg"} alone, "txt" gets -1.
    return extensions.back() == FileUtil::ALL_FILES ? static_cast<int>(extensions.size()) - 1 : -1;
}

bool listedBefore(const FileEntry& first, const FileEntry& second)
{
    const auto key = [](const FileEntry& entry) {
        // False sorts before true, which puts files ahead of folders.
        return std::tuple(entry.isDirectory, entry.extensionIndex, foldCase(entry.fileName));
    };
    return key(first) < key(second);
}

} // namespace

std::string FileUtil::getExtension(std::string_view path)
{
    return lowerCase(afterLast(path, "."));
}

std::string FileUtil::getFileName(std::string_view path)
{
    return std::string(afterLast(path, "/\\"));
}

bool FileUtil::isPicture(std::string_view path)
{
    const std::string extension = getExtension(path);
    return extension == "jpg" || extension == "png" || extension == "gif";
}

std::string FileUtil::lowerCase(std::string_view text)
{
    std::string result(text);
    for (char& character : result) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return result;
}

std::optional<std::vector<FileEntry>> FileUtil::getFilesArray(const File& folder,
                                                              const std::vector<std::string>& extensions)
{
    const std::optional<std::vector<File>> listing = folder.getDirectoryListing();
    if (!listing)
        return std::nullopt;
    std::vector<FileEntry> entries;
    for (const File& file : *listing) {
        const bool isDirectory = file.isDirectory();
        const int index = extensionIndexOf(file, isDirectory, extensions);
        if (isDirectory || index >= 0)
            entries.push_back({file, file.name(), index, isDirectory});
    }
    // Names differing only in case compare equal here; the stable sort keeps them in listing
    // order.
    std::stable_sort(entries.begin(), entries.end(), listedBefore);
    return entries;
}

void FileUtil::copyFilesInFolder(const File& source, const File& destination)
{
    const std::optional<std::vector<FileEntry>> entries = getFilesArray(source);
    if (!entries) {
        warn("cannot list ", source.nativePath());
        return;
    }
    for (const FileEntry& entry : *entries) {
        // Entries copied before a failure stay in the destination.
        if (!entry.file.copyTo(destination.resolvePath(entry.fileName))) {
            warn("cannot copy ", entry.file.nativePath());
            return;
        }
    }
}

} // namespace velmora
