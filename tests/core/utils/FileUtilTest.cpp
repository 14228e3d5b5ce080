/*
 * Checks how paths are split into names and extensions, and how folders are listed and copied. The
 * listing and copying tests work on real files in temporary folders, and both read a folder back
 * through the same helper, which turns its entries into short texts whose order counts.
 */
#include "core/utils/FileUtil.h"
#include "platform/testing/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// Gives each entry as its name and extension index, in the order listed. The folder must exist:
// value() throws when the listing gives nothing.
std::vector<std::string> namesListed(const File& folder, const std::vector<std::string>& extensions)
{
    std::vector<std::string> names;
    const std::optional<std::vector<FileEntry>> listed = FileUtil::getFilesArray(folder, extensions);
    for (const FileEntry& entry : listed.value())
        names.push_back(entry.fileName + " " + std::to_string(entry.extensionIndex));
    return names;
}

TEST(FileUtilTest, TakesExtensionsAndNamesFromPathsAndAddresses)
{
    // The extension is what follows the last dot, in lower case; with no dot it is the whole path
    // in lower case. The name follows the last slash of either kind and keeps its case.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/home/a/Photo.JPG", "jpg", "Photo.JPG"},
        {"C:\\Users\\a\\notes.v2.Pavito", "pavito", "notes.v2.Pavito"},
        {"/home/a/README", "/home/a/readme", "README"},
        {"/home/a/", "/home/a/", ""},
        {"https://example.org/x/lesson.xml", "xml", "lesson.xml"},
        {"folder\\sub/file.txt", "txt", "file.txt"},
        {"", "", ""},
    };
    for (const auto& [path, extension, name] : cases) {
        EXPECT_EQ(FileUtil::getExtension(path), extension) << path;
        EXPECT_EQ(FileUtil::getFileName(path), name) << path;
    }
    EXPECT_TRUE(FileUtil::isPicture("https://example.org/a.Gif"));
    EXPECT_TRUE(FileUtil::isPicture("x.PNG"));
    EXPECT_FALSE(FileUtil::isPicture("x.jpeg"));
}

TEST(FileUtilTest, ListsFilesByTheirExtensionsPlaceAndNameThenFolders)
{
    TemporaryFolder home;
    for (const char* name : {"b.TXT", "a.xml", "Z.pavito", "c.png", "Examples/inside.pavito", "apples/x.txt"})
        home.write(name, "x");
    const File folder(home.path());

    // The index is the place of the matching extension in the list and sorts before the name.
    // Matching minds case, so b.TXT misses "txt" at 2 and falls to "*.*" at 3, as the folders do.
    EXPECT_THAT(namesListed(folder, {"pavito", "xml", "txt", "*.*"}),
                ElementsAre("Z.pavito 0", "a.xml 1", "b.TXT 3", "c.png 3", "apples 3", "Examples 3"));
    // Without "*.*", unmatched files drop out, while folders stay at the end with -1.
    EXPECT_THAT(namesListed(folder, {"pavito", "xml", "txt"}),
                ElementsAre("Z.pavito 0", "a.xml 1", "apples -1", "Examples -1"));
    // Names sort without regard to case, or Z.pavito would come before a.xml.
    EXPECT_THAT(namesListed(folder, {"*.*"}),
                ElementsAre("a.xml 0", "b.TXT 0", "c.png 0", "Z.pavito 0", "apples 0", "Examples 0"));
    // An empty list takes every file at 0, as "*.*" does, but leaves folders at -1.
    EXPECT_THAT(namesListed(folder, {}),
                ElementsAre("a.xml 0", "b.TXT 0", "c.png 0", "Z.pavito 0", "apples -1", "Examples -1"));
    EXPECT_FALSE(FileUtil::getFilesArray(folder.resolvePath("missing")));
}

TEST(FileUtilTest, CopiesAFolderOverSameNamesAndLeavesOtherEntries)
{
    TemporaryFolder source;
    source.write("lesson.pavito", "new");
    source.write("More/inside.pavito", "inside");
    TemporaryFolder destination;
    destination.write("lesson.pavito", "changed by a user");
    destination.write("mine.pavito", "kept");
    const File to(destination.path());

    FileUtil::copyFilesInFolder(File(source.path()), to);
    EXPECT_EQ(to.resolvePath("lesson.pavito").readText(), "new");
    EXPECT_EQ(to.resolvePath("More/inside.pavito").readText(), "inside");
    EXPECT_EQ(to.resolvePath("mine.pavito").readText(), "kept");

    // A missing source neither throws nor alters the destination.
    FileUtil::copyFilesInFolder(File(source.path()).resolvePath("missing"), to);
    EXPECT_THAT(namesListed(to, {}), ElementsAre("lesson.pavito 0", "mine.pavito 0", "More -1"));
}

} // namespace
} // namespace velmora
