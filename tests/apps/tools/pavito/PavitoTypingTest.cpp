/*
 * Runs shared typing scenarios against one tool by stacking that tool's road on TypingRoad, so
 * both sets of helpers meet in a single fixture. Each test only picks a scenario and its argument.
 */
#include "tests/apps/tools/TypingRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoTyping : public PavitoRoad<TypingRoad> {};

TEST_F(PavitoTyping, KeysTypedIntoAFieldLeaveTheSelectedTilesAlone)
{
    // The flag selects what has to survive the typing: false for the selected tiles, true for the
    // drawing in the editor.
    typeEveryKeyIntoEveryField(false);
}

TEST_F(PavitoTyping, KeysTypedIntoAFieldLeaveTheDrawingInTheEditorAlone)
{
    typeEveryKeyIntoEveryField(true);
}

TEST_F(PavitoTyping, ANameTypedAfterSettingThePartitionsLeavesTheLineAndEnterSavesUnderIt)
{
    setThePartitionsThenSaveByEnter("pavito");
}

TEST_F(PavitoTyping, EnterMakesTheNewFolderAndThenSavesInIt)
{
    makeAFolderByEnterThenSave("pavito");
}

TEST_F(PavitoTyping, PressesAndKeysOnTheSaveDialogLeaveTheDrawingInTheEditorBehindItAlone)
{
    pressTheSaveDialogOverTheWork();
}

TEST_F(PavitoTyping, KeysTypedRightAfterCtrlSGoIntoTheNameInTurn)
{
    typeANameRightAfterCtrlS();
}

TEST_F(PavitoTyping, TheNameTakesTheKeysAgainOnceTheNewFolderQuestionCloses)
{
    typeTheNameAfterTheNewFolder();
}

TEST_F(PavitoTyping, AResizeKeepsTheNameItsSelectionAndItsFocus)
{
    resizeThenTypeTheName();
}

} // namespace
} // namespace velmora
