/*
 * Checks drawing over the tiles with simulated presses, drags and keys, and reads the results back
 * from the annotation layer, the history descriptions and the tool settings. Two tests hand a
 * callback that grows tiles to a shared routine of the fixture's base; the other three act out
 * their own steps around the question that the trash asks. Simulated time is advanced between an
 * action and the expectations about it, so that they see the settled state.
 */
#include "tests/apps/tools/AnnotationRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"

namespace velmora {
namespace {

class PavitoAnnotation : public PavitoRoad<AnnotationRoad> {};

TEST_F(PavitoAnnotation, AnnotationGoesTheWholeRoadOverTheTiles)
{
    runTheAnnotationRoad([this] { growTiles(); });
}

TEST_F(PavitoAnnotation, KeysOtherThanItsOwnDoNotReachTheWorkspaceWhileTheDeleteAllQuestionShows)
{
    pressPencilButton();
    drag(spot(0), spot(1), {}, 8);
    advance(700ms);
    // With NoCursor in hand the later click on spot 12 leaves nothing selected, which is the state
    // in which the trash asks.
    chooseTool(DrawingType::NoCursor);
    const Ref<older::kyCanvas_AlertBox> box = layer()->alertBox();
    const auto ask = [&] {
        // With nothing selected, the trash asks before it deletes anything.
        click(spot(12));
        advance(700ms);
        click(controls().trashButton);
        advance(700ms);
        ASSERT_TRUE(box->isShowing());
    };
    struct Case {
        int answerKey;
        int keyAfter;
        double multiplierAfter;
    };
    // "2" answers "No" and Escape closes the question; neither reaches the drawer's multiplier, and the keys come
    // back once the question has gone.
    for (const Case test :
         {Case{KeyCode::NUMBER_2, KeyCode::NUMBER_5, 5}, Case{KeyCode::ESCAPE, KeyCode::NUMBER_2, 2}}) {
        SCOPED_TRACE(test.answerKey);
        // Both values are taken before the question opens, so neither asking, nor the stray 5, nor
        // the answer may change them. The second case starts from the multiplier 5 that the first
        // one left.
        const double multiplier = app->toolSettings()->multiplier();
        const std::size_t entries = descriptions().size();
        // An ASSERT inside a lambda returns from the lambda alone; this wrapper ends the test if
        // the question has not come up.
        ASSERT_NO_FATAL_FAILURE(ask());
        key(KeyCode::NUMBER_5);
        advance(300ms);
        EXPECT_TRUE(box->isShowing());
        key(test.answerKey);
        advance(300ms);
        EXPECT_FALSE(box->isShowing());
        EXPECT_EQ(app->toolSettings()->multiplier(), multiplier);
        EXPECT_EQ(descriptions().size(), entries);
        // Both answers must keep the stroke, which the second case needs as well: it draws nothing
        // new before it asks again.
        EXPECT_FALSE(layer()->isAnnotationEmpty());

        key(test.keyAfter);
        advance(300ms);
        EXPECT_EQ(app->toolSettings()->multiplier(), test.multiplierAfter);
    }
}

TEST_F(PavitoAnnotation, WithThePencilTheTrashTakesOnlyWhatThePencilDrewAndAsksBeforeAnyOtherDrawing)
{
    using enum older::DrawingType;
    const Ref<older::kyCanvas_AlertBox> box = layer()->alertBox();
    const auto trashAndSayNo = [&] {
        click(controls().trashButton);
        advance(700ms);
        EXPECT_TRUE(box->isShowing());
        // EXPECT lets the test run on, so without this check a missing question would be followed
        // by a click on a button that is not shown.
        if (box->isShowing())
            click(box->buttonsArray().at(1));
        advance(700ms);
    };
    pressPencilButton();
    chooseTool(Rectangle);
    drag(spot(0), spot(6), {}, 8);
    advance(700ms);
    chooseTool(Line);
    drag(spot(2), spot(8), {}, 8);
    advance(700ms);

    // The line is still the canvas's current drawing, but the pencil did not draw it.
    chooseTool(FreeDraw);
    trashAndSayNo();
    EXPECT_EQ(drawnTypes(), (std::vector{Rectangle, Line}));

    // Now the current drawing is a pencil stroke, so the trash takes it without a question and
    // leaves the two older ones.
    drag(spot(10), spot(11), {}, 8);
    advance(700ms);
    ASSERT_EQ(drawnTypes(), (std::vector{Rectangle, Line, FreeDraw}));
    click(controls().trashButton);
    advance(700ms);
    EXPECT_FALSE(box->isShowing());
    EXPECT_EQ(drawnTypes(), (std::vector{Rectangle, Line}));

    // Any key makes the latest drawing left the current one again.
    key(KeyCode::S, {.ctrl = true});
    advance(700ms);
    key(KeyCode::ESCAPE);
    advance(700ms);
    chooseTool(FreeDraw);
    // The line is current again, but FreeDraw is in hand, so the trash has to ask as it did the
    // first time.
    trashAndSayNo();
    EXPECT_EQ(drawnTypes(), (std::vector{Rectangle, Line}));
}

TEST_F(PavitoAnnotation, OneEscapeClosesTheDeleteAllQuestionAndLeavesTheCountUnderItOpen)
{
    // The count is opened first so that the question comes up over it and two things are waiting
    // for Escape.
    click(app->totalTallyButtonPanel()->totalTallyButton());
    advance(500ms);
    const Ref<Halvex_CountDialog> count = app->totalTallyButtonPanel()->countDialog();
    ASSERT_TRUE(count && isShown(count));
    pressPencilButton();
    drag(spot(0), spot(1), {}, 8);
    advance(700ms);
    chooseTool(DrawingType::NoCursor);
    click(spot(12));
    advance(700ms);
    click(controls().trashButton);
    advance(700ms);
    const Ref<older::kyCanvas_AlertBox> box = layer()->alertBox();
    ASSERT_TRUE(box->isShowing());
    ASSERT_TRUE(isShown(count));

    key(KeyCode::ESCAPE);
    advance(500ms);
    EXPECT_FALSE(box->isShowing());
    EXPECT_TRUE(isShown(count)) << "the question stood in front of it";
    EXPECT_FALSE(layer()->isAnnotationEmpty());
    // The first Escape was used up by the question; the second has to reach the count.
    key(KeyCode::ESCAPE);
    advance(500ms);
    EXPECT_FALSE(isShown(count));
}

TEST_F(PavitoAnnotation, ADrawingPastTheEdgeReopensAtTheSizeItWasSavedWith)
{
    reopenWithADrawingPastTheEdge([this] { growTiles(); });
}

} // namespace
} // namespace velmora
