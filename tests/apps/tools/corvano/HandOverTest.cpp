/*
 * Runs the inherited hand-over scenarios against the Corvano tool. The fixture adds nothing of its
 * own and each test makes a single call, so the steps and the checks are changed in the road
 * classes it derives from.
 */
#include "tests/apps/tools/HandOverRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

class CorvanoHandOver : public CorvanoRoad<HandOverRoad> {};

TEST_F(CorvanoHandOver, WaitsForTheSaveDialogAndTheTypedNameSavesTheLessonWholeBeforeItAsks)
{
    handOverDuringTheSaveDialog();
}

TEST_F(CorvanoHandOver, WaitsForTheFileNamedWhileItsTextIsWrittenBeforeItAsks)
{
    handOverDuringTheWrite();
}

TEST_F(CorvanoHandOver, AsksAfterACancelledSaveWithoutWritingAFile)
{
    handOverThenCancelTheSave();
}

TEST_F(CorvanoHandOver, WaitsForTheOpenDialogAndAWarningOfTheLesson)
{
    handOverDuringTheLessonsDialogs();
}

TEST_F(CorvanoHandOver, AsksOverTheSettingsOrTheInformationAndTheDocumentClosesThem)
{
    handOverDuringTheSettingsOrTheInformation();
}

} // namespace
} // namespace velmora
