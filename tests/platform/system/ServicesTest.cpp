/*
 * Checks services around a program against the real system as far as can be done: core affinity,
 * local sockets, packaged files, a pool of threads and the environment. Where a service would
 * reach the user, as the browser and the calendar do, a shared set of test services takes its
 * place and is read or set by the test. Work handed to other threads is waited for before its
 * results are read, and what a test changes for the whole thread, such as its cores, it puts back.
 */
#include "platform/codec/Wave.h"
#include "platform/system/Assets.h"
#include "platform/system/BackgroundWorker.h"
#include "platform/system/Capabilities.h"
#include "platform/system/DebugChannel.h"
#include "platform/system/LocalSocket.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/ThreadChecks.h"
#include "platform/testing/AsyncWork.h"
#include "platform/testing/TestServices.h"
#include "platform/time/Scheduler.h"

#include <gmock/gmock.h>

#include <sched.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <future>
#include <thread>

namespace velmora {
namespace {

using testing::ElementsAre;

struct ServicesTest : testing::Test {
    TestServices& services = TestServices::instance();
};

/// A bound socket, as another process would have it.
int bindSocket(const std::string& name, int type)
{
    // Members not named are zeroed, and at most one byte less than the path's size is copied, so
    // the path ends in a zero although string::copy() writes none. The caller owns the descriptor
    // and has to close it.
    sockaddr_un address{.sun_family = AF_UNIX};
    LocalSocket::pathOf(name).copy(address.sun_path, sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, type, 0);
    EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return descriptor;
}

/// A laptop's two cores, or one, within a larger machine: the work shared out among threads must count those alone.
TEST_F(ServicesTest, TheUsableCoresAreThoseTheThreadIsHeldTo)
{
    // Kept whole to be put back after each round; otherwise the tests that follow on this thread
    // would run on one or two cores.
    cpu_set_t whole;
    ASSERT_EQ(sched_getaffinity(0, sizeof whole, &whole), 0);
    EXPECT_EQ(Capabilities::usableCores(), CPU_COUNT(&whole));
    std::vector<int> allowed;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &whole))
            allowed.push_back(core);
    }
    for (const std::size_t held : {std::size_t{1}, std::size_t{2}}) {
        if (allowed.size() < held)
            continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t index = 0; index < held; ++index)
            CPU_SET(allowed[index], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        // Expects and does not assert, so a wrong count still goes on to the line that gives the
        // cores back.
        EXPECT_EQ(Capabilities::usableCores(), static_cast<int>(held));
        ASSERT_EQ(sched_setaffinity(0, sizeof whole, &whole), 0);
    }
}

TEST_F(ServicesTest, AssetsAreTheFilesOfTheAssetsFolder)
{
    const auto embedded = Assets::bytes("sounds/Poof.wav");
    EXPECT_EQ(Bytes(embedded.begin(), embedded.end()), File(VELMORA_SOURCE_DIR "/assets/sounds/Poof.wav").readBytes());
    EXPECT_TRUE(Assets::exists("fonts/LiberationSerif-BoldItalic.ttf"));
    // A folder is not an asset, and asking for its bytes gives none instead of failing.
    EXPECT_FALSE(Assets::exists("sounds"));
    EXPECT_TRUE(Assets::bytes("sounds").empty());
}

TEST_F(ServicesTest, ThePackagedSoundsArePlayable)
{
    for (const char* name : {"sounds/Poof.wav", "sounds/FunnyReverbBoing.wav"}) {
        const auto file = Assets::bytes(name);
        const Wave wave = Wave::parse(file).value();
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.sampleRate, 22050);
        // The samples end at the very address where the file's bytes end: they are a view into
        // those bytes and not a copy, so the bytes must outlive the wave.
        EXPECT_EQ(wave.samples.data() + wave.samples.size(), file.data() + file.size());
        EXPECT_FALSE(Wave::parse(file.first(100)));
    }
}

TEST_F(ServicesTest, ASoundIsSkippedSilentlyWithoutADevice)
{
    // Points at a socket in the test's own home, so that no sound server running on the machine is
    // reached.
    setenv("PULSE_SERVER", ("unix:" + services.home()->path() + "/none").c_str(), true);
    Speaker::replace(nullptr);
    waitForAsyncWork(); // Starts Qt, which may have remarks of its own.
    testing::internal::CaptureStderr();
    Sound("Poof").play();
    Sound("NoSuchSound").play();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ServicesTest, OnlyWebPagesReachTheBrowser)
{
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b", "--help", "http:", "", "a.html"})
        EXPECT_FALSE(navigateToURL(url)) << url;
    EXPECT_TRUE(navigateToURL("https://velmora.example/?OS=" + encodeURIComponent("é &=")));
    // Exactly one entry, so none of the addresses refused above got through. The letter é takes
    // two bytes in UTF-8 and so becomes two escapes; the space, & and = take one each.
    EXPECT_THAT(services.browser->opened, ElementsAre("https://velmora.example/?OS=%C3%A9%20%26%3D"));
}

TEST_F(ServicesTest, DatesTakeTheLocalesMonthNames)
{
    EXPECT_EQ(Date::now().format("yyMMMdd_"), "24Mar05_");
    services.calendar->localeName = "fr_CA";
    EXPECT_EQ((Date{2026, 12, 20, 19, 8, 54}.format("yyMMMdd_ HH:mm:ss")), "26déc.20_ 19:08:54");
}

TEST_F(ServicesTest, TheDebugChannelNeverWaitsForItsViewer)
{
    // Sent before there is a viewer, so it is dropped and not kept: the first message read below
    // is from the loop.
    DebugChannel::send("lost");
    const int viewer = bindSocket("debug", SOCK_DGRAM);
    // Nobody reads meanwhile. The socket's queue fills long before 2000 messages, and a send that
    // waited for room would hang the test here.
    for (int count = 0; count < 2000; ++count)
        DebugChannel::send("dump " + std::to_string(count));

    std::string first(100, '\0');
    // recv() gives -1 when nothing is there; raised to 0 it leaves an empty string, so the check
    // fails cleanly instead of resizing to a huge length.
    first.resize(std::max<ssize_t>(0, recv(viewer, first.data(), first.size(), MSG_DONTWAIT)));
    EXPECT_EQ(first, "dump 0");
    close(viewer);
}

TEST_F(ServicesTest, ADocumentIsHandedToTheFirstRunningInstanceOfItsTool)
{
    // Closing does not remove the socket's file, so the name exists with nobody behind it. That
    // must count as no running program.
    close(bindSocket("pavito", SOCK_STREAM)); // As a killed process leaves it.
    EXPECT_FALSE(SingleInstance::passToRunningProgram("pavito", "/a.pavito"));

    std::vector<std::string> taken;
    // Has to stay alive to the end of the test, as it holds the name. The second instance, made
    // while this one listens, must not take it over.
    const SingleInstance first("pavito", {wholeRun(), [&](const std::string& path) { taken.push_back(path); }});
    EXPECT_TRUE(first.isListening());
    EXPECT_FALSE(SingleInstance("pavito", nullptr).isListening());
    EXPECT_FALSE(SingleInstance::passToRunningProgram("corvano", "/a.corvano"));

    // A sender that leaves without waiting for an answer. Its path must not be opened, so it is
    // absent from the list checked at the end.
    LocalSocket("pavito", LocalSocket::Kind::stream).send(std::string("/given up") + '\0');
    // Called on another thread because it waits for an answer that this thread has to give, while
    // in waitUntil(). The path has a line break in it, which must not be taken for its end.
    auto handed = std::async(std::launch::async, SingleInstance::passToRunningProgram, "pavito", "/leçon\n1.pavito");
    waitUntil([&] { return handed.wait_for(0s) == std::future_status::ready; });
    waitForAsyncWork();
    EXPECT_TRUE(handed.get());
    EXPECT_THAT(taken, ElementsAre("/leçon\n1.pavito"));
}

/// The threads on which the real worker ran a job's work and then told that it was done.
struct JobThreads {
    std::thread::id work;
    std::thread::id done;
};

std::vector<JobThreads> runOnTheRealWorker(int jobs, const std::function<void(int)>& work)
{
    const auto worker = BackgroundWorker::standard();
    // Given its full size before any job starts: the jobs keep references to its elements, which
    // growing would leave dangling. Each job writes to its own element, so no lock is needed.
    std::vector<JobThreads> threads(jobs);
    for (int job = 0; job < jobs; ++job) {
        worker->run(
            [&work, &ran = threads[job].work, job] {
                // Noted before the work is done, so that a job that throws has its thread recorded
                // too.
                ran = std::this_thread::get_id();
                work(job);
            },
            {wholeRun(), [&told = threads[job].done] { told = std::this_thread::get_id(); }});
    }
    // Must come before the return, as the jobs refer to the work passed in and to the local
    // vector.
    waitForAsyncWork();
    return threads;
}

TEST_F(ServicesTest, TheRealWorkerRunsJobsOnOtherThreadsAndTellsOfThemOnThisOne)
{
    constexpr int JOBS = 8;
    std::vector<int> results(JOBS);
    const auto threads = runOnTheRealWorker(JOBS, [&](int job) {
        // Written before the throw, so job 4 still leaves its 16 and all the results can be
        // checked alike.
        results[job] = job * job;
        if (job == JOBS / 2)
            throw std::runtime_error("a picture that cannot be read");
    });
    for (int job = 0; job < JOBS; ++job) {
        EXPECT_NE(threads[job].work, std::this_thread::get_id());
        // An id made by default belongs to no thread, and would mean that the job never ran.
        EXPECT_NE(threads[job].work, std::thread::id());
        EXPECT_EQ(threads[job].done, std::this_thread::get_id()) << "even after a failure";
        EXPECT_EQ(results[job], job * job);
    }
}

/// A job's work that writes what the main thread writes meanwhile is seen by the thread checks, although it runs
/// beneath the frames of the toolkit's thread pool.
TEST_F(ServicesTest, ARaceOfABackgroundJobIsReported)
{
    if (!THREAD_CHECKS)
        GTEST_SKIP() << "the thread checks alone see races";
    // The test program has threads of its own, which a forked child would not have.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A plain int with no lock, raised by the job and by the main thread at once. An atomic here
    // would leave nothing to report.
    int shared = 0;
    // At the end the sanitizer turns its report into the exit status, if the report did not stop the program.
    EXPECT_EXIT(
        {
            const auto worker = BackgroundWorker::standard();
            worker->run([&] { ++shared; }, {wholeRun(), [] {}});
            ++shared;
            waitForAsyncWork();
            std::exit(0);
        },
        testing::ExitedWithCode(SANITIZER_STATUS), "ThreadSanitizer: data race.*ARaceOfABackgroundJobIsReported");
}

} // namespace
} // namespace velmora
