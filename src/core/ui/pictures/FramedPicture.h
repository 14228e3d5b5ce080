#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/ui/pictures/catalog/PictureRecords.h"

namespace velmora {

class Bitmap;
class BitmapData;
class SelectionFrame;

/// A bitmap in a holder that turns it, under a frame: what a placed picture and its overlay share. Position and draw
/// size describe the unturned box; the frame is that box as it shows, about the same centre.
class FramedPicture : public DrawPrimitive1 {
    REFLECTED(FramedPicture, DrawPrimitive1)

public:
    static double wholeDegrees(double radians) { return round(toDegrees(radians)); }
    static bool isQuarterTurn(double radians) { return std::fmod(wholeDegrees(radians), 180) != 0; }

    const PropertyNames& instanceProperties() const override;

    PictureBox box() const { return {x(), y(), drawWidth(), drawHeight()}; }
    void setBox(const PictureBox& box);
    /// The bitmap's height over its width.
    double aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(double ratio) { aspectRatio_ = ratio; }
    /// In radians, kept to three decimals.
    double rotationAngle() const { return rotationAngle_; }
    void setRotationAngle(double angle) { rotationAngle_ = toThousandths(angle); }
    /// Whether the picture lies on its side.
    bool contentInverted() const { return contentInverted_; }
    void setContentInverted(bool inverted) { contentInverted_ = inverted; }
    bool fitFrame() const { return fitFrame_; }
    /// What the frame is made from.
    const Bag& resizingRectangleInit() const { return resizingRectangleInit_; }
    /// The share of the window's shorter side that a new picture may take.
    double initialScreenPercentage() const { return initialScreenPercentage_; }

    /// The holder; empty, like its content, until there is a bitmap.
    const Ref<DisplayObjectContainer>& imageLoader() const { return imageLoader_; }
    const Ref<Bitmap>& imageContent() const { return imageContent_; }
    /// Empty until the first drawing.
    const Ref<SelectionFrame>& imageResizingRectangle() const { return frame_; }

    /// Turns the holder, and sets `contentInverted`, as `rotationAngle` says.
    void applyRotationAngle();
    /// Centres the bitmap on the holder.
    void setImagePosition();
    /// Gives the frame the size and the place that the box asks for.
    void restFrame();
    /// Moves the origin to a frame that has left its place; nothing moves on the screen.
    void repositionContainer();

protected:
    /// Makes a frame of the class's own kind, which `createFrame` then configures.
    virtual Ref<SelectionFrame> createImageResizingRectangle() = 0;
    void createFrame();
    /// Shows the pixels, which are shared and never copied, in a new holder under the frame.
    void showBitmapData(const Ref<BitmapData>& pixels);
    /// Sizes the bitmap, and centres it on the holder.
    void setContentSize(double width, double height);
    /// A size in the picture's own orientation as it shows on the screen, or the other way round.
    Point turned(Point size) const { return contentInverted_ ? Point{size.y, size.x} : size; }

private:
    /// Where a frame of the present size shares its centre with the box.
    Point frameRestPosition() const;

    double aspectRatio_ = NaN;
    double rotationAngle_ = 0;
    double initialScreenPercentage_ = 0.6;
    bool contentInverted_ = false;
    bool fitFrame_ = true;
    Bag resizingRectangleInit_;
    Ref<DisplayObjectContainer> imageLoader_;
    Ref<Bitmap> imageContent_;
    Ref<SelectionFrame> frame_;
};

} // namespace velmora
