#include "tests/apps/tools/ReopenedSizeRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoReopenedSize : public PavitoRoad<ReopenedSizeRoad> {
protected:
    void growOnce() override { growTiles(); }
    void shrinkOnce() override
    {
        this->click(this->app->sizingPanel()->decreaseButton());
        this->advance(1s);
    }
};

TEST_F(PavitoReopenedSize, ALessonComesBackAtTheSizeItShowedWhereverTheWindowHasRoom)
{
    carryLessonsBetweenWindows();
}

TEST_F(PavitoReopenedSize, TheLessonsSeenToChangeComeBackAtTheSizeTheyShowed)
{
    carryTheLessonsSeenToChange();
}

TEST_F(PavitoReopenedSize, SizesChosenAroundANarrowingComeBackOnUndoAndRedo)
{
    undoTheSizesChosenAroundANarrowing();
}

TEST_F(PavitoReopenedSize, ALessonSavedBeforeTheCutWasHeldOpensAtItsStepAndUndoesToTheSizeChosen)
{
    openALessonSavedBeforeTheCutWasHeld();
}

} // namespace
} // namespace velmora
