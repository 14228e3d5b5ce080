#pragma once

#include "core/events/Event1.h"

namespace velmora {

class DialogBox1;

/// Why a dialog opened or closed.
enum class DialogReason {
    None,
    Open,
    CloseButton,
    CloseOutside,
    CloseEsc,
    CloseProgrammatically,
    KeyPress,
    WarningButton
};
TEXT_ENUM(DialogReason, "", "Open", "dialogCloseButton", "dialogCloseOutside", "dialogCloseESC",
          "CloseProgrammatically", "keyPress", "dialogWarningButton")

/// What a `DialogEvent` carries: the dialog, and why it opened or closed.
struct DialogPayload {
    Ref<DialogBox1> dialogBox;
    DialogReason reason = DialogReason::None;
};

/// A dialog opened, closed or is ready for its contents.
class DialogEvent : public Event1, public DialogPayload {
    REFLECTED(DialogEvent, Event1)

public:
    using Payload = DialogPayload;

    static constexpr EventType<DialogEvent> DIALOG_OPEN{"dialogOpen"};
    static constexpr EventType<DialogEvent> DIALOG_CLOSE{"dialogClose"};
    static constexpr EventType<DialogEvent> DIALOG_READY{"dialogReady"};
    static constexpr EventType<DialogEvent> DIALOG_START_DRAG{"dialogStartDrag"};
    static constexpr EventType<DialogEvent> DIALOG_MOVE_DRAG{"dialogMoveDrag"};
    static constexpr EventType<DialogEvent> DIALOG_END_DRAG{"dialogEndDrag"};
    static constexpr EventType<DialogEvent> DIALOG_RESIZE_START{"dialogResizeStart"};
    static constexpr EventType<DialogEvent> DIALOG_RESIZE_PROGRESS{"dialogResizeProgress"};
    static constexpr EventType<DialogEvent> DIALOG_RESIZE_END{"dialogResizeEnd"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
