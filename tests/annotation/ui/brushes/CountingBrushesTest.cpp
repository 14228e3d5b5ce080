/*
 * Draws each measuring brush on the annotation canvas by tapping or dragging, then checks its
 * geometry, labels, pixels and editor controls. Expected sizes are mostly multiples of the
 * canvas's copy distance, so the tests do not depend on one screen's pixel size. A setting changed
 * directly on a layer is followed by `redraw` before the drawing is examined. Tests that read
 * pixels first click an empty part of the stage, since a selected drawing has editor controls
 * around it.
 */
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/display/grids/GridLined1.h"
#include "core/display/shapes/HopDirected3.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/values/NumberStepper1.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

/// The brushes that measure and count: number line, ruler, hop, polygon and grid.
class CountingBrushesTest : public AnnotationTest {
protected:
    int cd() const { return canvas()->copyDistance(); }

    // Presses without dragging, so the brush has to supply its own size; `draw` sets the size by
    // the drag instead.
    Ref<kyCanvas_Layer> tap(DrawingType type, Point at = {300, 300})
    {
        chooseTool(type);
        click(at);
        settle();
        return canvas()->layer();
    }

    /// The labels that a number line shows, in tick order.
    static std::vector<std::string> labelsOf(const Ref<kyCanvas_Layer>& line)
    {
        std::vector<std::string> shown;
        // An entry counts just while it has a parent, so a label kept in the array but taken off
        // the display is left out.
        for (const auto& label : line->drawingLayer()->parts().labelArray)
            if (label->parent())
                shown.push_back(label->text());
        return shown;
    }

    /// Changes a number line's settings as the editor's controls do, and draws it again.
    void redrawWith(const Ref<kyCanvas_Layer>& line, int partitions, int start, int step)
    {
        line->setNumberLinePartitions(partitions);
        line->setNumberlineInitialValue(start);
        line->setNumberlineStepSize(step);
        line->redraw();
    }

    /// How many ticks cross the row that runs `above` pixels over a horizontal line's axis.
    int ticksAbove(const Ref<kyCanvas_Layer>& line, double above)
    {
        // Pixels are read in stage coordinates, while head and tail are local to the drawing. The
        // row's height is taken from the tail alone, hence the need for a horizontal line.
        const Point tail = line->drawingLayer()->localToGlobal(line->tail());
        const Point head = line->drawingLayer()->localToGlobal(line->head());
        int ticks = 0;
        bool inTick = false;
        // Begins and ends three pixels outside the line so that ticks at its very ends are met
        // from white.
        for (double x = tail.x - 3; x <= head.x + 3; x += 0.5) {
            const bool coloured = pixel(Point{x, tail.y - above}) != 0xFFFFFF;
            // Counts the change from white to coloured, not the coloured samples: white, red, red,
            // white, red makes two ticks. `inTick` must still hold the previous sample here.
            ticks += coloured && !inTick;
            inTick = coloured;
        }
        return ticks;
    }
};

TEST_F(CountingBrushesTest, ATappedNumberLineCountsFromZeroToTenOverTenCopyDistances)
{
    const auto line = tap(DrawingType::NumberLine);
    EXPECT_EQ(line->head(), (Point{10.0 * cd(), 0}));
    EXPECT_EQ(labelsOf(line), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST_F(CountingBrushesTest, ANumberLineLabelsItsTicksByItsStartAndStep)
{
    const auto line = draw(DrawingType::NumberLine, {200, 300}, {900, 300});
    struct Case {
        int partitions;
        int start;
        int step;
        std::vector<std::string> labels;
    };
    // A line of n partitions has n + 1 labels, label i reading start + i × step: four partitions
    // from -3 by -1 end at -3 − 4 = -7. A step of 0 repeats the start.
    const Case cases[] = {
        {1, 5, 2, {"5", "7"}},
        {3, 4, 0, {"4", "4", "4", "4"}},
        {4, -3, -1, {"-3", "-4", "-5", "-6", "-7"}},
        {2, 0, 1000, {"0", "1000", "2000"}},
    };
    for (const Case& each : cases) {
        // The partitions differ in every case, so the number is enough to tell which one failed.
        SCOPED_TRACE(each.partitions);
        redrawWith(line, each.partitions, each.start, each.step);
        EXPECT_EQ(labelsOf(line), each.labels);
    }
}

TEST_F(CountingBrushesTest, ThinnedLabelsAlwaysKeepTheFirstTick)
{
    const auto line = draw(DrawingType::NumberLine, {200, 300}, {900, 300});
    line->setLabelsVisibleEvery(3);
    redrawWith(line, 10, 0, 1);
    // Counting runs from the first tick, so the last one, 10, goes unlabelled as it is no multiple
    // of 3.
    EXPECT_EQ(labelsOf(line), (std::vector<std::string>{"0", "3", "6", "9"}));

    // A forced step past the ticks leaves the first label alone, in a box no longer than the line.
    line->setLabelsVisibleEvery(50);
    redrawWith(line, 10, 0, 1);
    EXPECT_EQ(labelsOf(line), std::vector<std::string>{"0"});
    EXPECT_LE(line->drawingLayer()->parts().labelArray.front()->width(), 700);

    // Labels that do not fit their room are thinned by themselves.
    line->setLabelsVisibleEvery(NaN);
    redrawWith(line, 100, 100000, 1000);
    // A hundred partitions make 101 ticks, so fewer labels than that shows the thinning.
    EXPECT_LT(labelsOf(line).size(), 101U);
    EXPECT_EQ(labelsOf(line).front(), "1000");
}

TEST_F(CountingBrushesTest, ANumberLineShowsItsLabelsOrItsLineAndOnlyTheControlsForThem)
{
    const auto line = draw(DrawingType::NumberLine, {200, 300}, {900, 300});
    const auto controls = editor()->resizerLayer();
    // Redraws and waits before looking, so that the controls have followed the changed settings.
    // The order is line colour, label colour, step, initial value and partitions; the last serves
    // both line and labels and stays in all three states.
    const auto showing = [&] {
        line->redraw();
        settle();
        return std::array{isShown(editor()->picker()), isShown(editor()->numberLineFontColourPicker()),
                          isShown(controls->numberlineStepSizeStepper()),
                          isShown(controls->numberlineInitialValueStepper()), isShown(controls->numberLineStepper())};
    };
    // The controls belong to the selected drawing, so their visibility means nothing for this line
    // unless it is the current one.
    ASSERT_EQ(editor()->currentLayer(), line);
    EXPECT_EQ(showing(), (std::array{true, true, true, true, true}));

    line->setShowLabels(false);
    EXPECT_EQ(showing(), (std::array{true, false, false, false, true})) << "the line alone";
    EXPECT_TRUE(labelsOf(line).empty());

    line->setShowLabels(true);
    line->setShowNumberLine(false);
    EXPECT_EQ(showing(), (std::array{false, true, true, true, true})) << "the labels alone";
    EXPECT_EQ(labelsOf(line).size(), 11U);
    // Deselects on an empty spot, then presses the middle of the line, (200 + 900) / 2 = 550,
    // where no axis is drawn any more.
    click(Point{1150, 630});
    settle();
    click(Point{550, 300});
    settle();
    EXPECT_EQ(editor()->currentLayer(), line) << "the bare axis can still be pressed";
    EXPECT_TRUE(editor()->visible());
}

TEST_F(CountingBrushesTest, ATappedRulerHasSixTicksAndItsSpacingNeverFallsBelowTwo)
{
    const auto ruler = tap(DrawingType::Ruler);
    // Ticks at 0, 1, up to 5 copy distances make six.
    ASSERT_EQ(ruler->head(), (Point{5.0 * cd() + 1, 0}));
    EXPECT_EQ(ruler->rulerSpacing(), cd());
    click(Point{1150, 630});
    settle();
    const double reach = std::round(cd() / 6.0);
    // Half a pixel below the expected tick height, so the row still crosses the tips of the ticks.
    EXPECT_EQ(ticksAbove(ruler, reach - 0.5), 6);

    ruler->setRulerSpacing(5.0 * cd() + 1);
    ruler->redraw();
    EXPECT_EQ(ticksAbove(ruler, reach - 0.5), 1) << "a spacing as long as the ruler leaves the tick at its start";

    // The handle for the spacing shows on a selected ruler, so the ruler is picked up again by its
    // middle.
    chooseTool(DrawingType::NoCursor);
    click(ruler->drawingLayer()->localToGlobal({2.5 * cd(), 0}));
    settle();
    const auto unit = editor()->resizerLayer()->unitResizer();
    ASSERT_TRUE(isShown(unit));
    // Ends 40 pixels before the ruler's start, where the spacing would be negative if it were not
    // held at its minimum.
    drag(unit->localToGlobal({}), ruler->drawingLayer()->localToGlobal({-40, 0}), {}, 6);
    settle();
    EXPECT_EQ(ruler->rulerSpacing(), 2);
}

TEST_F(CountingBrushesTest, AHopBulgesToTheLeftOfItsWayAndKeepsAHeightOnceSet)
{
    const double button = SystemUtil::getButtonSize();
    // The height worked out below rests on this: 1.5 buttons are 3 copy distances only while a
    // button is 2.
    ASSERT_EQ(button, 2 * cd());
    const auto tapped = tap(DrawingType::Hop);
    EXPECT_EQ(tapped->head(), (Point{static_cast<double>(cd()), 0}));
    // A span of cd is shorter than 1.5 buttons: 0.5 + 0.4 × (3 cd − cd) / cd = 1.3 of the span.
    const auto arc = tapped->drawingLayer()->parts().hop;
    EXPECT_NEAR(arc->drawHeight() + std::round(SystemUtil::inchesToPixels(0.1)), 1.3 * cd(), 0.01);

    const auto rightwards = draw(DrawingType::Hop, {200, 400}, {500, 400});
    const auto leftwards = draw(DrawingType::Hop, {900, 400}, {600, 400});
    // Y grows downwards and both hops run along y = 400, so the left of a rightward way is up and
    // that of a leftward way is down.
    EXPECT_LT(rightwards->drawingLayer()->getBounds(stage().get()).top(), 390) << "up";
    EXPECT_GT(leftwards->drawingLayer()->getBounds(stage().get()).bottom(), 410) << "down";

    rightwards->setHopSpacing(40);
    rightwards->setHead({200, 0});
    rightwards->redraw();
    // Measured at a span of 200 and compared at 280: a height still derived from the span would be
    // free to change between the two.
    const double set = rightwards->drawingLayer()->parts().hop->drawHeight();
    rightwards->setHead({280, 0});
    rightwards->redraw();
    EXPECT_EQ(rightwards->drawingLayer()->parts().hop->drawHeight(), set);
}

TEST_F(CountingBrushesTest, TappedPolygonsAndGridsHaveTheirDefaultSizeAndCounts)
{
    const auto polygon = tap(DrawingType::RegularPolygon);
    EXPECT_EQ(polygon->_width(), 2 * cd());
    EXPECT_EQ(polygon->_height(), 2 * cd());
    EXPECT_EQ(polygon->polygonSides(), 6);

    const auto grid = tap(DrawingType::Grid, {600, 300});
    EXPECT_EQ(grid->_width(), 5 * cd());
    EXPECT_EQ(grid->_height(), 2 * cd());
    const auto lines = grid->drawingLayer()->parts().aGrid;
    // Square cells of one copy distance in a box of 5 by 2 mean five columns and two rows.
    EXPECT_EQ(lines->cellWidth(), cd());
    EXPECT_EQ(lines->cellHeight(), cd());
}

TEST_F(CountingBrushesTest, GridCellsAreWholePixelsUnlessThatLeavesNothing)
{
    const auto grid = draw(DrawingType::Grid, {300, 200}, {403, 300});
    ASSERT_EQ(grid->_width(), 103);
    const auto lines = grid->drawingLayer()->parts().aGrid;
    EXPECT_EQ(lines->cellWidth(), 21) << "103 / 5, rounded";
    // Five cells of 21 pixels make 105, so rounding lets the grid come out two pixels wider than
    // the 103 it was given.
    EXPECT_EQ(grid->drawingLayer()->getRect(grid->drawingLayer().get()).width, 105);

    grid->setXDivisions(100);
    grid->setDimensions(30, 100);
    grid->redraw();
    // 30 / 100 = 0.3 would round to 0, so here the cell keeps its fraction.
    EXPECT_DOUBLE_EQ(lines->cellWidth(), 0.3);
    // The cell lines may reach past the frame by half their thickness.
    const double drawn = grid->drawingLayer()->getRect(grid->drawingLayer().get()).width;
    EXPECT_GE(drawn, 30);
    EXPECT_LE(drawn, 30 + std::ceil(grid->thickness() / 2));
}

TEST_F(CountingBrushesTest, AFourSidedPolygonIsADiamondInItsBox)
{
    const auto polygon = draw(DrawingType::RegularPolygon, {300, 200}, {400, 300});
    polygon->setPolygonSides(4);
    polygon->redraw();
    // The drawing's local origin is the top left corner of its box, and the points probed below
    // are offsets from it.
    const Point corner = polygon->drawingLayer()->localToGlobal({});
    const double side = polygon->_width();
    click(Point{1150, 630});
    settle();
    // The centre and the pixel under it share one colour, as they would inside an even fill. For a
    // box of 100, a diamond holds the points whose distances from the centre across and down add
    // up to at most 50: (4, 4) gives 46 + 46 = 92 and lies outside, (98, 50) gives 48 and lies
    // inside.
    EXPECT_EQ(pixel(corner + Point{side / 2, side / 2}), pixel(corner + Point{side / 2, side / 2 + 1}));
    EXPECT_EQ(pixel(corner + Point{4, 4}), 0xFFFFFFu) << "the corner of the box lies outside a diamond";
    EXPECT_NE(pixel(corner + Point{side - 2, side / 2}), 0xFFFFFFu) << "its right vertex touches the box";
}

} // namespace
} // namespace velmora::older
