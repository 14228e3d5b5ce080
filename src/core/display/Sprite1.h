#pragma once

#include "core/display/DisplayObject1.h"
#include "core/display/StyledSpriteOf.h"

namespace velmora {

/// The base of every visible object that draws itself. It takes no pointer input until told to.
class Sprite1 : public StyledSpriteOf<Sprite1, DisplayObject1> {
    REFLECTED(Sprite1, StyledSprite)

public:
    /// Whether `setProps` traces every key that it applies.
    static bool showTraces();
    static void setShowTraces(bool show);

    /// Folds a bag's shorthand outline and fill keys into its nested bags, so that they win in any order.
    static void massageInit(Bag& bag);

    double outlineAlpha() const { return lineStyleArray().alpha; }
    void setOutlineAlpha(double alpha);
    const std::vector<double>& gradientAlpha() const { return beginGradientFillArray().alphas; }
    void setGradientAlpha(const std::vector<double>& alphas) { beginGradientFillArray().alphas = alphas; }
    double solidFillAlpha() const { return beginFillArray().alpha; }

    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;

    /// A new bag of all the instance properties, with "childIndex" when the object has a parent.
    Bag toObject() const;
    std::string toString() const override;
    const std::string& getClassName() const { return classInfo().name(); }

    /// What `DisplayObject1::place` aligns the object by.
    virtual BoundsObject getBoundsObject(const Ref<DisplayObject>& targetSpace) const;
    BoundsExtended getBoundsExtended(const Ref<DisplayObject>& targetSpace) const;

    /// Makes the object one pointer target with a hand cursor, and lets the pointer through all its ancestors.
    void enforceMouseEnabling(bool verbose = false) { makePointerTarget(verbose); }

protected:
    void applyLineStyle(const Bag& bag) override { lineStyleArray().setProps(bag); }
    std::optional<Value> changedValue(const Value& value, const Value& defaultValue) const override;
};

} // namespace velmora
