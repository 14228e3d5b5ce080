/*
 * Lays out one row of three shape buttons, all rounded rectangles that differ only in their
 * corners, and passes presses on to a click handler. Size and handler come from the owner, and
 * draw works out the cells, spacing and total width from the size, so a changed size shows only
 * after another draw.
 */
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"

#include "apps/tools/pavito/Pavito.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

constexpr double OUTLINE_PER_SIZE = 1.0 / 16;
constexpr double HIGHLIGHT_ALPHA = 0.5;
constexpr Colour SHAPE_FILL = 0xFFFFFF;

} // namespace

DESCRIBE(Pavito_ShapeButtonArray1)
{
    info.field("buttonSize", &Pavito_ShapeButtonArray1::buttonSize_);
    info.property("toolTarget", &Pavito_ShapeButtonArray1::toolTarget, &Pavito_ShapeButtonArray1::setToolTarget);
}

void Pavito_ShapeButtonArray1::construct()
{
    Super::construct();
    setNumRows(1);
    setNumColumns(3);
    setShapeCreatorClass(classOf<RoundedRectangle1>());
}

void Pavito_ShapeButtonArray1::draw()
{
    const double gap = spacingArray[toggleButtons() ? 1 : 0];
    const double size = buttonSize_;
    const double outline = std::ceil(size * OUTLINE_PER_SIZE);
    Table<Bag> cells(1);
    // Corners in the order of the Column enum: 0 leaves a square, the full size makes a circle,
    // and 0.66 of it, 19.8 for a cell of 30, a rounded tile.
    for (const double corner : {0.0, size, ROUNDED_CORNER * size}) {
        cells.front().push_back({{"rectEllipseWidth", corner},
                                 {"rectEllipseHeight", corner},
                                 {"outlineThickness", outline},
                                 {"fillColour", SHAPE_FILL}});
    }
    setButtonShapeInitArray(cells);
    setButtonSelectedShapeInit({{"fillColour", kyColour::LIME}, {"alpha", HIGHLIGHT_ALPHA}, {"outlineThickness", NaN}});
    setSpacing(gap * size);
    setOverrideDrawWidth(true);
    // Three cells and two gaps: at size 30 this is 126 wide when toggling and 108 when not.
    setDrawWidth((3 + 2 * gap) * size);
    setDrawHeight(size);
    Super::draw();
}

void Pavito_ShapeButtonArray1::buttonClickHandler(ButtonEvent& event)
{
    Super::buttonClickHandler(event);
    // The column is read from the pressed button, not from the selection, so pressing the chosen
    // cell again is reported too.
    const auto button = event.target<Button1>();
    if (button && clickHandler_)
        clickHandler_(button->customInfo()["column"].toInt());
}

} // namespace velmora
