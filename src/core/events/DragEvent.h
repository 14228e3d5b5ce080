#pragma once

#include "core/events/DragEventOf.h"
#include "core/events/Event1.h"

namespace velmora {

class MouseEvent;

/// A drag controller's report of a press, a move or the release.
class DragEvent : public DragEventOf<DragEvent, Event1> {
    REFLECTED(DragEvent, Event1)

public:
    explicit DragEvent(std::string_view type = "dragged", bool bubbles = false, bool cancelable = false)
        : DragEventOf(type, bubbles, cancelable)
    {}

    /// The pointer event of a move or the release. Copies made by `cloneEvent` do not carry it.
    Ref<MouseEvent> mouseEvent;
};

} // namespace velmora
