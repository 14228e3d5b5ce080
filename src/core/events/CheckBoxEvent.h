#pragma once

#include "core/events/Event1.h"

namespace velmora {

/// What a `CheckBoxEvent` carries: the state after the toggle.
struct CheckBoxPayload {
    bool isSelected = false;
};

/// A check box was toggled.
class CheckBoxEvent : public Event1, public CheckBoxPayload {
    REFLECTED(CheckBoxEvent, Event1)

public:
    using Payload = CheckBoxPayload;

    static constexpr EventType<CheckBoxEvent> CHECKMARK_CHANGE{"checkMarkChange"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
