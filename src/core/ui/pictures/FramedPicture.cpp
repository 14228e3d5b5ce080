/*
 * Shows a bitmap in a holder that turns about its centre, and keeps a frame in step with the
 * unturned box. applyRotationAngle decides whether width and height swap, and the frame
 * calculations read that flag, so it has to run after a change of angle and before restFrame.
 * restFrame fits the frame to the box, while repositionContainer moves the picture to a displaced
 * frame.
 */
#include "core/ui/pictures/FramedPicture.h"

#include "core/ui/sizing/SelectionFrame.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace velmora {

DESCRIBE(FramedPicture)
{
    info.field("aspectRatio", &FramedPicture::aspectRatio_);
    info.property("rotationAngle", &FramedPicture::rotationAngle, &FramedPicture::setRotationAngle);
    info.field("contentInverted", &FramedPicture::contentInverted_);
    info.field("fitFrame", &FramedPicture::fitFrame_);
    info.field("initialScreenPercentage", &FramedPicture::initialScreenPercentage_);
    info.field("resizingRectangleInit", &FramedPicture::resizingRectangleInit_);
}

INSTANCE_PROPERTIES(FramedPicture, "fitFrame", "aspectRatio", "contentInverted", "initialScreenPercentage",
                    "rotationAngle", "resizingRectangleInit")

void FramedPicture::setBox(const PictureBox& box)
{
    setX(box.x);
    setY(box.y);
    setDrawWidth(box.drawWidth);
    setDrawHeight(box.drawHeight);
}

// Rounding to whole degrees absorbs the error of an angle kept in thousandths: 1.571 becomes 90
// and swaps the sides, 3.142 becomes 180 and does not.
void FramedPicture::applyRotationAngle()
{
    contentInverted_ = isQuarterTurn(rotationAngle_);
    if (imageLoader_)
        imageLoader_->setRotation(wholeDegrees(rotationAngle_));
}

void FramedPicture::setImagePosition()
{
    if (!imageContent_)
        return;
    imageContent_->setX(-imageContent_->width() / 2);
    imageContent_->setY(-imageContent_->height() / 2);
}

// On its side, a 200 by 100 box shows as a 100 by 200 frame at (50, -50), so both have their
// centre at (100, 50).
Point FramedPicture::frameRestPosition() const
{
    if (!contentInverted_)
        return {};
    return {(drawWidth() - drawHeight()) / 2, (drawHeight() - drawWidth()) / 2};
}

void FramedPicture::restFrame()
{
    if (!frame_)
        return;
    const Point size = turned({drawWidth(), drawHeight()});
    const Point place = frameRestPosition();
    frame_->setX(place.x);
    frame_->setY(place.y);
    if (frame_->drawWidth() == size.x && frame_->drawHeight() == size.y)
        return;
    frame_->setDrawWidth(size.x);
    frame_->setDrawHeight(size.y);
    frame_->draw();
}

void FramedPicture::repositionContainer()
{
    if (!frame_)
        return;
    const double width = frame_->drawWidth();
    const double height = frame_->drawHeight();
    const Point rest = contentInverted_ ? Point{width / 2 - height / 2, height / 2 - width / 2} : Point{};
    // The rest offset is the negative of the frame's resting place, so a frame at rest gives zero.
    // If that 100 by 200 frame is dragged to (60, -50), the shift is (10, 0): the picture moves by
    // 10 and the frame returns to 50.
    const Point shift{frame_->x() + rest.x, frame_->y() + rest.y};
    if (shift.x != 0)
        setX(x() + shift.x);
    if (shift.y != 0)
        setY(y() + shift.y);
    if (frame_->x() != -rest.x)
        frame_->setX(-rest.x);
    if (frame_->y() != -rest.y)
        frame_->setY(-rest.y);
}

void FramedPicture::createFrame()
{
    if (frame_)
        return;
    const Point size = turned({drawWidth(), drawHeight()});
    // Written before the factory call, so that the new frame can be made from them.
    resizingRectangleInit_.set("drawWidth", size.x);
    resizingRectangleInit_.set("drawHeight", size.y);
    resizingRectangleInit_.set("fitFrame", fitFrame_);
    frame_ = createImageResizingRectangle();
    const Point place = frameRestPosition();
    frame_->setX(place.x);
    frame_->setY(place.y);
}

void FramedPicture::showBitmapData(const Ref<BitmapData>& pixels)
{
    if (imageLoader_)
        imageLoader_->removeFromParent();
    imageContent_ = make<Bitmap>(pixels, PixelSnapping::Auto, true);
    imageLoader_ = make<Sprite>();
    imageLoader_->addChild(imageContent_);
    imageLoader_->setMouseEnabled(false);
    imageLoader_->setMouseChildren(false);
    imageLoader_->setCacheAsBitmap(true);
    addChildAt(imageLoader_, 0);
    // Has to follow the making of the new holder, which starts out unturned.
    applyRotationAngle();
    imageLoader_->setX(drawWidth() / 2);
    imageLoader_->setY(drawHeight() / 2);
}

void FramedPicture::setContentSize(double width, double height)
{
    if (!imageContent_)
        return;
    if (imageContent_->width() != width)
        imageContent_->setWidth(width);
    if (imageContent_->height() != height)
        imageContent_->setHeight(height);
    // The offsets are half the bitmap's size, so centring comes after both sizes are set.
    setImagePosition();
}

} // namespace velmora
