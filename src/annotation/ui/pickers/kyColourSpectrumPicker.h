#pragma once

#include "annotation/ui/pickers/SwatchPicker.h"

namespace velmora::older {

enum class FlyoutPosition { Below, Right, BottomRight, Left };
TEXT_ENUM(FlyoutPosition, "below", "right", "bottomRight", "left")

/// The swatch picker whose panel opens on the stage beside its button, and which takes any colour.
class kyColourSpectrumPicker : public SwatchPicker {
    REFLECTED(kyColourSpectrumPicker, SwatchPicker)

public:
    /// Selects that colour, or the closest one, and reports it.
    void setSelectedColour(Colour colour);
    /// Compares the colours as whole numbers.
    int findClosestColour(Colour colour) const;
    /// Forgets the selection without repainting.
    void resetIndex() { selectedIndex_ = -1; }

    Colour mainSwatchColour() const { return mainSwatchColour_; }
    /// Both paint the main swatch, and neither select nor report.
    void manuallyChangeSwatchColour(Colour colour) { paintMainSwatch(colour); }
    void setChosenColour(Colour colour) { paintMainSwatch(colour); }

    /// Whether a click on the selected swatch is reported again.
    bool broadcastAllSelections() const { return broadcastAllSelections_; }
    void setBroadcastAllSelections(bool broadcast) { broadcastAllSelections_ = broadcast; }
    /// Whether a press outside closes the picker, and a resize hides its panel.
    bool hideOnStageClick() const { return hideOnStageClick_; }
    void setHideOnStageClick(bool hide) { hideOnStageClick_ = hide; }
    FlyoutPosition preferredFlyoutPosition() const { return preferredFlyoutPosition_; }
    void setPreferredFlyoutPosition(FlyoutPosition position) { preferredFlyoutPosition_ = position; }

    void hideMainButton();
    void showMainButton();
    void scaleSwatchPanel(double factor);

private:
    void placePanel() override;
    bool closesOnStagePress() const override { return hideOnStageClick_; }
    bool reportsSelectedSwatch() const override { return broadcastAllSelections_; }
    Point flyoutPlace() const;
    void handleStageResize(const Event& event);

    FlyoutPosition preferredFlyoutPosition_ = FlyoutPosition::Below;
    bool broadcastAllSelections_ = false;
    bool hideOnStageClick_ = true;
};

} // namespace velmora::older
