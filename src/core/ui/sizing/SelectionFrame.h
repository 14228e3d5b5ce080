#pragma once

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

class MouseEvent;

/// A transparent frame over an object, which a tap selects and a release elsewhere deselects: what the selectable
/// and the resizing frame share.
class SelectionFrame : public Rectangle1 {
    REFLECTED(SelectionFrame, Rectangle1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    bool isSelected() const { return isSelected_; }
    /// Every write is announced, even of the same value.
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    /// A press and release that travel less than this are a tap.
    double slopForSelection() const { return slopForSelection_; }
    void setSlopForSelection(double slop) { slopForSelection_ = slop; }
    /// Of the lines that subclasses draw in `drawFrame`.
    double frameThickness() const { return frameThickness_; }
    void setFrameThickness(double thickness) { frameThickness_ = thickness; }

    virtual void drawFrame() {}
    virtual void mouseDownHandler(MouseEvent& event) = 0;
    /// Answers whether the release selected the frame.
    virtual bool mouseUpHandler(MouseEvent& event) = 0;
    /// Arms the watch for a release elsewhere.
    virtual void setupStageListener() = 0;
    virtual void removeStageListener() = 0;
    virtual void stageMouseUpHandler(MouseEvent& event) = 0;
    /// The frame is leaving the stage.
    virtual void removedHandler() = 0;

protected:
    void rememberPress(const MouseEvent& press);
    /// Selects an unselected frame when the release ends a tap, and answers whether it did.
    bool selectIfTapped(const MouseEvent& release);

private:
    bool isSelected_ = false;
    double slopForSelection_ = 0;
    double frameThickness_ = 1;
    Point pressPoint_{NaN, NaN};
};

} // namespace velmora
