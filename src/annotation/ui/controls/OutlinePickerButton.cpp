/*
 * Stacks a swatch, a colour picker and a border on the button, and widens the picker's panel with
 * sliders for thickness and transparency. The setters move a slider and then update the button to
 * match, the border for thickness and the fading for transparency. The border and the swatch of
 * several colours are replaced by new shapes when they change, so a reference taken from their
 * getters goes stale.
 */
#include "annotation/ui/controls/OutlinePickerButton.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "annotation/ui/controls/kyCanvas_panelButtons2.h"
#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"
#include "core/older/draw/glyphs/kyTriangleIsoscelesSimple.h"
#include "core/older/util/kyColour.h"
#include <numbers>

namespace velmora::older {

namespace {

constexpr RoundedRectangleGeometry SWATCH{0, 0, 20, 20, 4};
constexpr double SWATCH_SCALE_Y = 0.8;
constexpr double STRIP_WIDTH = 27;
constexpr double START_BORDER = 3;
constexpr double THICKEST_BORDER = 6;

/// A shape over or under the picker's swatch that leaves the pointer to the picker.
Ref<Sprite> drawSwatch(const Ref<Sprite>& button, const GlyphStyle& style)
{
    return kyRoundedRectangleSimple::create(button, {{"scaleY", SWATCH_SCALE_Y}, {"mouseEnabled", false}}, SWATCH,
                                            style);
}

} // namespace

DESCRIBE(OutlinePickerButton) {}

OutlinePickerButton::OutlinePickerButton(int colourRow, int colourColumn, std::optional<Colour> backgroundColour)
    : PickerButton(colourRow, colourColumn, backgroundColour)
{}

void OutlinePickerButton::construct()
{
    Super::construct();
    graphics().lineStyle(1, kyColour::BLACK, 0);
    graphics().drawRoundRect(0, 0, 21, 21, 2);
    myBackground_ = drawSwatch(this, {{START_BORDER, kyColour::BLACK}, SolidFill{backgroundColour_, backgroundAlpha_}});
    adoptPicker(kyCanvas_panelButtons2::createLineColourPickerComponent(this, colourRow_, colourColumn_), {0, 0},
                {1, SWATCH_SCALE_Y}, {13, 13});
    // Drawn after the picker is in place, and deaf to the pointer like the other swatch shapes, so
    // presses still reach the picker.
    drawBorder(START_BORDER);

    const Ref<kyTable2Simple> popUp = myPicker()->panel();
    // Moves the panel right by the width of the thickness strip, which is then placed at a
    // negative x and so takes up the room that this opens on the left.
    popUp->setX(popUp->x() + STRIP_WIDTH);
    popUp->setY(popUp->y() + 10);
    thicknessSliderBackground_ = addStrip({-STRIP_WIDTH, 0, STRIP_WIDTH, 63});
    addAlphaStrip();
    thicknessTriangleBackground_ =
        kyTriangleIsoscelesSimple::create(popUp, {{"x", -15}, {"y", 5}, {"scaleY", 0.8}}, {0, 0, 6, 60},
                                          {crispLine(1, kyColour::WHITE, 0.5), SolidFill{0xCCCCCC, 0.8}});

    const int thickest = kyCanvas_panelButtons::getMaxLineThickness();
    myThicknessSlider_ = addSlider(SliderDirection::vertical, {-7, 8}, 45, -1, thickest);
    myThicknessSlider_->setValue(0.25 * thickest);
    // The triangle drawn above shows the range in place of the track.
    myThicknessSlider_->track()->setVisible(false);
    myAlphaSlider_ = addAlphaSlider();
    myAlphaSlider_->setValue(OPAQUE);
}

void OutlinePickerButton::setThicknessSlider(double thickness)
{
    myThicknessSlider_->setValue(thickness);
    // The border grows in proportion to the thickness, up to 6. With a maximum of 40, a thickness
    // of 20 gives 6 * 0.5 = 3, and 50 is clamped to give 6. While changeBorder_ is off, the border
    // is 1 whatever the thickness.
    drawBorder(changeBorder_ ? THICKEST_BORDER * clamp(thickness / myThicknessSlider_->maximum(), 0.0, 1.0) : 1);
}

void OutlinePickerButton::setAlphaSlider(double percent)
{
    myAlphaSlider_->setValue(percent);
    fadeDisplay(percent);
}

void OutlinePickerButton::reset()
{
    setThicknessSlider(DEFAULT_THICKNESS);
    setAlphaSlider(OPAQUE);
    myPicker()->resetToInitial();
}

void OutlinePickerButton::changeBackgroundColourWithArray(const std::vector<Colour>& colours,
                                                          const std::vector<double>& ratios)
{
    // Takes away the swatch of an earlier call, so that repeated calls do not pile up shapes.
    removeBackgroundColourWidthArray();
    myMultiColouredSwatch_ = drawSwatch(this, {{START_BORDER, kyColour::BLACK},
                                               {},
                                               GradientFill{GradientType::Linear, colours, {}, ratios},
                                               {SWATCH.width, SWATCH.height, std::numbers::pi / 4}});
    // The new swatch would cover the picker's triangle, so the triangle is added again to come out
    // on top.
    const Ref<Sprite> triangle = myPicker()->floating();
    addChild(triangle);
    triangle->setX(12);
    triangle->setY(8);
}

void OutlinePickerButton::removeBackgroundColourWidthArray()
{
    // The member is emptied as the shape is removed, so the getter reports none and a second call
    // does nothing.
    if (myMultiColouredSwatch_)
        std::exchange(myMultiColouredSwatch_, nullptr)->removeFromParent();
}

void OutlinePickerButton::drawBorder(double thickness)
{
    // The old border has to go first, or a thick one would still show around a thinner one drawn
    // over it. There is none on the first call, from construct.
    if (myBorder_)
        myBorder_->removeFromParent();
    myBorder_ = drawSwatch(this, {{thickness, kyColour::BLACK}});
}

} // namespace velmora::older
