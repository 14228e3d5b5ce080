/*
 * Lists the fields of a text format for the class system, each under its member's name without the
 * underscore. A new property needs a line here and one in `TextStyle::forEachProperty`.
 */
#include "platform/text/TextFormat.h"

namespace velmora {

DESCRIBE(TextFormat)
{
    info.field("font", &TextFormat::font_);
    info.field("size", &TextFormat::size_);
    info.field("color", &TextFormat::color_);
    info.field("bold", &TextFormat::bold_);
    info.field("italic", &TextFormat::italic_);
    info.field("underline", &TextFormat::underline_);
    info.field("url", &TextFormat::url_);
    info.field("target", &TextFormat::target_);
    info.field("align", &TextFormat::align_);
    info.field("leftMargin", &TextFormat::leftMargin_);
    info.field("rightMargin", &TextFormat::rightMargin_);
    info.field("indent", &TextFormat::indent_);
    info.field("leading", &TextFormat::leading_);
}

} // namespace velmora
