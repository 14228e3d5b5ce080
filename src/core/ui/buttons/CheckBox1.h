#pragma once

#include "core/display/DrawComposite1.h"

namespace velmora {

class Circle1;
class MouseEvent;
class TextField1;

enum class LabelLocation { Right, Left, Above, Below };
TEXT_ENUM(LabelLocation, "right", "left", "above", "below")

/// A box with a tick that a click turns on and off, inside a finger-sized press circle. The user's changes are
/// dispatched as `CheckBoxEvent`s; the owner's are silent.
class CheckBox1 : public DrawComposite1 {
    REFLECTED(CheckBox1, DrawComposite1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool selected);
    const std::string& labelText() const { return labelText_; }
    void setLabelText(const std::string& text);
    LabelLocation labelLocation() const { return labelLocation_; }
    /// Places the label there, now and at later drawings.
    void setLabelLocation(LabelLocation location = LabelLocation::Right);
    /// The press circle's diameter as a multiple of the box's width; 2 when unset.
    double hitAreaPercentToUse() const { return hitAreaPercentToUse_; }
    void setHitAreaPercentToUse(double factor) { hitAreaPercentToUse_ = factor; }
    bool doShapeDraw() const { return doShapeDraw_; }
    void setDoShapeDraw(bool doDraw) { doShapeDraw_ = doDraw; }
    const Class* shapeCreatorClass() const;
    void setShapeCreatorClass(const Class* shapeClass);
    const Class* checkCreatorClass() const;
    void setCheckCreatorClass(const Class* markClass);

    // Writing a bag merges into it, nested bags included.
    void setShapeInit(const Bag& bag) override;
    const Bag& checkInit() const { return checkInit_; }
    void setCheckInit(const Bag& bag);
    const Bag& labelInit() const { return labelInit_; }
    void setLabelInit(const Bag& bag);

    Ref<DrawPrimitive1> check() const { return check_; }
    Ref<TextField1> label() const { return label_; }

    void addExtraHitCircles();

private:
    void addCheck();
    void addLabel();
    void handleClick(MouseEvent& event);

    bool isSelected_ = false;
    std::string labelText_;
    LabelLocation labelLocation_ = LabelLocation::Right;
    double hitAreaPercentToUse_ = NaN;
    bool doShapeDraw_ = true;
    Bag checkInit_;
    Bag labelInit_;
    Ref<DrawPrimitive1> check_;
    Ref<TextField1> label_;
    Ref<Circle1> hitCircle_;
};

} // namespace velmora
