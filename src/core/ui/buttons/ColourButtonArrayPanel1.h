#pragma once

#include "core/ui/buttons/ColourButtonArray1.h"

namespace velmora {

class MouseEvent;
class Rectangle1;

/// A pop-up palette on a grey backdrop, which hides after a pick or a press anywhere else.
class ColourButtonArrayPanel1 : public ColourButtonArray1 {
    REFLECTED(ColourButtonArrayPanel1, ColourButtonArray1)

public:
    void draw() override;
    void setVisible(bool visible) override;

    Ref<Rectangle1> backgroundRectangle() const { return backgroundRectangle_; }
    /// How far the backdrop reaches beyond the swatches.
    double rectangleSlop() const { return rectangleSlop_; }
    void setRectangleSlop(double slop) { rectangleSlop_ = slop; }

protected:
    void buttonClickHandler(ButtonEvent& event) override;

private:
    void addBackdrop();
    void watchPresses();
    void handleStagePress(MouseEvent& event);

    Ref<Rectangle1> backgroundRectangle_;
    double rectangleSlop_ = 5;
};

} // namespace velmora
