/*
 * Fits a text field into a bordered, filled box that is at least as large as the text needs. A
 * draw makes the field if there is none, formats it, measures it and only then fixes its size,
 * because measuring lets the field size itself. On iOS the box reaches below the border, and the
 * layer's editor offset carries the difference to _height().
 */
#include "annotation/ui/brushes/kyCanvas_BrushTextfield.h"

#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "core/older/mobile/SystemUtil.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

namespace {

constexpr double SIDE_MARGIN = 5;
constexpr double SPARE_HEIGHT = 2;
/// On iOS the field is a line and this much taller than its text, and ends half of this and a line below its border.
constexpr double IOS_SPARE_HEIGHT = 10;

// Null before a field has been made; the computed properties below need one.
Ref<TextField> fieldOf(const kyCanvas_Brush& brush)
{
    return brush.drawingLayer()->myTextField();
}

} // namespace

DESCRIBE(kyCanvas_BrushTextfield)
{
    using Brush = const kyCanvas_BrushTextfield&;
    info.computed("text", [](Brush brush) { return Value(fieldOf(brush)->text()); });
    info.computed("textX", [](Brush brush) { return Value(toInt(fieldOf(brush)->x())); });
    info.computed("textY", [](Brush brush) { return Value(toInt(fieldOf(brush)->y())); });
    info.computed("textWidth", [](Brush brush) { return Value(toInt(fieldOf(brush)->textWidth())); });
    info.computed("textHeight", [](Brush brush) { return Value(toInt(fieldOf(brush)->textHeight())); });
}

std::vector<std::string_view> kyCanvas_BrushTextfield::propertiesToSave() const
{
    return commonPropertiesAnd(
        {"_width", "_height", "text", "textX", "textY", "textWidth", "textHeight", "textSize", "textColour"});
}

double kyCanvas_BrushTextfield::spaceBelowBorder(double textSize)
{
    // Text of size 20 gives 20 + 10 / 2 = 25 on iOS.
    return SystemUtil::isIOS() ? textSize + IOS_SPARE_HEIGHT / 2 : 0;
}

int kyCanvas_BrushTextfield::_height() const
{
    // Takes off the offset that draw() stored in the layer, so the part below the border isn't
    // counted.
    return toInt(canvas_layer()->_height() - canvas_layer()->editorYOffset());
}

void kyCanvas_BrushTextfield::draw(const kyCanvas_InteractionInstance& interaction)
{
    if (!fieldOf(*this)) {
        // A pass for the border alone doesn't make a field, and without one there is nothing to
        // lay out.
        if (redrawBorderOnly())
            return;
        createTextField();
    }
    const Ref<TextField> field = fieldOf(*this);
    // The format must come before the measuring, which depends on the font size and the margins.
    applyFormat(*field);
    const Point minimum = minimumSize(*field);
    Box box = boxOf(interaction, 0);
    // The text wins over a smaller box: 30 by 50 with a minimum of 80 by 24 becomes 80 by 50.
    box.deltaX = std::max(box.deltaX, toInt(minimum.x));
    box.deltaY = std::max(box.deltaY, toInt(minimum.y));
    place(box);

    const double below = spaceBelowBorder(txtSize());
    canvas_layer()->setEditorYOffset(below);
    // With a box 100 high and 25 below the border, the border is 75 high while the field takes all
    // 100.
    canvas_layer()->setHeightToDraw(box.deltaY - below);
    drawBorder(box.deltaX, box.deltaY - below);
    field->setAutoSize(AutoSize::None);
    field->setBoxSize(box.deltaX, box.deltaY);
    field->setX(0);
    field->setY(0);
}

void kyCanvas_BrushTextfield::createTextField()
{
    const auto field = make<TextField>();
    field->setType(TextFieldType::Input);
    field->setMultiline(true);
    field->setSelectable(false);
    field->setNeedsSoftKeyboard(true);
    // Text reaches the field only through an edit, which lays the box out as it goes: never by the Tab key.
    field->setTabEnabled(false);
    field->setText(defaultTextMessage() + " ");
    drawingLayer()->borderLayer()->addChild(drawingLayer()->insideBorderLayer());
    drawingLayer()->addChild(field);
    drawingLayer()->setMyTextField(field);
    firstCreation_ = true;
    // Until this runs, each layout keeps the box at least as wide as the unwrapped text.
    delayedCall(500ms, this, &kyCanvas_BrushTextfield::unsetFirstTimeCreation);
}

void kyCanvas_BrushTextfield::applyFormat(TextField& field) const
{
    const auto format = make<TextFormat>("Arial", txtSize(), textColour());
    format->setLeftMargin(SIDE_MARGIN);
    format->setRightMargin(SIDE_MARGIN);
    // The default format is for text entered later, the other call for the text already there.
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
    const bool editedUpright = field.type() == TextFieldType::Input && canvas_layer()->currentRotation() == 0;
    field.setEmbedFonts(!(SystemUtil::isIOS() && editedUpright));
}

/// The text is measured at the width that the field had before this layout.
Point kyCanvas_BrushTextfield::minimumSize(TextField& field) const
{
    field.setAutoSize(AutoSize::Left);
    // A pass for the border alone keeps the field's width; otherwise the box may shrink to one
    // font size, and the text wraps.
    Point minimum{redrawBorderOnly() ? field.width() : txtSize(), field.height() + SPARE_HEIGHT};
    if (firstCreation_) {
        field.setWordWrap(false);
        // Rounded down, the box would push the last word onto a second line.
        minimum.x = std::ceil(field.width());
    }
    field.setWordWrap(true);
    // Measured again after wrapping: 40 high at size 20 gives 40 + 20 + 10 = 70.
    if (SystemUtil::isIOS())
        minimum.y = field.height() + txtSize() + IOS_SPARE_HEIGHT;
    return minimum;
}

/// An invisible band to press, the outline just outside the box, and the fill.
void kyCanvas_BrushTextfield::drawBorder(double width, double height) const
{
    Graphics& border = drawingLayer()->borderLayer()->graphics();
    const auto frame = [&](const LineStyle& line) {
        // A line without thickness has NaN here and gets no outset. A thickness of 4 moves the
        // rectangle out by 2, so the stroke's inner edge meets the box.
        const double outset = isnan(line.thickness) ? 0 : line.thickness / 2;
        border.lineStyle(line);
        border.beginFill(0, 0);
        border.drawRect(-outset, -outset, width + 2 * outset, height + 2 * outset);
        border.endFill();
    };
    border.clear();
    frame({.thickness = SystemUtil::getButtonSize() / 6.0, .alpha = 0});
    frame(outlineStyle());

    Graphics& inside = drawingLayer()->insideBorderLayer()->graphics();
    inside.clear();
    inside.beginFill(fillColour(), fillAlpha());
    inside.drawRect(0, 0, width, height);
    inside.endFill();
}

} // namespace velmora::older
