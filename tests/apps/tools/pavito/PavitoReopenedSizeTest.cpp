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
    /// A tile on the grid dragged by its middle that far.
    void moveTile(int index, Point by)
    {
        const Point middle = this->tiles().at(index)->getBounds(this->stage().get()).centre();
        this->drag(middle, middle + by, {}, 8);
        this->advance(500ms);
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

// The narrowed lesson opened in a wider window, a tile taken a little to the left, and saved, before and after that
// window widens: the lesson needs no more room than it did, whatever part of a cell the wider window leaves past the
// grid, and opens in the window it was made in without a question.
TEST_F(PavitoReopenedSize, ALessonChangedInAWiderWindowAsksNoMoreRoomThanItNeeds)
{
    const auto made = saveALessonMadeNarrowed();
    ASSERT_NO_FATAL_FAILURE(openIn(WIDE_SCREEN, "made narrowed.xml"));
    moveTile(0, {-60, 0});
    saveAs("changed.xml");
    resizeAndSettle(PROJECTOR);
    moveTile(0, {-60, 0});
    saveAs("changed widened.xml");
    for (const char* name : {"changed.xml", "changed widened.xml"}) {
        const auto room = roomOf(savedRoom(name));
        EXPECT_LE(room.first, made.first) << name;
        EXPECT_LE(room.second, made.second) << name;
        ASSERT_NO_FATAL_FAILURE(openIn(NARROWED, name));
        EXPECT_FALSE(sizeQuestionWasAsked()) << name << " in the window it was made in";
    }
}

TEST_F(PavitoReopenedSize, TheFirstUndoAfterANarrowingPassesOverTheStepsItHolds)
{
    undoPastTheStepsANarrowingHolds({WIDE_LAPTOP_TO_LAPTOP, PROJECTOR_TO_WIDE_LAPTOP});
}

TEST_F(PavitoReopenedSize, ALessonWithAPictureAsksForRoomThatHoldsItAndKeepsItWhenSavedUnchanged)
{
    keepTheRoomOfALessonWithAPicture(PICTURE_PLACES);
}

TEST_F(PavitoReopenedSize, ALessonWithADrawingBeyondItsPictureAsksForRoomThatHoldsBoth)
{
    keepTheRoomOfALessonWithADrawingBeyondItsPicture();
}

} // namespace
} // namespace velmora
