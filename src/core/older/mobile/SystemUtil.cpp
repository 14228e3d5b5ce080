/*
 * Supplies the older library's own button size table and its own focus field to routines shared
 * with the core's device rules.
 */
#include "core/older/mobile/SystemUtil.h"

#include "platform/object/RunState.h"
#include "platform/text/TextField.h"

namespace velmora::older {

namespace {

// Held weakly, so this record does not keep the text field alive. The state is this library's own,
// apart from any field the core parks its focus on.
struct FocusState {
    Weak<TextField> focusTextField;
};

} // namespace

int SystemUtil::getButtonSize()
{
    static constexpr SizeBand BANDS[] = {{6, 0.25}, {8, 0.35}, {10, 0.4}, {12, 0.45}};
    return buttonSizeFrom(BANDS);
}

void SystemUtil::loseFocus(const Ref<Stage>& stage)
{
    passFocusThrough(runState<FocusState>().focusTextField, stage, true);
}

} // namespace velmora::older
