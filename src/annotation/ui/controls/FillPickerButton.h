#pragma once

#include "annotation/ui/controls/PickerButton.h"

namespace velmora::older {

/// A paint can that chooses the colour and transparency of fills.
class FillPickerButton : public PickerButton {
    REFLECTED(FillPickerButton, PickerButton)

public:
    FillPickerButton(int colourRow, int colourColumn, std::optional<Colour> backgroundColour = {});
    void construct() override;

    Ref<Slider> mySlider() const { return mySlider_; }
    /// From 0 to 100.
    void setSlider(double percent);
    void reset();

private:
    Ref<Slider> mySlider_;
};

} // namespace velmora::older
