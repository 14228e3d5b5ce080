#pragma once

#include <QFont>

namespace velmora {

struct TextStyle;

/// The packaged font that stands for the style's: the serif one for names that begin "Times", otherwise the one with
/// the measures of "Arial". It is unhinted, so that a text's measures are in proportion to its size.
QFont packagedFont(const TextStyle& style, int pixelSize);

/// Registers the packaged sans family, which the first text of any screen needs. The first registration also reads
/// the system's font configuration, which takes tens of milliseconds; a program calls this on a thread of its own
/// while its window opens, so that the first text waits for none of it. Safe to call from any thread, and more than
/// once.
void preparePackagedFonts();

} // namespace velmora
