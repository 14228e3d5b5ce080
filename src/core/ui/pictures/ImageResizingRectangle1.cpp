/*
 * Draws the frame round a picture, fits it to the picture's size and passes gestures on to the
 * overlay, its parent. The mouse and drag handlers let the base class act and then have the
 * overlay place the picture again. In the other direction, fitToAvailable takes the frame's size
 * from the overlay, and the thumb being dragged decides, as an anchor, which edges stay still.
 */
#include "core/ui/pictures/ImageResizingRectangle1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/DragEvent.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"
#include "platform/system/Capabilities.h"

namespace velmora {

namespace {

/// The wheel snaps to quarter turns.
constexpr double SNAP_DEGREES = 90;
constexpr Colour OUTER_LINE_COLOUR = 0x555555;

/// There the placed picture waits for the end of a resize.
bool runsOnIOS()
{
    return Capabilities::version().starts_with("IOS");
}

} // namespace

DESCRIBE(ImageResizingRectangle1)
{
    info.field("fitFrame", &ImageResizingRectangle1::fitFrame_);
}

INSTANCE_PROPERTIES(ImageResizingRectangle1, "fitFrame")

void ImageResizingRectangle1::construct()
{
    Super::construct();
    setSolidFillAlpha(0);
    setOutlineThickness(NaN);
}

Ref<ImageControlContainer> ImageResizingRectangle1::imageContainer() const
{
    return as<ImageControlContainer>(parent());
}

void ImageResizingRectangle1::draw()
{
    Super::draw();
    if (rotationWheel())
        rotationWheel()->setBaseAngleForSnap(SNAP_DEGREES);
}

void ImageResizingRectangle1::drawFrame()
{
    // The two lines lie one thickness to either side of the thumb radius. With a radius of 8, a
    // thickness of 1 and a drawWidth of 200, the insets are 7 and 9 and the widths 186 and 182.
    const double radius = actualVisibleThumbRadius();
    const double thickness = frameThickness();
    drawLine(outsideFrame_, radius - thickness, OUTER_LINE_COLOUR);
    drawLine(insideFrame_, radius + thickness, kyColour::LIGHTGREY);
}

void ImageResizingRectangle1::drawLine(Ref<Rectangle1>& line, double inset, Colour colour)
{
    const Bag look{{"x", inset},
                   {"y", inset},
                   {"drawWidth", drawWidth() - 2 * inset},
                   {"drawHeight", drawHeight() - 2 * inset},
                   {"fillType", "none"},
                   {"outlineColour", colour},
                   {"outlineThickness", frameThickness()}};
    // The parameter refers to the field itself, so the rectangle made on the first call is kept
    // and later calls only change its properties. With its mouse off, it does not take presses
    // meant for the frame.
    if (!line) {
        line = DisplayObject1::create<Rectangle1>(this, look);
        line->setMouseEnabled(false);
        return;
    }
    line->setProps(look);
}

// Fitting

double ImageResizingRectangle1::leastSideAtThePresentInset()
{
    return 2 * SystemUtil::imageOffset() + LEAST_PICTURE_SIDE;
}

// The aspect is height over width and belongs to the picture alone, so the gutter comes off before
// scaling and goes back on after. With a gutter of 20, a least of 25 and an aspect of 2, tallLeast
// is 5 * 2 + 20 = 30, and a frame that would be too narrow becomes 25 by 30.
Point ImageResizingRectangle1::fittedSize() const
{
    const Ref<ImageControlContainer> overlay = imageContainer();
    const double gutter = 4 * actualVisibleThumbRadius();
    // The least side given may date from a smaller inset: the window can change it while the frame lives.
    const double least = max(minDrawDimension(), gutter + LEAST_PICTURE_SIDE);
    const double aspect = overlay->aspectRatio();
    // The least size of the side that runs along the picture's height, and of the side along its width.
    const double tallLeast = (least - gutter) * aspect + gutter;
    const double wideLeast = (least - gutter) / aspect + gutter;
    if (!overlay->contentInverted()) {
        const double width = max(overlay->availableWidth() + gutter, least);
        // The maximum is one of its two arguments unchanged, so equality means that the least side
        // won. The picture's shorter side then gets the least and the longer one follows from the
        // aspect: in the same example an aspect of 0.5 gives 30 by 25.
        if (width == least)
            return aspect >= 1 ? Point{width, tallLeast} : Point{wideLeast, least};
        const double height = max(overlay->availableHeight() + gutter, least);
        if (height == least)
            return aspect <= 1 ? Point{wideLeast, height} : Point{least, tallLeast};
        return {width, height};
    }
    // With the content inverted, the picture's height runs along the frame's width, so the
    // available sizes and the two least sizes change places.
    const double width = max(overlay->availableHeight() + gutter, least);
    if (width == least)
        return aspect <= 1 ? Point{width, wideLeast} : Point{tallLeast, least};
    const double height = max(overlay->availableWidth() + gutter, least);
    if (height == least)
        return aspect >= 1 ? Point{tallLeast, height} : Point{least, wideLeast};
    return {width, height};
}

bool ImageResizingRectangle1::fitToAvailable(ImageControlContainer::Anchor anchor)
{
    const Ref<ImageControlContainer> overlay = imageContainer();
    if (!overlay)
        return false;
    const Point before{drawWidth(), drawHeight()};
    const double angle = overlay->imageLoader() ? toRadians(overlay->imageLoader()->rotation()) : rotationAngle();
    const Point size = fittedSize();
    setRotationAngle(angle);
    bool moved = false;
    const bool wheelTurned = rotationWheel() && rotationWheel()->rotationAngle() != angle;
    if (size.x != before.x || size.y != before.y || wheelTurned) {
        const Point change{size.x - before.x, size.y - before.y};
        setDrawWidth(size.x);
        setDrawHeight(size.y);
        draw();
        // Holding the right edge still means moving x by the opposite of the change: from 200 to
        // 180 wide, x grows by 20. A change under one unit shifts nothing and does not count as a
        // move.
        if (anchor.fromRight && std::abs(change.x) >= 1) {
            overlay->setX(overlay->x() - change.x);
            moved = true;
        }
        if (anchor.fromBottom && std::abs(change.y) >= 1) {
            overlay->setY(overlay->y() - change.y);
            moved = true;
        }
        if (overlay->contentInverted())
            overlay->repositionContainer();
    } else {
        placeRotationWheel();
    }
    showWheel(thumbsShowing());
    return moved;
}

ImageControlContainer::Anchor ImageResizingRectangle1::activeAnchor() const
{
    const Ref<ThumbResizing1> thumb = activeThumb();
    if (!thumb)
        return {};
    return {.fromRight = thumb->fromRight(), .fromBottom = thumb->fromBottom()};
}

// Gestures

void ImageResizingRectangle1::mouseMoveHandler(MouseEvent& event)
{
    Super::mouseMoveHandler(event);
    if (const Ref<ImageControlContainer> overlay = imageContainer(); overlay && amDragging())
        overlay->positionImageLoader();
}

bool ImageResizingRectangle1::mouseUpHandler(MouseEvent& event)
{
    const bool selected = Super::mouseUpHandler(event);
    const Ref<ImageControlContainer> overlay = imageContainer();
    if (!selected && overlay) {
        overlay->repositionContainer();
        overlay->positionImageLoader();
    }
    return selected;
}

void ImageResizingRectangle1::dragMoveHandler(DragEvent& event)
{
    Super::dragMoveHandler(event);
    if (const Ref<ImageControlContainer> overlay = imageContainer())
        overlay->positionImageLoader(activeAnchor(), true, !runsOnIOS());
}

bool ImageResizingRectangle1::dragEndHandler(DragEvent& event)
{
    // Read before the base class ends the drag, as the thumb may no longer be active afterwards.
    const ImageControlContainer::Anchor anchor = activeAnchor();
    Super::dragEndHandler(event);
    const Ref<ImageControlContainer> overlay = imageContainer();
    if (!overlay)
        return false;
    overlay->repositionContainer();
    return overlay->positionImageLoader(anchor);
}

void ImageResizingRectangle1::handleWheelRotation(double angle, bool dragAtEnd)
{
    if (const Ref<ImageControlContainer> overlay = imageContainer())
        overlay->handleWheelRotation(angle, dragAtEnd);
}

void ImageResizingRectangle1::endRotation()
{
    showThumbs(true);
    if (!isSelected())
        setIsSelected(true);
    if (const Ref<ImageControlContainer> overlay = imageContainer()) {
        overlay->repositionContainer();
        overlay->positionImageLoader();
    }
    // Comes last, so that listeners meet the overlay after it has been put in place.
    broadcastRotateEnded();
}

void ImageResizingRectangle1::removedHandler()
{
    // The loop holds pointers to the fields, so reset clears them and a later drawFrame makes new
    // lines instead of updating detached ones.
    for (Ref<Rectangle1>* line : {&outsideFrame_, &insideFrame_}) {
        if (*line)
            (*line)->removeFromParent();
        line->reset();
    }
    Super::removedHandler();
}

} // namespace velmora
