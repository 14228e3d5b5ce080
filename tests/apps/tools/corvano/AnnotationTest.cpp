/*
 * Runs two shared annotation checks on the currency tool, handing each of them the tool's own size
 * step as the action to perform.
 */
#include "tests/apps/tools/AnnotationRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

class CorvanoAnnotation : public CorvanoRoad<AnnotationRoad> {};

TEST_F(CorvanoAnnotation, AnnotationGoesTheWholeRoadOverTheCurrencies)
{
    runTheAnnotationRoad([this] { growCurrency(); });
}

TEST_F(CorvanoAnnotation, ADrawingPastTheEdgeReopensAtTheSizeItWasSavedWith)
{
    reopenWithADrawingPastTheEdge([this] { growCurrency(); });
}

} // namespace
} // namespace velmora
