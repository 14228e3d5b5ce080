#include "platform/files/ReplacingWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <random>

namespace velmora {
namespace {

/// A temporary file is named "." + the file's name + this mark + RANDOM_LENGTH letters or digits.
constexpr std::string_view MARK = ".velmora-save-";
constexpr std::size_t RANDOM_LENGTH = 6;
/// A name taken meanwhile by another save is tried again with other letters.
constexpr int MOST_NAME_TRIES = 16;
constexpr mode_t NEW_FILE_MODE = 0666;
/// Links that lead on further are taken for a loop.
constexpr int MOST_LINKS = 40;

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string randomPart()
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
    std::string part(RANDOM_LENGTH, ' ');
    std::ranges::generate(part, [&] { return LETTERS[pick(generator)]; });
    return part;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

/// Where a link leads, or the path itself, so that a save through a link replaces the file it names and keeps the
/// link; the file need not exist yet.
std::string linkedPath(const std::string& path)
{
    std::filesystem::path followed = path;
    std::error_code error;
    for (int links = 0; links < MOST_LINKS && std::filesystem::is_symlink(followed, error); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(followed, error);
        if (error)
            return path;
        followed = target.is_absolute() ? target : followed.parent_path() / target;
    }
    return std::filesystem::is_symlink(followed, error) ? path : followed.lexically_normal().string();
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor()
    {
        if (number_ >= 0)
            close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

private:
    int number_;
};

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the name still leads to the open file, which no one else has removed.
bool isStillNamed(int descriptor, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && opened.st_nlink > 0 && lstat(path.c_str(), &named) == 0 &&
           sameFile(opened, named);
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0;
}

/// The permissions of the file that is replaced, or those of a new file.
void takePermissions(int descriptor, const std::string& path)
{
    struct stat earlier {};
    if (stat(path.c_str(), &earlier) == 0)
        fchmod(descriptor, earlier.st_mode & 07777);
}

/// A temporary file beside the target, locked by this process, and its name once it has one.
struct Temporary {
    int descriptor = -1;
    std::string path;
};

/// A file without a name, which nothing can outlive; not every file system offers one.
int openUnnamed(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, NEW_FILE_MODE);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

/// Gives the unnamed file its temporary name, under which it is renamed.
bool nameUnnamed(Temporary& temporary, const std::string& target)
{
    const std::string link = "/proc/self/fd/" + std::to_string(temporary.descriptor);
    for (int tries = 0; tries < MOST_NAME_TRIES; ++tries) {
        std::string path = folderOf(target) + '/' + ReplacingWrite::temporaryName(nameOf(target), randomPart());
        if (linkat(AT_FDCWD, link.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.path = std::move(path);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

/// A named file, locked at once where the file system keeps locks; one that a sweep in another process removed before
/// the lock is given up.
Temporary openNamed(const std::string& target)
{
    for (int tries = 0; tries < MOST_NAME_TRIES; ++tries) {
        std::string path = folderOf(target) + '/' + ReplacingWrite::temporaryName(nameOf(target), randomPart());
        const int descriptor = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, NEW_FILE_MODE);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return {};
        const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        // Where the file system keeps no locks the file stays unlocked: no sweep can lock it either, nor remove it.
        const bool lockless = !locked && errno != EWOULDBLOCK;
        if ((locked || lockless) && isStillNamed(descriptor, path))
            return {descriptor, std::move(path)};
        close(descriptor);
    }
    return {};
}

void removeIfLeftover(const std::string& path)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!file.isOpen() || fstat(file.number(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    // A running save holds its lock until its file has been renamed; the lock is released when a process dies.
    if (flock(file.number(), LOCK_EX | LOCK_NB) == 0 && isStillNamed(file.number(), path))
        unlink(path.c_str());
}

} // namespace

bool ReplacingWrite::isTemporaryName(std::string_view name)
{
    const auto mark = name.rfind(MARK);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2)
        return false;
    const std::string_view random = name.substr(mark + MARK.size());
    return random.size() == RANDOM_LENGTH &&
           std::ranges::all_of(random, [](char letter) { return LETTERS.find(letter) != std::string_view::npos; });
}

std::string ReplacingWrite::temporaryName(std::string_view name, std::string_view randomPart)
{
    return '.' + std::string(name) + std::string(MARK) + std::string(randomPart);
}

std::size_t ReplacingWrite::longestName()
{
    return NAME_MAX - temporaryName("", randomPart()).size();
}

bool ReplacingWrite::write(const std::string& given, std::span<const std::uint8_t> bytes, int* error)
{
    // The number of the first failure is kept before the clearing up can change it.
    const auto failed = [error](int number) {
        if (error)
            *error = number;
        return false;
    };
    if (given.empty() || nameOf(given).empty())
        return failed(EINVAL);
    const std::string path = linkedPath(given);
    removeLeftovers(folderOf(path));
    Temporary temporary{openUnnamed(folderOf(path))};
    const bool unnamed = temporary.descriptor >= 0;
    if (!unnamed)
        temporary = openNamed(path);
    const Descriptor file(temporary.descriptor);
    if (!file.isOpen())
        return failed(errno);
    takePermissions(file.number(), path);
    if (!writeAll(file.number(), bytes) || (unnamed && !nameUnnamed(temporary, path))) {
        const int number = errno;
        if (!temporary.path.empty())
            unlink(temporary.path.c_str());
        return failed(number);
    }
    if (rename(temporary.path.c_str(), path.c_str()) != 0) {
        const int number = errno;
        unlink(temporary.path.c_str());
        return failed(number);
    }
    return true;
}

void ReplacingWrite::removeLeftovers(const std::string& folder)
{
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(listing)) {
        if (isTemporaryName(entry->d_name))
            leftovers.push_back(folder + '/' + entry->d_name);
    }
    closedir(listing);
    std::ranges::for_each(leftovers, removeIfLeftover);
}

} // namespace velmora
