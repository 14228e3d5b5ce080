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
    void placeToolObjectAt(int index, Point spot) override
    {
        this->drag(this->cloner(index), spot, {}, 8);
        this->advance(200ms);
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

TEST_F(PavitoReopenedSize, AShrinkOfANarrowingUndoesInOneStepAlsoAfterAReopen)
{
    undoAShrinkOfANarrowingAfterAReopen({{WIDE_LAPTOP, {600, 900}}, {LAPTOP, {800, 600}}});
}

TEST_F(PavitoReopenedSize, OneUndoAndOneRedoOfACutSizeComeBackToWhereTheyStarted)
{
    undoAndRedoACutSize();
}

TEST_F(PavitoReopenedSize, ALessonSavedUnchangedAsksForTheRoomItWasOpenedWith)
{
    saveAnOpenedLessonUnchanged();
}

} // namespace
} // namespace velmora
