#pragma once

#include "platform/object/Ref.h"

namespace velmora {

class DisplayObject;

/// Gives the background of a list or a row its size: a drawn shape is drawn again, anything else is scaled.
void resizeBackdrop(const Ref<DisplayObject>& backdrop, double width, double height);

} // namespace velmora
