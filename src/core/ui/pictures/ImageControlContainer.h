#pragma once

#include "core/ui/pictures/FramedPicture.h"

namespace velmora {

class ImageContainer1;
class ImageLayer1;
class ImageResizingRectangle1;
class ResizingRectangle1;

/// The overlay of the selected picture. The user moves, resizes and turns it, and after every step it copies its
/// geometry onto the placed picture.
class ImageControlContainer : public FramedPicture {
    REFLECTED(ImageControlContainer, FramedPicture)

public:
    /// The edges that a resize leaves where they are.
    struct Anchor {
        bool fromRight;
        bool fromBottom;
    };

    void draw() override;

    Ref<ImageLayer1> imageLayer() const { return imageLayer_; }
    const Ref<ImageContainer1>& slaveImage() const { return slaveImage_; }
    /// `imageResizingRectangle`, as what it is.
    Ref<ImageResizingRectangle1> frame() const;
    /// The room for the picture inside the frame, in the picture's own orientation.
    double availableWidth() const { return available_.x; }
    double availableHeight() const { return available_.y; }

    /// Shows the pixels and fits itself to them.
    void loadBitmapData(const Ref<BitmapData>& pixels);
    /// Fits the picture into the frame (into the box, without `doMetricsCalculation`) and the frame round the picture.
    /// Answers whether the overlay was shifted to hold an anchored edge.
    bool positionImageLoader(Anchor anchor = {}, bool doMetricsCalculation = true, bool positionSlaveToo = true);
    /// The same for a box that has the picture's proportions already, and which stays at that point.
    void positionImageLoaderFromHistory(Point position);
    void handleWheelRotation(double angle, bool dragAtEnd);
    /// Copies what differs onto the placed picture, and answers whether anything did.
    bool synchSlave();

protected:
    Ref<SelectionFrame> createImageResizingRectangle() override;

private:
    void calculateMetrics();
    void setAvailableDimensions();
    void keepAspect();
    bool isSmallChange() const;
    void resizeOnFromPointer(ResizingRectangle1& rectangle);
    bool fitPictureToFrame(Anchor anchor);
    void fillFrame();
    void settleRotation(double angle);
    /// Turns the frame after the picture came onto, or off, its side.
    void redrawImageResizingRectangleAfterRotate();
    bool synchFrame();
    bool synchBox();

    Weak<ImageLayer1> imageLayer_;
    Ref<ImageContainer1> slaveImage_;
    Point available_{NaN, NaN};
    bool resizeStartAtMin_ = false;
};

} // namespace velmora
