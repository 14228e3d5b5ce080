#include "platform/events/KeyCode.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {
namespace {

/// A way in which the window stops hearing the button in the middle of a drag, and what comes after it.
struct LostRelease {
    std::string name;
    std::function<void(TestStage&)> lose;
    friend void PrintTo(const LostRelease& ending, std::ostream* out) { *out << ending.name; }
};

const std::vector<LostRelease> LOST_RELEASES{
    {"the window minimized and restored",
     [](TestStage& test) {
         test.hideWindow();
         test.advance(500ms);
         test.showWindow();
     }},
    {"a move with no button held",
     [](TestStage& test) {
         test.moveWithoutButton(Point{10, 10});
     }},
};

/// Drags in a small window that end in a release the window never sees: they end where the pointer last held
/// them, recorded once, and the pointer then moves with nothing in tow.
class PavitoLostRelease : public PavitoTest, public testing::WithParamInterface<LostRelease> {
protected:
    void SetUp() override
    {
        startPavito({.width = 1024, .height = 600});
        choose(0);
    }

    /// Presses at one point and moves in steps to the other, holding the button throughout.
    void pressAndMove(Point from, Point to)
    {
        press(from);
        for (int step = 1; step <= 8; ++step) {
            move(from + (to - from) * step / 8.0);
            advanceFrames();
        }
    }

    /// Loses the release, then wanders about and clicks on the empty workspace, as the user goes on.
    void loseTheReleaseAndGoOn()
    {
        GetParam().lose(*this);
        advance(300ms);
        for (const Point wander : {Point{700, 500}, Point{800, 200}, Point{650, 450}}) {
            move(wander);
            advanceFrames();
        }
        advance(500ms);
    }

    /// How many entries of the history have that description.
    long recorded(const std::string& description) const { return std::ranges::count(descriptions(), description); }

    static Point centreOf(const Ref<DisplayObject>& object)
    {
        return object->getBounds(object->stage().get()).centre();
    }
};

TEST_P(PavitoLostRelease, ATileDragEndsWhereThePointerLastHeldIt)
{
    dragOut(0, 2, 2);
    ASSERT_EQ(tiles().size(), 1u);
    const Ref<Pavito_Tile> tile = tiles().front();
    const std::size_t entries = descriptions().size();

    pressAndMove(centreOf(tile), cell(6, 4));
    loseTheReleaseAndGoOn();
    EXPECT_NEAR(centreOf(tile).x, cell(6, 4).x, 1) << "the tile followed the pointer";
    EXPECT_NEAR(centreOf(tile).y, cell(6, 4).y, 1) << "the tile followed the pointer";
    ASSERT_EQ(descriptions().size(), entries + 1) << testing::PrintToString(descriptions());
    EXPECT_EQ(descriptions().back(), "move");

    click(cell(9, 6));
    advance(500ms);
    EXPECT_NEAR(centreOf(tile).x, cell(6, 4).x, 1) << "the next click moved the tile";
    EXPECT_EQ(recorded("move"), 1) << "the next click recorded the move again";
}

TEST_P(PavitoLostRelease, ADrawerDragOfFiveLandsThemWhereThePointerLastWas)
{
    key(KeyCode::NUMBER_5);
    ASSERT_EQ(app->tileSettings()->multiplier(), 5);
    const std::size_t entries = descriptions().size();

    pressAndMove(Spot(cloner(0)).point, cell(5, 3));
    loseTheReleaseAndGoOn();
    ASSERT_EQ(tiles().size(), 5u);
    EXPECT_EQ(descriptions().size(), entries + 1) << testing::PrintToString(descriptions());
    EXPECT_EQ(descriptions().back(), "addNew");
    const Rectangle grid = app->tileWorkspace()->ctGrid()->getBounds(stage().get());
    for (const Ref<Pavito_Tile>& tile : tiles()) {
        EXPECT_TRUE(grid.containsPoint(centreOf(tile))) << "a tile is off the grid";
        EXPECT_LT(Point::distance(centreOf(tile), cell(5, 3)), 5 * app->tileWorkspace()->ctGrid()->cellWidth())
            << "a tile landed away from where the pointer last was";
    }

    click(cell(9, 6));
    advance(500ms);
    EXPECT_EQ(tiles().size(), 5u);
    EXPECT_EQ(recorded("addNew"), 1) << "the next click landed the tiles again";
}

TEST_P(PavitoLostRelease, AMarqueeEndsWhereThePointerLastDrewIt)
{
    dragOut(0, 3, 3);
    dragOut(1, 9, 5);
    ASSERT_EQ(tiles().size(), 2u);
    const Ref<Pavito_Tile> inside = tiles()[0];
    const Ref<Pavito_Tile> beyond = tiles()[1];
    app->deselectAll(true);
    advance(200ms);
    const long marquees = recorded("marqueeSelect");

    pressAndMove(cell(2, 2), cell(5, 4));
    loseTheReleaseAndGoOn();
    move(cell(11, 7));
    advance(300ms);
    EXPECT_TRUE(inside->multiSelected()) << "the marquee did not select what it held";
    EXPECT_FALSE(beyond->multiSelected()) << "the marquee followed the pointer";
    EXPECT_EQ(recorded("marqueeSelect"), marquees + 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, PavitoLostRelease, testing::ValuesIn(LOST_RELEASES),
                         [](const testing::TestParamInfo<LostRelease>& info) {
                             return info.index == 0 ? std::string("Minimized") : std::string("ButtonlessMove");
                         });

} // namespace
} // namespace velmora
