/*
 * Swaps the system cursor as the pointer enters and leaves an object, through a pair of roll
 * listeners on that object.
 */
#include "annotation/ui/controls/kyMouse.h"

#include "platform/display/InteractiveObject.h"
#include "platform/events/MouseEvent.h"
#include "platform/input/Mouse.h"
#include "platform/object/Trace.h"

namespace velmora::older {

void kyMouse::setCursor(const Ref<InteractiveObject>& target, std::string_view cursorType)
{
    static constexpr std::array TYPES{HAND, IBEAM, BUTTON, ARROW, AUTO};
    // The listener keeps the entry found here, not the argument, whose characters may be gone by
    // the time the pointer arrives.
    const auto known = std::find(TYPES.begin(), TYPES.end(), cursorType);
    if (known == TYPES.end()) {
        warn("there is no cursor named ", cursorType);
        return;
    }
    target->addEventListener(MouseEvent::ROLL_OVER, target, [type = *known] { Mouse::setCursor(type); });
    target->addEventListener(MouseEvent::ROLL_OUT, target, [] { Mouse::setCursor(AUTO); });
}

} // namespace velmora::older
