#pragma once

#include "apps/appKit/buttons/App_Button1.h"
#include "core/ui/buttons/AutoRepeat.h"

namespace velmora {

/// A panel button that dispatches `ButtonEvent::CLICK_FIRE` when pressed, and again and again while it is held.
class App_ButtonFiring1 : public App_Button1 {
    REFLECTED(App_ButtonFiring1, App_Button1)

public:
    void construct() override;
    void draw() override;
    void setButtonEnabled(bool enabled) override;

    /// Milliseconds from the press to the first repeat.
    int initialDelay() const { return initialDelay_; }
    void setInitialDelay(int delay) { initialDelay_ = delay; }
    /// Milliseconds between repeats; 0 or less derives them from `initialDelay`.
    int repeatDelay() const { return repeatDelay_; }
    void setRepeatDelay(int delay) { repeatDelay_ = delay; }
    /// Without a rule the repeats are evenly spaced.
    void setNextDelay(AutoRepeat::DelayRule rule) { nextDelay_ = std::move(rule); }
    /// A rule by which this button repeats faster and faster.
    AutoRepeat::DelayRule TIMING_FUNCTION(double percentage = 0.9, int minimumDelay = 1) const;

protected:
    void mouseDownHandler(MouseEvent& event) override;

private:
    void stopRepeating() { repeatTimer_->stop(); }

    int initialDelay_ = 500;
    int repeatDelay_ = 0;
    int effectiveRepeatDelay_ = 0;
    AutoRepeat::DelayRule nextDelay_;
    Ref<AutoRepeat> repeatTimer_ = make<AutoRepeat>();
};

} // namespace velmora
