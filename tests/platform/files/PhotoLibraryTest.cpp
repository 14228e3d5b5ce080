/*
 * Checks that the photo library turns the outcomes of its chooser and permission services into
 * events. The shared test services stand in for the real ones and are told how to answer;
 * replacing one with null brings the real one back. Answers are held until the scheduler advances,
 * so the tests look at the log both before and after a step of time.
 */
#include "platform/files/PhotoLibrary.h"

#include "platform/testing/TestServices.h"
#include "platform/time/Scheduler.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

struct PhotoLibraryTest : testing::Test {
    PhotoLibraryTest()
    {
        // Registered in the constructor's body, when all members exist. The three outcomes go into
        // one list, so their order can be checked as well.
        library->addEventListener(MediaEvent::SELECT, library,
                                  [this](MediaEvent& event) { heard.push_back(event.data.file.name()); });
        library->addEventListener(Event::CANCEL, library, [this] { heard.push_back("cancel"); });
        library->addEventListener(ErrorEvent::ERROR, library, [this] { heard.push_back("error"); });
    }

    TestServices& services = TestServices::instance();
    Ref<PhotoLibrary> library = make<PhotoLibrary>();
    std::vector<std::string> heard;
};

TEST_F(PhotoLibraryTest, ReportsAChoiceACancelAndAFailure)
{
    library->browseForImage("en");
    // Each answer goes to the request made just before it. The failure is switched on only for the
    // third, which needs no answer.
    services.pictureChooser->choose({File("/photos/cat.jpg")});
    library->browseForImage("en");
    services.pictureChooser->cancel();
    services.pictureChooser->failsToOpen = true;
    library->browseForImage("en");

    // Even the failure to open is not reported from within the call; the three outcomes arrive
    // together, in the order of the requests.
    EXPECT_TRUE(heard.empty());
    Scheduler::instance().advance(1ms);
    EXPECT_THAT(heard, ElementsAre("cat.jpg", "cancel", "error"));
}

TEST_F(PhotoLibraryTest, TheRealChooserDoesNotBlockAndOpensOnlyOnce)
{
    PictureChooser::replace(nullptr);
    library->browseForImage("en");
    Scheduler::instance().advance(1ms);
    EXPECT_TRUE(heard.empty());

    // The first dialog is still open, so this second request ends in an error and opens no other.
    library->browseForImage("en");
    Scheduler::instance().advance(1ms);
    EXPECT_THAT(heard, ElementsAre("error"));
}

TEST_F(PhotoLibraryTest, TheAnswerToAPermissionRequestArrivesAsAnEvent)
{
    services.permissions->statuses[PermissionKind::photoLibrary] = PermissionStatus::unknown;
    services.permissions->answer = PermissionStatus::denied;
    std::optional<PermissionStatus> answer;
    library->addEventListener(PermissionEvent::PERMISSION_STATUS, library,
                              [&](PermissionEvent& event) { answer = event.status; });

    library->requestPermission();
    // The answer is already settled, yet it must not reach the listener before requestPermission
    // has returned.
    EXPECT_FALSE(answer);
    Scheduler::instance().advance(1ms);
    EXPECT_EQ(answer, PermissionStatus::denied);

    Permissions::replace(nullptr);
    EXPECT_EQ(library->permissionStatus(), PermissionStatus::granted);
}

} // namespace
} // namespace velmora
