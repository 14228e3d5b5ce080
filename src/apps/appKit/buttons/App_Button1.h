#pragma once

#include "core/ui/buttons/Button1.h"

namespace velmora {

class App;
class Circle1;

/// The button of the panels. It draws its layers once for each colour scheme and shows those that suit the background.
/// A row of dots can show which of a few states it is in.
class App_Button1 : public Button1 {
    REFLECTED(App_Button1, Button1)

public:
    /// One for each scheme: the light one, then the dark one.
    using Layers = std::vector<Ref<DrawPrimitive1>>;

    /// A drawn button of the root's button size, with no parent yet.
    static Ref<App_Button1> createStandard(const Ref<App>& app, const Bag& bag = {});

    void draw() override;
    void orderLayers() override;
    void mouseClickHandler(MouseEvent* event = nullptr) override;

    Ref<App> appTarget() const { return appTarget_; }
    void setAppTarget(const Ref<App>& app) { appTarget_ = app; }
    unsigned colourSchemeIndex() const { return colourSchemeIndex_; }
    void setColourSchemeIndex(unsigned index);
    using Button1::setColourScheme;
    /// Shows the layers of the current index in place of those shown so far.
    virtual void setColourScheme();
    bool changeColourWithBackground() const { return changeColourWithBackground_; }
    void setChangeColourWithBackground(bool follow) { changeColourWithBackground_ = follow; }
    unsigned thicknessMultiplier() const { return thicknessMultiplier_; }
    void setThicknessMultiplier(unsigned factor) { thicknessMultiplier_ = factor; }
    /// One colour for each scheme, until the next drawing. No outline colours means the same ones.
    void setHighlightColour(const std::vector<Colour>& colours, const std::vector<Colour>& outlineColours = {});

    // Every drawing makes these anew.
    const std::vector<Ref<ColourScheme1>>& colourSchemeArray() const { return colourSchemeArray_; }
    const Layers& shapeArray() const { return shapeArray_; }
    const Layers& rolloverShapeArray() const { return rolloverShapeArray_; }
    const Layers& highlightShapeArray() const { return highlightShapeArray_; }
    /// Where the owner draws its icon, in each scheme's colours.
    const Layers& displayLayerArray() const { return displayLayerArray_; }
    /// Centres an icon of that class in each display layer, made from the bag that `bagFor` gives for its scheme.
    void addIcon(const Class* iconClass, const std::function<Bag(const ColourScheme1&)>& bagFor);
    /// The same for an icon that is filled with each scheme's text colour.
    void addIcon(const Class* iconClass, double width, double height, const Bag& bag = {});

    bool useDots() const { return useDots_; }
    void setUseDots(bool use) { useDots_ = use; }
    int numberOfDots() const { return numberOfDots_; }
    void setNumberOfDots(int count) { numberOfDots_ = count; }
    int currentDotIndex() const { return currentDotIndex_; }
    void setCurrentDotIndex(int index);
    /// A click advances the dots only while the button's alpha is at least this.
    double dotToggleAlphaLimit() const { return dotToggleAlphaLimit_; }
    void setDotToggleAlphaLimit(double alpha) { dotToggleAlphaLimit_ = alpha; }
    const Bag& dotInit() const { return dotInit_; }
    void setDotInit(const Bag& bag) { dotInit_ = bag; }
    /// For each scheme; NaN is the scheme's highlight colour.
    const std::vector<double>& dotHighlightColourArray() const { return dotHighlightColourArray_; }
    void setDotHighlightColourArray(const std::vector<double>& colours) { dotHighlightColourArray_ = colours; }
    const std::vector<std::vector<Ref<Circle1>>>& dotArray() const { return dotArray_; }
    void resetDots();

protected:
    void addHighlightShape() override;
    void addShape() override;
    void addRolloverShape() override;
    void addDisplayLayer() override;

private:
    using LayerPainter = std::function<void(const Ref<DrawPrimitive1>& layer, std::size_t scheme)>;

    Ref<DrawPrimitive1> rebuild(Layers& layers, const LayerPainter& paint);
    /// False when the index is the present one, or names no scheme.
    bool adoptSchemeIndex(unsigned index);
    void addDots();
    void makeDotRow(std::size_t scheme);
    void enlargeCurrentDot();

    Weak<App> appTarget_;
    unsigned colourSchemeIndex_ = 0;
    unsigned thicknessMultiplier_ = 4;
    bool changeColourWithBackground_ = true;
    std::vector<Ref<ColourScheme1>> colourSchemeArray_;
    Layers shapeArray_;
    Layers rolloverShapeArray_;
    Layers highlightShapeArray_;
    Layers displayLayerArray_;

    bool useDots_ = false;
    int numberOfDots_ = 3;
    int currentDotIndex_ = 0;
    double dotToggleAlphaLimit_ = 1;
    Bag dotInit_;
    std::vector<double> dotHighlightColourArray_{NaN, NaN};
    std::vector<std::vector<Ref<Circle1>>> dotArray_;
    std::vector<Ref<Sprite>> dotLayers_;
};

} // namespace velmora
