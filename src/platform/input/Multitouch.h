#pragma once

namespace velmora {

enum class MultitouchInputMode { none, gesture, touchPoint };

/// Chooses what touches raise besides pointer events: nothing, `GestureEvent::GESTURE_ZOOM`, or `TouchEvent`s.
/// The recognisers (`PanGesture`, `ZoomGesture`) work in every mode.
class Multitouch {
public:
    static MultitouchInputMode inputMode();
    static void setInputMode(MultitouchInputMode mode);
};

} // namespace velmora
