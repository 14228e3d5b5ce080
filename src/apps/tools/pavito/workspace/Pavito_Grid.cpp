/*
 * Adds row and column numbers to the framework's grid after each drawing. The numbers live on a
 * sprite layer of their own, which is built afresh by `endDraw` and attached to the grid only
 * while labels are shown. Their size follows the buttons but is held down by the cells, and the
 * static helpers let the workspace measure a number before a grid exists.
 */
#include "apps/tools/pavito/workspace/Pavito_Grid.h"

#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/Halvex.h"
#include "core/text/TextField1.h"

namespace velmora {

namespace {

/// The font size per pixel of button.
constexpr double LABEL_SIZE_PER_BUTTON = 14.0 / 48;
/// Between a column number and the top line.
constexpr double LABEL_GAP = 2;

} // namespace

DESCRIBE(Pavito_Grid) {}

double Pavito_Grid::labelFontSize() const
{
    const Ref<Halvex> root = toolTarget();
    return root ? labelFontSize(*root, cellWidth(), cellHeight()) : min(0.0, min(cellWidth(), cellHeight()) / 2 - 2);
}

// A button of 48 asks for 14. Cells of 24 allow only 24 / 2 - 2 = 10, so 10 is used; cells of 48
// allow 22, so 14 stands.
double Pavito_Grid::labelFontSize(const Halvex& root, double cellWidth, double cellHeight)
{
    double button = root.buttonSize();
    // A copy button wider than the standard button sets the scale instead.
    if (root.multiSelector() && root.multiSelector()->copyButton())
        button = max(button, root.multiSelector()->copyButton()->width());
    return min(round(LABEL_SIZE_PER_BUTTON * button), min(cellWidth, cellHeight) / 2 - 2);
}

// Builds a label on no layer, just to measure it with the same format that the grid uses.
double Pavito_Grid::labelWidth(int number, double size)
{
    return makeLabel(nullptr, number, size)->width();
}

void Pavito_Grid::endDraw()
{
    Super::endDraw();
    // The old layer may be detached already, because hiding the labels removes it from the grid.
    if (const Ref<Sprite> old = gridLabelLayer(); old && old->parent() == this)
        removeChild(old);
    // The new layer is filled even while labels are hidden, so that showing them later needs no
    // redraw.
    setGridLabelLayer(make<Sprite>());
    const double size = labelFontSize();
    numberColumns(size);
    numberRows(size);
    if (showGridLabels())
        updateGridLabels(true);
}

Ref<TextField1> Pavito_Grid::addLabel(int number, double size)
{
    return makeLabel(gridLabelLayer(), number, size);
}

Ref<TextField1> Pavito_Grid::makeLabel(const Ref<DisplayObjectContainer>& layer, int number, double size)
{
    return DisplayObject1::create<TextField1>(layer, {{"textFormatInit", {{"size", size}}},
                                                      {"autoSize", "left"},
                                                      {"border", false},
                                                      {"selectable", false},
                                                      {"mouseEnabled", false},
                                                      {"text", std::to_string(number)}});
}

void Pavito_Grid::numberColumns(double size)
{
    int number = 1;
    // Steps through cell centres, so a column is numbered when its centre lies before the
    // effective width. With an offset of 20, cells of 24 and a width of 100, the centres 32, 56
    // and 80 are numbered and 104 is not.
    for (double x = xOffset() + cellWidth() / 2; x < effectiveWidth(); x += cellWidth(), ++number) {
        const Ref<TextField1> label = addLabel(number, size);
        label->setX(x - label->width() / 2);
        label->setY(yOffset() - label->textHeight() - LABEL_GAP);
    }
}

void Pavito_Grid::numberRows(double size)
{
    int number = 1;
    for (double y = yOffset() + cellHeight() / 2; y < effectiveHeight(); y += cellHeight(), ++number) {
        const Ref<TextField1> label = addLabel(number, size);
        // Right-aligned against the grid's left line, so wider numbers grow towards the left.
        label->setX(xOffset() - label->width());
        label->setY(y - label->height() / 2);
    }
}

void Pavito_Grid::updateGridLabels(bool show)
{
    const Ref<Sprite> layer = gridLabelLayer();
    // There is no layer until the first `endDraw`.
    if (!layer)
        return;
    if (show)
        addChild(layer);
    else if (layer->parent() == this)
        removeChild(layer);
}

} // namespace velmora
