#pragma once

#include "core/ui/buttons/ButtonArray1.h"

namespace velmora {

/// A grid of square colour swatches.
class ColourButtonArray1 : public ButtonArray1 {
    REFLECTED(ColourButtonArray1, ButtonArray1)

public:
    void draw() override;

    /// A negative value leaves a gap.
    const Table<int>& colourArray() const { return colourArray_; }
    void setColourArray(const Table<int>& colours) { colourArray_ = colours; }
    double buttonSize() const { return buttonSize_; }
    void setButtonSize(double size) { buttonSize_ = size; }
    /// The gap between swatches as a share of `buttonSize`.
    double spacingButtonPercent() const { return spacingButtonPercent_; }
    void setSpacingButtonPercent(double share) { spacingButtonPercent_ = share; }

private:
    Table<int> colourArray_;
    double buttonSize_ = 30;
    double spacingButtonPercent_ = 0.2;
};

} // namespace velmora
