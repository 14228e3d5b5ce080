/*
 * Creates the buttons and pickers of the tool panel and answers which tool or group a button or
 * drawing type belongs to. Two tables list the tools of the groups, and each entry yields two
 * buttons, one for the slot in the panel and one for the row that opens from it. The constructor
 * then collects the controls into the list of slots and the list of all buttons. The lookups
 * search the lines before the shapes and return pointers into the groups, which stay good while
 * the groups' tools are not changed.
 */
#include "annotation/ui/panel/ToolControls.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "core/older/draw/glyphs/kyRectangleSimple.h"
#include "core/older/draw/glyphs/kyTriangleEquilateralSimple.h"
#include "core/older/util/kyColour.h"

namespace velmora::older {

namespace {

using Buttons = kyCanvas_panelButtons;

constexpr Colour GOLD = 0xFFD700;
constexpr Colour SILVER = 0xC0C0C0;

/// A drawing type, and how to make the button that chooses it.
struct ToolRecipe {
    DrawingType type;
    // Called twice for each recipe, so it has to make a new button every time.
    Ref<kyButtonSimple> (*create)(Buttons::Target);
};

// The first entry supplies the group's slot and its first lastButton. Each type here must be a
// line type or a mark type, or findGroup() would return the shapes for it.
constexpr ToolRecipe LINE_TOOLS[] = {
    {DrawingType::Arrow, Buttons::createArrowButton},   {DrawingType::Line, Buttons::createLineButton},
    {DrawingType::Hop, Buttons::createHopButton},       {DrawingType::NumberLine, Buttons::createNumberLineButton},
    {DrawingType::Ruler, Buttons::createRulerButton},   {DrawingType::Point, Buttons::createPointButton},
    {DrawingType::Square, Buttons::createSquareButton},
};

constexpr ToolRecipe SHAPE_TOOLS[] = {
    {DrawingType::Rectangle, Buttons::createRectangleButton},
    {DrawingType::PerfectSquare, Buttons::createPerfectSquareButton},
    {DrawingType::Oval, Buttons::createOvalButton},
    {DrawingType::PerfectCircle, Buttons::createPerfectCircleButton},
    {DrawingType::Triangle, Buttons::createTriangleButton},
    {DrawingType::RegularPolygon, Buttons::createRegularPolygonButton},
    {DrawingType::Star, Buttons::createStarButton},
    {DrawingType::Grid, Buttons::createGridButton},
};

/// The mark of a button that opens a row.
void addTriangle(const Ref<kyButtonSimple>& button)
{
    kyTriangleEquilateralSimple::create(button, {{"name", "triangle_mc"}, {"x", 39}, {"y", 45}, {"rotation", -45}},
                                        {0, 0, 8}, {{}, SolidFill{SILVER}});
}

/// Closes the gaps that the round corners leave in a row.
void addHitArea(const Ref<kyButtonSimple>& button)
{
    // A fill with alpha 0 cannot be seen but still takes the mouse, right into the corners.
    kyRectangleSimple::create(button, {{"name", "hitRectangle"}}, {0, 0, BUTTON_SIDE, BUTTON_SIDE},
                              {{}, SolidFill{kyColour::RED, 0}});
}

// The recipes must not be empty, since slot() reads the first tool.
ToolGroup createGroup(Buttons::Target layer, std::span<const ToolRecipe> recipes)
{
    ToolGroup group;
    for (const ToolRecipe& recipe : recipes) {
        // The reference is good just until the next emplace_back(), which may move the tools to
        // new memory.
        const GroupTool& tool =
            group.tools.emplace_back(GroupTool{recipe.type, recipe.create(layer), recipe.create(layer)});
        addTriangle(tool.slotVersion);
        addHitArea(tool.rowVersion);
    }
    // Before the user has chosen anything, the first tool counts as the last one: the arrow for
    // the lines, the rectangle for the shapes.
    group.lastButton = group.slot();
    return group;
}

template <class Test>
const GroupTool* findToolIf(const ToolControls& controls, Test test)
{
    for (const ToolGroup* group : {&controls.lines, &controls.shapes}) {
        if (const auto found = std::find_if(group->tools.begin(), group->tools.end(), test);
            found != group->tools.end())
            return &*found;
    }
    return nullptr;
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order written here.
// panelButtons copies the references of the others and so must stay declared after them.
ToolControls::ToolControls(const Ref<DisplayObjectContainer>& layer, Colour backgroundColour)
    : cursorButtonPanel(Buttons::createCursorButton(layer)), pencilButton(Buttons::createPencilButton(layer)),
      eraserButton(Buttons::createEraserButton(layer)), lines(createGroup(layer, LINE_TOOLS)),
      shapes(createGroup(layer, SHAPE_TOOLS)), textButton(Buttons::createTextButton(layer)),
      colourPicker(Buttons::createLineColourPicker(layer, 0, 1, backgroundColour)),
      fillColourPicker(Buttons::createFillColourPicker(layer, 1, 3, backgroundColour)),
      trashButton(Buttons::createRecycleButton(layer)), trashButtonHighlight(Buttons::createRecycleButton(layer, GOLD)),
      panelButtons{cursorButtonPanel, pencilButton, eraserButton,     lines.slot(), shapes.slot(),
                   textButton,        colourPicker, fillColourPicker, trashButton}
{
    // The gold trash takes no mouse events, so it cannot catch a press meant for a control beneath
    // it.
    trashButtonHighlight->setMouseEnabled(false);
    trashButtonHighlight->setVisible(false);
    pencilButton->showSurroundingShape(true);

    // The slots come first, with the buttons that share them, then the row versions. Seven single
    // controls, seven line tools and eight shape tools make 22 entries, and the 15 row versions
    // bring the list to 37.
    for (const auto& slot : panelButtons) {
        for (const auto& button : withPeers(slot))
            allButtons.push_back(button);
    }
    for (const ToolGroup* group : groups()) {
        for (const GroupTool& tool : group->tools)
            allButtons.push_back(tool.rowVersion);
    }
}

const GroupTool* ToolControls::findTool(DrawingType type) const
{
    return findToolIf(*this, [type](const GroupTool& tool) { return tool.type == type; });
}

const GroupTool* ToolControls::findTool(const Ref<Object>& button) const
{
    // Compares references, so it finds the tool from either of its two buttons, but not from a
    // child such as the triangle.
    return findToolIf(
        *this, [&button](const GroupTool& tool) { return tool.slotVersion == button || tool.rowVersion == button; });
}

ToolGroup* ToolControls::findGroup(DrawingType type)
{
    // The test below merely separates lines and marks from everything else. Without this check, a
    // type from neither group could be taken for a shape.
    if (!findTool(type))
        return nullptr;
    return isLineType(type) || isMarkType(type) ? &lines : &shapes;
}

std::vector<Ref<DrawnControl>> ToolControls::withPeers(const Ref<DrawnControl>& slot) const
{
    // Just the first slot version stands for a group. Any other button, such as the ruler's slot
    // version, comes back alone.
    if (slot != lines.slot() && slot != shapes.slot())
        return {slot};
    std::vector<Ref<DrawnControl>> buttons;
    // The tools start with the slot's own button, so it leads the result.
    for (const GroupTool& tool : (slot == lines.slot() ? lines : shapes).tools)
        buttons.push_back(tool.slotVersion);
    return buttons;
}

} // namespace velmora::older
