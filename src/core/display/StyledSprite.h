#pragma once

#include "core/display/BeginFillArray.h"
#include "core/display/BeginGradientFillArray.h"
#include "core/display/Creatable.h"
#include "core/display/CreateGradientBoxArray.h"
#include "core/display/LineStyleArray.h"
#include "core/utils/PropertyNames.h"
#include "platform/display/Sprite.h"

namespace velmora {

enum class FillType { None, Solid, Gradient };
TEXT_ENUM(FillType, "none", "solid", "gradient")

/// How large an object appears, per axis.
struct EffectiveScale {
    double scaleX = 1;
    double scaleY = 1;
};

/// What the `Sprite1` of both libraries share: an outline and a fill, configuration from a bag, and copying.
class StyledSprite : public Sprite, public Creatable {
    REFLECTED(StyledSprite, Sprite)

public:
    static constexpr Colour DEFAULT_FILL_COLOUR = 0xEEEEEE;

    StyledSprite();
    ~StyledSprite() override;

    Colour outlineColour() const { return line_.color; }
    void setOutlineColour(Colour colour);
    /// NaN is no outline, 0 a hairline.
    virtual double outlineThickness() const { return line_.thickness; }
    virtual void setOutlineThickness(double thickness);
    virtual Colour fillColour() const { return fillColour_; }
    /// Also makes the gradient run from a brighter shade to this colour.
    virtual void setFillColour(Colour colour);
    void setSolidFillAlpha(double alpha);
    virtual FillType fillType() const { return fillType_; }
    virtual void setFillType(FillType type) { fillType_ = type; }
    virtual GradientType gradientType() const { return gradientType_; }
    virtual void setGradientType(GradientType type);

    /// The style records. What is written straight into them is drawn, but is not carried by `clone`.
    LineStyleArray& lineStyleArray() { return line_; }
    const LineStyleArray& lineStyleArray() const { return line_; }
    BeginFillArray& beginFillArray() { return fill_; }
    const BeginFillArray& beginFillArray() const { return fill_; }
    BeginGradientFillArray& beginGradientFillArray() { return gradient(); }
    const BeginGradientFillArray& beginGradientFillArray() const { return gradient(); }
    CreateGradientBoxArray& createGradientBoxArray() { return gradientBox_; }
    const CreateGradientBoxArray& createGradientBoxArray() const { return gradientBox_; }

    /// Every outline value ever given by name.
    const Bag& lineStyleArrayInit() const { return lineInit_; }
    void setLineStyleArrayInit(const Bag& bag);
    /// These three keep only the last bag given.
    const Bag& beginFillArrayInit() const { return fillInit_; }
    void setBeginFillArrayInit(const Bag& bag);
    const Bag& beginGradientFillArrayInit() const { return gradientInit_; }
    void setBeginGradientFillArrayInit(const Bag& bag);
    const Bag& createGradientBoxArrayInit() const { return gradientBoxInit_; }
    void setCreateGradientBoxArrayInit(const Bag& bag);

    /// The properties that describe the object: the same list for all of a class. See `INSTANCE_PROPERTIES`.
    virtual const PropertyNames& instanceProperties() const = 0;
    /// A new bag of the instance properties that differ from those of a new object of the class.
    Bag getInitObj() const;
    /// Assigns the bag. Drawing and alignment are added by `Draw1`.
    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;

    /// Erases the picture, sets the line style and begins the fill. A record that is given stands in for the object's
    /// own: `startDraw(false, {}, BeginFillArray{wood})`.
    void startDraw(bool doClear = true, const std::optional<LineStyleArray>& line = {},
                   const std::optional<BeginFillArray>& fill = {}, std::optional<BeginGradientFillArray> gradient = {},
                   const std::optional<CreateGradientBoxArray>& gradientBox = {});
    virtual void endDraw();

    Point localToGlobalCoordinates(double x, double y) const;
    Point globalToLocalCoordinates(double x, double y) const;
    Point localToLocalCoordinates(double x, double y, const Ref<DisplayObject>& other) const;

    /// The object's scale on the stage, or relative to another object's; it has the sign of the object's own scale.
    static EffectiveScale getEffectiveScale(const Ref<DisplayObject>& object,
                                            const Ref<DisplayObject>& relativeTo = nullptr);
    EffectiveScale effectiveStageScale() const { return getEffectiveScale(this); }

protected:
    /// What `clone` does; a class whose copies need more overrides it.
    virtual Ref<StyledSprite> makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag, bool doDraw,
                                        Align align, VAlign vAlign, bool adjustScale);
    /// Makes the instance against which `getInitObj` compares, once per class.
    virtual Ref<StyledSprite> getNewCurrentBaseClass(const Class* type) const;

    /// Where the two libraries differ.
    virtual void applyLineStyle(const Bag& bag) = 0;
    virtual void alignInParent(Align align, VAlign vAlign) = 0;
    /// The value as `getInitObj` reports it, or nothing when it counts as the default.
    virtual std::optional<Value> changedValue(const Value& value, const Value& defaultValue) const;

    /// `displayNames`, followed by the names of the style properties.
    static PropertyNames withStyleNames(const PropertyNames& displayNames);
    void makePointerTarget(bool verbose);
    /// The debug text that reads like a creation call of the class of that name.
    std::string creationText(const std::string& className) const;

private:
    struct ClassDefaults;

    const ClassDefaults& classDefaults() const;
    BeginGradientFillArray& gradient() const;

    LineStyleArray line_;
    BeginFillArray fill_{DEFAULT_FILL_COLOUR};
    CreateGradientBoxArray gradientBox_{100, 100, PI / 2};
    // Made on first need: most objects are never filled with a gradient.
    mutable std::unique_ptr<BeginGradientFillArray> gradient_;
    Bag lineInit_;
    Bag fillInit_;
    Bag gradientInit_;
    Bag gradientBoxInit_;
    Colour fillColour_ = DEFAULT_FILL_COLOUR;
    FillType fillType_ = FillType::Solid;
    GradientType gradientType_ = GradientType::Linear;
};

} // namespace velmora
