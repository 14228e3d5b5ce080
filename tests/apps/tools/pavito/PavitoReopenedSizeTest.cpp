#include "tests/apps/tools/ReopenedSizeRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoReopenedSize : public PavitoRoad<ReopenedSizeRoad> {
protected:
    void growOnce() override { growTiles(); }
};

TEST_F(PavitoReopenedSize, ALessonComesBackAtTheSizeItShowedWhereverTheWindowHasRoom)
{
    carryLessonsBetweenWindows();
}

} // namespace
} // namespace velmora
