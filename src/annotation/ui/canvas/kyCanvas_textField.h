#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

#include <optional>
#include <string>

namespace velmora {
class TextField;
} // namespace velmora

namespace velmora::older {

class kyCanvas;
class kyCanvas_Layer;

/// Runs the editing of one text object at a time, and keeps the limits of the text size.
class kyCanvas_textField : public Object {
public:
    /// In pixels, shared by the whole application.
    static int MIN_TEXT_SIZE();
    static int MAX_TEXT_SIZE();
    static int STEP_TEXT_SIZE();
    /// Makes room for a text that a document holds; a smaller size changes nothing.
    static void raiseMaxTextSize(int size);
    static void setTextSizeLimitsFromScreen();

    explicit kyCanvas_textField(const Ref<kyCanvas>& canvas);

    Ref<TextField> currentTextField() const { return field_; }
    void setCurrentTextField(const Ref<TextField>& field);

    /// Starts an edit of the canvas's current object.
    void textFieldGotFocus();
    /// `checkForSnugUp` lets a new box shrink to what was typed.
    void stopTextFieldInput(bool checkForSnugUp = true);
    /// Lets go of a text object that is deleted while it is edited.
    void cleanUpListeners();

    /// The point is in the field's coordinates.
    void setTheCursorPosition(double x, double y);
    /// Selects from the caret to the pointer until the next release.
    void startSelectionListening();
    /// Makes the current object pressable, whatever the mode.
    void smartTextFieldEnabling();

    /// Records the current text object's measures, for `checkForTextFieldSnugUp` to bring back.
    void updateTextFieldDimensionValues();
    void checkForTextFieldSnugUp();

private:
    /// A text, with its measures and its box as last noted, so that the border can be fitted again while the text is
    /// unchanged.
    struct Dimensions {
        std::string text;
        double textWidth = 0;
        double textHeight = 0;
        int boxWidth = 0;
        int boxHeight = 0;
    };

    void liftAboveSoftKeyboard();
    void putLiftBack();
    void selectAllText();
    void textInputCapture();
    void handleSoftKeyboardClosed();
    void redrawBorderLater(Milliseconds delay);
    void stopListeningToField();
    int indexAt(Point point) const;
    void extendSelection();
    void stopSelectionListening();

    Weak<kyCanvas> canvas_;
    Weak<kyCanvas_Layer> edited_;
    Weak<TextField> field_;
    Point pressPoint_;
    int lastCursorIndex_ = 0;
    int lastGoodPosition_ = 0;
    double startRotation_ = 0;
    std::optional<Dimensions> dimensions_;
    /// How far the edited object was moved to clear the on-screen keyboard.
    Point lift_;
    DelayedCall startStep_;
    DelayedCall borderRedraw_;
};

} // namespace velmora::older
