/*
 * Turns wheel notches and pinch gestures into changes of the element size. A wheel turn works out
 * a new zoom factor, keeps it in newZoomFactor_ and hands the status area a callback that stores
 * it. A pinch multiplies its scales together and asks the sizing panel for a step while the
 * product lies outside a narrow band around 1. The beginning of a gesture resets that product and
 * its end restores the selection behaviour, so the handlers belong together in that order.
 */
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "platform/events/GestureEvent.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

// The element size as the mouse wheel and a two-finger pinch change it.

namespace velmora {

namespace {

/// Whether the pointer turned the wheel over a dialog or its shield, which keep the wheel from the work behind.
bool isOverADialog(const MouseEvent& event)
{
    // The target may lie deep inside a dialog, so its parents are searched up to the top of the
    // display tree.
    for (Ref<DisplayObject> reached = event.target<DisplayObject>(); reached; reached = reached->parent()) {
        if (is<DialogBox1>(reached))
            return true;
    }
    return false;
}

/// How far the running scale of a pinch must leave 1 before it asks for a size step.
constexpr double PINCH_STEP_UP = 1.05;
constexpr double PINCH_STEP_DOWN = 0.95;

} // namespace

void Halvex_Workspace::reactToWheel(MouseEvent& event)
{
    // Tested before notches are taken, so a turn over a dialog leaves nothing in wheelNotches_ for
    // a later turn.
    if (!useWheelToSize(event))
        return;
    const int notches = takeWheelNotches(event);
    if (notches == 0)
        return;
    const double step = settings().objectZoomFactorValue()->stepSize();
    const double zoomFactor = settings().objectZoomFactor();
    // Only the sign of the notches counts: three at once still change the factor by one step.
    setZoomFactor(toInt(notches > 0 ? zoomFactor + step : zoomFactor - step));
}

int Halvex_Workspace::takeWheelNotches(const MouseEvent& event)
{
    return wheelNotches_.take(event.notches);
}

bool Halvex_Workspace::useWheelToSize(const MouseEvent& event) const
{
    return appTarget()->keyboardShortcutsEnabled() && appTarget()->allowInteraction() && !isOverADialog(event);
}

void Halvex_Workspace::setZoomFactor(int requestedZoomFactor)
{
    // A request outside the stepper's range is dropped, not clamped to the nearer limit.
    if (requestedZoomFactor < settings().sizeStepperMin() || requestedZoomFactor > settings().sizeStepperMax())
        return;
    newZoomFactor_ = requestedZoomFactor;
    appTarget()->statusArea()->show({this, &Halvex_Workspace::applyRequestedZoomFactor});
}

void Halvex_Workspace::applyRequestedZoomFactor()
{
    settings().setObjectZoomFactor(newZoomFactor_);
    appTarget()->statusArea()->hide();
}

void Halvex_Workspace::onZoomGestureBegin(GestureEvent&)
{
    cumulativeZoomScale_ = 1;
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector())
        selector->turnOffMarqueeRectangleWhileGesturing();
    toolTarget()->showSelectionPanel();
}

void Halvex_Workspace::onZoomGestureChange(GestureEvent& event)
{
    const double scale = std::hypot(event.scaleX, event.scaleY) / std::sqrt(2.0);
    // Scales on the same side of 1 multiply, and a change of direction starts afresh. Events of
    // 1.02 and 1.03 on both axes give 1.0506, which asks for a step up; a following 0.98 sets the
    // product to 0.98.
    if ((scale >= 1) == (cumulativeZoomScale_ >= 1))
        cumulativeZoomScale_ *= scale;
    else
        cumulativeZoomScale_ = scale;
    const double zoomFactor = settings().objectZoomFactor();
    if (cumulativeZoomScale_ > PINCH_STEP_UP && zoomFactor != settings().sizeStepperMax())
        requestSizeStep(true);
    else if (cumulativeZoomScale_ < PINCH_STEP_DOWN && zoomFactor != settings().sizeStepperMin())
        requestSizeStep(false);
}

void Halvex_Workspace::requestSizeStep(bool up)
{
    const Ref<Halvex_SizingPanel> panel = toolTarget()->sizingPanel();
    if (!panel)
        return warn("no sizing panel for a pinch");
    // A threshold of 0 puts every step behind the busy indicator, which also drops the requests that come meanwhile.
    if (up)
        panel->increaseSizeHandler(nullptr, 0);
    else
        panel->decreaseSizeHandler(nullptr, 0);
}

void Halvex_Workspace::onZoomGestureEnd(GestureEvent&)
{
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector()) {
        selector->turnOnMarqueeRectangleAfterGesturing();
        selector->establishProperSelectedListeners();
    }
    for (const Ref<DisplayObject>& child : objectLayer()->children())
        if (const auto interactive = as<InteractiveObject>(child))
            interactive->setMouseEnabled(true);
}

} // namespace velmora
