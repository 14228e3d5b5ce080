#include "platform/files/File.h"

#include "platform/codec/Utf8Bytes.h"
#include "platform/files/Folders.h"
#include "platform/files/ReplacingWrite.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

namespace velmora {
namespace {

/// Ends the copying of a folder that a link leads back into.
constexpr int MAX_COPY_DEPTH = 16;

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool copyFile(const File& source, const File& destination)
{
    const auto content = source.readBytes();
    // Leaving an equal copy alone spares a wait for the disk.
    return content && (destination.readBytes() == content || destination.writeBytes(*content));
}

bool copyEntry(const File& source, const File& destination, int depth)
{
    if (!source.isDirectory())
        return copyFile(source, destination);
    const auto entries = source.getDirectoryListing();
    if (!entries || depth > MAX_COPY_DEPTH || !destination.createDirectory())
        return false;
    return std::ranges::all_of(*entries, [&](const File& entry) {
        return copyEntry(entry, destination.resolvePath(entry.name()), depth + 1);
    });
}

/// The whole of an ordinary file of at most `File::MAX_SIZE` bytes, read into a container of bytes or characters.
template <class Container>
std::optional<Container> readWhole(const std::string& path)
{
    // Pipes and devices are refused unopened: reading one might never end.
    QFile file(qtText(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (static_cast<std::size_t>(size) > File::MAX_SIZE)
        return std::nullopt;
    // Room for one more, so that a document can be given its terminator and read where it lies.
    Container content;
    content.reserve(static_cast<std::size_t>(size) + 1);
    content.resize(static_cast<std::size_t>(size));
    if (file.read(reinterpret_cast<char*>(content.data()), size) != size)
        return std::nullopt;
    return content;
}

/// What a system error number says of a write that failed, in the folder it wrote to.
FailureCause causeOfWriteError(int error, const File& file)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {.kind = FailureCause::Kind::NoRoom};
    case EACCES:
    case EPERM:
    case EROFS:
        return {.kind = FailureCause::Kind::NotWritable, .name = file.parent() ? file.parent()->name() : ""};
    case ENAMETOOLONG:
        return {.kind = FailureCause::Kind::NameTooLong,
                .count = file.name().size(),
                .most = ReplacingWrite::longestName()};
    case ENOENT:
    case ENOTDIR:
        return {.kind = FailureCause::Kind::NoSuchFolder, .name = file.parent() ? file.parent()->name() : ""};
    default:
        return {};
    }
}

} // namespace

File::File(std::string_view path)
{
    if (!path.empty())
        path_ = QDir::cleanPath(QDir::current().absoluteFilePath(qtText(path))).toStdString();
}

std::optional<File> File::fromUrl(std::string_view url)
{
    const QUrl parsed(qtText(url));
    if (!parsed.isLocalFile())
        return std::nullopt;
    const bool onThisMachine = parsed.host().isEmpty() || parsed.host() == "localhost";
    return File((onThisMachine ? parsed.path() : parsed.toLocalFile()).toStdString());
}

File File::documentsDirectory()
{
    return Folders::current().documents;
}

File File::applicationDirectory()
{
    return Folders::current().install;
}

std::string File::url() const
{
    return QUrl::fromLocalFile(qtText(path_)).toString().toStdString();
}

std::string File::name() const
{
    return path_.substr(path_.rfind('/') + 1);
}

std::optional<std::string> File::extension() const
{
    const std::string fileName = name();
    const auto period = fileName.rfind('.');
    if (period == std::string::npos)
        return std::nullopt;
    return fileName.substr(period + 1);
}

std::optional<File> File::parent() const
{
    if (name().empty())
        return std::nullopt;
    return resolvePath("..");
}

File File::resolvePath(std::string_view path) const
{
    if (path_.empty())
        return {};
    return path.starts_with('/') ? File(path) : File(path_ + '/' + std::string(path));
}

bool File::exists() const
{
    return QFileInfo::exists(qtText(path_));
}

bool File::isDirectory() const
{
    return QFileInfo(qtText(path_)).isDir();
}

std::optional<std::vector<File>> File::getDirectoryListing() const
{
    const QDir folder(qtText(path_));
    if (!isDirectory() || !folder.isReadable())
        return std::nullopt;
    std::vector<File> entries;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        entries.push_back(resolvePath(name.toStdString()));
    return entries;
}

bool File::createDirectory(FailureCause* cause) const
{
    if (path_.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (!error && std::filesystem::is_directory(path_, error))
        return true;
    if (!cause)
        return false;
    // The system tells a file in the way as a missing folder.
    std::error_code ignored;
    if (std::filesystem::exists(path_, ignored) && !std::filesystem::is_directory(path_, ignored))
        *cause = {.kind = FailureCause::Kind::NameTaken, .name = name()};
    else
        *cause = causeOfWriteError(error.value(), *this);
    // A folder is made under its own name, without the longer one that a file is first written under.
    if (cause->kind == FailureCause::Kind::NameTooLong)
        cause->most = NAME_MAX;
    return false;
}

bool File::copyTo(const File& destination) const
{
    const bool intoItself = destination.path_.starts_with(path_ + '/');
    return !intoItself && copyEntry(*this, destination, 0);
}

std::optional<Bytes> File::readBytes() const
{
    return readWhole<Bytes>(path_);
}

std::optional<std::string> File::readText() const
{
    // Read straight into the text: a document may be as large as a file may be, and a copy would double its cost.
    std::optional<std::string> text = readWhole<std::string>(path_);
    if (text && text->starts_with(UTF8_BYTE_ORDER_MARK))
        text->erase(0, UTF8_BYTE_ORDER_MARK.size());
    return text;
}

FailureCause File::readFailure() const
{
    const QFileInfo file(qtText(path_));
    if (!file.exists())
        return {.kind = FailureCause::Kind::NotFound, .name = name()};
    const auto size = static_cast<std::size_t>(file.size());
    if (file.isFile() && size > MAX_SIZE)
        return {.kind = FailureCause::Kind::TooLarge, .name = name(), .count = size, .most = MAX_SIZE};
    return {.name = name()};
}

bool File::writeBytes(std::span<const std::uint8_t> bytes, FailureCause* cause) const
{
    int error = 0;
    if (ReplacingWrite::write(path_, bytes, &error))
        return true;
    if (cause)
        *cause = causeOfWriteError(error, *this);
    return false;
}

bool File::writeText(std::string_view text, FailureCause* cause) const
{
    return writeBytes(bytesOfText(text), cause);
}

} // namespace velmora
