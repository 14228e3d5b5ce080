#include "tests/apps/tools/ReopenedSizeRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

class CorvanoReopenedSize : public CorvanoRoad<ReopenedSizeRoad> {
protected:
    void growOnce() override { growCurrency(); }
};

TEST_F(CorvanoReopenedSize, ALessonComesBackAtTheSizeItShowedWhereverTheWindowHasRoom)
{
    carryLessonsBetweenWindows();
}

} // namespace
} // namespace velmora
