/*
 * Drives the loaders for one picture and for several against a test chooser and test permissions,
 * and checks what their host hears. Host adds a word to a single log for each request or result,
 * so one string comparison covers both the order and the number of calls. Each call of choose is a
 * complete round with a new loader, and it empties the log for the next one.
 */
#include "core/utils/loaders/Loader1.h"
#include "core/utils/loaders/LoaderMultiple1.h"
#include "core/utils/loaders/PictureLoaderHost.h"
#include "platform/codec/PictureCodec.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

/// Writes down what it is asked and told.
struct Host : Object, PictureLoaderHost {
    void requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted) override
    {
        // Without a grant onGranted is dropped, so the answer has to reach the loader through the
        // target itself.
        if (target->permissionStatus() == PermissionStatus::granted)
            onGranted();
        else
            target->requestPermission();
    }
    void hideBusyIndicator() override { log += "hide "; }
    void showBusyIndicatorWithShields() override { log += "show "; }
    void stopTriggeringShields() override { log += "decode "; }
    void noteProgress() override {}
    std::string languageCode() const override { return "en"; }

    LoadHandlers handlers()
    {
        return {{this, [this] { log += "success "; }}, {this, [this] { log += "failure "; }}, {this, [this] {
                                                                                                   log += "cancel ";
                                                                                               }}};
    }

    std::string log;
};

struct PictureLoaders : StageTest {
    File write(const std::string& name, const Bytes& content)
    {
        const File folder = File::documentsDirectory();
        // Runs for each file of a test, so createDirectory has to succeed for a folder that
        // already exists too.
        EXPECT_TRUE(folder.createDirectory() && folder.resolvePath(name).writeBytes(content));
        return folder.resolvePath(name);
    }
    File picture(const std::string& name, int width)
    {
        return write(name, PictureCodec::encodePng(*make<BitmapData>(width, 2)));
    }

    /// What the host hears when the user answers the chooser so.
    std::string choose(const std::vector<File>& files, bool touch = true)
    {
        const auto loader = make<Loader1>(host);
        loader->setUsingTouchDevice(touch);
        loader->chooseFile(host->handlers());
        // After a refused permission or a failed opening there is no chooser to answer.
        if (services().pictureChooser->isOpen())
            services().pictureChooser->choose(files);
        // The result arrives later than the choice, so the clock has to move before the log is
        // read.
        advance(1s);
        return std::exchange(host->log, {});
    }

    Ref<Host> host = make<Host>();
};

TEST_F(PictureLoaders, EveryChoiceEndsInExactlyOneHandler)
{
    EXPECT_EQ(choose({picture("a.png", 3)}), "hide show decode success ");
    EXPECT_EQ(choose({write("b.png", {1, 2, 3})}), "hide show decode failure ");
    // An empty choice counts as cancelling, not as a failure.
    EXPECT_EQ(choose({}), "hide cancel ");
    // Without a touch device the host is asked for no indicator or shields and hears the result
    // alone.
    EXPECT_EQ(choose({picture("a.png", 3)}, false), "success ");

    services().pictureChooser->failsToOpen = true;
    EXPECT_EQ(choose({}), "hide failure ");
    services().permissions->statuses[PermissionKind::photoLibrary] = PermissionStatus::unknown;
    services().permissions->answer = PermissionStatus::denied;
    // The chooser is still set to fail, yet the result is cancel, so the permission is settled
    // before the chooser is opened.
    EXPECT_EQ(choose({}), "cancel ");
}

TEST_F(PictureLoaders, SeveralFilesLoadOneAtATime)
{
    const auto loader = make<LoaderMultiple1>();
    loader->setLastImageHandler({host, [&] { host->log += "last"; }});
    loader->chooseFiles(host->handlers());
    services().pictureChooser->choose({picture("a.png", 3), picture("b.png", 4)});
    // The widths tell the two pictures apart. The second one loads only after reSelectedHandler,
    // and the last handler is heard once, after both successes.
    for (const double width : {3, 4}) {
        advance(1s);
        EXPECT_EQ(loader->imageLoader()->width(), width);
        loader->reSelectedHandler();
    }
    EXPECT_EQ(host->log, "success success last");
}

} // namespace
} // namespace velmora
