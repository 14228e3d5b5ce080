#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/shapes/ShapeDirection.h"
#include "core/display/shapes/ShapeOrientation.h"
#include "platform/controls/ScrollPolicy.h"

namespace velmora {

class Button1;
class ButtonFiring1;
class Stage;

/// Two repeating arrows, a paging track and a thumb, along the bar's own vertical axis: `drawWidth` is its thickness
/// and `drawHeight` its length. Dispatches `ScrollBarEvent::SCROLL`.
///
/// The thumb stands for the visible share of the content, but is never shorter than the bar is thick, nor longer than
/// half the track for that, so that it keeps room to move on a short bar. The line and page sizes are measured on a
/// track whose thumb is that share, so that a step moves the content as far whether the thumb is longer or not;
/// dragged, the thumb follows the pointer, and its ends are still the content's ends.
class ScrollBar1 : public DrawPrimitive1 {
    REFLECTED(ScrollBar1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    /// Keeps the position's fraction, and reports it.
    void setLength(double length);
    /// Works out visibility, thumb length and line size again.
    void updateScrollSettings();
    /// How far one line step moves the content, in the content's pixels.
    double sourceLineSize() const;
    /// Sets the line size as a fraction of the room between the arrows.
    void setLineScrollSizeByPercent(double fraction) { lineScrollSize_ = fraction * trackLength(); }
    /// Moves the thumb by that many pixels, within the track, and reports.
    void moveThumb(double distance);

    /// Takes effect at the next update of the settings.
    ScrollPolicy scrollPolicy() const { return scrollPolicy_; }
    void setScrollPolicy(ScrollPolicy policy) { scrollPolicy_ = policy; }
    /// The length of the content.
    double sourceSize() const { return sourceSize_; }
    void setSourceSize(double size);
    /// By how much the content may exceed the bar before an automatic bar shows.
    double buffer() const { return buffer_; }
    void setBuffer(double buffer) { buffer_ = buffer; }
    /// How far the thumb moves each time an arrow fires, and each time the track does.
    double lineScrollSize() const { return lineScrollSize_; }
    void setLineScrollSize(double size) { lineScrollSize_ = size; }
    double pageScrollSize() const { return pageScrollSize_; }
    void setPageScrollSize(double size) { pageScrollSize_ = size; }
    /// Sets the page size as a fraction of the room between the arrows.
    void setPageScrollSizeByPercent(double fraction) { pageScrollSize_ = fraction * trackLength(); }
    /// The thumb's top. Writing it reports nothing.
    double scrollPosition() const { return scrollPosition_; }
    void setScrollPosition(double top);
    /// From 0 to 1. Writing it always reports; a fraction below a thousandth is the start.
    double scrollPositionByPercent() const { return fraction_; }
    void setScrollPositionByPercent(double fraction);
    /// As `setScrollPositionByPercent`, but also takes the small fractions near the start, which a wheel that scrolls
    /// a long content by a few pixels needs.
    void scrollToFraction(double fraction);
    double percentOfSourceShowing() const { return percentOfSourceShowing_; }
    /// A label only: the owner turns a horizontal bar.
    ShapeOrientation direction() const { return direction_; }
    void setDirection(ShapeOrientation direction) { direction_ = direction; }
    const Class* shapeCreatorClass() const { return shapeCreatorClass_; }
    void setShapeCreatorClass(const Class* shapeClass) { shapeCreatorClass_ = shapeClass; }

    // Writing a bag merges into it.
    const Bag& buttonShapeInit() const { return buttonShapeInit_; }
    void setButtonShapeInit(const Bag& bag);
    const Bag& trackShapeInit() const { return trackShapeInit_; }
    void setTrackShapeInit(const Bag& bag);
    const Bag& thumbShapeInit() const { return thumbShapeInit_; }
    void setThumbShapeInit(const Bag& bag);

    // Each is empty until the bar is drawn.
    const Ref<ButtonFiring1>& scrollBarTrack() const { return scrollBarTrack_; }
    /// The top arrow.
    const Ref<ButtonFiring1>& increaseButton() const { return increaseButton_; }
    /// The bottom arrow.
    const Ref<ButtonFiring1>& decreaseButton() const { return decreaseButton_; }
    const Ref<Button1>& thumb() const { return thumb_; }

private:
    double trackLength() const { return drawHeight() - 2 * arrowHeight_; }
    double freeTrack() const { return trackLength() - thumbLength_; }
    /// A distance on a track whose thumb is the visible share, as a distance on this one.
    double onFreeTrack(double distance) const;
    template <class T>
    Ref<T> addButton(const Bag& shapeInit, double y);
    Ref<ButtonFiring1> addArrow(ShapeDirection direction, double y);
    void placeThumbAtFraction(double fraction);
    void report();

    void trackHandler();
    void increaseHandler();
    void decreaseHandler();
    void thumbPressHandler();
    void dragThumb();
    void releaseThumb();

    ScrollPolicy scrollPolicy_ = ScrollPolicy::Auto;
    ShapeOrientation direction_ = ShapeOrientation::Vertical;
    double sourceSize_ = 600;
    double buffer_ = 0;
    double lineScrollSize_ = 5;
    double pageScrollSize_ = 30;
    double scrollPosition_ = 0;
    double fraction_ = 0;
    double percentOfSourceShowing_ = 1;
    double arrowHeight_ = 0;
    /// The length of a thumb that is the visible share of the track.
    double shareLength_ = 0;
    double thumbLength_ = 0;
    double lastPointerY_ = 0;
    const Class* shapeCreatorClass_ = nullptr;
    Bag buttonShapeInit_;
    Bag trackShapeInit_;
    Bag thumbShapeInit_;
    Ref<ButtonFiring1> scrollBarTrack_;
    Ref<ButtonFiring1> increaseButton_;
    Ref<ButtonFiring1> decreaseButton_;
    Ref<Button1> thumb_;
    Weak<Stage> draggingOn_;
};

} // namespace velmora
