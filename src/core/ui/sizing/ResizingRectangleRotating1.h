#pragma once

#include "core/ui/sizing/ResizingRectangle1.h"

namespace velmora {

class RotationWheel1;

/// A resizing frame with a rotation wheel in its centre.
class ResizingRectangleRotating1 : public ResizingRectangle1 {
    REFLECTED(ResizingRectangleRotating1, ResizingRectangle1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// Empty until the first drawing.
    Ref<RotationWheel1> rotationWheel() const { return rotationWheel_; }
    /// In radians; handed to the wheel whenever it is placed.
    double rotationAngle() const { return rotationAngle_; }
    void setRotationAngle(double angle) { rotationAngle_ = angle; }
    double minimumThumbSize() const { return minimumThumbSize_; }
    void setMinimumThumbSize(double size) { minimumThumbSize_ = size; }

    virtual void placeRotationWheel();
    virtual void adjustResizersAndRotationWheelBasedOnScale();
    virtual void handleWheelRotationStart(DragEvent& event);
    virtual void handleWheelRotationEnd(DragEvent& event);
    virtual void broadcastRotateEnded();
    /// Hears every angle of the wheel; a subclass turns its content here.
    virtual void handleWheelRotation(double angle, bool dragAtEnd);
    virtual void showWheel(bool visible);
    void showThumbs(bool visible, const Ref<ThumbCircular1>& excluded = nullptr) override;
    void broadcastStartDrag(MouseEvent& event) override;

protected:
    bool ownsThumb(const Ref<ThumbCircular1>& thumb) const override;

private:
    void createWheel();

    Ref<RotationWheel1> rotationWheel_;
    double rotationAngle_ = 0;
    double minimumThumbSize_ = 15;
};

} // namespace velmora
