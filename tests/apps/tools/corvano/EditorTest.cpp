/*
 * Runs the shared editor checks of EditorRoad on the Corvano tool, each test handing over to one
 * method of the road.
 */
#include "tests/apps/tools/EditorRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

class CorvanoEditor : public CorvanoRoad<EditorRoad> {};

TEST_F(CorvanoEditor, TheEditorChangesDrawingsGrownWithTheCurrencyAndTheDocumentKeepsThem)
{
    // Growing the currency is passed in as a step, so the road itself decides when it happens.
    runTheEditorRoad([this] { growCurrency(); });
}

TEST_F(CorvanoEditor, OnePressOfATextSizeButtonStepsANewTextWhoseRowIsShown)
{
    stepTheSizeOfNewTexts();
}

TEST_F(CorvanoEditor, EnterInAStepperFieldHandsTheArrowKeysBackToTheDrawing)
{
    typeTheSidesThenNudge();
}

TEST_F(CorvanoEditor, EnterInAGridOrNumberLineStepperFieldHandsTheArrowKeysBackToTheDrawing)
{
    typeIntoEveryStepperThenNudge();
}

TEST_F(CorvanoEditor, EscapeInAStepperFieldPutsBackTheValueAndTabTakesItInEveryField)
{
    escapeOrTabInEveryStepperField();
}

} // namespace
} // namespace velmora
