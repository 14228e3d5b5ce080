#include "tests/apps/tools/EditorRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoEditor : public PavitoRoad<EditorRoad> {};

TEST_F(PavitoEditor, TheEditorChangesDrawingsGrownWithTheTilesAndTheDocumentKeepsThem)
{
    runTheEditorRoad([this] { growTiles(); });
}

} // namespace
} // namespace velmora
