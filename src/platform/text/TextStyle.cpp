/*
 * Carries properties between a complete style and a format that may have gaps. `forEachProperty`
 * pairs each member of the one with its counterpart in the other, and the three operations differ
 * only in the visitor they send along it. A property left out of that walk would be ignored by all
 * three.
 */
#include "platform/text/TextStyle.h"

namespace velmora {

// Either side may be const, as deduced from the call: `apply` only reads the format, and
// `toFormat` only reads the style.
template <class Style, class Format, class Visit>
void TextStyle::forEachProperty(Style& style, Format& format, Visit visit)
{
    visit(style.font, format.font_);
    visit(style.size, format.size_);
    visit(style.color, format.color_);
    visit(style.bold, format.bold_);
    visit(style.italic, format.italic_);
    visit(style.underline, format.underline_);
    visit(style.url, format.url_);
    visit(style.target, format.target_);
    visit(style.align, format.align_);
    visit(style.leftMargin, format.leftMargin_);
    visit(style.rightMargin, format.rightMargin_);
    visit(style.indent, format.indent_);
    visit(style.leading, format.leading_);
}

void TextStyle::apply(const TextFormat& format)
{
    forEachProperty(*this, format, [](auto& own, const auto& given) { own = given.value_or(own); });
}

Ref<TextFormat> TextStyle::toFormat() const
{
    const Ref<TextFormat> format = make<TextFormat>();
    forEachProperty(*this, *format, [](const auto& own, auto& copy) { copy = own; });
    return format;
}

void TextStyle::unsetDifferences(TextFormat& format) const
{
    forEachProperty(*this, format, [](const auto& own, auto& other) {
        // Run for several styles in turn, this leaves what they share: sizes of 12 and 14 unset
        // the size. A property already unset differs from any value, and resetting it again
        // changes nothing.
        if (other != own)
            other.reset();
    });
}

} // namespace velmora
