#pragma once

#include "platform/events/Event.h"

namespace velmora {

class InteractiveObject;

/// Something dragged from another program. It goes to what is under the pointer and bubbles; the drop goes to the
/// object that accepted the drag.
class NativeDragEvent : public Event {
public:
    static constexpr EventType<NativeDragEvent> NATIVE_DRAG_ENTER{"nativeDragEnter"};
    static constexpr EventType<NativeDragEvent> NATIVE_DRAG_DROP{"nativeDragDrop"};

    using Event::Event;

    void acceptDragDrop(const Ref<InteractiveObject>& receiver) { acceptedBy = receiver; }

    /// The native paths of the dragged files; an entry that is no local file is the empty text.
    std::vector<std::string> files;
    Weak<InteractiveObject> acceptedBy;
};

} // namespace velmora
