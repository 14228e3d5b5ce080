/*
 * Loads addresses from a local HTTP server and from files, and checks that each load ends in
 * exactly one report or, once given up, in none. The fixture's listeners append both the loaded
 * text and the error types to one string, so a second report would show up as extra text. Network
 * traffic is real while timeouts follow the scheduler's clock, which moves only when told to. The
 * timeout tests therefore wait for bytes to arrive before they advance that clock.
 */
#include "platform/net/URLLoader.h"

#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/testing/TemporaryFolder.h"
#include "tests/support/HttpTestServer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct URLLoaderTest : testing::Test {
    URLLoaderTest()
    {
        loader->addEventListener(Event::COMPLETE, loader, [this] { outcome += loader->text(); });
        for (const auto type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR})
            loader->addEventListener(type, loader, [this](Event& event) { outcome += event.type(); });
        loader->addEventListener(ProgressEvent::PROGRESS, loader, [this](ProgressEvent& event) {
            progress = {event.bytesLoaded, event.bytesTotal};
        });
    }

    std::string outcomeOf(const std::string& url)
    {
        // Only the outcome is cleared; progress keeps its last value until a load reports anew.
        outcome.clear();
        loader->load(url);
        EXPECT_EQ(outcome, "") << "nothing is reported from within load";
        waitForAsyncWork();
        return outcome;
    }

    HttpTestServer server;
    TemporaryFolder folder;
    Ref<URLLoader> loader = make<URLLoader>();
    std::string outcome;
    std::pair<int, int> progress;
};

TEST_F(URLLoaderTest, LoadsFromTheWebAndFromFiles)
{
    // The space, the # and the accented letter all need escaping in an address, where a bare #
    // would begin a fragment. The plain path must load as well.
    const std::string path = folder.write("leçon #1.xml", "from disk");
    EXPECT_EQ(outcomeOf(File(path).url()), "from disk");
    EXPECT_EQ(outcomeOf(path), "from disk");
    EXPECT_EQ(outcomeOf(server.serve("/a", "été")), "été");
    // Progress counts bytes, not characters: each é takes two in UTF-8, so the text has 2 + 1 + 2
    // = 5.
    EXPECT_EQ(progress, std::pair(5, 5));
    EXPECT_EQ(outcomeOf(server.redirect("/moved", "/a")), "été");

    const std::string large(20'000'000, 'x');
    // Comparing inside EXPECT_TRUE keeps a failure from printing both texts of 20 million
    // characters.
    EXPECT_TRUE(outcomeOf(server.serve("/large", large)) == large);
}

TEST_F(URLLoaderTest, EveryBadAddressGivesOneError)
{
    // A web address that redirects to this file must end in an error; if the redirect were
    // followed, the outcome would be the file's text.
    const std::string secret = File(folder.write("secret", "secret")).url();
    // The list mixes failures to connect, bad replies and names that lead nowhere. One reply
    // promises 100 bytes but holds 3, so a body cut short must not pass as complete.
    for (const std::string& url : {
             HttpTestServer::deadUrl(),
             server.url("/missing"),
             server.redirect("/loop", "/loop"),
             server.redirect("/local", secret),
             server.serveRaw("/short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"),
             server.serveRaw("/noise", "no web server here\r\n\r\n"),
             File(folder.path()).url(),
             std::string("http://"),
             std::string("no such file"),
             std::string(),
         })
        EXPECT_EQ(outcomeOf(url), "ioError") << url;
    // A scheme that the loader does not support is reported by a different type from a failed
    // load.
    EXPECT_EQ(outcomeOf("ftp://127.0.0.1/a"), "securityError");
}

TEST_F(URLLoaderTest, RefusesAnOversizedDownloadAtOnce)
{
    std::string reason;
    loader->addEventListener(ErrorEvent::IO_ERROR, loader, [&](ErrorEvent& event) { reason = event.text; });
    // The announced length alone decides: only three bytes of the body are ever sent.
    outcomeOf(server.serveRaw("/huge", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nabc"));
    EXPECT_EQ(reason, "The content is too large");
}

TEST_F(URLLoaderTest, GivesUpOnAServerThatStalls)
{
    loader->load(server.stall("/slow", "0123456789"));
    // These 10 s pass before the wait for the first bytes. If silence were counted from the start
    // of the load, the next advance, to 9 s past the limit, would already have ended it.
    Scheduler::instance().advance(10s);
    waitUntil([&] { return progress == std::pair(5, 10); });

    Scheduler::instance().advance(URLLoader::SILENCE_LIMIT - 1s);
    EXPECT_EQ(outcome, "");
    Scheduler::instance().advance(2s);
    EXPECT_EQ(outcome, "ioError");
}

TEST_F(URLLoaderTest, GivesUpOnADownloadThatTricklesPastItsLimit)
{
    int reports = 0;
    loader->addEventListener(ProgressEvent::PROGRESS, loader, [&] { ++reports; });
    loader->load(server.trickling("/trickle", std::string(100, 'x')));
    // Repeated until the server reports that it could send a byte.
    waitUntil([&] { return server.trickle(); });
    // A byte every 20 s: the server is never silent for long.
    constexpr Milliseconds BETWEEN_BYTES = 20s;
    for (Milliseconds waited = 0ms; waited + BETWEEN_BYTES < URLLoader::DOWNLOAD_LIMIT; waited += BETWEEN_BYTES) {
        // The last byte must have been reported before the clock moves on, or the loader would see
        // a longer silence than the 20 s meant here.
        waitUntil([&] { return reports > 0; });
        reports = 0;
        Scheduler::instance().advance(BETWEEN_BYTES);
        ASSERT_EQ(outcome, "") << waited.count();
        server.trickle();
    }
    waitUntil([&] { return reports > 0; });
    // The loop stops once another 20 s would reach the limit, so 21 s are sure to pass it.
    Scheduler::instance().advance(BETWEEN_BYTES + 1s);
    EXPECT_EQ(outcome, "ioError") << "sooner than the server's silence would say";
}

TEST_F(URLLoaderTest, ALoadThatIsGivenUpSaysNothingMore)
{
    loader->load(folder.write("first", "first"));
    // Each new load replaces the one in progress, so neither the first file's text nor anything
    // from the stalled second may appear in the outcome.
    loader->load(server.stall("/second", "second"));
    EXPECT_EQ(outcomeOf(server.serve("/third", "third")), "third");

    loader->load(server.url("/second"));
    // Dropping the last reference abandons the load. The minute that follows gives any timer left
    // behind the chance to speak.
    loader = nullptr;
    waitForAsyncWork();
    Scheduler::instance().advance(1min);
    EXPECT_EQ(outcome, "third");
}

} // namespace
} // namespace velmora
