/*
 * Fits a picture and its frame to each other during a resize, settles turns to whole degrees and
 * mirrors the result onto the placed picture. The data runs one way: the frame's size gives the
 * box, the box less its inset gives the available room, the room cut to the aspect ratio gives the
 * content size, and synchSlave copies the outcome to slaveImage. The order matters, since every
 * step reads what the one before it wrote. While a resize runs without the placed picture, small
 * steps are skipped and that picture is hidden.
 */
#include "core/ui/pictures/ImageControlContainer.h"

#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Bitmap.h"

namespace velmora {

namespace {

/// A resize that the placed picture does not follow redraws the copy only in steps of this share of a button.
constexpr double SMALL_CHANGE_IN_BUTTONS = 0.1;
constexpr double FULL_TURN = 360;

using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);
using Member = std::pair<Getter, Setter>;

/// Copies the values in which the target differs from the source; a missing side counts as a difference.
bool fixDifferences(const Ref<DisplayObject>& source, const Ref<DisplayObject>& target,
                    std::initializer_list<Member> members)
{
    if (!source || !target)
        return true;
    bool differed = false;
    for (const auto& [get, set] : members) {
        const double value = ((*source).*get)();
        // The comparison is exact, so even a rounding difference is copied. A NaN in the source
        // counts as a difference every time, because it equals nothing.
        if (((*target).*get)() == value)
            continue;
        ((*target).*set)(value);
        differed = true;
    }
    return differed;
}

} // namespace

// The layer hands over both fields by these names when it sets the overlay up.
DESCRIBE(ImageControlContainer)
{
    info.field("imageLayer", &ImageControlContainer::imageLayer_);
    info.field("slaveImage", &ImageControlContainer::slaveImage_);
}

void ImageControlContainer::draw()
{
    Super::draw();
    if (!imageResizingRectangle()) {
        createFrame();
        return;
    }
    imageResizingRectangle()->draw();
}

Ref<ImageResizingRectangle1> ImageControlContainer::frame() const
{
    return as<ImageResizingRectangle1>(imageResizingRectangle());
}

Ref<SelectionFrame> ImageControlContainer::createImageResizingRectangle()
{
    return DisplayObject1::create<ImageResizingRectangle1>(this, resizingRectangleInit());
}

// With a placed picture that has content, the overlay takes that content's size and so lies
// exactly over it. Otherwise it takes the pixels' own size.
void ImageControlContainer::loadBitmapData(const Ref<BitmapData>& pixels)
{
    if (!pixels)
        return;
    showBitmapData(pixels);
    const Ref<Bitmap> shown = slaveImage_ ? slaveImage_->imageContent() : nullptr;
    if (shown)
        setContentSize(shown->width(), shown->height());
    else
        setContentSize(pixels->width(), pixels->height());
    positionImageLoader();
}

// Positioning

bool ImageControlContainer::positionImageLoader(Anchor anchor, bool doMetricsCalculation, bool positionSlaveToo)
{
    bool moved = false;
    const Ref<ImageResizingRectangle1> rectangle = frame();
    if (imageLoader() && imageLoader()->parent() == this && rectangle) {
        const Point start{x(), y()};
        const Point frameStart{rectangle->x(), rectangle->y()};
        // Stores whether the frame is at its least size now and keeps the earlier answer, so that
        // the moment of reaching the minimum can be told from staying there.
        const bool wasAtMin = std::exchange(resizeStartAtMin_, rectangle->atMinWidth() || rectangle->atMinHeight());
        const auto backToStart = [&] {
            setX(start.x);
            setY(start.y);
            rectangle->setX(frameStart.x);
            rectangle->setY(frameStart.y);
        };
        if (doMetricsCalculation)
            calculateMetrics();
        setAvailableDimensions();
        keepAspect();
        // With a button size of 40 the threshold is 4, and a change below 4 on both sides only
        // refits the frame. The content keeps its size, and the overlay and frame return to where
        // they started.
        if (!positionSlaveToo && isSmallChange()) {
            fitPictureToFrame(anchor);
            backToStart();
            return false;
        }
        imageLoader()->setX(drawWidth() / 2);
        imageLoader()->setY(drawHeight() / 2);
        setContentSize(available_.x, available_.y);
        if (fitFrame())
            moved = fitPictureToFrame(anchor);
        setImagePosition();
        // True only on the step that reaches the minimum. The shift made by that step is undone
        // before the drag is given its new starting point.
        if (!wasAtMin && resizeStartAtMin_ && (rectangle->atMinWidth() || rectangle->atMinHeight())) {
            backToStart();
            resizeOnFromPointer(*rectangle);
        }
    }
    if (positionSlaveToo)
        synchSlave();
    // A resize that the placed picture does not follow would show it at its old size beneath the
    // overlay, so it is hidden until a call that copies the geometry again.
    if (slaveImage_)
        slaveImage_->setVisible(positionSlaveToo);
    if (const Ref<ImageLayer1> layer = imageLayer())
        layer->positionCopyButton();
    return moved;
}

/// The frame stopped short of the pointer at its smallest size: the resize goes on from where the pointer is, so
/// that the frame does not leap to catch up with it on the way back out.
void ImageControlContainer::resizeOnFromPointer(ResizingRectangle1& rectangle)
{
    // There is no active thumb when the resize does not come from a drag, and then no starting
    // point to move.
    const Ref<ThumbResizing1> thumb = rectangle.activeThumb();
    if (!thumb)
        return;
    rectangle.setStartDragMouseLocal({thumb->mouseX(), thumb->mouseY()});
}

void ImageControlContainer::positionImageLoaderFromHistory(Point position)
{
    if (!imageLoader() || imageLoader()->parent() != this || !frame())
        return;
    // The ratio step is left out, since the stored box already has the right proportions.
    setAvailableDimensions();
    imageLoader()->setX(drawWidth() / 2);
    imageLoader()->setY(drawHeight() / 2);
    setContentSize(available_.x, available_.y);
    fitPictureToFrame({});
    // The position is set after the fit because fitting may shift the overlay. The placed picture
    // is brought into step last, when everything has its final value.
    setX(position.x);
    setY(position.y);
    fillFrame();
    setImagePosition();
    synchSlave();
    if (const Ref<ImageLayer1> layer = imageLayer())
        layer->positionCopyButton();
}

void ImageControlContainer::calculateMetrics()
{
    const Ref<SelectionFrame>& rectangle = imageResizingRectangle();
    if (!rectangle)
        return;
    const Point size = turned({rectangle->drawWidth(), rectangle->drawHeight()});
    setDrawWidth(size.x);
    setDrawHeight(size.y);
}

void ImageControlContainer::setAvailableDimensions()
{
    const double inset = 2 * SystemUtil::imageOffset();
    available_ = {drawWidth() - inset, drawHeight() - inset};
}

void ImageControlContainer::keepAspect()
{
    // The width is tried first. A room of 300 by 300 with a ratio of 1.5 would need a height of
    // 450, so the width drops to 300 / 1.5 = 200.
    const double height = aspectRatio() * available_.x;
    if (height > available_.y)
        available_.x = available_.y / aspectRatio();
    else
        available_.y = height;
}

bool ImageControlContainer::isSmallChange() const
{
    const Ref<Bitmap>& shown = imageContent();
    if (!shown)
        return false;
    const double step = round(SMALL_CHANGE_IN_BUTTONS * SystemUtil::getButtonSize());
    return std::abs(shown->width() - available_.x) < step && std::abs(shown->height() - available_.y) < step;
}

bool ImageControlContainer::fitPictureToFrame(Anchor anchor)
{
    // The frame must settle first: the holder is centred on it and the box is read back from it.
    // The callers have checked that there is a frame.
    const bool moved = frame()->fitToAvailable(anchor);
    fillFrame();
    calculateMetrics();
    return moved;
}

/// Puts the holder at the frame's centre.
void ImageControlContainer::fillFrame()
{
    const Ref<SelectionFrame>& rectangle = imageResizingRectangle();
    if (!rectangle || !imageLoader())
        return;
    imageLoader()->setX(rectangle->x() + rectangle->drawWidth() / 2);
    imageLoader()->setY(rectangle->y() + rectangle->drawHeight() / 2);
}

// Turning

void ImageControlContainer::handleWheelRotation(double angle, bool dragAtEnd)
{
    // During a drag only the two holders turn. The box, the frame and the stored angle change when
    // dragAtEnd is set.
    if (imageLoader())
        imageLoader()->setRotation(wholeDegrees(angle));
    if (dragAtEnd)
        settleRotation(angle);
    if (slaveImage_)
        slaveImage_->handleWheelRotation(angle);
}

void ImageControlContainer::settleRotation(double angle)
{
    double degrees = wholeDegrees(angle);
    // Brings the angle into 0 to 360: 450 becomes 90, and -90 becomes 270. Exactly 360 stays as it
    // is.
    while (degrees > FULL_TURN)
        degrees -= FULL_TURN;
    while (degrees < 0)
        degrees += FULL_TURN;
    // The exact comparison works because the degrees are whole. Only at these two angles does the
    // picture count as lying on its side.
    const bool inverted = degrees == 90 || degrees == 270;
    const Ref<ImageResizingRectangle1> rectangle = frame();
    const double before = rotationAngle();
    setRotationAngle(toRadians(degrees));
    // A turn that ends at the angle it had leaves the frame alone and only puts the wheel back in
    // its place.
    if (rotationAngle() == before) {
        if (rectangle)
            rectangle->placeRotationWheel();
        return;
    }
    const bool inversionChanged = inverted != contentInverted();
    setContentInverted(inverted);
    if (!rectangle)
        return;
    rectangle->setRotationAngle(angle);
    // Going from 90 to 270 keeps the frame's shape. Only a change between upright and sideways
    // swaps its sides.
    if (inversionChanged)
        redrawImageResizingRectangleAfterRotate();
}

void ImageControlContainer::redrawImageResizingRectangleAfterRotate()
{
    const Ref<ImageResizingRectangle1> rectangle = frame();
    if (!contentInverted()) {
        rectangle->setX(0);
        rectangle->setY(0);
        rectangle->setDrawWidth(drawWidth());
        rectangle->setDrawHeight(drawHeight());
    } else {
        // The sides swap about the same centre. For a 300 by 200 box and a frame at 0, 0, the
        // frame moves to 50, -50 and becomes 200 by 300; its centre stays at 150, 100.
        rectangle->setX(rectangle->x() + (drawWidth() - drawHeight()) / 2);
        rectangle->setY(rectangle->y() + (drawHeight() - drawWidth()) / 2);
        rectangle->setDrawWidth(drawHeight());
        rectangle->setDrawHeight(drawWidth());
    }
    rectangle->draw();
}

// Keeping the placed picture in step

bool ImageControlContainer::synchSlave()
{
    if (!slaveImage_)
        return false;
    const Member X{&DisplayObject::x, &DisplayObject::setX};
    const Member Y{&DisplayObject::y, &DisplayObject::setY};
    const Member WIDTH{&DisplayObject::width, &DisplayObject::setWidth};
    const Member HEIGHT{&DisplayObject::height, &DisplayObject::setHeight};
    const Member ROTATION{&DisplayObject::rotation, &DisplayObject::setRotation};

    bool differed = fixDifferences(imageContent(), slaveImage_->imageContent(), {X, Y, WIDTH, HEIGHT});
    // The call stands before the `||` here and below, so that each part is copied even when an
    // earlier one has already differed.
    differed = fixDifferences(imageLoader(), slaveImage_->imageLoader(), {X, Y, ROTATION}) || differed;
    differed = synchFrame() || differed;
    differed = synchBox() || differed;
    // The layer is told on each pass, whether or not anything differed, as long as the placed
    // picture lies in one.
    if (const auto layer = as<ImageLayer1>(slaveImage_->parent()))
        layer->synchOverHandler(slaveImage_);
    return differed;
}

bool ImageControlContainer::synchFrame()
{
    const Ref<SelectionFrame>& mine = imageResizingRectangle();
    const Ref<SelectionFrame>& theirs = slaveImage_->imageResizingRectangle();
    if (!mine || !theirs)
        return true;
    bool differed = false;
    // A new size needs a redraw of the placed picture's frame; a new position does not.
    if (theirs->drawWidth() != mine->drawWidth() || theirs->drawHeight() != mine->drawHeight()) {
        theirs->setDrawWidth(mine->drawWidth());
        theirs->setDrawHeight(mine->drawHeight());
        theirs->draw();
        differed = true;
    }
    if (theirs->x() != mine->x() || theirs->y() != mine->y()) {
        theirs->setX(mine->x());
        theirs->setY(mine->y());
        differed = true;
    }
    return differed;
}

bool ImageControlContainer::synchBox()
{
    ImageContainer1& slave = *slaveImage_;
    // The box is taken over as a whole: one differing value is enough to write all six.
    const bool differed = slave.drawWidth() != drawWidth() || slave.drawHeight() != drawHeight() ||
                          slave.contentInverted() != contentInverted() || slave.rotationAngle() != rotationAngle() ||
                          slave.x() != x() || slave.y() != y();
    if (!differed)
        return false;
    slave.setDrawWidth(drawWidth());
    slave.setDrawHeight(drawHeight());
    slave.setContentInverted(contentInverted());
    slave.setRotationAngle(rotationAngle());
    slave.setX(x());
    slave.setY(y());
    return true;
}

} // namespace velmora
