/*
 * Runs the shared hand-over scenarios against the tile tool. Each test calls one method inherited
 * through PavitoRoad<HandOverRoad>, and they differ in what is open or under way at the hand-over,
 * such as a save dialog or a write.
 */
#include "tests/apps/tools/HandOverRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoHandOver : public PavitoRoad<HandOverRoad> {};

TEST_F(PavitoHandOver, WaitsForTheSaveDialogAndTheTypedNameSavesTheLessonWholeBeforeItAsks)
{
    handOverDuringTheSaveDialog();
}

TEST_F(PavitoHandOver, WaitsForTheFileNamedWhileItsTextIsWrittenBeforeItAsks)
{
    handOverDuringTheWrite();
}

TEST_F(PavitoHandOver, AsksAfterACancelledSaveWithoutWritingAFile)
{
    handOverThenCancelTheSave();
}

TEST_F(PavitoHandOver, WaitsForTheOpenDialogAndAWarningOfTheLesson)
{
    handOverDuringTheLessonsDialogs();
}

TEST_F(PavitoHandOver, AsksOverTheSettingsOrTheInformationAndTheDocumentClosesThem)
{
    handOverDuringTheSettingsOrTheInformation();
}

} // namespace
} // namespace velmora
