#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "tests/apps/tools/EditorRoad.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {
namespace {

using PavitoEditor = PavitoOnTheRoad<EditorRoad>;

TEST_F(PavitoEditor, TheEditorChangesDrawingsGrownWithTheTilesAndTheDocumentKeepsThem)
{
    runTheEditorRoad([this] {
        click(app->sizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
