/*
 * Draws the icons of the tool buttons from simple glyphs and makes the picker buttons and the
 * resizer handle. Most tool buttons start from createBlank, which gives the shaded face and the
 * scale, and then get glyphs as children, where a later one covers an earlier one. Outlined icons
 * rely on that order: a wide black line goes down first and a thinner blue one on top, or thin
 * black lines are laid along the edges of a blue one. Coordinates inside an icon are in design
 * units, which the button's scale brings to the size of a slot.
 */
#include "annotation/ui/controls/kyCanvas_panelButtons.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "core/display/DisplayObject1.h"
#include "core/display/shapes/HopDirected2.h"
#include "core/display/shapes/PolygonRegular1.h"
#include "core/older/container/kyContainerSimple.h"
#include "core/older/draw/glyphs/kyArrowSimple.h"
#include "core/older/draw/glyphs/kyCircleSimple.h"
#include "core/older/draw/glyphs/kyOvalSimple.h"
#include "core/older/draw/glyphs/kyRectangleSimple.h"
#include "core/older/draw/glyphs/kyRecycleSymbolSimple.h"
#include "core/older/draw/glyphs/kyStarburstSimple.h"
#include "core/older/draw/glyphs/kyTrapezoidSimple.h"
#include "core/older/draw/glyphs/kyTriangleIsoscelesSimple.h"
#include "core/older/draw/shapes/Triangle1.h"
#include "core/older/text/TextFieldFitted1.h"
#include "core/older/text/TextFormat1.h"
#include "core/older/util/kyColour.h"
#include "platform/system/Capabilities.h"

namespace velmora::older {

namespace {

using Target = kyCanvas_panelButtons::Target;

constexpr Colour BLACK = kyColour::BLACK;
constexpr Colour BLUE = kyCanvas_panelButtons::ICON_COLOUR;
constexpr Colour DEEP_BLUE = 0x0000BB;
constexpr Colour HANDLE_COLOUR = 0xD3D3D3;
// createBlank also uses this pair swapped, so the order of the two colours matters.
constexpr Shading TOOL_SHADING{0xAAAAAA, 0x555555};
constexpr LineStyle EDGE{1, BLACK};
constexpr double TICK_LENGTH = 18;

// Makes the face that the tool icons are drawn on. The second pair of shades is the first one
// reversed, and the scale makes BUTTON_SIDE design units fill one slot. The template argument lets
// the pencil buttons share this with their own type.
template <class Button = kyButtonSimple>
Ref<Button> createBlank(Target target, Shading shading = TOOL_SHADING)
{
    const auto button = kyButtonSimple::create<Button>(target, {}, roundedFace(shading, {shading.to, shading.from}));
    button->setDesign(BUTTON_SIDE, DrawnControl::SLOT_SIZE / BUTTON_SIDE);
    return button;
}

/// A button whose icon is one blue glyph with a black edge.
template <class Drawer, class Geometry>
Ref<kyButtonSimple> createSolid(Target target, const Geometry& shape)
{
    // The glyph is added after the face, so it lies above all the layers of the button.
    const auto button = createBlank(target);
    Drawer::create(button, {}, shape, {EDGE, SolidFill{BLUE}});
    return button;
}

/// A button whose icon is a blue outline with a thin black one outside and inside it.
template <class Drawer, class Geometry>
Ref<kyButtonSimple> createOutlined(Target target, const Geometry& middle, const Geometry& outer, const Geometry& inner)
{
    // The three shapes must fit the 4-unit blue line. For the perfect square the middle runs from
    // 9 to 31, so the line covers 7 to 11 and 29 to 33. The outer shape, 7 to 33, and the inner
    // one, 11 to 29, then put a black line on each edge of the blue.
    const auto button = createBlank(target);
    const auto icon = kyContainerSimple::create(button, {{"x", 5}, {"y", 12}});
    Drawer::create(icon, {}, middle, {crispLine(4, BLUE)});
    Drawer::create(icon, {}, outer, {EDGE});
    Drawer::create(icon, {}, inner, {EDGE});
    return button;
}

// Shared by the cursor and the arrow button, which differ in pose, head height and tip colour. The
// offsets -12.5 and -22.5 are half of 25 and 45, so the rotation in the pose turns the arrow about
// its middle and not about a corner.
Ref<kyButtonSimple> createArrow(Target target, const Bag& pose, double headHeight, Colour tipColour)
{
    const auto button = createBlank(target);
    kyArrowSimple::create(button, pose, {-12.5, -22.5, 25, 10, 35, headHeight},
                          Shading{tipColour, DEEP_BLUE}.style(EDGE, {25, 45, -0.2}));
    return button;
}

Ref<PencilButton> createPencil(Target target, PencilButton::End end)
{
    const auto button = createBlank<PencilButton>(target);
    button->drawPencil(end);
    return button;
}

void drawBar(Target button, const Rectangle& bar)
{
    kyRectangleSimple::create(button, {}, bar, {{2, BLACK}, SolidFill{BLUE}});
}

// The order joins the ticks and the bar into one outlined figure. Black ticks 5 wide go under the
// bar, and blue ones 2 wide go over it, crossing its black edge. That leaves 1.5 units of black on
// either side of a tick.
void drawTickedBar(Target button, const Rectangle& bar, std::initializer_list<double> tickXs, double tickY)
{
    const auto drawTicks = [&](const LineStyle& line) {
        // A rectangle of no width comes out as a single upright line, as wide as the line style.
        for (const double x : tickXs)
            kyRectangleSimple::create(button, {}, {x, tickY, 0, TICK_LENGTH}, {line});
    };
    drawTicks({5, BLACK});
    drawBar(button, bar);
    drawTicks({2, BLUE});
}

// Draws an outline without a fill. The centre equals the radius, so the figure lies right and down
// of its own origin. The sprite is returned so that a second hexagon can be put inside it.
Ref<Sprite> drawHexagon(Target parent, double place, double thickness, Colour colour)
{
    return velmora::DisplayObject1::create<PolygonRegular1>(parent, {{"x", place},
                                                                     {"y", place},
                                                                     {"numberOfSides", 6},
                                                                     {"radius", 15},
                                                                     {"centreX", 15},
                                                                     {"centreY", 15},
                                                                     {"solidFillAlpha", 0},
                                                                     {"outlineThickness", thickness},
                                                                     {"outlineColour", colour}});
}

} // namespace

Ref<kyButtonSimple> kyCanvas_panelButtons::createGenericButton(Target target, Colour buttonColour, Colour buttonColour2)
{
    return createBlank(target, {buttonColour, buttonColour2});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createCursorButton(Target target)
{
    // A head height of 27 and a turn of 45 degrees make the shared arrow a pointer;
    // createArrowButton uses 10 and 90 degrees.
    return createArrow(target, {{"x", 22}, {"y", 25}, {"rotation", 45}}, 27, kyColour::WHITE);
}

Ref<PencilButton> kyCanvas_panelButtons::createPencilButton(Target target)
{
    return createPencil(target, PencilButton::End::Point);
}

Ref<PencilButton> kyCanvas_panelButtons::createEraserButton(Target target)
{
    return createPencil(target, PencilButton::End::Eraser);
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createTextButton(Target target)
{
    const auto button = createBlank(target);
    const auto format =
        TextFormat1::create({{"font", "Arial"}, {"size", 30}, {"bold", true}, {"color", BLACK}, {"align", "center"}});
    // The text serves as a picture, so it must not be selectable, or a drag across the button
    // would mark the letters.
    DisplayObject1::create<TextField1>(button, {{"x", 3},
                                                {"y", 6},
                                                {"width", 45},
                                                {"height", 42},
                                                {"defaultTextFormat", format},
                                                {"text", "Ab"},
                                                {"selectable", false}});
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createRecycleButton(Target target, Colour recycleColour)
{
    const auto button = createBlank(target);
    // The bin is drawn 28 wide and then stretched, so it shows about 39 units wide (28 times 1.4)
    // and its symbol is stretched along with it.
    const auto bin = kyContainerSimple::create(button, {{"x", 5}, {"y", 10}, {"scaleX", 1.4}, {"scaleY", 1.2}});
    // Turning by 180 degrees moves the corner at -28, -30 to 28, 30, so the bin fills 0 to 28
    // across and 0 to 30 down, upside down.
    kyTrapezoidSimple::create(bin, {{"rotation", 180}}, {-28, -30, 28, 22.4, 30}, {{2, BLACK}, SolidFill{0xAAAAAA}});
    // Ovals are placed by their centre: 14 is the middle of the 28-unit bin and 0 its upper edge,
    // so this forms the rim. It has to follow the trapezoid to cover that edge.
    kyOvalSimple::create(
        bin, {}, {14, 0, 28, 6},
        {EDGE, {}, GradientFill{GradientType::Linear, {0x999999, 0xDDDDDD}, {}, {100, 250}}, {30, 28}});
    kyRecycleSymbolSimple::create(bin, {{"x", 3}, {"y", 6}}, 22, {{}, SolidFill{recycleColour}});
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createArrowButton(Target target)
{
    return createArrow(target, {{"x", 20}, {"y", 25}, {"rotation", 90}}, 10, 0x0099FF);
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createLineButton(Target target)
{
    const auto button = createBlank(target);
    drawBar(button, {5, 24, 40, 5});
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createHopButton(Target target)
{
    const auto button = createBlank(target);
    // The black hop is 6 thick and the blue one over it 3, which leaves a black border of 1.5 on
    // both sides. All other measures must match, or the border would be uneven.
    createHopIcon(button, 6, BLACK, 10);
    createHopIcon(button, 3, BLUE, 10);
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createNumberLineButton(Target target)
{
    const auto button = createBlank(target);
    // The ticks run from 11 to 29, about evenly above and below the bar, which spans 18 to 23.
    drawTickedBar(button, {5, 18, 39, 5}, {6, 25, 44}, 11);
    for (int tick = 0; tick < 3; ++tick) {
        const auto format = TextFormat1::create({{"color", kyColour::WHITE}, {"align", "center"}});
        // The numbers 1, 2 and 3 move on by 19 units, the same step as the ticks at 6, 25 and 44.
        // A change to one spacing needs the same change to the other.
        DisplayObject1::create<TextFieldFitted1>(button, {{"x", 19 * tick},
                                                          {"y", 32},
                                                          {"width", 20},
                                                          {"height", 20},
                                                          {"defaultTextFormat", format},
                                                          {"text", std::to_string(tick + 1)},
                                                          {"selectable", false}});
    }
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createRulerButton(Target target)
{
    const auto button = createBlank(target);
    // The ticks start at 18 and end at 36, around a bar from 24 to 29.
    drawTickedBar(button, {5, 24, 40, 5}, {20, 40}, 18);
    // The small triangle covers 12 to 22 down, so it ends just above the bar. It comes last and so
    // lies over the left tick.
    DisplayObject1::create<Triangle1>(button, {{"x", 16},
                                               {"y", 12},
                                               {"drawWidth", 10},
                                               {"drawHeight", 10},
                                               {"outlineThickness", 2},
                                               {"outlineColour", 0x555555}});
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createPointButton(Target target)
{
    // A circle is given by its left edge, its middle height and its radius, so 15, 25 and 10 put
    // the centre at 25, 25.
    return createSolid<kyCircleSimple>(target, CircleGeometry{15, 25, 10});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createSquareButton(Target target)
{
    return createSolid<kyRectangleSimple>(target, Rectangle{15, 15, 20, 20});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createRectangleButton(Target target)
{
    // The order is middle, outer, inner, which is also the order of drawing. The outer box of 40
    // by 26 is the area that the rectangle and oval icons share.
    return createOutlined<kyRectangleSimple, Rectangle>(target, {2, 2, 36, 22}, {0, 0, 40, 26}, {4, 4, 31, 18});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createPerfectSquareButton(Target target)
{
    return createOutlined<kyRectangleSimple, Rectangle>(target, {9, 2, 22, 22}, {7, 0, 26, 26}, {11, 4, 18, 18});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createOvalButton(Target target)
{
    // Ovals take their centre where rectangles take a corner, so 20, 13 is the middle of the same
    // 40 by 26 area.
    return createOutlined<kyOvalSimple, OvalGeometry>(target, {20, 13, 36, 22}, {20, 13, 40, 26}, {19.5, 13, 31, 18});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createPerfectCircleButton(Target target)
{
    // A 4-unit line on a diameter of 22 reaches from 18 to 26, the diameters of the two black
    // circles.
    return createOutlined<kyOvalSimple, OvalGeometry>(target, {20, 13, 22, 22}, {20, 13, 26, 26}, {20, 13, 18, 18});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createTriangleButton(Target target)
{
    const auto button = createBlank(target);
    // The half turn makes the shape grow left and up from this point: the outer triangle, 32 by
    // 25, covers 10 to 42 across and 12 to 37 down.
    const auto icon = kyContainerSimple::create(button, {{"x", 42}, {"y", 37}, {"rotation", 180}});
    const auto draw = [&icon](const IsoscelesGeometry& shape, double thickness, Colour colour) {
        kyTriangleIsoscelesSimple::create(icon, {}, shape,
                                          {{thickness, colour, 1, true, LineScaleMode::Normal, CapsStyle::None}});
    };
    // The three triangles share the middle line x = 16: 3 + 26 / 2, 0 + 32 / 2 and 8 + 16 / 2.
    // Changing a width means moving its x by half as much.
    draw({3, 2, 26, 20}, 5, BLUE);
    draw({0, 0, 32, 25}, 1, BLACK);
    draw({8, 5, 16, 12}, 1, BLACK);
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createRegularPolygonButton(Target target)
{
    const auto button = createBlank(target);
    drawHexagon(drawHexagon(button, 10, 6, BLACK), 0, 3, BLUE);
    return button;
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createStarButton(Target target)
{
    return createSolid<kyStarburstSimple>(target, StarburstGeometry{25, 23, 40});
}

Ref<kyButtonSimple> kyCanvas_panelButtons::createGridButton(Target target)
{
    const auto button = createBlank(target);
    // Centres a rectangle of each size on the button. The square, the wide one and the tall one
    // cross to form three by three cells of 9 units.
    const auto drawCentred = [&button](const LineStyle& line, std::initializer_list<Point> sizes) {
        for (const auto [width, height] : sizes)
            kyRectangleSimple::create(button, {},
                                      {(BUTTON_SIDE - width) / 2, (BUTTON_SIDE - height) / 2, width, height}, {line});
    };
    // All black goes down before any blue, so the blue lines join at the crossings. The black bars
    // are 25 long and not 27, which keeps their thick ends within the frame's outer edge; the blue
    // ones reach the blue frame.
    drawCentred({5, BLACK}, {{27, 27}, {25, 9}, {9, 25}});
    drawCentred({2, BLUE}, {{27, 27}, {27, 9}, {9, 27}});
    return button;
}

// An offset moves the start and shortens the size by the same amount, so the far edges stay put.
// With an xOffset of 4 the hop starts at 14 and is 26 wide, still ending at 40.
void kyCanvas_panelButtons::createHopIcon(Target theButton, double thickness, Colour hopColour, double theHeight,
                                          double xOffset, double yOffset)
{
    const Bag sharp{{"scaleMode", "normal"}, {"caps", "square"}, {"joints", "miter"}, {"miterLimit", 8}};
    // The copy keeps the thickness and colour out of the style that is passed on for the arrow.
    Bag line = sharp.copy();
    line.set("thickness", thickness);
    line.set("color", hopColour);
    velmora::DisplayObject1::create<HopDirected2>(theButton, {{"x", 10 + xOffset},
                                                              {"y", 20 + yOffset},
                                                              {"drawWidth", 30 - xOffset},
                                                              {"drawHeight", theHeight - yOffset},
                                                              {"controlPointRelativePosition", 1.0 / 3},
                                                              {"lineStyleArrayInit", line},
                                                              {"arrowInit", {{"lineStyleArrayInit", sharp}}}});
}

Ref<OutlinePickerButton> kyCanvas_panelButtons::createLineColourPicker(Target target, int colourRow, int colourColumn,
                                                                       std::optional<Colour> backgroundColour)
{
    // The picker buttons are made without a parent, unlike the tool buttons, so they have to be
    // added to the target here.
    const auto button = make<OutlinePickerButton>(colourRow, colourColumn, backgroundColour);
    target->addChild(button);
    return button;
}

Ref<FillPickerButton> kyCanvas_panelButtons::createFillColourPicker(Target target, int colourRow, int colourColumn,
                                                                    std::optional<Colour> backgroundColour)
{
    const auto button = make<FillPickerButton>(colourRow, colourColumn, backgroundColour);
    target->addChild(button);
    return button;
}

// Returns the visible disc; its child is 1.3 times as large and widens the area to grab. For a
// radius of 10 the child reaches 13, 3 beyond the edge. outsideAlpha belongs to the returned disc
// and insideAlpha to the larger child.
Ref<GlyphLayer> kyCanvas_panelButtons::createResizerCircle(Target target, double radius, double insideAlpha,
                                                           double outsideAlpha)
{
    const auto drawDisc = [](Target parent, const Bag& props, double discRadius, double alpha) {
        // Minus the radius as the left edge puts the centre on the origin, so the handle can be
        // placed by its middle.
        return kyCircleSimple::create(parent, props, {-discRadius, 0, discRadius},
                                      {{0, BLACK}, SolidFill{HANDLE_COLOUR, alpha}});
    };
    const auto handle = drawDisc(target, {}, radius, outsideAlpha);
    // The sprite's own alpha of 0 hides the child whatever insideAlpha says. With its mouse events
    // off, it is never the target itself.
    drawDisc(handle, {{"alpha", 0}, {"mouseEnabled", false}}, 1.3 * radius, insideAlpha);
    return handle;
}

// Picks a width in inches by the size of the screen and turns it into pixels. A longer side of
// 1920 pixels at 320 dots per inch is 6 inches, which gives 0.2 inches or 64 pixels. From 8 inches
// up it is 0.25.
int kyCanvas_panelButtons::getMaxLineThickness()
{
    const double density = Capabilities::screenDPI();
    // The longer side gives the same answer whether the screen stands or lies.
    const double longerSide = max(Capabilities::screenResolutionX(), Capabilities::screenResolutionY()) / density;
    const double inches = longerSide < 5 ? 0.15 : longerSide > 5 && longerSide < 8 ? 0.2 : 0.25;
    return toInt(round(density * inches));
}

} // namespace velmora::older
