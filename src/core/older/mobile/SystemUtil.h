#pragma once

#include "core/utils/DeviceRules.h"

namespace velmora::older {

/// The older library's device rules. Its buttons differ from the core's on screens of 6 to 7 inches, and it parks the
/// focus on a hidden field of its own, which traces each time it receives the focus.
class SystemUtil : public DeviceRules {
public:
    static int getButtonSize();
    static void loseFocus(const Ref<Stage>& stage);
};

} // namespace velmora::older
