#pragma once

namespace velmora {

/// Adds up the fractions of a turning wheel into whole steps, so that a touchpad's small turns make the same steps
/// as a notch of a mouse wheel. A turn the other way starts again from nothing.
class WheelSteps {
public:
    /// The whole steps that this amount completes, toward zero; the rest waits for the next amount.
    int take(double amount);

private:
    double remainder_ = 0;
};

} // namespace velmora
