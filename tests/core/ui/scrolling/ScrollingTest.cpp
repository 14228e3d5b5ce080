/*
 * Tests a scroll bar alone and then inside a scroll pane, driving both with simulated presses,
 * drags, wheel turns and stage time. The bar holds its position as a fraction from 0 to 1 and
 * reports it in SCROLL events, which the first fixture collects in order. The pane turns that
 * fraction into an offset of its content: the fraction times the part of the content that does not
 * fit the window. Most expected numbers follow from the track length, the thumb length and this
 * range.
 */
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ScrollBarEvent.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/scrolling/ScrollPane1.h"
#include "platform/system/Capabilities.h"
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class ScrollBar1Test : public StageTest {
protected:
    // The bar is 200 long with an arrow of 20 at either end, so the track runs from 20 to 180. The
    // thumb's top can therefore go no lower than 180 less its own length, about 126.7.
    static constexpr double THUMB = 160.0 / 3;
    static constexpr double LOWEST_TOP = 180 - THUMB;

    ScrollBar1Test()
    {
        bar->addEventListener(ScrollBarEvent::SCROLL, bar,
                              [this](ScrollBarEvent& event) { reports.push_back(event.position); });
    }

    Ref<ScrollBar1> bar = DisplayObject1::create<ScrollBar1>(stage(), {{"drawWidth", 20}, {"drawHeight", 200}});
    std::vector<double> reports;
};

TEST_F(ScrollBar1Test, ShowsAndSizesItsThumbByTheSource)
{
    EXPECT_DOUBLE_EQ(bar->thumb()->drawHeight(), THUMB);
    struct Case {
        ScrollPolicy policy;
        double buffer, source;
        bool shown;
    };
    using enum ScrollPolicy;
    // The bar appears once the source exceeds its length plus the buffer by 4: 200 + 0 + 4 = 204,
    // and 200 + 20 + 4 = 224. The other two policies ignore the sizes.
    for (const Case& each : {Case{Auto, 0, 203, false}, Case{Auto, 0, 204, true}, Case{Auto, 20, 223, false},
                             Case{Auto, 20, 224, true}, Case{Off, 0, 900, false}, Case{On, 0, 0, true}}) {
        bar->assign({{"scrollPolicy", each.policy}, {"buffer", each.buffer}, {"sourceSize", each.source}});
        EXPECT_EQ(bar->visible(), each.shown) << each.source;
        EXPECT_LE(bar->thumb()->drawHeight(), 160);
    }
    bar->setSourceSize(16000);
    EXPECT_DOUBLE_EQ(bar->lineScrollSize(), 2);
    bar->setProps({{"drawHeight", 40}});
    // Two arrows of 20 would fill a bar of 40 completely. They shrink to 40 - 24 = 16 each, which
    // leaves a track of 8.
    EXPECT_EQ(bar->decreaseButton()->y(), 24);
}

TEST_F(ScrollBar1Test, HoldsItsFractionWithinTheEnds)
{
    // A fraction below a thousandth counts as the start, one above 1 as the end, and NaN as the
    // start, so that no listener receives an unusable position.
    for (const double fraction : {0.0005, 1.7, NaN, 0.5})
        bar->setScrollPositionByPercent(fraction);
    // A new length reports again even though the fraction stays 0.5. The track is now 260 and the
    // thumb half of it, so half of the remaining 130 puts the thumb 65 below the arrow.
    bar->setLength(300);
    EXPECT_THAT(reports, testing::ElementsAre(0, 1, 0, 0.5, 0.5));
    EXPECT_DOUBLE_EQ(bar->thumb()->y(), 20 + 65);
}

TEST_F(ScrollBar1Test, ArrowsAndTrackRepeatWhileHeld)
{
    // The bar already stands at its start, so the upper arrow changes nothing and must not report.
    click({10, 10});
    EXPECT_TRUE(reports.empty());
    press({10, 190});
    advance(590);
    release();
    EXPECT_EQ(bar->thumb()->y(), 35);

    // A page moves the thumb by 30: from 35 to 65, where its lower end at 118 is still above the
    // pointer at 130, and then to 95, where it covers 130 and stops.
    press({10, 130});
    advance(2000);
    release();
    EXPECT_EQ(bar->thumb()->y(), 95) << "paging stops once the thumb is under the pointer";
    click({10, 30});
    EXPECT_EQ(bar->thumb()->y(), 65);
}

TEST_F(ScrollBar1Test, TheThumbWaitsAtTheEndForThePointer)
{
    press({10, 40});
    move({60, 500});
    EXPECT_DOUBLE_EQ(bar->thumb()->y(), LOWEST_TOP);
    EXPECT_DOUBLE_EQ(reports.back(), 1);
    // The pointer went past the track's end at 180. Coming back to 170, the thumb rises by the 10
    // pixels between them; it does not return to the spot where it was grabbed.
    move({60, 170});
    release();
    // After the release a move over the track must no longer take the thumb along.
    move({10, 40});
    EXPECT_DOUBLE_EQ(bar->thumb()->y(), LOWEST_TOP - 10);
}

// Over a long source the visible share of the track would be 2 pixels; the thumb is as long as the bar is thick.
TEST_F(ScrollBar1Test, AThumbOverALongSourceCanBeGrabbedAndStillReachesBothEnds)
{
    bar->setSourceSize(16000);
    EXPECT_EQ(bar->thumb()->drawHeight(), 20);

    click(bar->decreaseButton());
    ASSERT_FALSE(reports.empty());
    // The arrow reckons with the true share of 160 * 200 / 16000 = 2 pixels, which leaves 158 for
    // travel. Using the enlarged thumb of 20 would make the step larger.
    EXPECT_NEAR(reports.back(), 2.0 / 158, 1e-12) << "an arrow still moves the source by one line";

    drag(bar->thumb(), Point{10, 400});
    EXPECT_DOUBLE_EQ(reports.back(), 1);
    EXPECT_DOUBLE_EQ(bar->thumb()->y() + bar->thumb()->drawHeight(), 180);
    drag(bar->thumb(), Point{10, -100});
    EXPECT_DOUBLE_EQ(reports.back(), 0);
    EXPECT_EQ(bar->thumb()->y(), 20);
}

// A bar 45 long has arrows 18 long and a track of 9, shorter than the bar is thick: the thumb must still leave the
// track room to move, or nothing could scroll the list.
TEST_F(ScrollBar1Test, AThumbOnATrackShorterThanTheBarIsThickStillLeavesItRoomToMove)
{
    bar->setProps({{"drawHeight", 45}, {"sourceSize", 16000}});
    ASSERT_EQ(bar->decreaseButton()->y(), 27);
    // Changing the sizes can report a position too, so the list is emptied to make sure that what
    // follows comes from the arrow.
    reports.clear();

    click(bar->decreaseButton());
    ASSERT_FALSE(reports.empty()) << "the arrow moves the source";
    EXPECT_GT(reports.back(), 0);
    drag(bar->thumb(), Point{10, 400});
    EXPECT_DOUBLE_EQ(reports.back(), 1);
    EXPECT_DOUBLE_EQ(bar->thumb()->y() + bar->thumb()->drawHeight(), 27);
}

class ScrollPane1Test : public StageTest {
protected:
    Ref<Sprite> show(double width, double height)
    {
        const Ref<Sprite> page = addBox(stage(), {0, 0, width, height}, 0xFF0000);
        pane->setContent(page);
        return page;
    }

    Ref<ScrollPane1> pane = DisplayObject1::create<ScrollPane1>(stage(), {{"windowPaneInit", {{"drawWidth", 300}}}});
};

// The bar's line step here is 5 of its 160 track pixels over 1200 pixels of content: 37.5 pixels, so that a notch of
// the desktop's three lines moves the content by 112.5 pixels.
TEST_F(ScrollPane1Test, TheWheelScrollsByTheDesktopsLinesOnlyOverTheWindowOrItsBar)
{
    const auto page = show(100, 1200);
    // The page is 1200 high but the window ends at 200, so a white pixel at 210 shows that the
    // content is cut off there.
    EXPECT_EQ(pixel({50, 210}), 0xFFFFFFu);
    wheel({250, 100}, -1);
    wheel({310, 100}, -1);
    // This turn is below the window and must not count; the two before it, over the window and
    // over the bar, give 2 * 112.5 = 225.
    wheel({50, 300}, -1);
    EXPECT_DOUBLE_EQ(page->y(), -225) << "downward shows what comes later";
    wheel({50, 100}, 1);
    EXPECT_DOUBLE_EQ(page->y(), -112.5) << "upward shows what comes earlier";

    Capabilities::setScreen({.wheelScrollLines = 1});
    wheel({50, 100}, -1);
    EXPECT_DOUBLE_EQ(page->y(), -150);

    // Thirty notches of 37.5 would go far past the end, so the page stops at 200 - 1200 = -1000,
    // and one more turn leaves it there.
    wheel({50, 100}, -30);
    EXPECT_EQ(page->y(), -1000);
    wheel({50, 100}, -1);
    EXPECT_EQ(page->y(), -1000);
    // Off the stage the pane must no longer answer the wheel, even with the pointer where its
    // window was.
    pane->removeFromParent();
    wheel({50, 100}, 1);
    EXPECT_EQ(page->y(), -1000);
}

TEST_F(ScrollPane1Test, ATouchpadScrollsSmoothlyAndPixelForPixel)
{
    const auto page = show(100, 1200);
    for (int turn = 1; turn <= 10; ++turn) {
        wheel({50, 100}, -0.01);
        EXPECT_DOUBLE_EQ(page->y(), -1.125 * turn) << "no small turn is lost or held back";
    }
    wheel({50, 100}, 0.1);
    EXPECT_NEAR(page->y(), 0, 1e-9);
    // Near the start, where a fraction of the range is less than the thousandth that the bar counts as the start.
    for (const double pixels : {-1.0, -2.0, 1.0})
        touchpadScroll({50, 100}, pixels, pixels / 120);
    EXPECT_DOUBLE_EQ(page->y(), -2);
}

TEST_F(ScrollPane1Test, NewContentAndSizesKeepTheFraction)
{
    const auto first = show(100, 1200);
    pane->setVerticalScrollPosition(0.5);
    // The fraction 0.5 carries over to the new page: 600 - 200 leaves a range of 400, half of
    // which is 200. With a window of 300 the range becomes 300 and the offset 150.
    const auto second = show(900, 600);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(second->y(), -200);

    // A width of -1 keeps the present one, as the last horizontal offset shows: 300 - 900 = -600.
    pane->setSize(-1, 300);
    EXPECT_EQ(pane->verticalScrollBar()->drawHeight(), 299);
    EXPECT_EQ(second->y(), -150);
    EXPECT_TRUE(pane->greySpacerSquare()->visible());
    drag({40, 310}, {400, 310});
    EXPECT_DOUBLE_EQ(second->x(), -600);

    EXPECT_EQ(show(100, 100)->y(), 0);
    EXPECT_FALSE(pane->verticalScrollBar()->visible());
}

} // namespace
} // namespace velmora
