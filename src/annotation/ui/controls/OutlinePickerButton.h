#pragma once

#include "annotation/ui/controls/PickerButton.h"

namespace velmora::older {

/// Chooses the colour, transparency and thickness of outlines; its border shows the thickness.
class OutlinePickerButton : public PickerButton {
    REFLECTED(OutlinePickerButton, PickerButton)

public:
    static constexpr double DEFAULT_THICKNESS = 20;

    OutlinePickerButton(int colourRow, int colourColumn, std::optional<Colour> backgroundColour = {});
    void construct() override;

    Ref<Slider> myThicknessSlider() const { return myThicknessSlider_; }
    Ref<Slider> myAlphaSlider() const { return myAlphaSlider_; }
    Ref<Sprite> thicknessSliderBackground() const { return thicknessSliderBackground_; }
    Ref<Sprite> thicknessTriangleBackground() const { return thicknessTriangleBackground_; }
    Ref<Sprite> myBorder() const { return myBorder_; }
    /// Empty while it is not shown.
    Ref<Sprite> myMultiColouredSwatch() const { return myMultiColouredSwatch_; }

    /// Whether the border follows the thickness.
    bool changeBorder() const { return changeBorder_; }
    void setChangeBorder(bool change) { changeBorder_ = change; }

    void setThicknessSlider(double thickness);
    /// From 0 to 100.
    void setAlphaSlider(double percent);
    void reset();

    /// Shows several colours at once, at gradient ratios from 0 to 255.
    void changeBackgroundColourWithArray(const std::vector<Colour>& colours, const std::vector<double>& ratios);
    void removeBackgroundColourWidthArray();

private:
    void drawBorder(double thickness);

    Ref<Slider> myThicknessSlider_;
    Ref<Slider> myAlphaSlider_;
    Ref<Sprite> thicknessSliderBackground_;
    Ref<Sprite> thicknessTriangleBackground_;
    Ref<Sprite> myBorder_;
    Ref<Sprite> myMultiColouredSwatch_;
    bool changeBorder_ = true;
};

} // namespace velmora::older
