/*
 * Scales the font of a text field so that its text fills the given box. The box is gathered from
 * property bags, with NaN for a part not given yet, and completed from the field itself. Each fit
 * starts by restoring that box, then picks a size within the limits and may close the box around
 * the text.
 */
#include "core/text/TextFit.h"

#include "core/text/StandardTextField.h"

namespace velmora {

namespace {

constexpr double gutter = 2 * TextField::GUTTER;

/// The whole font size at which a text that measures `measured` at `size` fills `length`.
double sizeToFill(double length, double size, double measured)
{
    constexpr double roundingSlack = 1e-9;
    // With 100 left after the gutter, a text measuring 45 at size 12 gets floor(26.67) = 26. The
    // slack keeps a quotient that rounding left just below a whole number from losing a full size.
    return std::floor(size * (length - gutter) / measured + roundingSlack);
}

double givenOr(const Value& given, double fallback)
{
    return given.isAbsent() ? fallback : given.toNumber();
}

double knownOr(double known, double fallback)
{
    return isnan(known) ? fallback : known;
}

void fillWithBlank(StandardTextField& field)
{
    field.TextField::setText(" ");
    // Selected, the blank gives way to the next key instead of using up one of the characters allowed.
    if (field.acceptsTextInput())
        field.setSelection(0, field.length());
}

} // namespace

void TextFit::takeBox(const Bag& bag)
{
    if (bag["autoSize"].isAbsent())
        Bag(bag).set("autoSize", AutoSize::None);
    if (isSetUp_ && !bag["text"].text().empty())
        warn("a fitted text field is given its text through setProps again");
    // A part missing from this bag keeps what an earlier bag gave.
    x_ = givenOr(bag["x"], x_);
    y_ = givenOr(bag["y"], y_);
    width_ = givenOr(bag["width"], width_);
    height_ = givenOr(bag["height"], height_);
}

void TextFit::noteSetUp(Align newAlign, VAlign newVAlign)
{
    isSetUp_ = true;
    if (newAlign != Align::None)
        align = newAlign;
    if (newVAlign != VAlign::None)
        vAlign = newVAlign;
}

void TextFit::completeBox(const StandardTextField& field)
{
    x_ = knownOr(x_, field.x());
    y_ = knownOr(y_, field.y());
    width_ = knownOr(width_, field.width());
    height_ = knownOr(height_, field.height());
}

void TextFit::restoreBox(StandardTextField& field) const
{
    field.setX(knownOr(x_, field.x()));
    field.setY(knownOr(y_, field.y()));
    field.setWidth(knownOr(width_, field.width()));
    field.setHeight(knownOr(height_, field.height()));
}

bool TextFit::fit(StandardTextField& field, Closing closing) const
{
    // Undoes the closing of the previous fit; otherwise the font would be measured against a box
    // already shrunk to the old text.
    restoreBox(field);
    if (!doFit)
        return false;
    // An empty text measures 0, which `sizeToFill` would divide by.
    if (field.textWidth() == 0)
        fillWithBlank(field);

    const double measuredSize = field.getTextFormat(0)->size();
    const double acrossSize = sizeToFill(field.box().width, measuredSize, field.textWidth());
    const double downSize = sizeToFill(field.box().height, measuredSize, field.textHeight());
    // The tighter side decides: 30 across and 24 down give 24.
    const double wanted = min(acrossSize, downSize);
    const double size = wanted < minimumFontSize ? minimumFontSize : min(wanted, maximumFontSize);

    // A colour given through `textColor` is the field's own and not in the remembered format.
    const Colour colour = field.textColor();
    field.setTextFormatInit({{"size", size}});
    field.setTextColor(colour);

    const auto closed = [](double measured) { return std::ceil(measured + gutter); };
    // The side that decided the size stays as given and the other closes. At 30 across and 24 down
    // the width closes; with a maximum of 20 neither side matches, so both may close.
    field.setBoxSize(closing.width && acrossSize != size ? closed(field.textWidth()) : field.box().width,
                     closing.height && downSize != size ? closed(field.textHeight()) : field.box().height);
    return size != wanted;
}

} // namespace velmora
