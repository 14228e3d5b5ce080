#include "core/utils/DeviceRules.h"

#include "platform/display/Stage.h"
#include "platform/events/FocusEvent.h"
#include "platform/system/Capabilities.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"

namespace velmora {
namespace {

constexpr double LARGEST_BUTTON_INCHES = 0.5;
/// Some devices keep their keyboard open after the first attempt to close it.
constexpr Milliseconds SECOND_ATTEMPT_DELAY = 100ms;

/// The hidden input field that the focus passes through on its way to nowhere.
class FocusSink : public TextField {
public:
    explicit FocusSink(bool notesFocus) : notesFocus_(notesFocus) {}

    void construct() override
    {
        TextField::construct();
        setType(TextFieldType::Input);
        setVisible(false);
        addEventListener(FocusEvent::FOCUS_IN, this, &FocusSink::handleFocusIn);
    }

    /// The object that had the focus when it was passed on here.
    void setTakenFrom(const Ref<InteractiveObject>& object) { takenFrom_ = object; }

private:
    void handleFocusIn()
    {
        if (notesFocus_)
            trace("the hidden focus field has the focus");
        passFocusOn();
        delayedCall(SECOND_ATTEMPT_DELAY, this, &FocusSink::passFocusOnAgain);
    }

    void passFocusOn() { DeviceRules::setFocusAway(stage()); }

    /// Also from the field that the focus was taken from, which some devices give it back to; but another field that
    /// has taken it since, as a dialog's field does once the question in front of it closes, keeps it.
    void passFocusOnAgain()
    {
        const Ref<Stage> stage = this->stage();
        const Ref<InteractiveObject> focus = stage ? stage->focus() : nullptr;
        if (!focus || focus == stage || focus.get() == this || focus == takenFrom_.lock())
            passFocusOn();
    }

    bool notesFocus_;
    Weak<InteractiveObject> takenFrom_;
};

/// Each library parks the focus on a hidden field of its own.
struct FocusState {
    Weak<TextField> focusTextField;
};

} // namespace

bool DeviceRules::isAndroid()
{
    return Capabilities::version().starts_with("AND");
}

bool DeviceRules::isIOS()
{
    return Capabilities::version().starts_with("IOS");
}

std::string DeviceRules::getTestEnvironment()
{
    if (isIOS())
        return "iOS";
    return isAndroid() ? "Android" : "Desktop";
}

int DeviceRules::inchesToPixels(double inches)
{
    return toInt(round(Capabilities::screenDPI() * inches));
}

double DeviceRules::diagonalScreensize()
{
    return std::hypot(Capabilities::screenResolutionX(), Capabilities::screenResolutionY()) / Capabilities::screenDPI();
}

int DeviceRules::buttonSizeFrom(std::span<const SizeBand> bands)
{
    const double diagonal = diagonalScreensize();
    for (const SizeBand& band : bands) {
        if (diagonal < band.diagonalBelow)
            return inchesToPixels(band.buttonInches);
    }
    return inchesToPixels(LARGEST_BUTTON_INCHES);
}

void DeviceRules::loseFocus(const Ref<Stage>& stage)
{
    passFocusThrough(runState<FocusState>().focusTextField, stage, false);
}

void DeviceRules::passFocusThrough(Weak<TextField>& field, const Ref<Stage>& stage, bool notesFocus)
{
    if (!stage)
        return;
    if (!field || field->parent() != stage) {
        const Ref<TextField> sink = make<FocusSink>(notesFocus);
        stage->addChild(sink);
        field = sink;
    }
    static_cast<FocusSink&>(*field.lock()).setTakenFrom(stage->focus());
    stage->setFocus(field);
}

void DeviceRules::setFocusAway(const Ref<Stage>& stage)
{
    if (stage)
        stage->setFocus(isIOS() ? nullptr : stage);
}

bool DeviceRules::isFocusOnInputTextField(const Ref<Stage>& stage)
{
    const Ref<TextField> field = stage ? as<TextField>(stage->focus()) : nullptr;
    return field && field->type() == TextFieldType::Input && isItemReallyVisible(field, stage);
}

bool DeviceRules::isItemReallyVisible(const Ref<DisplayObject>& item, const Ref<Stage>& stage)
{
    for (Ref<DisplayObject> object = item; object != stage; object = object->parent()) {
        if (!object || !object->visible() || !object->parent()) {
            warn("an item is hidden or off the stage");
            return false;
        }
    }
    return true;
}

} // namespace velmora
