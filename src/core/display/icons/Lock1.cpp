/*
 * Works out a padlock from the box size, builds its shackle, leg and body as children, and
 * switches them between open and closed. A draw computes the shackle's raised position and its
 * travel, replaces the old parts, then applies the current state. Changing the state later only
 * moves and fades what the last draw made.
 */
#include "core/display/icons/Lock1.h"

#include "core/display/shapes/Arc1.h"
#include "core/display/shapes/LineSegment1.h"
#include "core/display/shapes/Rectangle1.h"

namespace velmora {

DESCRIBE(Lock1)
{
    info.field("rectangleInit", &Lock1::rectangleInit_);
    info.field("shackleWidthPercent", &Lock1::shackleWidthPercent_);
    info.field("shackleHeightPercent", &Lock1::shackleHeightPercent_);
    info.field("shackleOpeningPercent", &Lock1::shackleOpeningPercent_);
    info.field("shackleThicknessPercent", &Lock1::shackleThicknessPercent_);
    info.property("openDisplacement", &Lock1::openDisplacement);
    info.field("openAlpha", &Lock1::openAlpha_);
    info.property("isOpen", &Lock1::isOpen, &Lock1::setIsOpen);
}

void Lock1::draw()
{
    const double w = drawWidth();
    const double h = drawHeight();
    const double bodyTop = (1 - shackleHeightPercent_ - shackleOpeningPercent_) * h;
    // The tighter of the width and height limits wins, so the arc stays round. At 100 by 100 with
    // the default shares both give 32.5.
    const double radius = min((shackleWidthPercent_ - shackleThicknessPercent_) * w / 2,
                              (shackleHeightPercent_ - shackleThicknessPercent_ / 2) * h);
    // Half the radius caps the stroke, which matters in wide boxes: at 200 by 100 the radius is
    // 32.5 and the thickness 16.25, not 30.
    const double thickness = min(shackleThicknessPercent_ * w, radius / 2);
    openDisplacement_ = bodyTop - radius - thickness;
    raisedShackleY_ = thickness / 2;
    // Position and size are overwritten at each draw; the colours in the bag stay and are read
    // below for the shackle.
    rectangleInit_.setAll({{"x", 0}, {"y", bodyTop}, {"drawWidth", w}, {"drawHeight", h - bodyTop}});

    const Bag steel{{"x", w / 2 - radius},
                    {"lineStyleArrayInit",
                     {{"thickness", thickness}, {"color", rectangleInit_["fillColour"]}, {"caps", "square"}}}};
    parts_.removeAll();
    shackle_ = parts_.add<Arc1>(this, steel.with({{"radius", radius}}));
    // The leg fills the gap that opens below one end of the raised arc: at 100 by 100 it runs from
    // 47.5 down to the body at 50.
    leg_ = parts_.add<LineSegment1>(
        this, steel.with({{"y", radius + thickness}, {"drawWidth", 0}, {"drawHeight", openDisplacement_}}));
    parts_.add<Rectangle1>(this, rectangleInit_);
    showState();
}

void Lock1::setIsOpen(bool value)
{
    if (value == isOpen_)
        return;
    isOpen_ = value;
    showState();
}

void Lock1::showState()
{
    setAlpha(isOpen_ ? openAlpha_ : 1);
    // Before the first draw there is nothing to move, and draw ends by calling this again.
    if (!shackle_)
        return;
    shackle_->setY(raisedShackleY_ + (isOpen_ ? 0 : openDisplacement_));
    leg_->setVisible(isOpen_);
}

} // namespace velmora
