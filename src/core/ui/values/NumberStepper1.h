#pragma once

#include "core/ui/values/RoundingType.h"
#include "core/ui/values/Stepper1.h"

namespace velmora {

class KeyboardEvent;
class TextEvent;
class TextFieldFitted1;
class TextFieldInteractive;

/// A stepper with a bounded number between its arrows, which can also be typed. Dispatches
/// `NumberStepperEvent::NUMBER_STEPPER_VALUE_CHANGE`.
class NumberStepper1 : public Stepper1 {
    REFLECTED(NumberStepper1, Stepper1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    /// Also reports the present value.
    void draw() override;
    void setTabEnabled(bool enabled) override;

    double value() const { return value_; }
    /// Holds the number within the bounds and shows it, without an event.
    void setValue(double value);
    /// `setValue` and then the event, even when nothing changed. This is what "value" in a bag does.
    void changeValue(double value);
    void setStepper(double minValue, double maxValue, double value, bool broadcast = false);
    void incrementValue() { changeValue(value_ + stepSize_); }
    void decrementValue() { changeValue(value_ - stepSize_); }

    /// True switches each arrow on unless the value is at its bound; false switches both off.
    void setArrowInteraction(bool allowInteraction = true);
    /// Keeps the number upright on a turned stepper. `width` serves on iOS; 0 is the screen's button size.
    void counterRotateMyTextField(double width = 0);
    void reverseTextfieldRotation();

    /// A bound that passes the value takes it along, with the event.
    double minValue() const { return minValue_; }
    void setMinValue(double minValue);
    double maxValue() const { return maxValue_; }
    void setMaxValue(double maxValue);
    double stepSize() const { return stepSize_; }
    void setStepSize(double size) { stepSize_ = size; }
    /// Whether the arrows always land on multiples of the step.
    bool snapToSteps() const { return snapToSteps_; }
    void setSnapToSteps(bool snap) { snapToSteps_ = snap; }

    // How the number is shown from the next value on.
    unsigned numDecimals() const { return numDecimals_; }
    void setNumDecimals(unsigned count);
    RoundingType displayRoundingType() const { return displayRoundingType_; }
    void setDisplayRoundingType(RoundingType type) { displayRoundingType_ = type; }
    bool showTrailingZeroes() const { return showTrailingZeroes_; }
    void setShowTrailingZeroes(bool show) { showTrailingZeroes_ = show; }

    bool allowTextInput() const { return allowTextInput_; }
    void setAllowTextInput(bool allow) { allowTextInput_ = allow; }
    std::optional<Point> forcedTextFieldLocation() const { return forcedTextFieldLocation_; }
    void setForcedTextFieldLocation(std::optional<Point> location) { forcedTextFieldLocation_ = location; }
    const Ref<TextFieldFitted1>& textField() const { return textField_; }
    const Bag& textFieldInit() const { return textFieldInit_; }
    /// Merges into the bag.
    void setTextFieldInit(const Bag& bag);

protected:
    void drawArrows(double arrowSize, double longDimension, double shortDimension) override;
    void arrowClickHandler(ButtonEvent& event) override;
    void drawTextBox();
    /// The trailing-zero rule.
    std::string formatValueString(std::string text) const;
    void updateTexFieldInputRestrictions();
    void textFieldCommitHandler(const TextEvent& event);
    /// The decimal number with which the text begins, or NaN.
    static double parseTextFieldValue(std::string_view text);

private:
    std::string shownText() const;
    void enableTyping();
    void putBackOnEscape(const KeyboardEvent& event);
    void holdForcedLocation();

    double value_ = 0;
    double minValue_ = -Infinity;
    double maxValue_ = std::numeric_limits<double>::max();
    double stepSize_ = 1;
    unsigned numDecimals_ = 0;
    RoundingType displayRoundingType_ = RoundingType::Floor;
    bool showTrailingZeroes_ = false;
    bool snapToSteps_ = false;
    bool allowTextInput_ = true;
    std::optional<Point> forcedTextFieldLocation_;
    Bag textFieldInit_;
    Ref<TextFieldFitted1> textField_;
    Ref<TextFieldInteractive> typing_;
};

} // namespace velmora
