/*
 * Runs the inherited scenarios about the size at which a saved lesson opens again, in windows with
 * more or less room. The fixture supplies the three actions the scenarios need from this program,
 * which are one step larger, one step smaller and an object placed at a spot, and the tests only
 * start a scenario.
 */
#include "tests/apps/tools/ReopenedSizeRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

class CorvanoReopenedSize : public CorvanoRoad<ReopenedSizeRoad> {
protected:
    void growOnce() override { growCurrency(); }
    void shrinkOnce() override
    {
        // Goes through the real button, so the step is limited and recorded as a user's press
        // would be.
        this->click(this->tool()->currencySizingPanel()->decreaseButton());
        this->advance(1s);
    }
    // Index 0 gives a 25 cent coin and every other index a 500 cent note, so a scenario that
    // places two objects gets both kinds of money.
    void placeToolObjectAt(int index, Point spot) override { this->dragOut(index == 0 ? 25 : 500, spot); }
};

TEST_F(CorvanoReopenedSize, ALessonComesBackAtTheSizeItShowedWhereverTheWindowHasRoom)
{
    carryLessonsBetweenWindows();
}

TEST_F(CorvanoReopenedSize, TheLessonsSeenToChangeComeBackAtTheSizeTheyShowed)
{
    carryTheLessonsSeenToChange();
}

TEST_F(CorvanoReopenedSize, SizesChosenAroundANarrowingComeBackOnUndoAndRedo)
{
    undoTheSizesChosenAroundANarrowing();
}

TEST_F(CorvanoReopenedSize, ALessonSavedBeforeTheCutWasHeldOpensAtItsStepAndUndoesToTheSizeChosen)
{
    openALessonSavedBeforeTheCutWasHeld();
}

TEST_F(CorvanoReopenedSize, ALessonSavedUnchangedAsksForTheRoomItWasOpenedWith)
{
    saveAnOpenedLessonUnchanged();
}

TEST_F(CorvanoReopenedSize, TheFirstUndoAfterANarrowingPassesOverTheStepsItHolds)
{
    undoPastTheStepsANarrowingHolds({WIDE_LAPTOP_TO_LAPTOP, PROJECTOR_TO_WIDE_LAPTOP});
}

TEST_F(CorvanoReopenedSize, ALessonWithAPictureAsksForRoomThatHoldsItAndKeepsItWhenSavedUnchanged)
{
    keepTheRoomOfALessonWithAPicture(PICTURE_PLACES);
}

TEST_F(CorvanoReopenedSize, ALessonWithADrawingBeyondItsPictureAsksForRoomThatHoldsBoth)
{
    keepTheRoomOfALessonWithADrawingBeyondItsPicture();
}

} // namespace
} // namespace velmora
