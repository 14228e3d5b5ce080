#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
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

TEST_F(CorvanoBump, RedoBringsBackTheBumpThatAnUndoLeft)
{
    dropAndShrink();
    dragOut(200, {400, 400});
    ASSERT_EQ(workspace()->currencies().size(), 2U);
    const auto press = [this](const Ref<App_Button1>& button) {
        click(button);
        advance(2s);
    };
    const Ref<App_UndoRedoPanel> panel = tool()->undoRedoPanel();
    press(panel->undoButton());
    ASSERT_EQ(tool()->appHistory()->currentEntry()->description, Halvex_History::BUMPED_OBJECTS);
    // Leaving the bump, the undo passes over it and the coin's drop before it.
    press(panel->undoButton());
    EXPECT_TRUE(workspace()->currencies().empty());

    // The redo brings back both, the bump the undo began from with the drop before it.
    press(panel->redoButton());
    EXPECT_EQ(tool()->appHistory()->currentEntry()->description, Halvex_History::BUMPED_OBJECTS)
        << "the redo passed over the entry that the undo began from";
    EXPECT_EQ(workspace()->currencies().size(), 1U);
    press(panel->redoButton());
    EXPECT_EQ(workspace()->currencies().size(), 2U);
}

} // namespace
} // namespace velmora
