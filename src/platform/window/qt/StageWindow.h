#pragma once

#include "platform/display/Stage.h"
#include "platform/events/DisplayStateEvent.h"
#include "platform/input/Mouse.h"
#include "platform/window/qt/KeyFeed.h"

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

class QDropEvent;
class QInputMethodEvent;
class QInputMethodQueryEvent;

namespace velmora {

/// The desktop window that shows a stage and feeds it input.
class StageWindow : public QWindow {
public:
    explicit StageWindow(const Ref<Stage>& stage);
    ~StageWindow() override;

    /// Shows the window, and calls `onReady` as soon as it is on the screen, at the size that the window manager
    /// gave it, so that the first picture shown is the one `onReady` makes. Later sizes reach the stage as resizes.
    void open(bool maximized, std::function<void()> onReady);
    /// Follows any work of the program: ends the turn and brings the cursor and the input method up to date.
    void catchUp();

protected:
    bool event(QEvent* event) override;

private:
    bool handle(QEvent& event);
    void handleMouse(const QMouseEvent& event);
    void handleTouch(const QTouchEvent& event);
    void handleDrag(QDropEvent& event);
    void handleInputMethod(const QInputMethodEvent& event);
    void answerInputMethodQuery(QInputMethodQueryEvent& query) const;
    QRectF caretInWindow() const;
    void updateInputMethod();

    void followScreen();
    void reportScreen();
    void reportState();
    void requestState(DisplayState state);
    void becomeReady();
    void applySize();
    void present(bool wholeWindow);

    Ref<Stage> stage_;
    KeyFeed keyFeed_;
    QBackingStore backingStore_{this};
    std::function<void()> onReady_;
    /// Runs for a frame after each resize of the stage; further resizes wait for its end.
    QTimer resizePause_;
    QMetaObject::Connection screenChanges_;
    MouseCursor cursor_ = MouseCursor::arrow;
    Weak<Object> textClient_;
    QRectF caret_;
    /// Tells a press of the mouse from that of a finger, which the mouse must leave alone.
    bool mouseDown_ = false;
};

} // namespace velmora
