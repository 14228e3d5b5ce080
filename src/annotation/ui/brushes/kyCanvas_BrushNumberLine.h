#pragma once

#include "annotation/ui/brushes/LinearBrush.h"

namespace velmora::older {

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

    void borrowControls();
    void createNumberLineLabel();
    Labelling planLabels() const;
    void fitLabel(const Labelling& labelling, int tick, double largestFont) const;
    void drawLabels(Labelling labelling);
    void placeValueSteppers() const;
    void drawAxis(int partitions) const;
    bool controlsShow() const;

    int lastLabelVisibilityUsed_ = -1;
    double lastFontSizeUsed_ = NaN;
};

} // namespace velmora::older
