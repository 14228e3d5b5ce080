#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A drawable assembled around one main shape, which gives it its nominal size and outline and by which it is aligned.
/// A subclass adds the shape as a child and configures it from `shapeInit` when it draws.
class DrawComposite1 : public Draw1 {
    REFLECTED(DrawComposite1, Draw1)

public:
    void construct() override;

    /// A `Rectangle1` unless a subclass replaced it.
    const Ref<DrawPrimitive1>& shape() const { return shape_; }
    const Bag& shapeInit() const { return shapeInit_; }
    /// Merges the bag into the one that is kept.
    virtual void setShapeInit(const Bag& bag);

    bool enabled() const { return enabled_; }
    /// A disabled composite is greyed out and deaf to the pointer.
    virtual void setEnabled(bool enabled);
    /// Whether the object is aligned by everything it shows rather than by its main shape.
    bool reportActualDimensions() const { return reportActualDimensions_; }
    void setReportActualDimensions(bool report) { reportActualDimensions_ = report; }

    virtual double drawWidth() const;
    virtual void setDrawWidth(double width);
    virtual double drawHeight() const;
    virtual void setDrawHeight(double height);
    double outlineThickness() const override;
    void setOutlineThickness(double thickness) override;

    const PropertyNames& instanceProperties() const override;
    BoundsObject getBoundsObject(const Ref<DisplayObject>& targetSpace) const override;

protected:
    void setShape(const Ref<DrawPrimitive1>& shape) { shape_ = shape; }
    /// The kept bag itself, to be changed in place (`massageInit`).
    Bag& editableShapeInit() { return shapeInit_; }

private:
    double shapeMeasure(std::string_view name) const;
    void changeShapeMeasure(std::string_view name, double& kept, double value);

    Ref<DrawPrimitive1> shape_;
    Bag shapeInit_;
    double keptWidth_ = DrawPrimitive1::DEFAULT_SIZE;
    double keptHeight_ = DrawPrimitive1::DEFAULT_SIZE;
    double keptOutlineThickness_ = NaN;
    bool enabled_ = true;
    bool reportActualDimensions_ = false;
};

} // namespace velmora
