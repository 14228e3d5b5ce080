#include "core/utils/KeepClear.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A window of 400 × 300 with a row of two buttons at its top left and a tab on its left edge.
const Rectangle ROOM{0, 0, 400, 300};
const std::vector<Rectangle> BUTTONS{{5, 5, 50, 50}, {60, 5, 50, 50}, {0, 100, 30, 80}};

TEST(KeepClear, MovesOnlyWhatIsOutOrInTheWayAndByTheLeast)
{
    const KeepClear pass(ROOM, BUTTONS);
    const struct {
        const char* what;
        Rectangle box;
        Point offset;
    } cases[] = {
        {"clear already", {200, 100, 40, 40}, {0, 0}},
        {"flush against a button", {110, 5, 40, 40}, {0, 0}},
        {"half out at the right", {380, 100, 40, 40}, {-20, 0}},
        {"out at the top and the right", {390, -15, 20, 20}, {-10, 15}},
        {"over the second button, nearer its bottom", {70, 40, 30, 30}, {0, 15}},
        {"over the second button, nearer its right", {100, 10, 30, 30}, {10, 0}},
        {"over the tab", {10, 120, 30, 30}, {20, 0}},
        {"out at the left beside the tab", {-10, 200, 30, 30}, {10, 0}},
        {"out at the left and over the tab", {-10, 110, 30, 30}, {40, 0}},
        {"in the gap between the buttons, too wide for it", {50, 10, 20, 20}, {0, 45}},
    };
    for (const auto& [what, box, offset] : cases) {
        SCOPED_TRACE(what);
        const std::vector<Point> moved = pass.offsets({box});
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_NEAR(moved[0].x, offset.x, 1e-9);
        EXPECT_NEAR(moved[0].y, offset.y, 1e-9);
        EXPECT_TRUE(pass.isClear(box.translated(moved[0].x, moved[0].y)));
    }
}

TEST(KeepClear, AMovedBoxKeepsOffTheOthersAndWhatItStandsRound)
{
    const KeepClear pass(ROOM, BUTTONS);
    // Two controls over the first button, and the selection that they stand round just below it.
    const Rectangle selection{5, 60, 100, 30};
    const std::vector<Point> moved = pass.offsets({{10, 20, 30, 30}, {10, 20, 30, 30}}, {selection});
    ASSERT_EQ(moved.size(), 2u);
    const Rectangle first = Rectangle{10, 20, 30, 30}.translated(moved[0].x, moved[0].y);
    const Rectangle second = Rectangle{10, 20, 30, 30}.translated(moved[1].x, moved[1].y);
    EXPECT_TRUE(pass.isClear(first) && pass.isClear(second));
    EXPECT_TRUE(first.intersection(second).isEmpty());
    EXPECT_TRUE(first.intersection(selection).isEmpty() && second.intersection(selection).isEmpty());

    // A box that stays where it is is kept off as well, whatever its order.
    const std::vector<Point> around = pass.offsets({{380, 200, 40, 40}, {345, 200, 30, 30}});
    EXPECT_TRUE(
        Rectangle(380, 200, 40, 40).translated(around[0].x, around[0].y).intersection({345, 200, 30, 30}).isEmpty());
    EXPECT_EQ(around[1], (Point{0, 0}));
}

TEST(KeepClear, WithNoClearPlaceABoxStillComesIntoTheRoom)
{
    // Buttons leave no room anywhere: the box only comes in from outside.
    const KeepClear pass({0, 0, 100, 50}, {{0, 0, 100, 50}});
    const std::vector<Point> moved = pass.offsets({{90, -20, 30, 30}});
    EXPECT_EQ(moved.at(0), (Point{-20, 20}));
    // Bigger than the room: its top-left corner goes to the room's.
    EXPECT_EQ(KeepClear({0, 0, 20, 20}, {}).offsets({{-5, 10, 40, 40}}).at(0), (Point{5, -10}));
}

} // namespace
} // namespace velmora
