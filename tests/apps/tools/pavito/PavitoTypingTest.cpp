#include "tests/apps/tools/TypingRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoTyping : public PavitoRoad<TypingRoad> {};

TEST_F(PavitoTyping, KeysTypedIntoAFieldLeaveTheSelectedTilesAlone)
{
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

} // namespace
} // namespace velmora
