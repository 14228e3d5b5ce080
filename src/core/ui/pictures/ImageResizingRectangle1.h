#pragma once

#include "core/ui/pictures/ImageControlContainer.h"
#include "core/ui/sizing/ResizingRectangleRotating1.h"

namespace velmora {

/// The frame of the overlay: a double line with corner thumbs and a wheel that snaps to quarter turns. It hands every
/// step of a gesture to the overlay.
class ImageResizingRectangle1 : public ResizingRectangleRotating1 {
    REFLECTED(ImageResizingRectangle1, ResizingRectangleRotating1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;
    void drawFrame() override;

    /// The shortest side that a picture inside its frame may have.
    static constexpr double LEAST_PICTURE_SIDE = 5;
    /// The least side of a frame at the present inset: the least picture with the inset on either side of it.
    static double leastSideAtThePresentInset();

    /// The overlay that it is a child of.
    Ref<ImageControlContainer> imageContainer() const;
    /// Takes the size of the overlay's picture and its gutter. Answers whether the overlay was shifted to hold an edge.
    bool fitToAvailable(ImageControlContainer::Anchor anchor);

    void mouseMoveHandler(MouseEvent& event) override;
    bool mouseUpHandler(MouseEvent& event) override;
    void dragMoveHandler(DragEvent& event) override;
    bool dragEndHandler(DragEvent& event) override;
    void handleWheelRotation(double angle, bool dragAtEnd) override;
    void handleWheelRotationEnd(DragEvent&) override { endRotation(); }
    /// Ends a turn, by the wheel or by a key.
    virtual void endRotation();
    void removedHandler() override;

private:
    Point fittedSize() const;
    ImageControlContainer::Anchor activeAnchor() const;
    void drawLine(Ref<Rectangle1>& line, double inset, Colour colour);

    Ref<Rectangle1> outsideFrame_;
    Ref<Rectangle1> insideFrame_;
    bool fitFrame_ = true;
};

} // namespace velmora
