#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "platform/xml/XML.h"

#include <cstdlib>
#include <fstream>

// The example documents that the program offers in its Examples folder are made here, through the program's own
// drawer and grid. Run with VELMORA_EXAMPLES_FOLDER set to write them there.

namespace velmora {
namespace {

struct Bar {
    int clonerIndex;
    int column;
    int height;
};

class PavitoExamplesTest : public PavitoTest {
protected:
    /// A column of tiles standing on a row.
    void buildBar(const Bar& bar, int baseRow)
    {
        for (int level = 0; level < bar.height; ++level)
            dragOut(bar.clonerIndex, bar.column, baseRow - level);
    }

    /// Writes the document when asked to, and checks that it opens with the same tiles.
    void keep(const std::string& fileName)
    {
        app->deselectAll(true);
        advance(100ms);
        const std::string text = app->appHistory()->buildDocument().toXMLString();
        if (const char* folder = std::getenv("VELMORA_EXAMPLES_FOLDER"))
            std::ofstream(std::string(folder) + "/" + fileName) << text;
        const std::size_t placed = tiles().size();
        ASSERT_NO_FATAL_FAILURE(openDocument(text));
        EXPECT_EQ(tiles().size(), placed);
    }
};

TEST_F(PavitoExamplesTest, AnArrayForMultiplication)
{
    choose(0);
    app->tileSettings()->setShowGridLabels(true);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column)
            dragOut(0, column, row);
    }
    ASSERT_EQ(tiles().size(), 24u);
    keep("Multiplication Array.pavito");
}

TEST_F(PavitoExamplesTest, AGrowingPattern)
{
    choose(1);
    const int baseRow = 8;
    for (int step = 1; step <= 4; ++step) {
        const int left = (step - 1) * (step + 2) / 2 + step - 1;
        for (int level = 0; level < step; ++level) {
            for (int across = 0; across < step; ++across) {
                if (across == 0 || level == 0)
                    dragOut(step - 1, left + across, baseRow - level);
            }
        }
    }
    ASSERT_EQ(tiles().size(), 1u + 3u + 5u + 7u);
    keep("Growing Pattern.pavito");
}

TEST_F(PavitoExamplesTest, ABarGraph)
{
    choose(2);
    app->tileSettings()->setShowGridLabels(true);
    const int baseRow = 9;
    for (const Bar& bar : {Bar{0, 1, 5}, Bar{1, 3, 3}, Bar{2, 5, 7}, Bar{3, 7, 2}, Bar{4, 9, 4}})
        buildBar(bar, baseRow);
    ASSERT_EQ(tiles().size(), 21u);
    keep("Bar Graph.pavito");
}

} // namespace
} // namespace velmora
