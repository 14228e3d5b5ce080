#pragma once

#include "annotation/ui/controls/kyPickerSimple.h"
#include "platform/controls/Slider.h"

namespace velmora::older {

/// What the outline and the fill picker button share: a swatch picker with sliders in its pop-up. It dispatches
/// nothing and its setters notify nobody: owners listen to the picker and the sliders.
class PickerButton : public DrawnControl {
    REFLECTED(PickerButton, DrawnControl)

public:
    /// Of a transparency slider.
    static constexpr double OPAQUE = 100;

    void construct() override;

    Ref<kyPickerSimple> myPicker() const { return myPicker_; }
    Ref<Sprite> myBackground() const { return myBackground_; }
    /// Covers the stage while a thumb is held, and is off the display otherwise.
    Ref<Sprite> sliderProtectionRectangle() const { return sliderProtectionRectangle_; }

protected:
    PickerButton(int colourRow, int colourColumn, std::optional<Colour> backgroundColour);

    void adoptPicker(const Ref<kyPickerSimple>& picker, Point place, Point scale, Point trianglePlace);
    Ref<Sprite> addStrip(const Rectangle& box);
    Ref<Slider> addSlider(SliderDirection direction, Point place, double length, double minimum, double maximum);
    Ref<Slider> addAlphaSlider();
    void addAlphaStrip();
    void fadeDisplay(double percent);

    const int colourRow_;
    const int colourColumn_;
    /// Transparent when no background colour was given.
    const Colour backgroundColour_;
    const double backgroundAlpha_;
    Ref<Sprite> myBackground_;

private:
    void holdThumb();
    void releaseThumb();
    void releaseOutside(const Event& event);
    void raiseSliders(const kyEvent& event);

    Ref<kyPickerSimple> myPicker_;
    Ref<Sprite> sliderProtectionRectangle_;
    std::vector<Ref<Slider>> sliders_;
};

} // namespace velmora::older
