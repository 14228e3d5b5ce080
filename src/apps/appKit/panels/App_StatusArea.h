#pragma once

#include "apps/appKit/areas/App_Area.h"
#include "platform/time/Timer.h"

namespace velmora {

class DocumentSave;
class SavePhaseEvent;
class TextField1;
class WaitingWheel1;

/// The busy indicator. It comes up before a slow operation starts, and goes when the operation calls `hide`.
class App_StatusArea : public App_Area {
    REFLECTED(App_StatusArea, App_Area)

public:
    void construct() override;
    void draw() override;
    void setAppTarget(const Ref<App>& app) override;
    /// After the start-up, hiding lowers the root's shields a moment later.
    void setVisible(bool visible) override;

    /// Runs the operation once the indicator has been painted. An operation that is waiting is never withdrawn.
    void show(Callback<> operation = nullptr);
    /// Runs the operation at once while the workspace holds fewer objects than the threshold.
    virtual void showSelectively(Callback<> operation, double threshold = NaN);
    /// Goes down two frames later, then calls `followUp`, which replaces any earlier one.
    void hide(Callback<> followUp = nullptr);
    /// Goes down at once, without calling a pending follow-up.
    void kill();
    /// Withdraws the lowering of the shields that going down has put off, for work that has lowered them itself and
    /// wants the keyboard shortcuts to stay as it leaves them.
    void forgoShieldsDown() { shieldsDownTimer_.cancel(); }

    /// Shows while a named file waits for the text of the save, under the shields, and goes once it no longer waits.
    void followSave(const Ref<DocumentSave>& save);

    void positionMessage();
    void switchLanguage();

    const Ref<TextField1>& statusMessage() const { return statusMessage_; }
    const Ref<WaitingWheel1>& waitingWheel() const { return waitingWheel_; }
    const Callback<>& functionToProceedWith() const { return functionToProceedWith_; }
    const Callback<>& functionOnHide() const { return functionOnHide_; }
    void setFunctionOnHide(Callback<> followUp) { functionOnHide_ = std::move(followUp); }
    /// Hides an indicator that nobody hid. Work that is making progress may reset it.
    const Ref<Timer>& tooLongTimer() const { return tooLongTimer_; }
    bool useTimer() const { return useTimer_; }
    void setUseTimer(bool use) { useTimer_ = use; }
    /// Whether showing raises the root's input shields.
    bool triggerShields() const { return triggerShields_; }
    void setTriggerShields(bool trigger) { triggerShields_ = trigger; }
    double objectThreshold() const { return objectThreshold_; }
    void setObjectThreshold(double count) { objectThreshold_ = count; }

protected:
    /// The last step of a hide.
    virtual void hideEnterFrameHandler();

private:
    void drawWheel();
    void makeMessage();
    void handleResize();
    void raiseShieldsIfAsked();
    void armHide();
    void cancelHide();
    void runFollowUp();
    void savePhaseChanged(SavePhaseEvent& change);

    Ref<TextField1> statusMessage_;
    Ref<WaitingWheel1> waitingWheel_;
    Ref<Timer> tooLongTimer_;
    Callback<> functionToProceedWith_;
    Callback<> functionOnHide_;
    DelayedCall shieldsDownTimer_;
    double wheelSize_ = 0;
    double objectThreshold_ = 10;
    bool needRedraw_ = false;
    bool triggerShields_ = false;
    bool useTimer_ = true;
};

} // namespace velmora
