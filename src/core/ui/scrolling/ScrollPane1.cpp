/*
 * Shows a content through a rectangular pane that masks it, and moves it with a vertical and a
 * horizontal scroll bar. The bars hold the scroll position: each reports a fraction, and the
 * handlers here turn it into the content's x or y. The wheel takes the same path, since it sets
 * the vertical bar's fraction and never moves the content directly. The pane's size, the content's
 * size and the bars therefore have to agree, which draw(), setContent(), setSize() and update()
 * see to. Bar reports measure the content against the pane, so the pane is sized before the bars.
 */
#include "core/ui/scrolling/ScrollPane1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/ScrollBarEvent.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/FaceInit.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Capabilities.h"

namespace velmora {
namespace {

// In pixels of the thumb's way along the track, not of the content.
constexpr double PAGE_SCROLL_SIZE = 10;
constexpr double SIZE_WITHOUT_CONTENT = 100;

void changeSourceKeepingFraction(ScrollBar1& bar, double sourceSize)
{
    // Read first, because setting the size can put the thumb back at the start. Writing it back
    // also reports, which moves the content: at 0.5 in a pane of 200, a content of 1000 lies 400
    // up, and one of 1800 lies 800 up.
    const double fraction = bar.scrollPositionByPercent();
    bar.setSourceSize(sourceSize);
    bar.setScrollPositionByPercent(fraction);
}

} // namespace

DESCRIBE(ScrollPane1)
{
    using Self = ScrollPane1;
    info.property("content", &Self::content, &Self::setContent);
    info.property("windowPaneInit", &Self::windowPaneInit, &Self::setWindowPaneInit);
    info.property("scrollBarInit", &Self::scrollBarInit, &Self::setScrollBarInit);
    info.property("buffer", &Self::buffer, &Self::setBuffer);
    info.property("verticalScrollPolicy", &Self::verticalScrollPolicy, &Self::setVerticalScrollPolicy);
    info.property("verticalLineScrollSize", &Self::verticalLineScrollSize, &Self::setVerticalLineScrollSize);
    info.property("verticalPageScrollSize", &Self::verticalPageScrollSize, &Self::setVerticalPageScrollSize);
    info.property("verticalScrollPosition", &Self::verticalScrollPosition, &Self::setVerticalScrollPosition);
    info.property("horizontalScrollPolicy", &Self::horizontalScrollPolicy, &Self::setHorizontalScrollPolicy);
    info.property("horizontalLineScrollSize", &Self::horizontalLineScrollSize, &Self::setHorizontalLineScrollSize);
    info.property("horizontalPageScrollSize", &Self::horizontalPageScrollSize, &Self::setHorizontalPageScrollSize);
    info.property("horizontalScrollPosition", &Self::horizontalScrollPosition, &Self::setHorizontalScrollPosition);
}

void ScrollPane1::construct()
{
    Super::construct();
    windowPaneInit_ = {{"drawWidth", 600},
                       {"drawHeight", 200},
                       {"fillColour", kyColour::WHITE},
                       {"outlineColour", kyColour::QUORLBLUE},
                       {"outlineThickness", 1},
                       {"alpha", 1}};
    scrollBarInit_ = {{"drawWidth", 20}};

    windowPane_ = DisplayObject1::create<Rectangle1>(this, {}, false);
    vertical_ = DisplayObject1::create<ScrollBar1>(this, {{"pageScrollSize", PAGE_SCROLL_SIZE}}, false);
    // Turned by -90 degrees, the bar's length runs to the right and its thickness upward from its
    // origin, so its top arrow becomes the left one.
    horizontal_ = DisplayObject1::create<ScrollBar1>(
        this, {{"pageScrollSize", PAGE_SCROLL_SIZE}, {"direction", ShapeOrientation::Horizontal}, {"rotation", -90}},
        false);
    greySpacerSquare_ = DisplayObject1::create<Rectangle1>(
        this, {{"fillColour", kyColour::DARKGRAY}, {"outlineColour", kyColour::DARKGRAY}, {"outlineThickness", 1}},
        false);

    vertical_->addEventListener(ScrollBarEvent::SCROLL, this, &ScrollPane1::doVerticalScroll);
    horizontal_->addEventListener(ScrollBarEvent::SCROLL, this, &ScrollPane1::doHorizontalScroll);
    // The wheel is listened for only while the pane is on a stage, as both handlers need stage()
    // to answer.
    addEventListener(Event::ADDED_TO_STAGE, this, &ScrollPane1::listenToWheel);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollPane1::ignoreWheel);
}

void ScrollPane1::setWindowPaneInit(const Bag& bag)
{
    windowPaneInit_ = mergedInit(windowPaneInit_, bag);
}

void ScrollPane1::setScrollBarInit(const Bag& bag)
{
    scrollBarInit_ = mergedInit(scrollBarInit_, bag);
}

void ScrollPane1::setBuffer(double buffer)
{
    // Only stored: the bars show or hide by it the next time their settings are updated, as when
    // update() gives them a size.
    vertical_->setBuffer(buffer);
    horizontal_->setBuffer(buffer);
}

void ScrollPane1::draw()
{
    // The bars take their lengths from the pane, so it gets its own size first.
    windowPane_->setProps(windowPaneInit_);
    refreshPane();
    drawBar(vertical_, windowPane_->drawHeight(), content_ ? content_->height() : SIZE_WITHOUT_CONTENT);
    drawBar(horizontal_, windowPane_->drawWidth(), content_ ? content_->width() : SIZE_WITHOUT_CONTENT);
    // A bar's drawWidth is its thickness even when it is turned, so the horizontal bar's gives the
    // square its height.
    greySpacerSquare_->setProps({{"drawWidth", vertical_->drawWidth()}, {"drawHeight", horizontal_->drawWidth()}});
    placeBars();
}

void ScrollPane1::drawBar(const Ref<ScrollBar1>& bar, double length, double sourceSize)
{
    // Both bars take their length as drawHeight, whichever way they are turned.
    bar->setProps(scrollBarInit_.with({{"drawHeight", length}, {"sourceSize", sourceSize}}));
}

void ScrollPane1::placeBars()
{
    const double width = windowPane_->drawWidth();
    const double height = windowPane_->drawHeight();
    vertical_->setX(width);
    // The turned bar reaches upward from its origin by its thickness: below a pane of 200, a bar
    // of 20 is put at 220 and covers 200 to 220.
    horizontal_->setY(height + horizontal_->drawWidth());
    greySpacerSquare_->setX(horizontal_->x() + width);
    greySpacerSquare_->setY(height);
    greySpacerSquare_->setVisible(horizontal_->visible());
}

void ScrollPane1::setContent(const Ref<DisplayObject>& content)
{
    if (content_)
        content_->removeFromParent();
    if (!content)
        return warn("the scroll pane was given no content");
    // The old content may live on elsewhere, so it must not stay masked by this pane.
    if (content_)
        content_->setMask(nullptr);
    content_ = content;
    content_->setX(0);
    content_->setY(0);
    addChild(content_);
    refreshPane();
    // The bars report from here on, and the handlers move content_, so it has to be in place by
    // now. The new content opens at the fraction the bar was left at, not necessarily at its top.
    changeSourceKeepingFraction(*vertical_, content_->height());
    changeSourceKeepingFraction(*horizontal_, content_->width());
    greySpacerSquare_->setVisible(horizontal_->visible());
}

void ScrollPane1::setSize(double width, double height)
{
    // A negative size leaves that side as it is.
    if (width >= 0)
        windowPane_->setDrawWidth(width);
    if (height >= 0)
        windowPane_->setDrawHeight(height);
    // setLength() reports at once, and the handlers then use the pane's new size; set later, it
    // would leave the content placed for the old one.
    horizontal_->setLength(windowPane_->drawWidth());
    vertical_->setLength(windowPane_->drawHeight() - 1);
    windowPane_->draw();
    refreshPane();
    placeBars();
}

void ScrollPane1::update(double height, double width)
{
    // Without a given size the content is measured, and without either the bar is left alone.
    // Setting the size reports nothing, so the content keeps its place until the next scroll.
    if (height != OWN_SIZE || content_)
        vertical_->setSourceSize(height != OWN_SIZE ? height : content_->height());
    if (width != OWN_SIZE || content_)
        horizontal_->setSourceSize(width != OWN_SIZE ? width : content_->width());
    greySpacerSquare_->setVisible(horizontal_->visible());
}

void ScrollPane1::refreshPane()
{
    if (content_)
        content_->setMask(windowPane_);
}

double ScrollPane1::verticalRange() const
{
    // Zero or less when the content is no taller than the pane. A content of 1000 in a pane of 200
    // can move by 800.
    return content_ ? content_->height() - windowPane_->drawHeight() : 0;
}

double ScrollPane1::verticalScrollOffset() const
{
    return content_ ? windowPane_->y() - content_->y() : 0;
}

void ScrollPane1::scrollVerticallyTo(double offset)
{
    // The bar's own fractions treat the first thousandth as the start, which would lose a line of a long list.
    if (const double range = verticalRange(); range > 0)
        vertical_->scrollToFraction(offset / range);
}

void ScrollPane1::doVerticalScroll(const ScrollBarEvent& event)
{
    // The content moves against the thumb: at 0.25 of a range of 800 it lies 200 above the pane's
    // top.
    if (content_)
        content_->setY(windowPane_->y() - event.position * verticalRange());
}

void ScrollPane1::doHorizontalScroll(const ScrollBarEvent& event)
{
    if (content_)
        content_->setX(windowPane_->x() - event.position * (content_->width() - windowPane_->drawWidth()));
}

// The wheel

void ScrollPane1::listenToWheel()
{
    stage()->addEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollPane1::mouseWheelHandler);
}

void ScrollPane1::ignoreWheel()
{
    stage()->removeEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollPane1::mouseWheelHandler);
}

bool ScrollPane1::overScrollingWindow() const
{
    const Ref<Stage> screen = stage();
    if (!screen || !SystemUtil::isItemReallyVisible(this, screen))
        return false;
    // Both the bounds and the mouse position are in the pane's own coordinates, while the hit test
    // below takes the stage's.
    if (windowPane_->getBounds(this).contains(mouseX(), mouseY()))
        return true;
    const Point pointer = screen->pointerPosition();
    const Ref<ButtonFiring1>& track = vertical_->scrollBarTrack();
    // The track lies under the arrows and the thumb for the bar's whole length, so testing it
    // covers the bar. It is null until the bar has been drawn.
    return track && vertical_->visible() && track->hitTestPoint(pointer.x, pointer.y, true);
}

void ScrollPane1::mouseWheelHandler(const MouseEvent& event)
{
    // A hidden vertical bar turns the wheel off too. The distance is subtracted because it is
    // positive for upward: from an offset of 400, a distance of 90 leads to 310.
    if (content_ && vertical_->visible() && overScrollingWindow() && nothingInFront(event))
        scrollVerticallyTo(verticalScrollOffset() - wheelDistance(event));
}

bool ScrollPane1::nothingInFront(const MouseEvent& event) const
{
    // The pane hears the wheel on the whole stage, but a dialog in front of it takes what turns over it. What the
    // pointer reaches is the pane's own, or lies behind it where the window shows no content.
    const auto reached = event.target<DisplayObject>();
    // An ancestor is reached where nothing of the pane lies under the pointer, so it is behind the
    // pane and does not block it.
    for (Ref<DisplayObject> behind = parent(); behind; behind = behind->parent()) {
        if (behind == reached)
            return true;
    }
    // A dialog beside the pane is neither its ancestor nor inside it, so the wheel is left to the
    // dialog.
    return contains(reached);
}

double ScrollPane1::wheelDistance(const MouseEvent& event) const
{
    // Upward shows what comes earlier. A touchpad that measures its distance scrolls by it, pixel for pixel.
    if (event.pixels != 0)
        return event.pixels;
    // Notches times the system's lines per notch times the content's pixels per line: one notch of
    // 3 lines at 31.25 pixels makes 93.75.
    return event.notches * Capabilities::wheelScrollLines() * vertical_->sourceLineSize();
}

} // namespace velmora
