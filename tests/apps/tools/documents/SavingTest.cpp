#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "platform/events/KeyCode.h"
#include "platform/testing/TemporaryFolder.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include "tests/support/LoweredLimit.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// A save that cannot be finished leaves the file it would have replaced as it was.

namespace velmora {
namespace {

/// The lowest number a newly opened file would get: below it every number is taken.
rlim_t lowestFreeFileNumber()
{
    const int probe = open("/dev/null", O_RDONLY);
    close(probe);
    return static_cast<rlim_t>(probe);
}

class SavingOverAnEarlierFile : public CorvanoTest {
protected:
    static File documents() { return XMLUtilMobile::documentsDir(); }
    static File lesson() { return documents().resolvePath("lesson.corvano"); }

    /// Through the keyboard and the save dialog; answers whether the program asked before replacing the file.
    bool saveAs(const std::string& name)
    {
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        EXPECT_TRUE(dialog) << "no save dialog";
        if (!dialog)
            return false;
        dialog->setInputText(name);
        click(find<SaveFileIcon1>(dialog));
        advance(1s);
        return static_cast<bool>(findShown<App_WarningDialog>());
    }

    /// Presses OK to the question whether to replace the file.
    void replace()
    {
        const Ref<App_WarningDialog> question = findShown<App_WarningDialog>();
        ASSERT_TRUE(question);
        click(question->buttonArray().at(0));
        advance(1s);
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const File& entry : documents().getDirectoryListing().value_or(std::vector<File>{}))
            found.push_back(entry.name());
        std::ranges::sort(found);
        return found;
    }

    /// A first save of one coin, then a second coin, whose save is to replace the first.
    std::string saveEarlierWork()
    {
        dragOut(100, Spot{400, 450});
        EXPECT_FALSE(saveAs(lesson().name()));
        const std::string earlier = lesson().readText().value_or("");
        EXPECT_FALSE(earlier.empty());
        dragOut(200, Spot{600, 450});
        return earlier;
    }

    /// The failure alert is shown and closes, the earlier file is whole and no temporary file is left beside it.
    void expectTheEarlierFileWhole(const std::string& earlier)
    {
        const Ref<AlertDialog> alert = findShown<AlertDialog>();
        EXPECT_TRUE(alert) << "the failed save looks like a good one";
        if (alert)
            click(find<Button1>(alert));
        advance(500ms);
        const std::string now = lesson().readText().value_or("");
        EXPECT_TRUE(now == earlier) << "the earlier file has " << earlier.size() << " bytes, now " << now.size();
        EXPECT_EQ(names(), (std::vector<std::string>{"Examples", "lesson.corvano"}));
        EXPECT_TRUE(tool()->allowInteraction());
        ASSERT_TRUE(saveAs(lesson().name()));
        replace();
        EXPECT_NE(lesson().readText(), earlier) << "a save with room fails too";
    }
};

TEST_F(SavingOverAnEarlierFile, AFullDiskLeavesItWhole)
{
    const std::string earlier = saveEarlierWork();
    ASSERT_TRUE(saveAs(lesson().name()));
    {
        // A file may grow no larger than the earlier one, as on a disk that has no more room.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        const LoweredLimit fileSize(RLIMIT_FSIZE, earlier.size());
        replace();
        std::signal(SIGXFSZ, usualHandler);
    }
    expectTheEarlierFileWhole(earlier);
}

TEST_F(SavingOverAnEarlierFile, AFolderThatTakesNoNewFileLeavesItWhole)
{
    const std::string earlier = saveEarlierWork();
    ASSERT_TRUE(saveAs(lesson().name()));
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(documents().nativePath().c_str(), S_IRUSR | S_IXUSR), 0);
        replace();
        chmod(documents().nativePath().c_str(), S_IRWXU);
    } else {
        // Permission bits do not bind root, who may run the tests; a process that may open no more files meets
        // the same refusal when it makes the temporary file.
        const LoweredLimit files(RLIMIT_NOFILE, lowestFreeFileNumber());
        replace();
    }
    expectTheEarlierFileWhole(earlier);
}

/// A save killed at any moment leaves the earlier text or the new one, never a part of either.
TEST(KilledDuringASave, LeavesTheEarlierFileOrTheNewOneWhole)
{
    constexpr int ROUNDS = 40;
    const TemporaryFolder folder;
    const File file = File(folder.path()).resolvePath("lesson.pavito");
    const std::string earlier = "<Pavito>" + std::string(200'000, 'e') + "</Pavito>";
    const std::string later = "<Pavito>" + std::string(3'000'000, 'l') + "</Pavito>";
    int replaced = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        ASSERT_TRUE(file.writeText(earlier));
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(written[0]);
            // Says after each whole save that it has made one, then saves again.
            while (file.writeText(later) && ::write(written[1], "s", 1) == 1) {
            }
            _exit(1);
        }
        close(written[1]);
        // Every other round waits for a whole save first, so that the later file must be there whatever the load.
        char saved = 0;
        const bool waitForASave = round % 2 == 1;
        if (waitForASave) {
            ASSERT_EQ(::read(written[0], &saved, 1), 1);
        }
        // From a moment before a save ends to several saves later.
        usleep(static_cast<useconds_t>(200 + round * 250));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(written[0]);
        const std::string seen = file.readText().value_or("");
        ASSERT_TRUE(seen == earlier || seen == later) << "round " << round << ": " << seen.size() << " bytes";
        if (waitForASave) {
            EXPECT_EQ(seen, later) << "round " << round << ": a whole save was lost";
        }
        replaced += seen == later;
    }
    EXPECT_GE(replaced, ROUNDS / 2);
}

} // namespace
} // namespace velmora
