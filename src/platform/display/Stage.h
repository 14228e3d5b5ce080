#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <optional>

namespace velmora {

class DisplayStateEvent;
class FocusEvent;
class InputRouter;
class NativeWindow;
class Renderer;
class Sprite;
struct Screen;

enum class StageOrientation { Default, RotatedRight, RotatedLeft, UpsideDown };

/// The root of the display list: the window's inside in logical pixels, never scaled, anchored at the top left.
/// Dispatches `Event::RESIZE`, `FULL_SCREEN`, `ACTIVATE`, `DEACTIVATE` and `MOUSE_LEAVE`.
class Stage : public DisplayObjectContainer {
    REFLECTED(Stage, DisplayObjectContainer)

public:
    /// The stage of this run, also for objects that are not on it yet; empty when there is none.
    static Ref<Stage> current();

    Stage(double width, double height);
    ~Stage() override;
    void construct() override;

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    /// The size that a full-screen stage would have.
    double fullScreenWidth() const;
    double fullScreenHeight() const;
    bool isFullScreen() const { return fullScreen_; }

    Colour colour() const { return colour_; }
    void setColour(Colour colour);
    /// Has the whole stage painted again.
    void invalidate();
    /// Makes ready the pixels of an object that is hidden now, and of its shown descendants, as though it were shown,
    /// so that the frame that first shows it has less to paint. Nothing seen changes.
    void prepare(const DisplayObject& object);

    StageOrientation orientation() const { return orientation_; }
    /// A request; a device that turns reports a resize later.
    void setOrientation(StageOrientation orientation) { orientation_ = orientation; }

    /// Empty when nothing has the keyboard focus. An object loses it when it leaves the stage.
    Ref<InteractiveObject> focus() const;
    /// Whether the object, which is on the stage, has the keyboard focus. It takes no reference to either, so that
    /// painting, which runs on several threads at once, may ask it: a reference count is not shared between threads.
    bool hasFocus(const InteractiveObject& object) const;
    void setFocus(const Ref<InteractiveObject>& object);
    /// For an object that takes the focus a moment from now: a key pressed before then first runs `takeFocus`, so
    /// that no key typed meanwhile is lost. A later call replaces it, and an empty one cancels it.
    void setFocusAhead(Callback<> takeFocus) { focusAhead_ = std::move(takeFocus); }
    /// Runs the focusing that waits, once; the key router calls it before it sends a key on.
    void takeFocusAhead();

    /// Gives the object the focus and, on a phone or tablet, opens the on-screen keyboard for it; answers whether
    /// there is such a keyboard. It closes when the focus moves on. The object hears `SoftKeyboardEvent`s.
    bool requestSoftKeyboard(const Ref<InteractiveObject>& object);
    void closeSoftKeyboard();
    bool isSoftKeyboardOpen() const { return softKeyboardOpen_; }

    /// Where the pointer is or last was.
    Point pointerPosition() const;
    /// Makes the sprite follow the pointer, within `bounds` of its parent's space, in place of any other.
    void beginDrag(const Ref<Sprite>& sprite, bool lockCentre = false, std::optional<Rectangle> bounds = {});
    void endDrag();
    Ref<Sprite> draggedSprite() const;

    /// Empty on a phone or tablet.
    Ref<NativeWindow> nativeWindow() const { return nativeWindow_; }

    /// For the window and the test stage: the way in for input, and what happened to the window.
    InputRouter& input() const { return *input_; }
    Renderer& renderer() const { return *renderer_; }
    void reportScreen(const Screen& screen);
    void reportSize(double width, double height);
    void reportFullScreen(bool fullScreen);
    /// Deactivation, like minimizing the window, also counts as losing the pointer.
    void reportActive(bool active);
    /// The window can no longer follow the pointer: it was hidden, or another program took the pointer. A drag
    /// under way ends where the pointer last was.
    void reportPointerLost();

private:
    /// A minimized window hears nothing of the pointer.
    void followDisplayState(DisplayStateEvent& event);
    void handleFocusLeavingStage();
    void announceSoftKeyboard();
    void sendFocusEvent(EventType<FocusEvent> type, const Ref<InteractiveObject>& target,
                        const Ref<InteractiveObject>& related);

    double stageWidth_;
    double stageHeight_;
    Colour colour_ = 0xFFFFFF;
    StageOrientation orientation_ = StageOrientation::Default;
    bool fullScreen_ = false;
    bool softKeyboardOpen_ = false;
    Weak<InteractiveObject> focus_;
    Weak<InteractiveObject> softKeyboardUser_;
    Callback<> focusAhead_;
    Ref<NativeWindow> nativeWindow_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace velmora
