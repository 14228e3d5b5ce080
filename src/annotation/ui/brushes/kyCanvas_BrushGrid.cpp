/*
 * Sizes a grid from the dragged box so that its cells are whole pixels where possible, draws the
 * rectangle and the lines over it, and sets the editor's two steppers on its edges. The cell size
 * fixes the final size, which can differ a little from the box. The grid object is made on the
 * first pass and adjusted on later ones, and the steppers come last because they read its size.
 */
#include "annotation/ui/brushes/kyCanvas_BrushGrid.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/display/grids/GridLined1.h"
#include "core/ui/values/NumberStepper1.h"

namespace velmora::older {

namespace {

/// Whole pixels, unless that would leave nothing.
double cellSize(double extent, int count)
{
    // An extent of 100 in 3 cells gives 33 and a grid of 99; 2 in 5 cells rounds to 0 and keeps
    // 0.4.
    const double whole = round(extent / count);
    return whole > 0 ? whole : extent / count;
}

} // namespace

std::vector<std::string_view> kyCanvas_BrushGrid::propertiesToSave() const
{
    return commonPropertiesAnd({"_width", "_height", "xDivisions", "yDivisions"});
}

void kyCanvas_BrushGrid::draw(const kyCanvas_InteractionInstance& interaction)
{
    // Keeps the last cell from being lost when a fractional size is divided back into cells.
    constexpr double ROUNDING_SLACK = 1e-9;
    const Ref<kyCanvas_Layer> layer = canvas_layer();
    Box box = boxOf(interaction);
    // With a copy distance of 60, the test is whether a side exceeds 30, and a default grid is at
    // least 300 by 120.
    if (drawsDefaultSize(std::max(box.deltaX, box.deltaY) > copyDistance() / 2.0)) {
        box.deltaX = std::max(box.deltaX, 5 * copyDistance());
        box.deltaY = std::max(box.deltaY, 2 * copyDistance());
    }
    place(box);

    const Point cell{cellSize(box.deltaX, layer->xDivisions()), cellSize(box.deltaY, layer->yDivisions())};
    const Point size{cell.x * layer->xDivisions(), cell.y * layer->yDivisions()};
    drawRectangle(size.x, size.y);

    Ref<GridLined1>& grid = drawingLayer()->parts().aGrid;
    if (!grid)
        grid = DisplayObject1::create<GridLined1>(drawingLayer(), {}, false);
    grid->lineStyleArray() = {outlineStyle()};
    grid->lineStyleArray().caps = CapsStyle::None;
    grid->setCellWidth(cell.x);
    grid->setCellHeight(cell.y);
    grid->setDrawWidth(size.x + ROUNDING_SLACK);
    grid->setDrawHeight(size.y + ROUNDING_SLACK);
    grid->draw();
    layer->editor()->resizerLayer()->setCurrentGrid(grid);
    placeSteppers(*grid);
}

/// The columns stepper straddles the middle of the bottom edge, the rows stepper that of the left edge.
void kyCanvas_BrushGrid::placeSteppers(const GridLined1& grid) const
{
    const Ref<kyCanvas_Layer> layer = canvas_layer();
    const Ref<Sprite> overlay = layer->canvas()->thePanel()->editorControlsLayer();
    const auto placeStepper = [&](const Ref<NumberStepper1>& stepper, int count, Point inGrid) {
        // Going through global coordinates takes the object's turn and scale into account.
        const Point position = overlay->globalToLocal(grid.localToGlobal(inGrid));
        overlay->addChild(stepper);
        stepper->reverseTextfieldRotation();
        stepper->setVisible(layer->editor()->visible() && !layer->canvas()->isDrawing());
        stepper->setRotation(layer->lastKnownRotation());
        stepper->setX(position.x);
        stepper->setY(position.y);
        stepper->setValue(count);
    };

    const Ref<NumberStepper1> columns = layer->editor()->resizerLayer()->xStepper();
    const Ref<NumberStepper1> rows = layer->editor()->resizerLayer()->yStepper();
    // The steppers keep their size on the screen, so in grid units they shrink with the scale: 80
    // wide at scale 2 covers 40.
    const double columnsWidth = columns->drawWidth() / alphaThicknessDivisor();
    const Point rowsSize = Point{rows->drawWidth(), rows->drawHeight()} / alphaThicknessDivisor();
    // On a narrow grid the columns stepper is kept clear of the rows stepper's width: on a grid
    // 100 wide with both 80 wide, 80 wins over the centred 10.
    placeStepper(columns, layer->xDivisions(),
                 {max((grid.drawWidth() - columnsWidth) / 2, rowsSize.x), grid.drawHeight() - rowsSize.y / 3});
    placeStepper(rows, layer->yDivisions(), {-rowsSize.x / 2, (grid.drawHeight() - rowsSize.y) / 2});
}

} // namespace velmora::older
