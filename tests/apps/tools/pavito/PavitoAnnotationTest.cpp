#include "tests/apps/tools/AnnotationRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoAnnotation : public PavitoRoad<AnnotationRoad> {};

TEST_F(PavitoAnnotation, AnnotationGoesTheWholeRoadOverTheTiles)
{
    runTheAnnotationRoad([this] { growTiles(); });
}

} // namespace
} // namespace velmora
