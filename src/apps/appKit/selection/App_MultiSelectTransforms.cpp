// Reflecting and rotating the selection.

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"

namespace velmora {

namespace {

bool isSameDirection(double angle, double other)
{
    constexpr double ROUNDING_ERROR = 1e-9;
    // The remainder brings the difference into -PI..PI, so angles a full turn apart, such as -PI /
    // 2 and 3 * PI / 2, count as equal.
    return std::abs(std::remainder(angle - other, 2 * PI)) < ROUNDING_ERROR;
}

/// The edge of `low..high` beyond which its mirror image fits in `first..last`, the far one by preference. When neither
/// does, the edge that lacks less room, drawn in so that the image ends on the limit.
double mirrorLineFor(double low, double high, double first, double last)
{
    // Room left once the image is laid beyond an edge; negative when it overruns. Within 0..100, a
    // box at 20..50 has 20 after it and mirrors at 50. A box at 30..75 has -20 after and -15
    // before, so the line is 30 + 7.5 = 37.5 and the image covers 0..45.
    const double roomAfter = last - (high + (high - low));
    const double roomBefore = low - (high - low) - first;
    if (roomAfter > 0)
        return high;
    if (roomBefore > 0)
        return low;
    return roomBefore < roomAfter ? high + roomAfter / 2 : low - roomBefore / 2;
}

} // namespace

void App_MultiSelect::reflectSelectedVertical(double verticalReflectionX)
{
    if (allowReflectionVertical_)
        reflectSelected(Mirror::LeftRight, verticalReflectionX);
}

void App_MultiSelect::reflectSelectedHorizontal(double horizontalReflectionY)
{
    if (allowReflectionHorizontal_)
        reflectSelected(Mirror::UpDown, horizontalReflectionY);
}

void App_MultiSelect::reflectSelected(Mirror mirror, double line)
{
    if (multiSelectObjectsArray_->empty())
        return;
    // The line must be chosen while the extents still describe the originals, before the copies
    // become the selection.
    if (line == CHOOSE_LINE)
        line = chooseReflectionLine(mirror);
    const bool leftRight = mirror == Mirror::LeftRight;

    multiSelectObjectsArray_ = copyButton_->copySelected(false);
    const Elements copies = multiSelectObjectsArray_->elements();
    for (const Ref<App_Element>& copy : copies) {
        if (leftRight) {
            // The image's left edge is the mirrored right edge: with the line at 100, a copy at 40
            // that is 30 wide goes to 130.
            copy->setX(2 * line - copy->x() - copy->width());
            copy->reflectVertically();
        } else {
            copy->setY(2 * line - copy->y() - copy->height());
            copy->reflectHorizontally();
        }
    }
    if (appMultiSelectObjects_->compensateForIndependentHighlight())
        appMultiSelectObjects_->moveHighlightsAroundSelectedObjects();

    // Without snapping on reflection, a snapping selection is only held inside the margins, and
    // only along the mirrored axis.
    if (isSnapping() && snapToGridOnReflect_)
        appMultiSelectObjects_->snapSelectedObjectsToGrid();
    else if (isSnapping())
        appMultiSelectObjects_->keepSelectedContained(leftRight, !leftRight);
    showCopyButtonIfNeeded();
    appTarget_->addToHistory(leftRight ? "reflectVertical" : "reflectHorizontal", copies);
}

double App_MultiSelect::chooseReflectionLine(Mirror mirror) const
{
    const Rectangle area = moveArea();
    if (mirror == Mirror::LeftRight)
        return mirrorLineFor(copyMarqueeMinX_, copyMarqueeMaxX_, area.left(), area.right());
    return mirrorLineFor(copyMarqueeMinY_, copyMarqueeMaxY_, area.top(), area.bottom());
}

void App_MultiSelect::handleWheelRotationStart()
{
    if (multiSelectObjectsArray_->empty())
        return;
    // Kept in radians, like the angles handed to handleWheelRotation(), which compares against it
    // at the end; a rotation therefore has to begin here.
    startRotationAngle_ = round(multiSelectObjectsArray_->at(0)->rotation()) * PI / 180;
    copyButton_->setVisible(false);
}

void App_MultiSelect::handleWheelRotationEnd()
{
    copyButton_->setVisible(!multiSelectObjectsArray_->empty() && !useCompactCopyControlsDialog_);
}

void App_MultiSelect::handleWheelRotation(double angle, bool atEnd, bool doHistory)
{
    if (multiSelectObjectsArray_->empty())
        return;
    rotateSelected(angle, atEnd);
    if (!atEnd)
        return;
    // A turn that ends in its starting direction adds no history entry.
    showCopyButtonIfNeeded();
    if (doHistory && !isSameDirection(angle, startRotationAngle_))
        appTarget_->addToHistory("rotate", multiSelectObjectsArray_->elements(), List{"x", "y", "rotation"});
}

void App_MultiSelect::rotateSelected(double angle, bool atEnd)
{
    for (const Ref<App_Element>& element : *multiSelectObjectsArray_) {
        // Each element is set to the same absolute angle in whole degrees, not turned by a
        // difference. Snapping waits for the end of the turn and can move the element, which is
        // why x and y are recorded with the rotation.
        element->setRotation(round(angle * 180 / PI));
        if (atEnd)
            appMultiSelectObjects_->snapObjectToGrid(element);
    }
}

} // namespace velmora
