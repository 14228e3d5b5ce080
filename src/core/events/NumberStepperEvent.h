#pragma once

#include "core/events/Event1.h"

namespace velmora {

/// What a `NumberStepperEvent` carries: the value before and after.
struct NumberStepperPayload {
    double oldValue = NaN;
    double newValue = NaN;
    /// What was asked for, before any limiting.
    double requestedValue = NaN;
};

/// A number stepper's value was set.
class NumberStepperEvent : public Event1, public NumberStepperPayload {
    REFLECTED(NumberStepperEvent, Event1)

public:
    using Payload = NumberStepperPayload;

    static constexpr EventType<NumberStepperEvent> NUMBER_STEPPER_VALUE_CHANGE{"number_stepper_value_change"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
