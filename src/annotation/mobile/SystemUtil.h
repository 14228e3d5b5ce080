#pragma once

#include "core/utils/DeviceRules.h"

namespace velmora::older {

/// The older library's device rules. Its buttons differ from the core's on screens of 6 to 7 inches.
class SystemUtil : public DeviceRules {
public:
    static int getButtonSize();
};

} // namespace velmora::older
