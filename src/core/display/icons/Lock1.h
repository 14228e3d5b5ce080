/*
 * Holds the proportions, the colours and the open state of a padlock, along with the parts its
 * last draw made. Proportions are stored as shares and turned into lengths only by draw, so a new
 * share shows after the next draw. The open state takes effect at once, through showState.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class Arc1;
class LineSegment1;

/// A padlock: faint with its shackle raised when open, solid when closed.
class Lock1 : public DrawPrimitive1 {
    REFLECTED(Lock1, DrawPrimitive1)

public:
    void draw() override;

    /// Of the body; the shackle takes its fill colour.
    const Bag& rectangleInit() const { return rectangleInit_; }
    // Replaces the whole bag, default colours included, so pass the fill and outline again if they
    // are to be kept.
    void setRectangleInit(const Bag& value) { rectangleInit_ = value; }
    double shackleWidthPercent() const { return shackleWidthPercent_; }
    void setShackleWidthPercent(double value) { shackleWidthPercent_ = value; }
    double shackleHeightPercent() const { return shackleHeightPercent_; }
    void setShackleHeightPercent(double value) { shackleHeightPercent_ = value; }
    double shackleOpeningPercent() const { return shackleOpeningPercent_; }
    void setShackleOpeningPercent(double value) { shackleOpeningPercent_ = value; }
    double shackleThicknessPercent() const { return shackleThicknessPercent_; }
    void setShackleThicknessPercent(double value) { shackleThicknessPercent_ = value; }
    /// How far the shackle travels; unset until drawn.
    double openDisplacement() const { return openDisplacement_; }
    double openAlpha() const { return openAlpha_; }
    // Only stores the value; it shows when the state next changes or the icon is drawn.
    void setOpenAlpha(double value) { openAlpha_ = value; }
    bool isOpen() const { return isOpen_; }
    // Does nothing if the state is unchanged.
    void setIsOpen(bool value);

private:
    void showState();

    Bag rectangleInit_ = {{"outlineThickness", 1}, {"outlineColour", 0x000000}, {"fillColour", 0x000000}};
    double shackleWidthPercent_ = 0.8;
    double shackleHeightPercent_ = 0.4;
    double shackleOpeningPercent_ = 0.1;
    double shackleThicknessPercent_ = 0.15;
    double openDisplacement_ = NaN;
    double openAlpha_ = 0.25;
    bool isOpen_ = true;
    // These two are also among parts_, but are held by type so that showState can reach them; both
    // are null until the first draw.
    Ref<Arc1> shackle_;
    Ref<LineSegment1> leg_;
    // Half the stroke's thickness, so that the top of the raised arc is not cut by the box.
    double raisedShackleY_ = 0;
    IconParts parts_;
};

} // namespace velmora
