/*
 * Gathers the start folders from Qt's standard locations, the running program's path and a socket
 * folder that must pass a privacy test.
 */
#include "platform/files/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

File userFolder(QStandardPaths::StandardLocation location)
{
    return File(QStandardPaths::writableLocation(location).toStdString());
}

File installFolder()
{
    const File program(QFile::symLinkTarget("/proc/self/exe").toStdString());
    // The first ".." drops the program's own name, the second its folder: /opt/x/bin/app gives
    // /opt/x/share/velmora.
    return program.resolvePath("../../share/velmora");
}

bool isPrivateFolder(const std::string& path)
{
    struct stat status {};
    // lstat does not follow links, so a link fails even if it leads to a private folder; mode 0750
    // fails too.
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

File socketFolder()
{
    const std::string runtime = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString();
    if (isPrivateFolder(runtime))
        return File(runtime);
    // Anybody could have made a folder of this name beforehand, so it is trusted only after the same test.
    const std::string fallback = QDir::tempPath().toStdString() + "/velmora-" + std::to_string(geteuid());
    // The result is ignored because a folder from an earlier run makes this fail; the test below
    // decides.
    mkdir(fallback.c_str(), S_IRWXU);
    return isPrivateFolder(fallback) ? File(fallback) : File();
}

} // namespace

std::shared_ptr<Folders> Folders::standard()
{
    auto folders = std::make_shared<Folders>();
    folders->documents = userFolder(QStandardPaths::DocumentsLocation);
    folders->pictures = userFolder(QStandardPaths::PicturesLocation);
    folders->install = installFolder();
    folders->sockets = socketFolder();
    return folders;
}

} // namespace velmora
