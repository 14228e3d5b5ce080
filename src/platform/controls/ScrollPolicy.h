#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// When a scroll bar is shown: only when the content does not fit, always, or never.
enum class ScrollPolicy { Auto, On, Off };
TEXT_ENUM(ScrollPolicy, "auto", "on", "off")

} // namespace velmora
