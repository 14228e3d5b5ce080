#pragma once

#include <QFont>

namespace velmora {

struct TextStyle;

/// The packaged font that stands for the style's: the serif one for names that begin "Times", otherwise the one with
/// the measures of "Arial". It is unhinted, so that a text's measures are in proportion to its size.
QFont packagedFont(const TextStyle& style, int pixelSize);

} // namespace velmora
