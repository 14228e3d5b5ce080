#include "platform/events/KeyCode.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

#include <algorithm>

namespace velmora {
namespace {

/// A window size, and whether the release of the drag is lost by minimizing the window or by a move that finds the
/// button up.
struct LostReleaseCase {
    int width;
    int height;
    bool byMinimizing;
    friend void PrintTo(const LostReleaseCase& test, std::ostream* out)
    {
        *out << test.width << " x " << test.height << (test.byMinimizing ? ", minimized" : ", a move without button");
    }
};

class CorvanoLostRelease : public CorvanoTest, public testing::WithParamInterface<LostReleaseCase> {
protected:
    void SetUp() override { startTool({.width = GetParam().width, .height = GetParam().height}); }

    void loseTheRelease()
    {
        if (GetParam().byMinimizing) {
            hideWindow();
            advance(500ms);
            showWindow();
        } else {
            moveWithoutButton(Point{5, 5});
        }
    }
};

/// Five coins dragged out of the drawer whose release the window never sees land where the pointer last held
/// them, recorded once; the pointer then moves with nothing in tow, and the next click lands nothing again.
TEST_P(CorvanoLostRelease, ADrawerDragOfFiveLandsWhereThePointerLastWas)
{
    key(KeyCode::NUMBER_5);
    ASSERT_EQ(settings()->multiplier(), 5);
    const std::size_t entries = descriptions().size();
    const Point from = Spot(inDrawer(25)).point;
    const Point to{stage()->stageWidth() * 0.7, stage()->stageHeight() * 0.5};
    press(from);
    for (int step = 1; step <= 8; ++step) {
        move(from + (to - from) * step / 8);
        advanceFrames();
    }
    loseTheRelease();
    advance(300ms);
    for (const Point wander : {to + Point{-60, 40}, to + Point{50, -70}}) {
        move(wander);
        advanceFrames();
    }
    advance(1s);

    const auto placed = workspace()->currencies();
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(descriptions().size(), entries + 1) << testing::PrintToString(descriptions());
    EXPECT_EQ(descriptions().back(), "addNew");
    const bool nearThePointer = std::ranges::any_of(placed, [&](const Ref<Corvano_CurrencyLabelled>& coin) {
        return coin->getBounds(stage().get()).inflated(2, 2).containsPoint(to);
    });
    EXPECT_TRUE(nearThePointer) << "no coin lies where the pointer last held them";

    click(to + Point{50, -70});
    advance(1s);
    EXPECT_EQ(workspace()->currencies().size(), 5u);
    EXPECT_EQ(std::ranges::count(descriptions(), "addNew"), 1) << "the next click landed the coins again";
}

INSTANTIATE_TEST_SUITE_P(SmallAndWide, CorvanoLostRelease,
                         testing::Values(LostReleaseCase{500, 450, true}, LostReleaseCase{500, 450, false},
                                         LostReleaseCase{2560, 1080, true}, LostReleaseCase{2560, 1080, false}));

} // namespace
} // namespace velmora
