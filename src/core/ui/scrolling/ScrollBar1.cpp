/*
 * Draws a bar of track, arrows and thumb, and turns presses and drags on them into a scroll
 * fraction from 0 to 1. The arrow, track and drag handlers go through moveThumb(), while owners
 * usually set a fraction; both routes end in setScrollPosition() followed by report(), which fires
 * the event. The position is held twice, as the thumb's top in pixels and as a fraction, and it is
 * the fraction that is carried over when the length or the content changes. draw() makes the
 * parts; until then the setters only store their values.
 */
#include "core/ui/scrolling/ScrollBar1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/events/ScrollBarEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/FaceInit.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {
namespace {

/// The most that an arrow takes of the bar's length.
constexpr double ARROW_SHARE = 0.4;
/// Content that is longer than the bar by no more than this still counts as fitting.
constexpr double FIT_TOLERANCE = 3;
/// A fraction below this is the start.
constexpr double SMALLEST_FRACTION = 0.001;
/// The most of the track that a thumb lengthened to be grabbed may take, so that it still has room to move.
constexpr double LARGEST_TRACK_SHARE_OF_A_SMALL_THUMB = 0.5;

Bag partLook(double width, double height, Colour fill)
{
    return {{"drawWidth", width}, {"drawHeight", height}, {"outlineColour", kyColour::DARKGRAY}, {"fillColour", fill}};
}

void redrawAtLength(Button1& button, double length)
{
    button.setShapeInit({{"drawHeight", length}});
    button.draw();
    button.removeShadowAndHighlight();
    // Even empty, a label would stick out of a short thumb.
    button.label()->removeFromParent();
}

} // namespace

DESCRIBE(ScrollBar1)
{
    using Self = ScrollBar1;
    // A field is written straight into its member, so a new policy or buffer waits for the next
    // updateScrollSettings(), while sourceSize goes through its setter and brings that update with
    // it.
    info.field("scrollPolicy", &Self::scrollPolicy_);
    info.property("sourceSize", &Self::sourceSize, &Self::setSourceSize);
    info.field("buffer", &Self::buffer_);
    info.field("lineScrollSize", &Self::lineScrollSize_);
    info.field("pageScrollSize", &Self::pageScrollSize_);
    info.property("scrollPosition", &Self::scrollPosition, &Self::setScrollPosition);
    info.property("scrollPositionByPercent", &Self::scrollPositionByPercent, &Self::setScrollPositionByPercent);
    info.property("percentOfSourceShowing", &Self::percentOfSourceShowing);
    info.field("direction", &Self::direction_);
    info.field("shapeCreatorClass", &Self::shapeCreatorClass_);
    info.property("buttonShapeInit", &Self::buttonShapeInit, &Self::setButtonShapeInit);
    info.property("trackShapeInit", &Self::trackShapeInit, &Self::setTrackShapeInit);
    info.property("thumbShapeInit", &Self::thumbShapeInit, &Self::setThumbShapeInit);
}

void ScrollBar1::construct()
{
    Super::construct();
    shapeCreatorClass_ = classOf<Rectangle1>();
}

void ScrollBar1::setButtonShapeInit(const Bag& bag)
{
    buttonShapeInit_ = mergedInit(buttonShapeInit_, bag);
}

void ScrollBar1::setTrackShapeInit(const Bag& bag)
{
    trackShapeInit_ = mergedInit(trackShapeInit_, bag);
}

void ScrollBar1::setThumbShapeInit(const Bag& bag)
{
    thumbShapeInit_ = mergedInit(thumbShapeInit_, bag);
}

// The parts

template <class T>
Ref<T> ScrollBar1::addButton(const Bag& shapeInit, double y)
{
    const Bag bag{{"shapeCreatorClass", shapeCreatorClass_},
                  {"shapeInit", shapeInit},
                  {"allowRollover", std::is_same_v<T, Button1>},
                  {"y", y}};
    const Ref<T> button = DisplayObject1::create<T>(this, bag, false);
    redrawAtLength(*button, shapeInit["drawHeight"].toNumber());
    return button;
}

Ref<ButtonFiring1> ScrollBar1::addArrow(ShapeDirection direction, double y)
{
    const auto arrow = addButton<ButtonFiring1>(buttonShapeInit_, y);
    const double side = drawWidth() / 2;
    DisplayObject1::create<Triangle1>(arrow->displayLayer(),
                                      {{"triangleDirection", direction}, {"drawWidth", side}, {"drawHeight", side}},
                                      true, Align::Centre, VAlign::Middle);
    return arrow;
}

void ScrollBar1::draw()
{
    removeChildren();
    // A bar 20 thick and 200 long gets arrows of 20 and a track of 160; one only 30 long gets
    // arrows of 12, which leaves 6. This has to be set before trackLength() is asked for the
    // thumb's look below.
    arrowHeight_ = min(drawWidth(), std::floor(ARROW_SHARE * drawHeight()));
    setButtonShapeInit(partLook(drawWidth(), arrowHeight_, kyColour::GRAY));
    setTrackShapeInit(partLook(drawWidth(), drawHeight(), kyColour::LIGHTGRAY));
    setThumbShapeInit(partLook(drawWidth(), trackLength(), kyColour::GRAY));

    scrollBarTrack_ = addButton<ButtonFiring1>(trackShapeInit_, 0);
    increaseButton_ = addArrow(ShapeDirection::Up, 0);
    decreaseButton_ = addArrow(ShapeDirection::Down, drawHeight() - arrowHeight_);
    thumb_ = addButton<Button1>(thumbShapeInit_, arrowHeight_);
    scrollBarTrack_->addEventListener(ButtonEvent::CLICK_FIRE, this, &ScrollBar1::trackHandler);
    increaseButton_->addEventListener(ButtonEvent::CLICK_FIRE, this, &ScrollBar1::increaseHandler);
    decreaseButton_->addEventListener(ButtonEvent::CLICK_FIRE, this, &ScrollBar1::decreaseHandler);
    thumb_->addEventListener(ButtonEvent::CLICK_START, this, &ScrollBar1::thumbPressHandler);
    // Comes last because it does nothing until thumb_ exists, and it gives the new thumb its real
    // length and place.
    updateScrollSettings();
}

// Sizes

void ScrollBar1::setSourceSize(double size)
{
    sourceSize_ = size;
    updateScrollSettings();
}

void ScrollBar1::setLength(double length)
{
    // Read before the update below, which puts the thumb back at the start when an automatic bar
    // is no longer needed.
    const double fraction = fraction_;
    setDrawHeight(length);
    if (!thumb_)
        return;
    redrawAtLength(*scrollBarTrack_, length);
    decreaseButton_->setY(length - arrowHeight_);
    updateScrollSettings();
    setScrollPositionByPercent(fraction);
}

void ScrollBar1::updateScrollSettings()
{
    if (!thumb_)
        return;
    const bool needless = scrollPolicy_ == ScrollPolicy::Auto && drawHeight() + FIT_TOLERANCE >= sourceSize_ - buffer_;
    setVisible(scrollPolicy_ != ScrollPolicy::Off && !needless);
    // With a content size of 0 the quotient is not below 1, so the thumb simply fills the track.
    percentOfSourceShowing_ = drawHeight() / sourceSize_;
    shareLength_ = percentOfSourceShowing_ < 1 ? trackLength() * percentOfSourceShowing_ : trackLength();
    // A thumb no taller than a few pixels could hardly be grabbed.
    const double smallestThumb = min(drawWidth(), LARGEST_TRACK_SHARE_OF_A_SMALL_THUMB * trackLength());
    // With a track of 160, a bar 20 thick and 200 long and a content of 4000, the share is 8 and
    // the thumb is lengthened to 20. Where all the content shows, the thumb fills the track and
    // freeTrack() is 0.
    thumbLength_ = min(max(shareLength_, smallestThumb), trackLength());
    // A line longer than the share would move the content by more than the bar's length and skip
    // part of it. The lowered size stays when the content shrinks again, until a setter raises it.
    if (shareLength_ < lineScrollSize_) {
        warn("the line scroll size is lowered to the visible share of the track, ", shareLength_);
        lineScrollSize_ = shareLength_;
    }
    redrawAtLength(*thumb_, thumbLength_);
    placeThumbAtFraction(needless ? 0 : fraction_);
}

double ScrollBar1::sourceLineSize() const
{
    // A line of 5 on a track of 160 stands for 125 pixels of a content of 4000.
    return trackLength() > 0 ? lineScrollSize_ * sourceSize_ / trackLength() : 0;
}

double ScrollBar1::onFreeTrack(double distance) const
{
    const double shareFreeTrack = trackLength() - shareLength_;
    // With a share of 8 and a thumb of 20 on a track of 160, a step of 5 becomes 5 * 140 / 152,
    // about 4.6. That is the same fraction of the way, so the content still moves by 125 pixels.
    return shareFreeTrack > 0 ? distance * freeTrack() / shareFreeTrack : distance;
}

// The position

void ScrollBar1::setScrollPosition(double top)
{
    scrollPosition_ = top;
    // The top is measured from the bar's own top, arrow included: with arrows of 20 and 140 free,
    // a top of 90 gives 0.5. Only the fraction is clamped here, so callers keep the top within the
    // track.
    fraction_ = freeTrack() > 0 ? clamp((top - arrowHeight_) / freeTrack(), 0, 1) : 0;
    if (thumb_)
        thumb_->setY(top);
}

void ScrollBar1::placeThumbAtFraction(double fraction)
{
    setScrollPosition(arrowHeight_ + fraction * freeTrack());
    // Read back from the thumb, the end could come out a hair short of 1.
    if (freeTrack() > 0)
        fraction_ = fraction;
}

void ScrollBar1::setScrollPositionByPercent(double fraction)
{
    scrollToFraction(fraction >= SMALLEST_FRACTION ? fraction : 0);
}

void ScrollBar1::scrollToFraction(double fraction)
{
    // An owner that divides zero by zero ends up at the start. The report goes out even if nothing
    // moved, so that listeners can place their content again.
    placeThumbAtFraction(isnan(fraction) ? 0 : clamp(fraction, 0, 1));
    report();
}

void ScrollBar1::moveThumb(double distance)
{
    const double wanted = scrollPosition_ + distance;
    const double top = clamp(wanted, arrowHeight_, arrowHeight_ + freeTrack());
    // Pushing on at an end is silent, but a move that is cut short by the end still counts, and so
    // does a distance of zero.
    if (top != wanted && top == scrollPosition_)
        return;
    setScrollPosition(top);
    report();
}

void ScrollBar1::report()
{
    Event1::fire(this, ScrollBarEvent::SCROLL, {.position = fraction_});
}

// The pointer

void ScrollBar1::trackHandler()
{
    // Neither test holds while the pointer is over the thumb, so a held track stops paging once
    // the thumb has come under the pointer.
    if (mouseY() > scrollPosition_ + thumbLength_)
        moveThumb(onFreeTrack(pageScrollSize_));
    else if (mouseY() < scrollPosition_)
        moveThumb(-onFreeTrack(pageScrollSize_));
}

void ScrollBar1::increaseHandler()
{
    // The increase button is the top arrow, and it moves the thumb up, towards the start.
    moveThumb(-onFreeTrack(lineScrollSize_));
}

void ScrollBar1::decreaseHandler()
{
    moveThumb(onFreeTrack(lineScrollSize_));
}

void ScrollBar1::thumbPressHandler()
{
    // Listening on the stage keeps the drag going when the pointer leaves the thumb. The stage is
    // remembered so that the release takes the listeners off the same one.
    draggingOn_ = stage();
    if (!draggingOn_)
        return;
    draggingOn_->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollBar1::dragThumb);
    draggingOn_->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar1::releaseThumb);
    lastPointerY_ = mouseY();
}

void ScrollBar1::dragThumb()
{
    const double pointerY = mouseY();
    moveThumb(pointerY - lastPointerY_);
    // Held within the track, so that a pointer which overshot the end moves the thumb again only
    // once it is back. With the track ending at 180, going from 300 to 250 leaves the thumb at the
    // end, and going on to 170 moves it by -10.
    lastPointerY_ = clamp(pointerY, arrowHeight_, drawHeight() - arrowHeight_);
}

void ScrollBar1::releaseThumb()
{
    draggingOn_->removeEventListeners(this);
}

} // namespace velmora
