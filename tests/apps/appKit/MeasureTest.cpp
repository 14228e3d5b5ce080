/*
 * Times selecting, dragging, copying, recording, saving and opening on grids of 500 to 2000
 * squares and holds the results against fixed limits or against each other. Each test fills a
 * stage of 1920 by 1080 through fill(), then acts on it through the fixture's key and pointer
 * calls. Interactive work is taken by the steady clock through timed(), which also prints it,
 * while saving and opening are taken in processor time. Where one slow frame could spoil a result,
 * the median or the least of several runs is judged.
 */
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "core/utils/XMLUtil.h"
#include "platform/display/Stage.h"
#include "tests/apps/appKit/ElementKitApp.h"

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <iostream>

// Costs of the selection and the history at the sizes a class reaches. They run only when asked for
// (--gtest_also_run_disabled_tests), since their limits are those of a release build on a quiet machine.

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counts the processor time of the whole process, so time spent waiting is left out.
double processorMilliseconds()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Takes a copy, so the caller's order stays as it was. Nine values give the fifth smallest; 500
// give index 250, the upper of the two middle ones. There must be at least one value.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

class MeasureTest : public ElementKitTest {
protected:
    void SetUp() override { startOnWholeStage({.width = 1920, .height = 1080}); }

    /// A grid of squares that fills the workspace, 20 pixels apart.
    void fill(int count)
    {
        app->multiSelector()->setMoveIncrement(1);
        // Rows hold 80 squares: number 85 goes to column 5 of row 1, at (170, 102). The last
        // column is at x 1798, and 2000 squares make 25 rows, the last at y 608.
        for (int i = 0; i < count; ++i)
            app->addElement(60 + (i % 80) * 22, 80 + (i / 80) * 22);
        // One entry is recorded for the whole grid, not one for each square.
        app->addToHistory("add");
        paint();
    }

    template <class Work>
    double timed(const char* what, Work work)
    {
        const Clock::time_point start = Clock::now();
        work();
        const double spent = millisecondsSince(start);
        std::cout << what << ": " << spent << " ms\n";
        return spent;
    }
};

TEST_F(MeasureTest, DISABLED_SelectingDraggingAndCopyingTwoThousand)
{
    fill(2000);
    EXPECT_LT(timed("select all 2000", [&] { key(KeyCode::A, {.ctrl = true}); }), 100);
    const Ref<App_Element> first = elements().front();
    press(first);
    // Gets the drag under way before the clock runs, so the frames below measure only its
    // continuation.
    move(Point{first->x() + 40, first->y() + 40});
    std::vector<double> frames;
    for (int step = 0; step < 9; ++step)
        frames.push_back(timed("a drag frame of 2000, painted", [&] {
            // The offset changes sign with each step and is taken from where the square is now, so
            // that each frame has a move to make.
            move(Point{first->x() + (step % 2 ? 20 : -20), first->y() + 10});
            paint();
        }));
    // With nine frames, up to four slow ones do not fail the test.
    EXPECT_LT(median(frames), 16);
    release();
    EXPECT_LT(timed("deselect all 2000", [&] { key(KeyCode::ESCAPE); }), 100);

    // Left of and above the first square at (60, 80), so the press starts a marquee and not a
    // drag.
    press(Point{30, 60});
    move(Point{200, 200});
    // The marquee has covered only the corner up to (200, 200) so far; this single move takes in
    // all the rest.
    const double widest = timed("the marquee frame that takes in all 2000, painted", [&] {
        move(Point{1900, 1070});
        paint();
    });
    std::vector<double> further;
    for (int step = 0; step < 9; ++step)
        further.push_back(timed("a further marquee frame over 2000, painted", [&] {
            // The edge swings between 1880 and 1890, both past the last column, so the marquee
            // covers the same squares each time.
            move(Point{1880.0 + step % 2 * 10, 1060});
            paint();
        }));
    release();
    EXPECT_LT(widest, 16);
    EXPECT_LT(median(further), 16);

    key(KeyCode::ESCAPE);
    // Fifteen rows, at y 80 to 388, begin above the lower edge at 392. That is 1200 squares, well
    // over the 1000 asked for below.
    drag(Point{30, 60}, Point{1900, 392});
    const int selected = app->numberItemsMultiSelected();
    ASSERT_GE(selected, 1000);
    std::cout << "selected " << selected << "\n";
    EXPECT_LT(timed("copy the selection", [&] { click(app->multiSelector()->copyButton()); }), 100);
    EXPECT_EQ(elements().size(), 2000u + static_cast<std::size_t>(selected));
}

TEST_F(MeasureTest, DISABLED_FourTimesTheObjectsCostAtMostSixTimesAsMuch)
{
    struct Costs {
        double selectAll;
        double marqueeFrame;
        double dragFrame;
    };
    const auto measure = [&](int count) {
        // Starts again for each run, so that no squares or history of an earlier run are counted
        // in.
        startOnWholeStage({.width = 1920, .height = 1080});
        fill(count);
        Costs costs{};
        costs.selectAll = timed("select all", [&] { key(KeyCode::A, {.ctrl = true}); });
        const Ref<App_Element> first = elements().front();
        press(first);
        move(Point{first->x() + 40, first->y() + 40});
        costs.dragFrame = timed("drag frame", [&] {
            move(Point{first->x() + 60, first->y() + 50});
            paint();
        });
        release();
        key(KeyCode::ESCAPE);
        press(Point{30, 60});
        move(Point{200, 200});
        costs.marqueeFrame = timed("marquee frame", [&] {
            move(Point{1900, 1070});
            paint();
        });
        release();
        return costs;
    };
    // The least of three runs, which is the least disturbed by whatever else the machine does.
    const auto leastOf = [&](int count) {
        Costs least = measure(count);
        for (int run = 1; run < 3; ++run) {
            const Costs costs = measure(count);
            // Each cost keeps its own minimum, so the three may come from different runs.
            least = {std::min(least.selectAll, costs.selectAll), std::min(least.marqueeFrame, costs.marqueeFrame),
                     std::min(least.dragFrame, costs.dragFrame)};
        }
        return least;
    };
    const Costs small = leastOf(500);
    const Costs large = leastOf(2000);
    // Cost in proportion to the count would give a factor of 4, and cost by its square 16. The
    // limit of 6 leaves room for noise and still catches the second.
    EXPECT_LE(large.selectAll, 6 * small.selectAll);
    EXPECT_LE(large.dragFrame, 6 * small.dragFrame);
    EXPECT_LE(large.marqueeFrame, 6 * small.marqueeFrame);
}

TEST_F(MeasureTest, DISABLED_RecordingFiveHundredStepsOfTwoThousand)
{
    fill(2000);
    const double heapBefore = heapMegabytes();
    std::vector<double> steps;
    const std::vector<Ref<App_Element>> all = elements();
    for (int step = 0; step < 500; ++step) {
        // Since 7 and 2000 share no factor, the 500 steps move 500 different squares; step 300,
        // for example, takes number 2100 % 2000 = 100.
        const Ref<App_Element>& moved = all[static_cast<std::size_t>(step * 7 % 2000)];
        moved->setX(moved->x() + 1);
        // Started after the square has moved, so only the recording is timed.
        const Clock::time_point start = Clock::now();
        app->addToHistory("move", List{moved});
        steps.push_back(millisecondsSince(start));
    }
    const double added = heapMegabytes() - heapBefore;
    std::cout << "500 steps of 2000: " << added << " MB, a step " << median(steps) << " ms, the slowest "
              << *std::ranges::max_element(steps) << " ms\n";
    EXPECT_LT(added, 100);
    EXPECT_LT(median(steps), 5);
}

TEST_F(MeasureTest, DISABLED_SavingAndOpeningAThousandWithTwoHundredSteps)
{
    fill(1000);
    const std::vector<Ref<App_Element>> all = elements();
    for (int step = 0; step < 200; ++step) {
        all[static_cast<std::size_t>(step * 13 % 1000)]->setY(300 + step);
        app->addToHistory("move");
    }
    double start = processorMilliseconds();
    const std::string text = app->appHistory()->buildDocument().toXMLString();
    const double saving = processorMilliseconds() - start;
    std::cout << "saving 1000 with 200 steps: " << saving << " ms of processor, " << text.size() / 1024 << " kB\n";
    EXPECT_LT(saving, 1000);

    ASSERT_TRUE(XMLUtilMobile::documentsDir().createDirectory());
    const File file = XMLUtilMobile::documentsDir().resolvePath("big.xml");
    ASSERT_TRUE(file.writeText(text));
    // A new start, so that the 1000 elements counted below can only come from the file.
    startOnWholeStage({.width = 1920, .height = 1080});
    start = processorMilliseconds();
    ASSERT_TRUE(dropFiles({600, 400}, {file.nativePath()}));
    advance(3s);
    const double opening = processorMilliseconds() - start;
    std::cout << "opening it: " << opening << " ms of processor, with 3 s of frames\n";
    EXPECT_EQ(elements().size(), 1000u);
    // The 200 moves, the one entry of fill() and the initial state.
    EXPECT_EQ(app->appHistory()->historyArray().size(), 202u);
    EXPECT_LT(opening, 1000);
}

} // namespace
} // namespace velmora
