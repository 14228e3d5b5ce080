#include "annotation/ui/drawings/kyCanvas_Layer.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "platform/text/TextField.h"

namespace velmora::older {

namespace {

/// The part of a text's box that does not scale with the text.
constexpr Point FIXED_ROOM{14, 6};
/// A box that is wider than its text by less than this is about to wrap it.
constexpr double TIGHT_FIT = 16;
constexpr int MOST_CORRECTIONS = 10;

} // namespace

void kyCanvas_Layer::increaseTextSize()
{
    stepTextSize(TextStep::Larger);
}

void kyCanvas_Layer::decreaseTextSize()
{
    stepTextSize(TextStep::Smaller);
}

void kyCanvas_Layer::stepTextSize(TextStep step)
{
    const int limit =
        step == TextStep::Larger ? kyCanvas_textField::MAX_TEXT_SIZE() : kyCanvas_textField::MIN_TEXT_SIZE();
    if (txtSize_ == limit || !drawingLayer_->myTextField())
        return;
    editor_->recordPosition();
    editor_->setUsePreviousPosition(true);
    const double before = std::exchange(txtSize_, nextTextSize(step));
    scaleTextBox(txtSize_ / before, step);
    canvas_->setHorizontalStepSize();
    editor_->setUsePreviousPosition(false);
}

/// A step that is cut short at a limit is remembered, so that the step back returns to the same size.
double kyCanvas_Layer::nextTextSize(TextStep step)
{
    const double smallest = kyCanvas_textField::MIN_TEXT_SIZE();
    const double largest = kyCanvas_textField::MAX_TEXT_SIZE();
    const bool larger = step == TextStep::Larger;
    const bool leavesLimit = txtSize_ == (larger ? smallest : largest) && lastNonExtremeTextSize_ > 0;
    const double next = leavesLimit ? lastNonExtremeTextSize_
                                    : round(txtSize_ + (larger ? 1 : -1) * kyCanvas_textField::STEP_TEXT_SIZE());
    if (larger ? next < largest : next > smallest)
        return next;
    lastNonExtremeTextSize_ = txtSize_;
    return larger ? largest : smallest;
}

/// Scales the box along with the text, and then nudges its width until the lines break where they did.
void kyCanvas_Layer::scaleTextBox(double ratio, TextStep step)
{
    const Ref<TextField> field = drawingLayer_->myTextField();
    const double textWidthBefore = field->textWidth();
    const Point scaled = FIXED_ROOM + (boxSize() - FIXED_ROOM) * ratio;
    const auto layOut = [&](double width) {
        setDimensions(width, scaled.y);
        redraw();
    };

    layOut(scaled.x + (boxWidth_ - textWidthBefore < TIGHT_FIT ? 1 : 0));
    if (step == TextStep::Larger)
        layOut(scaled.x);

    const double tolerance = step == TextStep::Larger ? 0.01 : 0.05;
    for (int pass = 0; pass < MOST_CORRECTIONS; ++pass) {
        const double error = field->textWidth() / textWidthBefore - ratio;
        if (!(std::abs(error) > tolerance))
            return;
        // A layout measures the text at the width before it, so the height settles in the second.
        layOut(boxWidth_ + (error < 0 ? 1 : -1));
        layOut(boxWidth_);
    }
}

void kyCanvas_Layer::snugUpBorder(double startTextWidth, double startTextHeight, double minimumWidth,
                                  double minimumHeight)
{
    constexpr double FIRST_SLACK = 0.1;
    constexpr double SLACK_STEP = 0.01;
    constexpr double SPARE_PIXELS = 2;
    const Ref<TextField> field = drawingLayer_->myTextField();
    const auto givenOr = [](double given, double fallback) { return given == NOT_GIVEN ? fallback : given; };
    const auto layOut = [this](double width, double height) {
        setDimensions(width, height);
        redraw();
    };
    const Point text{givenOr(startTextWidth, field->textWidth()), givenOr(startTextHeight, field->textHeight())};

    // The box widens by a growing share of the text size until the text breaks as it did.
    double slack = startTextWidth == NOT_GIVEN ? FIRST_SLACK : 0;
    layOut(round(text.x + txtSize_ * slack), boxHeight_);
    do {
        const double width =
            minimumWidth == NOT_GIVEN ? text.x + txtSize_ * (slack + SLACK_STEP) : minimumWidth + txtSize_ * slack;
        layOut(round(width), boxHeight_);
        slack += SLACK_STEP;
    } while (field->textHeight() != text.y && field->textWidth() != text.x && slack < 1);

    if (minimumHeight == NOT_GIVEN)
        layOut(boxWidth_ + std::ceil(SPARE_PIXELS / editor_->currentScaleAdjustment()), boxHeight_);
    layOut(boxWidth_, givenOr(minimumHeight, std::ceil(field->textHeight())));
    canvas_->updateTextFieldDimensionValues();
    adjustRotationPositionAfterResize();
}

} // namespace velmora::older
