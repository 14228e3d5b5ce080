/*
 * Keeps a bounded number, the text that shows it and the state of two arrows in step. Arrow
 * clicks, committed text, a bound that passes the value and drawing go through changeValue, which
 * lets setValue clamp and show the number and then fires the event; Escape uses setValue alone and
 * so stays silent. The stored number keeps its full precision, because rounding touches only the
 * text. The typing helper and its listeners are made at the first layout that allows input.
 */
#include "core/ui/values/NumberStepper1.h"

#include "core/events/ButtonEvent.h"
#include "core/events/NumberStepperEvent.h"
#include "core/events/TextEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/text/TextFieldInteractive.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/FaceInit.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"

#include <charconv>

namespace velmora {
namespace {

// An arrow's share of the strip's length.
constexpr double HORIZONTAL_ARROW_SHARE = 0.2;
constexpr double VERTICAL_ARROW_SHARE = 0.25;
constexpr double GRADIENT_ALPHA_AT_BOUND = 0.5;
/// Binary error must not move a number across a whole one: 0.29 × 100 is a hair under 29. The error grows with the
/// number, so the tolerance does too, staying far below the next decimal.
constexpr double TOLERANCE = 1e-9;
constexpr double RELATIVE_TOLERANCE = 1e-12;

double toleranceFor(double number)
{
    // Up to a magnitude of 1000 the fixed tolerance is the larger; beyond that the relative one
    // takes over, so 5,000,000 gets 0.000005.
    return max(TOLERANCE, std::abs(number) * RELATIVE_TOLERANCE);
}

double cutToWhole(double number, RoundingType type)
{
    // The tolerance is taken off before Ceil, so that 3.0000000001 stays 3, and added before
    // Round. Floor cuts toward zero: -2.5 becomes -2, which is why its tolerance takes the sign of
    // the number.
    const double tolerance = toleranceFor(number);
    switch (type) {
    case RoundingType::Ceil:
        return std::ceil(number - tolerance);
    case RoundingType::Round:
        return round(number + tolerance);
    case RoundingType::Floor:
        break;
    }
    return std::trunc(number + std::copysign(tolerance, number));
}

/// The nearest multiple of `step` beyond `value`, upwards or downwards.
double nextMultiple(double value, double step, bool upwards)
{
    // With a step of 5, a value of 7 is 1.4 steps: upwards gives 10, downwards 5. Without the
    // tolerance 0.3 / 0.1, a hair under 3, would give 0.3 again and the arrow would stick. The
    // step must not be 0.
    const double steps = value / step;
    return step * (upwards ? std::floor(steps + TOLERANCE) + 1 : std::ceil(steps - TOLERANCE) - 1);
}

void switchArrow(ButtonFiring1& arrow, bool on)
{
    arrow.setButtonEnabled(on);
    const std::vector<double> alphas(2, on ? 1 : GRADIENT_ALPHA_AT_BOUND);
    arrow.setShapeInit({{"gradientAlpha", alphas}});
    const Ref<DrawPrimitive1>& shape = arrow.shape();
    // setValue comes through here on each call, so a shape is drawn again only when its alphas
    // really differ.
    if (shape->parent() && shape->gradientAlpha() != alphas) {
        shape->setGradientAlpha(alphas);
        shape->draw();
    }
}

} // namespace

DESCRIBE(NumberStepper1)
{
    using Self = NumberStepper1;
    info.property("value", &Self::value, &Self::changeValue);
    // The bounds need their setters here: a new bound may have to move the value, and it always
    // affects the arrows.
    info.property("minValue", &Self::minValue, &Self::setMinValue);
    info.property("maxValue", &Self::maxValue, &Self::setMaxValue);
    info.field("stepSize", &Self::stepSize_);
    info.property("numDecimals", &Self::numDecimals, &Self::setNumDecimals);
    describeRoundingType(info);
    info.field("showTrailingZeroes", &Self::showTrailingZeroes_);
    info.field("snapToSteps", &Self::snapToSteps_);
    info.field("allowTextInput", &Self::allowTextInput_);
    info.field("forcedTextFieldLocation", &Self::forcedTextFieldLocation_);
    info.property("textFieldInit", &Self::textFieldInit, &Self::setTextFieldInit);
}

INSTANCE_PROPERTIES(NumberStepper1, "minValue", "maxValue", "value", "stepSize", "allowTextInput", "numDecimals")

void NumberStepper1::construct()
{
    // The base class makes the arrows that the next lines use, so it has to run first.
    Super::construct();
    increaseArrow()->setAllowRollover(false);
    decreaseArrow()->setAllowRollover(false);
    textField_ = make<TextFieldFitted1>();
    addChild(textField_);
    textFieldInit_ = {
        {"textFormatInit", {{"bold", false}, {"align", TextAlign::Center}, {"color", kyColour::QUORLBLUE}}},
        {"doFit", true},
        {"resetDimensionsOnFit", true},
        {"fixedWidth", false}};
}

void NumberStepper1::setTextFieldInit(const Bag& bag)
{
    // The result is only stored; drawTextBox applies it at the next layout.
    textFieldInit_ = mergedInit(textFieldInit_, bag);
}

void NumberStepper1::setTabEnabled(bool enabled)
{
    textField_->setTabEnabled(enabled);
    increaseArrow()->setTabEnabled(enabled);
    decreaseArrow()->setTabEnabled(enabled);
    Super::setTabEnabled(enabled);
}

// The value

void NumberStepper1::setValue(double value)
{
    // The maximum is applied before the minimum, which is what lets the minimum win: with a
    // minimum of 10 and a maximum of 5, a value of 7 becomes 5 and then 10.
    if (value > maxValue_)
        value = maxValue_;
    if (value < minValue_)
        value = minValue_;
    // NaN passes both comparisons above, so it is stopped here and the former number stays, while
    // the text and arrows are still refreshed.
    if (!isnan(value))
        value_ = value;
    // The comparison is with the field's present text, so half-typed input is overwritten even if
    // the number itself has not changed.
    if (const std::string text = shownText(); text != textField_->text()) {
        if (typing_)
            typing_->setOldValue(text);
        textField_->setText(text);
        holdForcedLocation();
    }
    setArrowInteraction();
}

void NumberStepper1::changeValue(double value)
{
    const double oldValue = value_;
    setValue(value);
    // Listeners can tell a clamped request from a granted one: at 9 with a step of 5 and a maximum
    // of 10, the event carries 9 as old, 10 as new and 14 as requested.
    Event1::fire(this, NumberStepperEvent::NUMBER_STEPPER_VALUE_CHANGE,
                 {.oldValue = oldValue, .newValue = value_, .requestedValue = value});
}

void NumberStepper1::setStepper(double minValue, double maxValue, double value, bool broadcast)
{
    // `broadcast` governs only the last step. A bound that passes the present value still fires
    // through its own setter: going from 50 to a range of 0 to 10 reports 10 first.
    setMinValue(minValue);
    setMaxValue(maxValue);
    if (broadcast)
        changeValue(value);
    else
        setValue(value);
}

void NumberStepper1::setMinValue(double minValue)
{
    // Stored before the value moves, because setValue clamps and switches the arrows by the stored
    // bound.
    minValue_ = minValue;
    if (value_ < minValue)
        changeValue(minValue);
    // Needed even when the value stays, since it may now lie on the bound or no longer do so.
    setArrowInteraction();
    updateTexFieldInputRestrictions();
}

void NumberStepper1::setMaxValue(double maxValue)
{
    maxValue_ = maxValue;
    if (value_ > maxValue)
        changeValue(maxValue);
    // The allowed characters depend on the minimum and the decimals, so they need no update here.
    setArrowInteraction();
}

void NumberStepper1::setNumDecimals(unsigned count)
{
    numDecimals_ = count;
    updateTexFieldInputRestrictions();
}

std::string NumberStepper1::shownText() const
{
    const double scale = std::pow(10.0, numDecimals_);
    // The number is scaled up, cut to a whole one and scaled back: 2.347 with two decimals becomes
    // 234 and then 2.34 under Floor.
    const double whole = cutToWhole(value_ * scale, displayRoundingType_);
    // A negative number cut to nothing is -0, as with -0.004 at two decimals; the plain 0 keeps
    // the minus sign out of the text.
    return formatValueString(fixedText(whole == 0 ? 0 : whole / scale, static_cast<int>(numDecimals_)));
}

std::string NumberStepper1::formatValueString(std::string text) const
{
    // Without a point the zeros belong to the number: stripping "100" would leave "1".
    if (showTrailingZeroes_ || text.find('.') == std::string::npos)
        return text;
    // "2.50" becomes "2.5", while "3.00" becomes "3." and then loses its point as well.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

// The arrows

void NumberStepper1::draw()
{
    // Setting the value to itself clamps it again and refreshes text and arrows. The field comes
    // last because its box is what the arrows, sized by the base class, leave over.
    changeValue(value_);
    Super::draw();
    drawTextBox();
}

void NumberStepper1::drawArrows(double, double longDimension, double shortDimension)
{
    const double share = vertical() ? VERTICAL_ARROW_SHARE : HORIZONTAL_ARROW_SHARE;
    // The size handed in is based on half the strip and is replaced by a smaller one, so that the
    // number has room in the middle.
    Super::drawArrows(arrowSizeFor(share, longDimension, shortDimension), longDimension, shortDimension);
}

void NumberStepper1::setArrowInteraction(bool allowInteraction)
{
    if (allowInteraction) {
        // Exact comparison is enough, because clamping stores the bound itself.
        switchArrow(*decreaseArrow(), value_ != minValue_);
        switchArrow(*increaseArrow(), value_ != maxValue_);
    } else {
        // This lasts until the next setValue, which switches the arrows by the bounds again.
        decreaseArrow()->setButtonEnabled(false);
        increaseArrow()->setButtonEnabled(false);
    }
}

void NumberStepper1::arrowClickHandler(ButtonEvent& event)
{
    // Snapping takes 7 to 10 with a step of 5, where plain adding gives 12. A step of 0 or less
    // falls through to plain adding, since nextMultiple divides by it.
    const bool upwards = event.target() == increaseArrow();
    if (snapToSteps_ && stepSize_ > 0)
        changeValue(nextMultiple(value_, stepSize_, upwards));
    else if (upwards)
        incrementValue();
    else
        decrementValue();
    if (textField_->isFocused())
        SystemUtil::loseFocus(stage());
}

// The number field

void NumberStepper1::drawTextBox()
{
    if (allowTextInput_)
        enableTyping();
    textField_->setSelectable(textField_->type() == TextFieldType::Input);
    // A horizontal stepper of 100 by 20 with a spacing of 8 has arrows of 16, which leaves 100 -
    // 32 - 8 = 60 for the field.
    const double arrowsWidth = decreaseArrow()->drawWidth() + increaseArrow()->drawWidth();
    const double arrowsHeight = decreaseArrow()->drawHeight() + increaseArrow()->drawHeight();
    const Bag box{{"width", vertical() ? drawWidth() : drawWidth() - arrowsWidth - spacing()},
                  {"height", vertical() ? drawHeight() - arrowsHeight - spacing() : drawHeight()}};
    textField_->setProps(box.with(textFieldInit_), true, Align::Centre, VAlign::Middle);
    // The alignment just above moves the field, so a forced place has to be restored after it.
    holdForcedLocation();
}

void NumberStepper1::enableTyping()
{
    // This runs at each layout; the type and the allowed characters are renewed, but the check
    // below keeps the listeners from being added twice.
    textField_->setType(TextFieldType::Input);
    updateTexFieldInputRestrictions();
    if (typing_)
        return;
    typing_ = make<TextFieldInteractive>(textField_);
    textField_->addEventListener(TextEvent::TEXT_COMMIT, this, &NumberStepper1::textFieldCommitHandler);
    // Each key makes the field fit and centre itself again.
    textField_->addEventListener(KeyboardEvent::KEY_UP, this, &NumberStepper1::holdForcedLocation);
    textField_->addEventListener(KeyboardEvent::KEY_UP, this, &NumberStepper1::putBackOnEscape);
}

/// Escape gives up what was typed, as Enter confirms it: once the key is let go, the value in force shows again and
/// the keys go back to whatever lies behind the field.
void NumberStepper1::putBackOnEscape(const KeyboardEvent& event)
{
    if (event.keyCode != KeyCode::ESCAPE || !textField_->isFocused())
        return;
    // The number has not changed, so no event is due; setValue only puts its text back over what
    // was typed.
    setValue(value_);
    textField_->refit();
    holdForcedLocation();
    SystemUtil::loseFocus(stage());
}

void NumberStepper1::holdForcedLocation()
{
    if (!forcedTextFieldLocation_)
        return;
    textField_->setX(forcedTextFieldLocation_->x);
    textField_->setY(forcedTextFieldLocation_->y);
}

void NumberStepper1::updateTexFieldInputRestrictions()
{
    // A bare hyphen marks a range, so the minus sign is escaped. Two decimals and a minimum of -5
    // allow the digits, the point and the minus.
    textField_->setRestrict(std::string("0-9") + (numDecimals_ > 0 ? "." : "") + (minValue_ < 0 ? "\\-" : ""));
}

void NumberStepper1::textFieldCommitHandler(const TextEvent& event)
{
    if (event.target() != textField_)
        return;
    const double typed = parseTextFieldValue(event.newValue);
    // Text without a number asks for the present value, which restores the shown text and still
    // fires the event.
    changeValue(isnan(typed) ? value_ : typed);
    textField_->refit();
    holdForcedLocation();
}

double NumberStepper1::parseTextFieldValue(std::string_view text)
{
    // An emptied field holds a blank, after which the user may have typed on.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // The text is cut at the first character that cannot belong to a number, so "12abc" reads as
    // 12.
    text = text.substr(0, text.find_first_not_of("-.0123456789"));
    double number = NaN;
    // On failure from_chars leaves `number` untouched, so empty text or a lone minus gives NaN.
    // The fixed format allows no exponent.
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return number;
}

void NumberStepper1::counterRotateMyTextField(double width)
{
    // The opposite angle cancels the stepper's own: at 90 degrees the field is turned by -90.
    textField_->setRotation(-rotation());
    drawTextBox();
    if (!SystemUtil::isIOS())
        return;
    // Set after drawTextBox, which lays the field out afresh; automatic sizing is off so that the
    // given width holds.
    textField_->setAutoSize(AutoSize::None);
    textField_->setWidth(width == 0 ? SystemUtil::getButtonSize() : width);
}

void NumberStepper1::reverseTextfieldRotation()
{
    textField_->setRotation(0);
    textField_->setAutoSize(AutoSize::Center);
    drawTextBox();
}

} // namespace velmora
