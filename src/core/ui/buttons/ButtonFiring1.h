#pragma once

#include "core/ui/buttons/Button1.h"

namespace velmora {

class AutoRepeat;

/// A button that dispatches `ButtonEvent::CLICK_FIRE` when pressed, and again and again while it is held.
class ButtonFiring1 : public Button1 {
    REFLECTED(ButtonFiring1, Button1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;
    void setButtonEnabled(bool enabled) override;
    void mouseClickHandler(MouseEvent* event = nullptr) override;

    /// Milliseconds from the press to the first repeat.
    int initialDelay() const { return initialDelay_; }
    void setInitialDelay(int delay) { initialDelay_ = delay; }
    /// Milliseconds between repeats; 0 or less derives them from `initialDelay`.
    int repeatDelay() const { return repeatDelay_; }
    void setRepeatDelay(int delay) { repeatDelay_ = delay; }

protected:
    void mouseOutHandler(MouseEvent& event) override;
    void mouseUpHandler(MouseEvent& event) override;
    void mouseDownHandler(MouseEvent& event) override;

private:
    void stopRepeating();

    int initialDelay_ = 500;
    int repeatDelay_ = 0;
    int effectiveRepeatDelay_ = 0;
    Ref<AutoRepeat> repeat_;
};

} // namespace velmora
