/*
 * Checks file names, reading, saving, copying, the standard folders and filter patterns against a
 * real file system. Each file test works in its own temporary folder, and paths are resolved
 * against it through the fixture. The saving tests make writes fail or kill them midway and then
 * look at what is left on disk: the old content must survive, and temporary files must go. Some
 * tests change limits, signal handling or environment variables, which belong to the whole
 * process.
 */
#include "platform/files/File.h"

#include "platform/files/FileFilter.h"
#include "platform/files/Folders.h"
#include "platform/files/ReplacingWrite.h"
#include "platform/testing/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace velmora {
namespace {

using testing::ElementsAre;

struct FileTest : testing::Test {
    File at(const std::string& path) const { return File(folder.path()).resolvePath(path); }

    std::vector<std::string> namesIn(const std::string& path) const
    {
        // A folder that cannot be listed makes value() throw, which fails the test instead of
        // passing as an empty list.
        const auto entries = at(path).getDirectoryListing().value();
        std::vector<std::string> names;
        for (const File& entry : entries)
            names.push_back(entry.name());
        return names;
    }

    TemporaryFolder folder;
};

TEST_F(FileTest, NamesItsParts)
{
    const File file("/home/zoé/./old/../Leçon 1.v2.Pavito");
    // "." and "old/.." are resolved when the path is taken in, while the accents stay as written.
    // The extension is what follows the last dot of the name, so a dot in a folder's name does not
    // count.
    EXPECT_EQ(file.nativePath(), "/home/zoé/Leçon 1.v2.Pavito");
    EXPECT_EQ(file.name(), "Leçon 1.v2.Pavito");
    EXPECT_EQ(file.extension(), "Pavito");
    EXPECT_EQ(File("/a.b/c").extension(), std::nullopt);
    EXPECT_EQ(file.parent(), File("/home/zoé/"));
    EXPECT_EQ(File("/home").parent(), File("/"));
    EXPECT_EQ(File("/").parent(), std::nullopt);
    EXPECT_EQ(File("/").resolvePath("home"), File("/home"));
}

TEST_F(FileTest, AnyNameSurvivesItsAddress)
{
    // The last path holds a literal "%41". Unless the percent sign is itself escaped in the
    // address, it would come back as "A".
    for (const char* path : {"/a b/é.xml", "/100% #1?.txt", "/%41.txt"})
        EXPECT_EQ(File::fromUrl(File(path).url()), File(path));
    EXPECT_EQ(File::fromUrl("file://localhost/a%20b"), File("/a b"));
    EXPECT_EQ(File::fromUrl("http://velmora.example/a"), std::nullopt);
}

TEST_F(FileTest, WritesUtf8AndReadsItWithOrWithoutAByteOrderMark)
{
    ASSERT_TRUE(at("a.txt").writeText("a longer first text"));
    // The second text is shorter than the first, so bytes left over from the first would show in
    // the comparison.
    ASSERT_TRUE(at("a.txt").writeText("été"));
    EXPECT_EQ(at("a.txt").readBytes(), (Bytes{0xC3, 0xA9, 't', 0xC3, 0xA9}));
    EXPECT_EQ(File(folder.write("b.txt", "\xEF\xBB\xBFété")).readText(), "été");
    EXPECT_EQ(File(folder.write("c.txt", "")).readText(), "");
    EXPECT_FALSE(at("missing/a.txt").writeText("x"));
    EXPECT_FALSE(File().writeText("x"));
}

TEST_F(FileTest, AWriteThatRunsOutOfRoomLeavesTheOldContent)
{
    folder.write("work.pavito", "yesterday");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered: an ordinary process cannot raise its hard limit again, so
    // the usual one could not be restored.
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // By default this signal kills a process that writes past the limit. Ignored, it lets the
    // write fail with an error that writeText can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    // Both sizes exceed 100 bytes but can fail at different points: a buffering writer meets the
    // limit on 200 bytes only when it flushes, on 200,000 while still writing.
    const bool smallWritten = at("work.pavito").writeText(std::string(200, 'x'));
    const bool largeWritten = at("work.pavito").writeText(std::string(200'000, 'x'));
    // Restored before the first expectation, so that neither a failure report nor a later test
    // runs under the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(smallWritten);
    EXPECT_FALSE(largeWritten);
    EXPECT_EQ(at("work.pavito").readText(), "yesterday");
    EXPECT_THAT(namesIn("."), ElementsAre("work.pavito"));
}

TEST_F(FileTest, ASaveRemovesOnlyTheLeftoversOfItsOwnKilledSaves)
{
    const std::string ours = ReplacingWrite::temporaryName("lesson.pavito", "Ab12cd");
    const std::string running = ReplacingWrite::temporaryName("other.corvano", "zz9ZZ9");
    struct Entry {
        std::string name;
        bool kept;
    };
    // The near misses stay: one lacks the leading dot and marker, one has five characters at the
    // end instead of six, one goes on after them. The leftover of notes.xml goes although another
    // file is being saved.
    const std::vector<Entry> entries{
        {ours, false},
        {ReplacingWrite::temporaryName("notes.xml", "000000"), false},
        {running, true},
        {"lesson.pavito.Ab12cd", true},
        {".lesson.pavito.velmora-save-Ab12c", true},
        {".lesson.pavito.velmora-save-Ab12cd.bak", true},
        {"lesson.pavito", true},
    };
    for (const Entry& entry : entries)
        folder.write(entry.name, "left");
    // A save under way in another run of the program holds its file's lock.
    const int held = open(at(running).nativePath().c_str(), O_RDONLY);
    // A flock belongs to the opened file, not to the process, so the save below meets this lock as
    // it would one from another program. Closing the descriptor releases it.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_TRUE(at("lesson.pavito").writeText("today"));
    close(held);
    for (const Entry& entry : entries)
        EXPECT_EQ(at(entry.name).exists(), entry.kept) << entry.name;
    EXPECT_EQ(at("lesson.pavito").readText(), "today");
}

TEST_F(FileTest, ASaveKilledWhileItWritesLeavesNothingThatOutlivesTheNextSave)
{
    folder.write("work.pavito", "yesterday");
    // The system stops the save in the middle of its writing, as a power cut or a kill would.
    EXPECT_EXIT(
        {
            rlimit tight{};
            getrlimit(RLIMIT_FSIZE, &tight);
            tight.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &tight);
            const rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, SIG_DFL);
            std::_Exit(at("work.pavito").writeText(std::string(200'000, 'x')) ? 0 : 1);
        },
        testing::KilledBySignal(SIGXFSZ), "");
    // The save ran and died in a child process, so its limits never applied here. The old text is
    // whole because the new bytes did not go into the file itself.
    EXPECT_EQ(at("work.pavito").readText(), "yesterday");

    ASSERT_TRUE(at("notes.pavito").writeText("today"));
    std::set<std::string> left;
    // Iterates the folder directly, since this also reports names that start with a dot, as the
    // temporary ones do. The set gives a fixed order, which the iterator does not promise.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_THAT(left, ElementsAre("notes.pavito", "work.pavito"));
}

TEST_F(FileTest, ASaveKeepsThePermissionsOfTheFileItReplacesAndTheLinkThatLeadsToIt)
{
    const std::string path = folder.write("lessons/shared.pavito", "yesterday");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // The target is relative, so it is resolved from the folder that holds the link. Renaming a
    // new file over the link's own path would turn the link into a plain file and leave the shared
    // one at "yesterday".
    std::filesystem::create_symlink("lessons/shared.pavito", at("link.pavito").nativePath());
    ASSERT_TRUE(at("link.pavito").writeText("today"));
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink(at("link.pavito").nativePath()));
    EXPECT_EQ(at("lessons/shared.pavito").readText(), "today");
}

TEST_F(FileTest, RefusesToReadWhatIsMissingEndlessOrHuge)
{
    // Resizing sets the length without writing the content, so a file one byte over the limit
    // costs little to make.
    std::filesystem::resize_file(folder.write("huge", ""), File::MAX_SIZE + 1);
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(at("pipe").nativePath().c_str(), S_IRWXU), 0);
    for (const char* path : {"missing", ".", "huge", "pipe", "/dev/zero"})
        EXPECT_FALSE(at(path).readBytes()) << path;
    EXPECT_FALSE(at("huge").getDirectoryListing());
}

TEST_F(FileTest, CopyingAFolderReplacesItsFilesAndKeepsOthers)
{
    folder.write("from/a.txt", "new");
    folder.write("from/deep/b.txt", "b");
    folder.write("to/a.txt", "old");
    folder.write("to/mine.txt", "mine");

    // Copying onto an existing folder merges: a.txt is replaced, deep is added and mine.txt stays.
    ASSERT_TRUE(at("from").copyTo(at("to")));
    EXPECT_THAT(namesIn("to"), ElementsAre("a.txt", "deep", "mine.txt"));
    EXPECT_EQ(at("to/a.txt").readText(), "new");
    EXPECT_EQ(at("to/deep/b.txt").readText(), "b");

    // Refused are a source that does not exist, a folder copied onto a file, and a folder copied
    // into its own subfolder, where the copy would become part of what is being copied.
    EXPECT_FALSE(at("missing").copyTo(at("to/a.txt")));
    EXPECT_FALSE(at("from").copyTo(at("to/a.txt")));
    EXPECT_FALSE(at("from").copyTo(at("from/deep")));
}

TEST(FoldersTest, TheInstallFolderLeadsToTheExamplesInTheBuildTree)
{
    EXPECT_TRUE(std::filesystem::is_symlink(File::applicationDirectory().resolvePath("includedFiles").nativePath()));
}

TEST(FoldersTest, DocumentsAreWhereTheUserSaysAndInDocumentsOtherwise)
{
    const TemporaryFolder home;
    // Copied into a string because setenv may invalidate the pointer from getenv; the check is
    // needed because a string cannot be built from null.
    const std::string previousHome = std::getenv("HOME") ? std::getenv("HOME") : "/";
    setenv("HOME", home.path().c_str(), true);
    // Without this variable the settings are looked for in .config under HOME, which is where the
    // file below is written.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Folders::standard()->documents, File(home.path() + "/Documents"));

    home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n");
    EXPECT_EQ(Folders::standard()->documents, File(home.path() + "/Mes documents"));
    setenv("HOME", previousHome.c_str(), true);
}

TEST(FoldersTest, SocketsNeverGoWhereOthersCanReach)
{
    const TemporaryFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), true);
    EXPECT_EQ(Folders::standard()->sockets, File(runtime.path()));
    // Permission for others merely to pass through the folder is enough for it to be turned down.
    chmod(runtime.path().c_str(), S_IRWXU | S_IXOTH);
    EXPECT_NE(Folders::standard()->sockets, File(runtime.path()));
}

TEST(FileFilterTest, SplitsItsPatterns)
{
    // Spaces around a pattern and the empty piece after the last semicolon are dropped. Case is
    // kept, so "*.jpg" and "*.JPG" both stay.
    EXPECT_THAT((FileFilter{"Images", "*.jpg;*.png; *.JPG;"}.patterns()), ElementsAre("*.jpg", "*.png", "*.JPG"));
}

} // namespace
} // namespace velmora
