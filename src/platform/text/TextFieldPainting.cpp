/*
 * Draws a text field in its own coordinates, from back to front: background and border, then the
 * selection and glyphs of each visible line, then the caret. `paintContent` sets the painter up,
 * runs these steps and restores it. Positions come from the field's layout and `textOrigin`, while
 * flat areas go through `fillCrisply` and thin lines take their thickness from `ruleThickness`.
 */
#include "platform/text/TextField.h"

#include "platform/text/TextEditor.h"
#include "platform/text/qt/TextLayout.h"

#include <QPainter>

namespace velmora {

namespace {

constexpr Colour selectionColour = 0xA8CDFF;
/// Shows that a line break is selected too.
constexpr double selectedBreakWidth = 4;

QRectF toQt(const Rectangle& rectangle)
{
    return {rectangle.x, rectangle.y, rectangle.width, rectangle.height};
}

/// The length of one device pixel, in the painter's coordinates.
double devicePixel(const QPainter& painter)
{
    // The determinant is the area that a unit square covers on the device. At a scale of 2 it is
    // 4, so a pixel measures 1 / 2 = 0.5. A transform that collapses to no area falls back to 1.
    const double area = std::abs(painter.deviceTransform().determinant());
    return area > 0 ? 1 / std::sqrt(area) : 1;
}

/// A thin line: about one pixel of the field's, and a whole number of the device's.
double ruleThickness(const QPainter& painter)
{
    const double pixel = devicePixel(painter);
    // At a scale of 2.5 a pixel is 0.4, and floor(2.51) = 2 of them make 0.8. The 0.01 keeps a
    // rounding error just under a whole number from costing a pixel, and a field shown smaller
    // than its size still gets one full pixel.
    return max(1, std::floor(1 / pixel + 0.01)) * pixel;
}

/// An upright box keeps to whole device pixels; a turned one is smoothed.
void fillCrisply(QPainter& painter, const QRectF& box, Colour colour)
{
    painter.setRenderHint(QPainter::Antialiasing, painter.deviceTransform().isRotating());
    painter.fillRect(box, QColor::fromRgb(colour));
    painter.setRenderHint(QPainter::Antialiasing);
}

} // namespace

void TextField::paintContent(QPainter& painter) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paintBox(painter);
    // The clip is set after the box is painted, since it would cut off the border. It comes into
    // play when text that starts at the gutter would pass the far edge of the box.
    if (layout().widthWithMargins() > boxWidth_ - GUTTER || textHeight() > boxHeight_ - GUTTER)
        painter.setClipRect(toQt(box().inflated(-GUTTER / 2, -GUTTER / 2)), Qt::IntersectClip);
    paintLines(painter);
    paintCaret(painter);
    painter.restore();
}

void TextField::paintBox(QPainter& painter) const
{
    if (background_)
        fillCrisply(painter, toQt(box()), backgroundColor_);
    if (!border_)
        return;
    // A box thinner than the rule limits it, so that no edge reaches outside.
    const double rule = min(ruleThickness(painter), min(boxWidth_, boxHeight_));
    for (const QRectF& edge : {QRectF(0, 0, boxWidth_, rule), QRectF(0, boxHeight_ - rule, boxWidth_, rule),
                               QRectF(0, 0, rule, boxHeight_), QRectF(boxWidth_ - rule, 0, rule, boxHeight_)})
        fillCrisply(painter, edge, borderColor_);
}

void TextField::paintLines(QPainter& painter) const
{
    // Pending input stands in the selection's place, so no band is drawn while there is any.
    const bool showsSelection = preedit_.empty() && (alwaysShowSelection_ || isFocused());
    const TextRange selected = showsSelection ? selection() : TextRange();
    const Point origin = textOrigin();
    const QTransform outer = painter.worldTransform();
    painter.translate(origin.x, origin.y);

    for (const TextLayout::Line& line : std::span(layout().lines()).subspan(scrollV() - 1)) {
        // Lines follow one another downwards, so the first one to start in the lower gutter ends
        // the work.
        if (origin.y + line.top >= boxHeight_ - GUTTER)
            break;
        // A line that ends its paragraph also shows its break. In "ab\ncd" the first line is 0 to
        // 2, so a selection of 1 to 3 passes its end and the band grows by `selectedBreakWidth`.
        const bool hasSelectedBreak =
            !line.isWrapped && selected.begin <= line.range.end && selected.end > line.range.end;
        if (hasSelectedBreak || !line.range.intersection(selected).isEmpty()) {
            const QRectF band =
                layout().box(line, selected).adjusted(0, 0, hasSelectedBreak ? selectedBreakWidth : 0, 0);
            // The painter now stands at the text's origin, so the box is moved back by it before
            // it trims the band. The band comes before the glyphs, which would otherwise be
            // covered.
            fillCrisply(painter, band & toQt(box().translated(-origin.x, -origin.y)), selectionColour);
        }
        layout().paint(painter, line);
    }
    painter.setWorldTransform(outer);
}

void TextField::paintCaret(QPainter& painter) const
{
    // A selection hides the caret, except during composition, when the pending input covers the
    // selection and the caret marks its end.
    if (!editor_ || !editor_->isCaretLit() || (!selection().isEmpty() && preedit_.empty()))
        return;
    Rectangle caret = caretRectangle();
    caret.width = ruleThickness(painter);
    fillCrisply(painter, toQt(caret.intersection(box())), styleFor(selection()).color);
}

} // namespace velmora
