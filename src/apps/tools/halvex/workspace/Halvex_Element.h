#pragma once

#include "apps/appKit/App_Element.h"

namespace velmora {

class Halvex;

/// The base of every object that a counting tool places on its workspace. It draws nothing itself: a tool's element
/// draws its picture at `elementSize` and says how far apart its multiplier copies stand.
class Halvex_Element : public App_Element {
    REFLECTED(Halvex_Element, App_Element)

public:
    Ref<Halvex> toolTarget() const { return toolTarget_; }
    /// Also makes the root the element's `appTarget`.
    void setToolTarget(const Ref<Halvex>& root);

    /// From this element to the next multiplier copy beside it; unset until the element draws.
    double separationWidth() const { return separationWidth_; }
    void setSeparationWidth(double width) { separationWidth_ = width; }
    /// From this element to the next row of multiplier copies.
    double separationHeight() const { return separationHeight_; }
    void setSeparationHeight(double height) { separationHeight_ = height; }
    /// Half the nominal width, unless a tool measures it otherwise.
    virtual double radius() const { return drawWidth() / 2; }
    /// In pixels; unset means no outline.
    double elementOutlineThickness() const { return elementOutlineThickness_; }
    void setElementOutlineThickness(double thickness) { elementOutlineThickness_ = thickness; }

    /// The side, in pixels, that the element draws itself at; unset for an element that keeps its own size.
    double elementSize() const { return elementSize_; }
    /// Stores the size; whoever changes it redraws the element.
    virtual void setElementSize(double size) { elementSize_ = size; }

    std::string toString() const override;

private:
    Weak<Halvex> toolTarget_;
    double separationWidth_ = NaN;
    double separationHeight_ = NaN;
    double elementOutlineThickness_ = NaN;
    double elementSize_ = NaN;
};

} // namespace velmora
