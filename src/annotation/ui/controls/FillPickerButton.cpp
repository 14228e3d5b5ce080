/*
 * Draws a paint can around a colour swatch and joins it to a fill colour picker and a transparency
 * slider. construct, setSlider and reset share one route for transparency: setSlider moves the
 * slider and fades the display by the same percentage, so the two stay in step.
 */
#include "annotation/ui/controls/FillPickerButton.h"

#include "annotation/ui/controls/kyCanvas_panelButtons2.h"
#include "core/older/draw/glyphs/kyPaintCanSimple.h"
#include "core/older/draw/glyphs/kyRectangleSimple.h"
#include "core/older/util/kyColour.h"

namespace velmora::older {

namespace {

constexpr PaintCanDesign EMPTY_CAN{21, 21, 0, 0, 0.04};
constexpr Point SWATCH_SCALE{0.9, 0.8};
constexpr double START_PERCENT = 30;

} // namespace

DESCRIBE(FillPickerButton) {}

FillPickerButton::FillPickerButton(int colourRow, int colourColumn, std::optional<Colour> backgroundColour)
    : PickerButton(colourRow, colourColumn, backgroundColour)
{}

void FillPickerButton::construct()
{
    Super::construct();
    const SolidFill background{backgroundColour_, backgroundAlpha_};
    kyPaintCanSimple::create(this, {}, EMPTY_CAN, {{3, 0x222222, 0.5}, background});
    myBackground_ = kyRectangleSimple::create(this, {{"scaleX", SWATCH_SCALE.x}, {"scaleY", SWATCH_SCALE.y}},
                                              {1, 5, 21, 20}, {{}, background});
    // A second can over the swatch, with a fill of zero alpha: it adds a thin black outline and
    // leaves the colour beneath in view.
    kyPaintCanSimple::create(this, {}, EMPTY_CAN, {{1, kyColour::BLACK}, SolidFill{0, 0}});
    adoptPicker(kyCanvas_panelButtons2::createFillColourPickerComponent(this, colourRow_, colourColumn_), {1, 4},
                SWATCH_SCALE, {14, 14});
    addAlphaStrip();
    mySlider_ = addAlphaSlider();
    // Comes after the slider is created, since setSlider uses mySlider_ without a check.
    setSlider(START_PERCENT);
}

void FillPickerButton::setSlider(double percent)
{
    mySlider_->setValue(percent);
    fadeDisplay(percent);
}

void FillPickerButton::reset()
{
    setSlider(START_PERCENT);
    myPicker()->resetToInitial();
}

} // namespace velmora::older
