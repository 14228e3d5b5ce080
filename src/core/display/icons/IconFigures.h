#pragma once

#include "platform/object/Value.h"

namespace velmora {

class DrawPrimitive1;

/// Figures that several icons have in common.
namespace iconFigures {

/// Traces the upper of two arrows that chase each other round the icon's box; its head is at the left.
void traceUpperArrow(DrawPrimitive1& icon);
/// Traces the lower one; its head is at the right.
void traceLowerArrow(DrawPrimitive1& icon);
/// Traces the lower one upside down, which puts it above the icon's origin.
void traceMirroredLowerArrow(DrawPrimitive1& icon);

/// The bag for the upward `Arrow1` that marks an import; it stands on the bottom edge, that share of the box high.
Bag importArrowBag(const DrawPrimitive1& icon, double heightShare);

} // namespace iconFigures

} // namespace velmora
