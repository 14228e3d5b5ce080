#pragma once

#include "core/display/Draw1.h"
#include "core/display/shapes/Rectangle1.h"

namespace velmora {

class App;
class App_Element;

enum class AreaOrientation { Horizontal, Vertical };
TEXT_ENUM(AreaOrientation, "horizontal", "vertical")

/// What an area's scale factor acts on: the whole area, each of its objects, or nothing.
enum class Scaleable { Y, Children, N };
TEXT_ENUM(Scaleable, "Y", "children", "N")

/// The side whose bounds win when an area cannot meet both; the width unless told otherwise.
enum class PreferredDimension { None, Width, Height };
TEXT_ENUM(PreferredDimension, "", "width", "height")

/// The base of every panel, drawer and workspace. It lines its objects up in a row or a column, and carries the
/// parameters by which the layout scales it. With `doBroadcast` it dispatches `kyEvent::CHANGE` when its size changes.
class App_Area : public Draw1 {
    REFLECTED(App_Area, Draw1)

public:
    void construct() override;
    void draw() override;

    Ref<App> appTarget() const { return appTarget_; }
    virtual void setAppTarget(const Ref<App>& app) { appTarget_ = app; }

    double appAreaScaleFactor() const { return appAreaScaleFactor_; }
    /// Stores a new factor and applies it as `scaleable` says.
    virtual void setAppAreaScaleFactor(double factor);

    // The layers, bottom to top.
    const Ref<Rectangle1>& backgroundLayer() const { return backgroundLayer_; }
    const Ref<Sprite>& imageLayer() const { return imageLayer_; }
    const Ref<Sprite>& objectLayer() const { return objectLayer_; }
    const Ref<Sprite>& topMostLayer() const { return topMostLayer_; }

    // The size and the fill are the background's; writing them draws nothing.
    double drawWidth() const { return backgroundLayer_->drawWidth(); }
    virtual void setDrawWidth(double width) { backgroundLayer_->setDrawWidth(width); }
    double drawHeight() const { return backgroundLayer_->drawHeight(); }
    virtual void setDrawHeight(double height) { backgroundLayer_->setDrawHeight(height); }
    Colour fillColour() const override { return backgroundLayer_->fillColour(); }
    void setFillColour(Colour colour) override { backgroundLayer_->setFillColour(colour); }
    FillType fillType() const override { return backgroundLayer_->fillType(); }
    void setFillType(FillType type) override { backgroundLayer_->setFillType(type); }
    GradientType gradientType() const override { return backgroundLayer_->gradientType(); }
    void setGradientType(GradientType type) override { backgroundLayer_->setGradientType(type); }
    double backgroundAlpha() const { return backgroundLayer_->alpha(); }
    void setBackgroundAlpha(double alpha) { backgroundLayer_->setAlpha(alpha); }

    /// The drawn size as it appears in the parent.
    Point scaledSize() const
    {
        return Point{drawWidth(), drawHeight()} * (scaleable_ == Scaleable::Y ? appAreaScaleFactor_ : 1);
    }

    /// Puts the object after those already there, or at the coordinates that are given.
    virtual void addChildObject(const Ref<DisplayObject>& object, double objX = NaN, double objY = NaN);
    void removeChildObject(const Ref<DisplayObject>& object, bool doResize = false);
    void clearAll();
    /// Takes the given size; a side that is not given fits the contents.
    virtual void resize(double newWidth = NaN, double newHeight = NaN);
    /// How far the object lies on the background, from 0 to 1. With both coordinates, whether that point of it does.
    double isWithin(const Ref<DisplayObject>& object, double objX = NaN, double objY = NaN) const;

    AreaOrientation orientation() const { return orientation_; }
    void setOrientation(AreaOrientation value) { orientation_ = value; }
    Align align() const { return align_; }
    void setAlign(Align value) { align_ = value; }
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign value) { vAlign_ = value; }
    double hPadding() const { return hPadding_; }
    void setHPadding(double value) { hPadding_ = value; }
    double vPadding() const { return vPadding_; }
    void setVPadding(double value) { vPadding_ = value; }
    bool autoResize() const { return autoResize_; }
    void setAutoResize(bool on) { autoResize_ = on; }
    /// When above 0, these two stand in for the size of the contents.
    double widthOveride() const { return widthOveride_; }
    void setWidthOveride(double value) { widthOveride_ = value; }
    double heightOveride() const { return heightOveride_; }
    void setHeightOveride(double value) { heightOveride_ = value; }
    bool doBroadcast() const { return doBroadcast_; }
    void setDoBroadcast(bool on) { doBroadcast_ = on; }

    // For the layout. The shares of the stage are fractions, 1 being all of it.
    Scaleable scaleable() const { return scaleable_; }
    void setScaleable(Scaleable value) { scaleable_ = value; }
    /// The factor never exceeds 1, on any platform.
    bool capScaleFactorOnMobile() const { return capScaleFactorOnMobile_; }
    void setCapScaleFactorOnMobile(bool on) { capScaleFactorOnMobile_ = on; }
    /// Whether the area takes room from the others.
    bool positionEffectsOthers() const { return positionEffectsOthers_; }
    void setPositionEffectsOthers(bool on) { positionEffectsOthers_ = on; }
    double minStageWidthPercent() const { return minStageWidthPercent_; }
    void setMinStageWidthPercent(double value) { minStageWidthPercent_ = value; }
    double maxStageWidthPercent() const { return maxStageWidthPercent_; }
    void setMaxStageWidthPercent(double value) { maxStageWidthPercent_ = value; }
    double minStageHeightPercent() const { return minStageHeightPercent_; }
    void setMinStageHeightPercent(double value) { minStageHeightPercent_ = value; }
    double maxStageHeightPercent() const { return maxStageHeightPercent_; }
    void setMaxStageHeightPercent(double value) { maxStageHeightPercent_ = value; }
    /// When one of these two is above 0, fitting starts from the largest share of that side.
    double targetStageWidthPercent() const { return targetStageWidthPercent_; }
    void setTargetStageWidthPercent(double value) { targetStageWidthPercent_ = value; }
    double targetStageHeightPercent() const { return targetStageHeightPercent_; }
    void setTargetStageHeightPercent(double value) { targetStageHeightPercent_ = value; }
    double minStageWidthPixels() const { return minStageWidthPixels_; }
    void setMinStageWidthPixels(double value) { minStageWidthPixels_ = value; }
    double minStageHeightPixels() const { return minStageHeightPixels_; }
    void setMinStageHeightPixels(double value) { minStageHeightPixels_ = value; }
    PreferredDimension preferredDimension() const { return preferredDimension_; }
    void setPreferredDimension(PreferredDimension value) { preferredDimension_ = value; }
    /// The layout neither scales the area nor aligns it.
    bool allowPersonalPosition() const { return allowPersonalPosition_; }
    void setAllowPersonalPosition(bool on) { allowPersonalPosition_ = on; }

    /// How many objects are on their way to the bin.
    int numberOfExpectedDeletions() const { return numberOfExpectedDeletions_; }
    void setNumberOfExpectedDeletions(int count) { numberOfExpectedDeletions_ = count; }
    /// A workspace that can fly elements into the bin does so here, and records it when asked to.
    virtual void animateGroupRemoval(const std::vector<Ref<App_Element>>& /*elements*/, bool /*doAddToHistory*/) {}

protected:
    /// Puts the object layer where the alignments want it.
    virtual void placeobjectLayer();

private:
    Ref<Sprite> addLayer(const std::string& layerName);

    Weak<App> appTarget_;
    Ref<Rectangle1> backgroundLayer_ = make<Rectangle1>();
    Ref<Sprite> imageLayer_;
    Ref<Sprite> objectLayer_;
    Ref<Sprite> topMostLayer_;
    double appAreaScaleFactor_ = 1;
    AreaOrientation orientation_ = AreaOrientation::Horizontal;
    Align align_ = Align::Left;
    VAlign vAlign_ = VAlign::Middle;
    double hPadding_ = 5;
    double vPadding_ = 5;
    bool autoResize_ = true;
    double widthOveride_ = -1;
    double heightOveride_ = -1;
    bool doBroadcast_ = false;
    Scaleable scaleable_ = Scaleable::Y;
    bool capScaleFactorOnMobile_ = false;
    bool positionEffectsOthers_ = true;
    double minStageWidthPercent_ = 0.01;
    double maxStageWidthPercent_ = 1;
    double minStageHeightPercent_ = 0.01;
    double maxStageHeightPercent_ = 1;
    double targetStageWidthPercent_ = NaN;
    double targetStageHeightPercent_ = NaN;
    double minStageWidthPixels_ = NaN;
    double minStageHeightPixels_ = NaN;
    PreferredDimension preferredDimension_ = PreferredDimension::None;
    bool allowPersonalPosition_ = false;
    int numberOfExpectedDeletions_ = 0;
};

} // namespace velmora
