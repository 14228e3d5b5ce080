#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "platform/files/File.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include <cstdlib>

// Writes a long lesson for the real-window journey that closes the window while the file of a save is still being
// written: thousands of tiles, moved together step after step, in the text that the program saves. Run by
// tests/apps/tools/realWindow/closing.sh, with VELMORA_LONG_LESSON naming the file to write.

namespace velmora {
namespace {

constexpr int BLOCKS = 100;
constexpr int TILES_PER_BLOCK = 100;
constexpr int MOVES = 32;

TEST_F(PavitoTest, DISABLED_WritesALongLesson)
{
    const char* path = std::getenv("VELMORA_LONG_LESSON");
    ASSERT_TRUE(path) << "VELMORA_LONG_LESSON names no file";
    // Smaller than the real window, which then opens it without asking about its size.
    startPavito({.width = 1024, .height = 700});
    choose(0);
    app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
    for (int block = 0; block < BLOCKS; ++block) {
        app->tileWorkspace()->addTileFromPosition(block % 6 + 1);
        advance(300ms);
    }
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    for (int move = 0; move < MOVES; ++move) {
        List moved;
        for (const Ref<Pavito_Tile>& tile : tiles()) {
            const double column = tile->gridX() + (move % 2 ? -1 : 1);
            tile->setGridX(column);
            grid->placeObjectByGridCoordinates(tile, column, tile->gridY());
            moved.push(tile);
        }
        app->addToHistory("move", moved);
    }
    ASSERT_EQ(tiles().size(), static_cast<std::size_t>(BLOCKS * TILES_PER_BLOCK));
    ASSERT_TRUE(File(path).writeText(app->appHistory()->documentTextThatOpensAgain()));
}

} // namespace
} // namespace velmora
