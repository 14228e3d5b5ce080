#pragma once

#include "core/events/DragEventOf.h"
#include "core/older/events/Event1.h"

namespace velmora::older {

/// The older drag controller's report of a press, a move or the release. It has no default type and carries no
/// pointer event.
class DragEvent : public DragEventOf<DragEvent, Event1> {
    REFLECTED(DragEvent, Event1)

public:
    using DragEventOf::DragEventOf;
};

} // namespace velmora::older
