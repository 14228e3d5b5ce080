/*
 * Drives the drawing editor inside the tile tool. Most tests run one scenario inherited through
 * PavitoRoad<EditorRoad>, and the first passes it the step that belongs to this tool, growTiles,
 * as a callback. The last test is written out here: it draws a number line, picks two styles in
 * turn from the fly-out and checks that the roll-over tint lies exactly over the icon under the
 * pointer.
 */
#include "tests/apps/tools/EditorRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/RollOverInteractiveObject.h"
#include "core/ui/lists/DropDownList1.h"

namespace velmora {
namespace {

class PavitoEditor : public PavitoRoad<EditorRoad> {};

TEST_F(PavitoEditor, TheEditorChangesDrawingsGrownWithTheTilesAndTheDocumentKeepsThem)
{
    runTheEditorRoad([this] { growTiles(); });
}

TEST_F(PavitoEditor, OnePressOfATextSizeButtonStepsANewTextWhoseRowIsShown)
{
    stepTheSizeOfNewTexts();
}

TEST_F(PavitoEditor, EnterInAStepperFieldHandsTheArrowKeysBackToTheDrawing)
{
    typeTheSidesThenNudge();
}

TEST_F(PavitoEditor, EnterInAGridOrNumberLineStepperFieldHandsTheArrowKeysBackToTheDrawing)
{
    typeIntoEveryStepperThenNudge();
}

TEST_F(PavitoEditor, EscapeInAStepperFieldPutsBackTheValueAndTabTakesItInEveryField)
{
    escapeOrTabInEveryStepperField();
}

TEST_F(PavitoEditor, TheFlyOutsRollOverTintLiesOverTheIconItCovers)
{
    pressPencilButton();
    chooseTool(DrawingType::NumberLine);
    drag(Point{300, 300}, Point{600, 300}, {}, 8);
    advance(700ms);
    const Ref<older::kyCanvas_FlyOut> flyOut = handles().labelsFlyOut();
    const Ref<ButtonInteractiveObject> button = flyOut->dropDownButton();
    const Ref<DrawPrimitive1> tint = button->rollOverShape()->rollOverShape();
    for (const int style : {older::kyCanvas_FlyOut::LINE_ONLY, older::kyCanvas_FlyOut::LABELLED_LINE}) {
        SCOPED_TRACE(style);
        move(Point{0, 0});
        click(button);
        advance(700ms);
        click(flyOut->labelsList()->itemList()[style]);
        advance(700ms);
        move(button);
        advance(100ms);
        ASSERT_TRUE(isShown(tint));
        // The style constants index both the item list and the images, so this is the icon of the
        // style just clicked.
        const Ref<Button1> icon = as<Button1>(flyOut->labelsDropDown()->dropDownImages().at(style));
        ASSERT_TRUE(isShown(icon));
        // Both rectangles are taken in stage coordinates, so they compare directly whatever the
        // parents of the two shapes.
        const Rectangle covered = icon->displayLayer()->getRect(stage());
        const Rectangle drawn = tint->getRect(stage());
        EXPECT_NEAR(drawn.x, covered.x, 0.5);
        EXPECT_NEAR(drawn.y, covered.y, 0.5);
        EXPECT_NEAR(drawn.width, covered.width, 0.5);
        EXPECT_NEAR(drawn.height, covered.height, 0.5);
    }
    sheet("editor-fly-out-roll-over");
}

} // namespace
} // namespace velmora
