#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// The bag that a widget's main shape starts from: a vertical gradient inside a thin outline.
Bag faceInit(double width, double height);

/// A new bag of `kept` with `incoming` merged in at every depth, which shares no nested bag with `incoming`.
Bag mergedInit(const Bag& kept, const Bag& incoming);

/// Whether the class makes drawables with a nominal size; warns when it does not.
bool isShapeClass(const Class* type);

} // namespace velmora
