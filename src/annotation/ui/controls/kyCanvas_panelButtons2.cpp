/*
 * Builds the bare colour pickers and the letter buttons for text size and colour. A picker is a
 * composite of a table of swatches, a small triangle button and a pop-up table, and both tables
 * and the returned colours come from the one palette. The letter buttons share one builder, which
 * takes a rounded face, a letter and a triangle from a set of measures. Makers are put together
 * first and run when the picker or the button is created.
 */
#include "annotation/ui/controls/kyCanvas_panelButtons2.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "core/older/draw/glyphs/kyRectangleSimple.h"
#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"
#include "core/older/draw/glyphs/kyTriangleEquilateralSimple.h"
#include "core/older/text/kyTextFieldSimple.h"
#include "core/older/util/kyColour.h"
#include <numbers>

namespace velmora::older {

namespace {

using Target = kyCanvas_panelButtons2::Target;

constexpr int ROWS = 3;
constexpr int COLUMNS = 4;
// A row and a column mean the same colour in both tables and in the picker's return values,
// because all three are read from here.
constexpr Colour PALETTE[ROWS][COLUMNS] = {{0x000000, 0xFFA500, 0xFFFF00, 0x008000},
                                           {0x0000FF, 0xFF00FF, 0x9932CC, 0xFFFFFF},
                                           {0x00FFFF, 0x00FF00, 0xFF0000, 0xA0522D}};
constexpr double CELL_SIDE = 21;
constexpr double PICKER_DESIGN_HEIGHT = 24;
constexpr Colour LIGHT_GREY = 0xAAAAAA;
constexpr double TEXT_BUTTON_SCALE = DrawnControl::SLOT_SIZE / BUTTON_SIDE;

/// A table of the palette; `cellParts` gives the frame, highlight and contents of the cell of one colour.
ShapeMaker paletteTable(const std::function<std::vector<ShapeMaker>(Colour)>& cellParts)
{
    std::vector<TableCell> cells;
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLUMNS; ++col) {
            // Cells touch, 21 units apart: row 2, column 3 lies at 63, 42.
            const Bag place{{"x", CELL_SIDE * col}, {"y", CELL_SIDE * row}};
            cells.push_back({row, col, kyCompositeSimple::pair(place, cellParts(PALETTE[row][col]))});
        }
    }
    return kyTable2Simple::pair({}, cells);
}

ShapeMaker displayTable(const RoundedRectangleGeometry& swatch)
{
    // Holding the swatch by reference is enough, because paletteTable calls this for all the cells
    // before it returns.
    return paletteTable([&swatch](Colour colour) {
        const LineStyle line{1, kyColour::BLACK, 1, true};
        const GlyphStyle frame{line, SolidFill{kyColour::WHITE}};
        // The three parts must keep this order: frame, highlight, contents. The highlight is a
        // second frame that starts hidden.
        return std::vector{kyRoundedRectangleSimple::pair({}, swatch, frame),
                           kyRoundedRectangleSimple::pair({{"visible", false}}, swatch, frame),
                           kyRoundedRectangleSimple::pair({}, swatch, {line, SolidFill{colour}})};
    });
}

ShapeMaker popUpTable()
{
    return paletteTable([](Colour colour) {
        const Rectangle square{0, 0, CELL_SIDE, CELL_SIDE};
        const LineStyle line{2, kyColour::BLACK, 1, true};
        // The fill has alpha 0, so just the black line shows. The same maker serves as frame and
        // as highlight, and each run draws a shape of its own.
        const ShapeMaker frame = kyRectangleSimple::pair({}, square, {line, SolidFill{kyColour::WHITE, 0}});
        return std::vector{frame, frame, kyRectangleSimple::pair({}, square, {line, SolidFill{colour}})};
    });
}

GlyphStyle triangleStyle(const LineStyle& line)
{
    // 5.196 is the height of an equilateral triangle with a side of 6, so the two measures belong
    // together.
    return Shading{LIGHT_GREY, kyColour::BLACK}.style(line, {6, 5.196, std::numbers::pi / 2}, GradientType::Radial);
}

Ref<kyPickerSimple> createComponent(Target target, int row, int column, const RoundedRectangleGeometry& swatch)
{
    PickerParameters parameters{.initialRowDefault = row, .initialColumnDefault = column};
    // Copies the palette row by row, so returnArray[1][2] is the colour of the cell in row 1,
    // column 2.
    for (const auto& colours : PALETTE)
        parameters.returnArray.emplace_back(std::begin(colours), std::end(colours));
    // With a background and no roll-over layer, this button sets no hand cursor and does not
    // change under the pointer.
    const ShapeMaker triangle = kyButtonSimple::pair(
        {}, {.background = kyTriangleEquilateralSimple::pair({}, {1, 1, 4}, triangleStyle({1, 0x222222, 1, true}))});

    const auto picker =
        kyPickerSimple::create(target, {{"x", 60}, {"y", 10}}, parameters,
                               kyCompositeSimple::pair({}, {displayTable(swatch), triangle, popUpTable()}));
    picker->setDesign(PICKER_DESIGN_HEIGHT, DrawnControl::SLOT_SIZE / PICKER_DESIGN_HEIGHT);
    return picker;
}

/// The measures of a letter button: its face, its letter and the triangle beside it.
struct TextButtonDesign {
    // Differs between the buttons: the colour button divides the usual scale by 1.7 and comes out
    // at about 0.59 of the size.
    double scale;
    Colour background;
    Point letterPlace;
    double letterSize;
    Point trianglePlace;
    double triangleSide;
    double triangleRotation;
};

Ref<kyButtonSimple> createLetterButton(Target target, const TextButtonDesign& design)
{
    // Mitred joints give the triangle pointed corners. A corner of 60 degrees needs a miter ratio
    // of 2, well within the limit of 8, so it is not cut off.
    LineStyle sharp = crispLine(1);
    sharp.joints = JointStyle::Miter;
    sharp.miterLimit = 8;

    ButtonLayers layers = roundedFace({LIGHT_GREY, design.background}, {kyColour::BLACK, LIGHT_GREY});
    // The triangle and the letter are added to the layers of the face; the letter is stacked
    // higher and covers the triangle where they meet.
    layers.foreground = kyTriangleEquilateralSimple::pair(
        {{"x", design.trianglePlace.x}, {"y", design.trianglePlace.y}, {"rotation", design.triangleRotation}},
        {0, 0, design.triangleSide}, triangleStyle(sharp));
    layers.label = kyTextFieldSimple::pair({},
                                           {.box = {design.letterPlace.x, design.letterPlace.y, 40, 45},
                                            .autoSize = AutoSize::Left,
                                            .embedFonts = true,
                                            .text = "A"},
                                           make<TextFormat>("Arial", design.letterSize, kyColour::BLACK, true));
    const auto button = kyButtonSimple::create(target, {}, layers);
    button->setDesign(BUTTON_SIDE, design.scale);
    return button;
}

} // namespace

Ref<kyPickerSimple> kyCanvas_panelButtons2::createLineColourPickerComponent(Target target, int colourRow,
                                                                            int colourColumn)
{
    // Swatches of 20 in cells of 21 leave a small gap; those of the fill picker are 21 and touch.
    return createComponent(target, colourRow, colourColumn, {0, 0, 20, 20, 4});
}

Ref<kyPickerSimple> kyCanvas_panelButtons2::createFillColourPickerComponent(Target target, int colourRow,
                                                                            int colourColumn)
{
    return createComponent(target, colourRow, colourColumn, {0, 0, 21, 21, 1});
}

Ref<kyButtonSimple> kyCanvas_panelButtons2::createTextIncreaseButton(Target target)
{
    // The half turn makes the triangle reach left from 32 to 18, the same span that the decrease
    // button covers from 18 to 32.
    return createLetterButton(target, {TEXT_BUTTON_SCALE, 0x777777, {13, 0}, 30, {32, 43}, 14, 180});
}

Ref<kyButtonSimple> kyCanvas_panelButtons2::createTextDecreaseButton(Target target)
{
    return createLetterButton(target, {TEXT_BUTTON_SCALE, 0x777777, {15, 5}, 20, {18, 32}, 14, 0});
}

Ref<kyButtonSimple> kyCanvas_panelButtons2::createTextColourButton(Target target)
{
    const auto cover = createLetterButton(target, {TEXT_BUTTON_SCALE / 1.7, 0x888888, {15, 2}, 22, {40, 40}, 6, 0});
    // With its own mouse events off, this button is not a target for clicks.
    cover->setMouseEnabled(false);
    return cover;
}

} // namespace velmora::older
