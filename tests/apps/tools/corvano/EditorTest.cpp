#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "tests/apps/tools/EditorRoad.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

class CorvanoEditor : public EditorRoad<CorvanoTest> {
protected:
    Ref<App> root() const override { return tool(); }
    void startAgain() override { startTool(); }
};

TEST_F(CorvanoEditor, TheEditorChangesDrawingsGrownWithTheCurrencyAndTheDocumentKeepsThem)
{
    runTheEditorRoad([this] {
        click(tool()->currencySizingPanel()->increaseButton());
        advance(1s);
    });
}

} // namespace
} // namespace velmora
