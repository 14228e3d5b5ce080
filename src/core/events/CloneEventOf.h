#pragma once

#include "core/events/DeclaredField.h"
#include "core/utils/PropertyNames.h"
#include "platform/events/Event.h"

namespace velmora {

class DisplayObject;

/// What the clone event of either library carries: the palette item, its copy and the drag that moves it.
template <class Drag, class Controller>
struct ClonePayloadOf {
    /// The palette item that was copied.
    Ref<DisplayObject> cloner;
    Ref<DisplayObject> clonedObject;
    /// The controller that moves the copy.
    Ref<Controller> draggableInteractiveObject;
    /// The release.
    Ref<Drag> dragEvent;
};

/// The clone event of either library, on that library's `Event1`, carrying that library's drag event and controller.
/// `Self` is the library's own event class.
template <class Self, class Base, class Drag, class Controller>
class CloneEventOf : public Base, public ClonePayloadOf<Drag, Controller> {
public:
    using Payload = ClonePayloadOf<Drag, Controller>;

    static constexpr EventType<Self> CLONE_DRAG{"clone_drag"};
    static constexpr EventType<Self> CLONE_LANDING{"clone_landing"};
    static constexpr EventType<Self> CLONE_END{"clone_end"};

    explicit CloneEventOf(std::string_view type = "cloned", bool bubbles = false, bool cancelable = false)
        : Base(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override
    {
        static const PropertyNames names =
            Base::instanceProperties().with({"cloner", "clonedObject", "draggableInteractiveObject", "dragEvent"});
        return names;
    }
};

/// Lists the clone payload on the class table. The controller is checked against the qualified name of the library's
/// drag controller, which this library does not include.
template <const std::string_view& controllerName, class E>
void describeClonePayload(ClassInfo<E>& info)
{
    info.field("cloner", &E::cloner);
    info.field("clonedObject", &E::clonedObject);
    declaredField<&E::draggableInteractiveObject, controllerName>(info, "draggableInteractiveObject");
    info.field("dragEvent", &E::dragEvent);
}

} // namespace velmora
