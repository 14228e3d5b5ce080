/*
 * Checks how a workspace sizes its grid from the tool's settings and what follows from that size:
 * offsets, gesture slop, element looks and the scale of the annotation. Several tests set an
 * element size through the zoom settings, have the workspace draw its grid, then read the grid,
 * the settings or the annotation layer back. Whether the grid object is replaced or kept is told
 * by comparing references, so a test holds the first one while it draws again.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "tests/apps/tools/halvex/WorkspaceFixture.h"
#include "tests/support/Logs.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using WorkspaceLayoutTest = WorkspaceTest;

TEST_F(WorkspaceLayoutTest, BuildsAGridOfOneCellPerElementBelowTheAnnotationButtons)
{
    const double margin = tool->margin();
    EXPECT_EQ(grid().cellWidth(), tool->toolSettings()->elementSize());
    EXPECT_EQ(space().gridYOffset(), round(2 * margin + tool->annotationButtonPanel()->height()));
    EXPECT_EQ(space().gridXOffset(), round(margin + tool->multiSelector()->highlightBoundsDifferential() + 1));
    EXPECT_EQ(grid().drawWidth(), space().drawWidth() - space().gridOtherMargin());
    EXPECT_EQ(tool->multiSelector()->multiSelectGrid(), space().ssGrid());
    EXPECT_EQ(tool->toolSettings()->gestureSlop(), min(grid().cellWidth() / 2, 20));
    EXPECT_GT(grid().maxGridX(), 10);
}

TEST_F(WorkspaceLayoutTest, KeepsTheGridForANewAlphaAndReplacesItForNewLabels)
{
    // Holding a reference keeps the old grid alive after its replacement, so its missing parent
    // can still be checked.
    const Ref<Grid1> first = space().grid();
    tool->toolSettings()->setGridAlpha(0.5);
    space().updateGridAlpha(0.5);
    space().draw();
    EXPECT_EQ(space().grid(), first);
    EXPECT_EQ(first->alpha(), 0.5);
    tool->toolSettings()->setShowGridLabels(true);
    space().draw();
    EXPECT_NE(space().grid(), first);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(space().grid()->parent(), space().backgroundLayer());
}

TEST_F(WorkspaceLayoutTest, GestureSlopIsHalfACellAtMostTwiceTheDefault)
{
    // Half of 25 is 12.5, under twice the default of 10; half of 60 is 30, which the limit cuts to
    // 20.
    EXPECT_EQ(space().calculateGestureSlop(25, 10), 12.5);
    EXPECT_EQ(space().calculateGestureSlop(60, 10), 20);
}

TEST_F(WorkspaceLayoutTest, RelaysAlphaAndOutlineToEveryElement)
{
    const auto first = tool->place(1, 1);
    const auto second = tool->place(2, 1);
    space().updateObjectAlpha(0.3);
    space().updateObjectOutlineThickness(2);
    for (const auto& element : {first, second}) {
        EXPECT_EQ(element->alpha(), 0.3);
        EXPECT_EQ(element->elementOutlineThickness(), 2);
    }
}

TEST_F(WorkspaceLayoutTest, ATooSmallElementSizeKeepsTheGridAndOnlyWarns)
{
    const Ref<Grid1> first = space().grid();
    const double cell = grid().cellWidth();
    const double zoomFactor = tool->toolSettings()->objectZoomFactor();
    // NaN compares false with every number, so a plain less-than test would let it through; it has
    // to end in the same warning as 3.9.
    for (const double size : {3.9, NaN}) {
        // The element size is zoomFactorZero plus the increment times the zoom factor, so this
        // subtraction makes it come out as `size`.
        tool->setZoomFactorZero(size - tool->zoomFactorIncrement() * zoomFactor);
        const TraceLog log;
        space().drawGrid();
        EXPECT_EQ(space().grid(), first) << size;
        EXPECT_EQ(grid().cellWidth(), cell) << size;
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Warning element size too small"))) << size;
    }
}

TEST_F(WorkspaceLayoutTest, CellsAreTheElementSizeOverTheDivisionsRounded)
{
    struct Case {
        unsigned divisions;
        double elementSize;
        double cell;
    };
    Halvex_Settings& settings = *tool->toolSettings();
    // 30 / 4 = 7.5 rounds up to 8 and 25 / 4 = 6.25 down to 6; a single division keeps 37, whose
    // half, 18.5, is still under the slop limit of 20.
    for (const Case& example : {Case{1, 37, 37}, Case{4, 30, 8}, Case{4, 25, 6}}) {
        settings.setGridDivisionsPerElementSize(example.divisions);
        tool->setZoomFactorZero(example.elementSize - tool->zoomFactorIncrement() * settings.objectZoomFactor());
        space().drawGrid();
        EXPECT_EQ(grid().cellWidth(), example.cell) << example.elementSize;
        EXPECT_EQ(grid().cellHeight(), example.cell) << example.elementSize;
        EXPECT_EQ(settings.gestureSlop(), min(example.cell / 2, 20)) << example.elementSize;
    }
}

TEST_F(WorkspaceLayoutTest, AnnotationScalesByEachCellChangeAndRemembersTheWidthItStartedFrom)
{
    Halvex_Settings& settings = *tool->toolSettings();
    const auto cellsOf = [&](double cell) {
        tool->setZoomFactorZero(cell - tool->zoomFactorIncrement() * settings.objectZoomFactor());
        space().drawGrid();
        return tool->annotationLayer()->scaleMultiplier();
    };
    ASSERT_EQ(cellsOf(20), 1);
    // The canvas is empty, and outside a load that resets the scale to 1, so the load flag is what
    // lets the following factors build up.
    tool->setLoadInProgress(true);
    EXPECT_DOUBLE_EQ(cellsOf(30), 1.5);
    EXPECT_EQ(settings.scaleAnnotationInitialWidth(), 20);
    // The factor is relative to the previous cells: 1.5 * 15 / 30 = 0.75.
    EXPECT_DOUBLE_EQ(cellsOf(15), 0.75);
    EXPECT_EQ(settings.scaleAnnotationInitialWidth(), 20) << "only a change from scale 1 notes its width";
    EXPECT_DOUBLE_EQ(cellsOf(15), 0.75) << "the same cells keep the scale";

    settings.setScaleAnnotation(false);
    EXPECT_DOUBLE_EQ(cellsOf(30), 0.75);
    tool->setLoadInProgress(false);
    EXPECT_EQ(cellsOf(20), 1) << "an empty canvas outside a load goes back to its own size";
}

} // namespace
} // namespace velmora
