#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {

class App;
class App_MultiSelect;
class DisplayObject;
class KeyboardEvent;

/// The desktop's keyboard shortcuts. Ctrl or a held space bar makes a chord, each key leads to one overridable
/// handler, and a run of arrow-key steps becomes one move with a start and an end.
class App_Keyboard : public EventDispatcher {
    REFLECTED(App_Keyboard, EventDispatcher)

public:
    enum class Direction { Left, Down, Right, Up };

    Ref<App> appTarget() const { return appTarget_; }
    /// Starts listening on the stage, and becomes the root's `appKeyboard`.
    virtual void setAppTarget(const Ref<App>& app);

    bool spaceBarActive() const { return spaceBarActive_; }
    void setSpaceBarActive(bool active) { spaceBarActive_ = active; }
    int lastKeyCode() const { return keyCode_; }
    /// Whether a keyboard move of the selection, or of the selected picture, is under way.
    bool isMoving() const { return isMoving_; }
    bool isImageMoving() const { return isImageMoving_; }
    bool isMovingSetBackInSameLocation() const;

    /// Ends the move that is under way, if any, and records it as the settings ask.
    virtual void stopMove(const std::string& description = "stopKeyboardMove", const Value& objectsAltered = {});

protected:
    /// Where an object of the selection was when the move began.
    struct Location {
        Weak<DisplayObject> obj;
        double x;
        double y;
        double gridX = NaN;
        double gridY = NaN;
    };

    virtual void keyDownHandler(KeyboardEvent& event);
    void keyUpHandler(KeyboardEvent& event);
    bool shiftKeyActive() const { return shiftKeyActive_; }

    virtual void deleteHandler();
    virtual void selectAllHandler();
    virtual void selectOmittedHandler();
    virtual void deselectAllHandler();
    virtual void copyHandler();
    virtual void undoHandler();
    virtual void redoHandler();
    virtual void rotateHandler();
    virtual void rotateSelectedElements();
    virtual void reflectVerticalHandler(bool shift);
    virtual void reflectHorizontalHandler(bool shift);
    virtual void saveHandler();
    virtual void openHandler(bool doImport);
    virtual void openFileFromWWW(bool doImport);

    virtual void moveLeftHandler() { moveOneStep(Direction::Left); }
    virtual void moveDownHandler() { moveOneStep(Direction::Down); }
    virtual void moveRightHandler() { moveOneStep(Direction::Right); }
    virtual void moveUpHandler() { moveOneStep(Direction::Up); }
    virtual void startMove();
    virtual void startImageMove();
    virtual void stopImageMove();
    virtual void saveMovingSetOriginalLocations();
    std::vector<Location>& movingSetB4MoveLocations() { return movingSetB4MoveLocations_; }

    // Keys that mean nothing to the kit.
    virtual void fitAllHandler() {}
    virtual void zoomInHandler() {}
    virtual void zoomOutHandler() {}
    virtual void oneHandler() {}
    virtual void twoHandler() {}
    virtual void fiveHandler() {}
    virtual void zeroHandler(bool /*shift*/) {}
    virtual void C_Handler() {}
    virtual void ENTER_Handler(bool /*shift*/) {}
    virtual void CTRL_E_Handler() {}
    virtual void CTRL_N_Handler() {}
    virtual void CTRL_0_Handler(KeyboardEvent&) {}
    virtual void CTRL_1_Handler(KeyboardEvent&) {}
    virtual void CTRL_2_Handler(KeyboardEvent&) {}
    virtual void CTRL_3_Handler(KeyboardEvent&) {}
    virtual void CTRL_4_Handler(KeyboardEvent&) {}
    virtual void CTRL_5_Handler(KeyboardEvent&) {}
    virtual void CTRL_6_Handler(KeyboardEvent&) {}
    virtual void handleCustomKeyPress(int /*keyCode*/, bool /*shift*/) {}
    virtual void handleCustomCtrlKeyPress(int /*keyCode*/, bool /*shift*/) {}

private:
    bool isTypingOrAnnotating() const;
    bool handleAnyKey(int key, bool chord);
    void handlePlainKey(int key, bool shift);
    void handleChord(int key, KeyboardEvent& event);
    void moveOneStep(Direction direction);
    void endMoveOnInterruption() { stopMove(); }
    /// A press ends either kind of move; a change of the selection ends only a move of the selection.
    void watchForEndOfMove();
    /// Ends the move first. Empty when there is no selector.
    Ref<App_MultiSelect> selectorAfterMove();

    Weak<App> appTarget_;
    bool spaceBarActive_ = false;
    bool shiftKeyActive_ = false;
    int keyCode_ = 0;
    bool isMoving_ = false;
    bool isImageMoving_ = false;
    std::vector<Ref<DisplayObject>> movingSet_;
    std::vector<Location> movingSetB4MoveLocations_;
    /// The picture's "rotationAngle", "x" and "y" when its move began.
    Record startDragObject_;
};

} // namespace velmora
