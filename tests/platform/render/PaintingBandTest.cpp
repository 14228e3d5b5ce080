#include "platform/object/PaintingBand.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/system/Capabilities.h"
#include "platform/system/ThreadChecks.h"
#include "platform/testing/AsyncWork.h"
#include "platform/testing/TestStage.h"
#include "platform/testing/TestWindow.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>

namespace velmora {
namespace {

/// A frame this large is shared among the cores; one this small is painted on one thread.
constexpr double SHARED_SIDE = 640;
constexpr double SMALL_SIDE = 200;

/// Content too large to be kept as pixels, which each band's walk paints again, and which may do something as it is
/// painted that only the main thread may do.
class MeddlingContent : public DisplayObject {
public:
    enum class Meddling { None, TakesItsParent, ObservesItself };

    explicit MeddlingContent(Meddling meddling) : meddling_(meddling) {}

    std::optional<Rectangle> contentBounds() const override { return Rectangle{0, 0, SHARED_SIDE, SHARED_SIDE}; }
    void paintContent(QPainter&) const override
    {
        if (meddling_ == Meddling::TakesItsParent) [[maybe_unused]]
            const Ref<DisplayObjectContainer> held = parent();
        else if (meddling_ == Meddling::ObservesItself) [[maybe_unused]]
            const Weak<MeddlingContent> watched = this;
        ++paints;
    }

    /// Counted by every band at once.
    mutable std::atomic<int> paints = 0;

private:
    Meddling meddling_;
};

class PaintingBandTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!BAND_CHECKS)
            GTEST_SKIP() << "the sanitized build alone checks the bands";
        if (Capabilities::usableCores() < 2)
            GTEST_SKIP() << "one core only";
        // The test program has threads of its own, which a forked child would not have.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    /// Paints a scene of one meddling content on a frame of that side.
    static int paintsOf(MeddlingContent::Meddling meddling, double side)
    {
        const auto root = make<Sprite>();
        const auto content = make<MeddlingContent>(meddling);
        root->addChild(content);
        Renderer renderer(root);
        renderer.setSize(side, side);
        renderer.render();
        return content->paints;
    }
};

TEST_F(PaintingBandTest, ABandThatCountsAReferenceStopsTheProgramSayingWhere)
{
    struct Case {
        MeddlingContent::Meddling meddling;
        const char* said;
    };
    for (const Case& meddling : {Case{MeddlingContent::Meddling::TakesItsParent, "counts a reference"},
                                 Case{MeddlingContent::Meddling::ObservesItself, "counts a weak reference"}}) {
        // The stack trace that follows the line names the content's own painting.
        const std::string said = std::string("A thread painting a band of the frame ") + meddling.said +
                                 ", which belongs to the main thread, at .*:[0-9]+ in ";
        EXPECT_DEATH(paintsOf(meddling.meddling, SHARED_SIDE), said);
        // On one thread, and in the walk that makes ready what the bands keep, the same painting is sound.
        EXPECT_EQ(paintsOf(meddling.meddling, SMALL_SIDE), 1);
    }
}

/// The colours of the window's frame in its top row, which the main thread paints, and in its bottom row, which another
/// thread paints.
std::pair<Colour, Colour> frameColours(const TestStage& run)
{
    const Ref<BitmapData> frame = run.stage()->renderer().frame();
    const int middle = frame->width() / 2;
    return {frame->getPixel(middle, 0), frame->getPixel(middle, frame->height() - 1)};
}

/// The window on a laptop's two cores: the main thread paints band 0 and another thread band 1.
class WindowBandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (Capabilities::usableCores() < 2)
            GTEST_SKIP() << "one core only";
        // The test program has threads of its own, which a forked child would not have.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_EQ(sched_getaffinity(0, sizeof cores_, &cores_), 0);
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
            if (CPU_ISSET(core, &cores_))
                CPU_SET(core, &two);
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    }

    void TearDown() override { sched_setaffinity(0, sizeof cores_, &cores_); }

    /// Shows a meddling content over a red backdrop.
    Ref<MeddlingContent> show(MeddlingContent::Meddling meddling)
    {
        run.stage()->addChild(backdrop);
        colour(0xFF0000);
        const auto content = make<MeddlingContent>(meddling);
        run.stage()->addChild(content);
        return content;
    }

    void colour(Colour colour)
    {
        backdrop->graphics().clear();
        backdrop->graphics().beginFill(colour);
        backdrop->graphics().drawRect(0, 0, SHARED_SIDE, SHARED_SIDE);
    }

    using Colours = std::pair<Colour, Colour>;

    TestStage run{{.width = toInt(SHARED_SIDE), .height = toInt(SHARED_SIDE)}};
    Ref<Sprite> backdrop = make<Sprite>();

private:
    cpu_set_t cores_;
};

TEST_F(WindowBandsTest, TheWindowPaintsALargeFrameInBandsFromTheEventLoop)
{
    const auto content = show(MeddlingContent::Meddling::None);
    const TestWindow window(run.stage());
    waitUntil([&] { return content->paints > 0; });
    EXPECT_EQ(content->paints, 3) << "the walk that makes ready, then one walk a band";
    EXPECT_EQ(frameColours(run), Colours(0xFF0000, 0xFF0000));

    const int shown = content->paints;
    colour(0x0000FF);
    waitUntil([&] { return frameColours(run) == Colours(0x0000FF, 0x0000FF); });
    EXPECT_EQ(content->paints, shown + 3);
}

/// What the window's painting does on two threads is seen by the thread checks, although the toolkit's frames lie
/// beneath the main thread's band: a band's reference to its parent, counted on both bands at once, is a race.
TEST_F(WindowBandsTest, ARaceOfTheBandsInTheWindowsPaintingIsReported)
{
    if (!THREAD_CHECKS)
        GTEST_SKIP() << "the thread checks alone see races";
    const auto content = show(MeddlingContent::Meddling::TakesItsParent);
    // At the end the sanitizer turns its report into the exit status, if the report did not stop the program.
    EXPECT_EXIT(
        {
            const TestWindow window(run.stage());
            waitUntil([&] { return content->paints > 0; });
            std::exit(0);
        },
        testing::ExitedWithCode(SANITIZER_STATUS), "ThreadSanitizer: data race.*paintContent.*StageWindow::present");
}

} // namespace
} // namespace velmora
