/*
 * Declares the link from stage keys to canvas actions: setupListeners opens and closes the flow,
 * the two key handlers feed the private steps, and the four move handlers all end in nudge.
 */
#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {
class KeyboardEvent;
}

namespace velmora::older {

class kyCanvas;

/// The canvas's shortcuts: delete, copy, quarter turn, nudge and deselect. The held space bar works like Ctrl.
class kyCanvas_Keyboard : public Object {
public:
    explicit kyCanvas_Keyboard(const Ref<kyCanvas>& canvas);

    void setupListeners(bool on);
    void onKeyDownDetected(const KeyboardEvent& event);
    void onKeyUpDetected(const KeyboardEvent& event);

    void moveLeftHandler() { nudge({-1, 0}); }
    // Up is negative, as y grows downwards.
    void moveUpHandler() { nudge({0, -1}); }
    void moveRightHandler() { nudge({1, 0}); }
    void moveDownHandler() { nudge({0, 1}); }

private:
    bool isTypedIntoAField(const KeyboardEvent& event) const;
    void runShortcut(const KeyboardEvent& event);
    void runNudgeKey(int keyCode);
    void deleteSelection();
    void copySelection();
    void turnSelection();
    void nudge(Point direction);

    // Weak, so that the keyboard does not keep alive the canvas that holds it.
    Weak<kyCanvas> canvas_;
    bool spaceBarActive_ = false;
    int keyboardMovementAmount_;
};

} // namespace velmora::older
