#pragma once

#include "core/utils/colours/ColourTable.h"

namespace velmora::older {

/// The older library's named colours and colour arithmetic.
struct kyColour : ColourTable {};

} // namespace velmora::older
