/*
 * Runs the inherited typing scenarios against this program, checking that keys meant for a text
 * field do not act on the work behind it. The tests add nothing but the scenario's arguments.
 */
#include "tests/apps/tools/TypingRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

class CorvanoTyping : public CorvanoRoad<TypingRoad> {};

TEST_F(CorvanoTyping, KeysTypedIntoAFieldLeaveTheSelectedMoneyAlone)
{
    // The flag picks what lies behind the field: false leaves selected money there, true a drawing
    // in the editor.
    typeEveryKeyIntoEveryField(false);
}

TEST_F(CorvanoTyping, KeysTypedIntoAFieldLeaveTheDrawingInTheEditorAlone)
{
    typeEveryKeyIntoEveryField(true);
}

TEST_F(CorvanoTyping, ANameTypedAfterSettingThePartitionsLeavesTheLineAndEnterSavesUnderIt)
{
    setThePartitionsThenSaveByEnter("corvano");
}

TEST_F(CorvanoTyping, EnterMakesTheNewFolderAndThenSavesInIt)
{
    makeAFolderByEnterThenSave("corvano");
}

TEST_F(CorvanoTyping, PressesAndKeysOnTheSaveDialogLeaveTheDrawingInTheEditorBehindItAlone)
{
    pressTheSaveDialogOverTheWork();
}

TEST_F(CorvanoTyping, KeysTypedRightAfterCtrlSGoIntoTheNameInTurn)
{
    typeANameRightAfterCtrlS();
}

TEST_F(CorvanoTyping, TheNameTakesTheKeysAgainOnceTheNewFolderQuestionCloses)
{
    typeTheNameAfterTheNewFolder();
}

TEST_F(CorvanoTyping, AResizeKeepsTheNameItsSelectionAndItsFocus)
{
    resizeThenTypeTheName();
}

} // namespace
} // namespace velmora
