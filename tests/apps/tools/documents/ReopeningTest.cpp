/*
 * Runs the shared document checks of DocumentRoad on the Pavito tool, through PavitoRoad. The
 * first test supplies the drags for a lesson that is narrowed, carried on and reopened; the others
 * only start a shared check of refused names.
 */
#include "tests/apps/tools/DocumentRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

class PavitoReopening : public PavitoRoad<DocumentRoad> {
protected:
    /// Steps the tiles down to the smallest size through the size button, so that a narrowing can only bump them.
    void makeTilesSmallest()
    {
        constexpr int MOST_STEPS = 30;
        const Ref<Pavito_Settings> settings = app->tileSettings();
        // The bound of 30 ends the loop if the button has no effect, and the assertion below then
        // fails.
        for (int step = 0; step < MOST_STEPS && settings->objectZoomFactor() > settings->sizeStepperMin(); ++step) {
            click(app->sizingPanel()->decreaseButton());
            advance(1s);
        }
        ASSERT_EQ(settings->objectZoomFactor(), settings->sizeStepperMin());
    }

    // Grid positions count from zero, hence the 1 taken off. The drags call this when they run,
    // after the tiles have shrunk, and so get the grid of that moment.
    int lastColumn() const { return static_cast<int>(app->tileWorkspace()->ctGrid()->maxGridX()) - 1; }
    int lastRow() const { return static_cast<int>(app->tileWorkspace()->ctGrid()->maxGridY()) - 1; }
};

TEST_F(PavitoReopening, ALessonCarriedOnAfterANarrowingReopensAsSavedInTheWindowItWasSavedIn)
{
    reopenAfterANarrowing(
        [this] {
            makeTilesSmallest();
            dragOut(0, 2, 1);
            dragOut(1, 6, 4);
            dragOut(2, lastColumn(), 3);
            dragOut(3, lastColumn() - 2, lastRow());
            dragOut(0, 8, lastRow());
        },
        [this] { dragOut(1, 4, lastRow()); }, "narrowed.pavito");
}

TEST_F(PavitoReopening, ANameThatNoFileCanHaveIsRefusedWithItsCauseInBothLanguages)
{
    refuseEachName("pavito");
}

TEST_F(PavitoReopening, ANewFolderThatCannotBeMadeForItsNameIsRefusedWithItsCauseInBothLanguages)
{
    refuseEachNewFolder();
}

} // namespace
} // namespace velmora
