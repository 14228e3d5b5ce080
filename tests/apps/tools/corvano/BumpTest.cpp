#include "apps/tools/halvex/history/Halvex_History.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

class CorvanoBump : public CorvanoTest {
protected:
    /// A coin near the right edge, which a narrower window bumps back inside.
    void dropAndShrink()
    {
        dragOut(200, {1180, 600});
        ASSERT_EQ(workspace()->currencies().size(), 1U);
        resize(900, 700);
        advance(3s);
        ASSERT_EQ(descriptions().back(), Halvex_History::BUMPED_OBJECTS);
    }
};

TEST_F(CorvanoBump, OneUndoPassesOverTheBumpAndTheActionBeforeIt)
{
    dropAndShrink();
    ASSERT_TRUE(tool()->appHistory()->undo());
    advance(2s);
    EXPECT_TRUE(workspace()->currencies().empty());
}

TEST_F(CorvanoBump, AfterTheWindowHasGrownTheBumpIsAStepOfItsOwn)
{
    dropAndShrink();
    resize(1280, 800);
    advance(3s);
    ASSERT_TRUE(tool()->appHistory()->undo());
    advance(2s);
    EXPECT_EQ(workspace()->currencies().size(), 1U);
}

} // namespace
} // namespace velmora
