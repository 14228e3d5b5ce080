#pragma once

#include "core/ui/buttons/ButtonArray1.h"
#include "platform/object/Callback.h"

namespace velmora {

class Pavito;

/// One row of the three tile shapes: square, round and rounded. Every press reaches `clickHandler` with its column,
/// also a press on the cell that is already chosen.
class Pavito_ShapeButtonArray1 : public ButtonArray1 {
    REFLECTED(Pavito_ShapeButtonArray1, ButtonArray1)

public:
    enum Column { SQUARE = 0, CIRCLE = 1, ROUNDED = 2 };
    /// The gap between cells, as a share of a cell, of a picker that keeps no choice and of one that does.
    static constexpr std::array<double, 2> spacingArray{0.3, 0.6};
    static constexpr double ROUNDED_CORNER = 0.66;

    void construct() override;
    void draw() override;

    double buttonSize() const { return buttonSize_; }
    void setButtonSize(double size) { buttonSize_ = size; }
    Ref<Pavito> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Pavito>& root) { toolTarget_ = root; }
    void setClickHandler(Callback<int> handler) { clickHandler_ = std::move(handler); }

protected:
    void buttonClickHandler(ButtonEvent& event) override;

private:
    double buttonSize_ = 24;
    Weak<Pavito> toolTarget_;
    Callback<int> clickHandler_;
};

} // namespace velmora
