#pragma once

#include "annotation/ui/brushes/LinearBrush.h"

namespace velmora {
class TextFieldFitted1;
}

namespace velmora::older {

class kyCanvas_EditorResizers;

/// Draws a line with ticks and whole-number labels, and lays the editor's controls for those out along it.
class kyCanvas_BrushNumberLine : public LinearBrush {
    REFLECTED(kyCanvas_BrushNumberLine, LinearBrush)

public:
    using LinearBrush::LinearBrush;

    double cushionAtEnds() const override { return 3.5 * circleSize(); }
    std::vector<std::string_view> propertiesToSave() const override;
    /// Draws the values that the three steppers show, and leaves the steppers in the line layer.
    void drawNumberLine();
    void reactToStepperChange();
    /// Moves the controls from the line layer to the panel's overlay, at the same place on the screen.
    void transferSteppersToStage();
    void checkStepperVisibility();

protected:
    void draw(const kyCanvas_InteractionInstance& interaction) override;

private:
    struct Labelling;

    Ref<kyCanvas_EditorResizers> controls() const;
    void borrowControls();
    void takeSteppersIntoLine() const;
    void placeValueSteppers() const;
    bool controlsShow() const;

    void createNumberLineLabel() const;
    Labelling planLabels() const;
    Ref<TextFieldFitted1> showLabel(const Labelling& labelling, int tick) const;
    void hideLabels() const;
    void drawLabels(Labelling& labelling);
    void drawAxis() const;

    int lastLabelVisibilityUsed_ = -1;
    double lastFontSizeUsed_ = NaN;
};

} // namespace velmora::older
