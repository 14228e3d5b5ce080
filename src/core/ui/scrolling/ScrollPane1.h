#pragma once

#include "core/ui/scrolling/ScrollBar1.h"

namespace velmora {

class MouseEvent;
class Rectangle1;
class ScrollBarEvent;

/// A fixed window onto larger content, scrolled by a bar at the right, a bar below and the mouse wheel. A notch of the
/// wheel moves the content by the desktop's wheel step of lines, a line being the vertical bar's line step.
class ScrollPane1 : public DrawPrimitive1 {
    REFLECTED(ScrollPane1, DrawPrimitive1)

public:
    /// For `update`: the content's own size.
    static constexpr double OWN_SIZE = -23;

    void construct() override;
    void draw() override;

    const Ref<DisplayObject>& content() const { return content_; }
    /// Both bars keep their fractions.
    void setContent(const Ref<DisplayObject>& content);
    /// Resizes the window and the bars; a negative value keeps the present one.
    void setSize(double width, double height);
    /// Tells the bars how large the content is.
    void update(double height = OWN_SIZE, double width = OWN_SIZE);
    /// Makes the window the content's mask again.
    void refreshPane();
    bool overScrollingWindow() const;

    // Writing a bag merges into it.
    const Bag& windowPaneInit() const { return windowPaneInit_; }
    void setWindowPaneInit(const Bag& bag);
    const Bag& scrollBarInit() const { return scrollBarInit_; }
    void setScrollBarInit(const Bag& bag);

    double buffer() const { return vertical_->buffer(); }
    void setBuffer(double buffer);

    ScrollPolicy verticalScrollPolicy() const { return vertical_->scrollPolicy(); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { vertical_->setScrollPolicy(policy); }
    double verticalLineScrollSize() const { return vertical_->lineScrollSize(); }
    void setVerticalLineScrollSize(double size) { vertical_->setLineScrollSize(size); }
    void setVerticalLineScrollSizeByPercent(double fraction) { vertical_->setLineScrollSizeByPercent(fraction); }
    double verticalPageScrollSize() const { return vertical_->pageScrollSize(); }
    void setVerticalPageScrollSize(double size) { vertical_->setPageScrollSize(size); }
    void setVerticalPageScrollSizeByPercent(double fraction) { vertical_->setPageScrollSizeByPercent(fraction); }
    /// From 0 to 1.
    double verticalScrollPosition() const { return vertical_->scrollPositionByPercent(); }
    void setVerticalScrollPosition(double fraction) { vertical_->setScrollPositionByPercent(fraction); }
    /// How far the content is scrolled up under the window, in its own pixels.
    double verticalScrollOffset() const;
    /// Scrolls the content up by that many of its pixels from its start, within its ends, and reports.
    void scrollVerticallyTo(double offset);

    ScrollPolicy horizontalScrollPolicy() const { return horizontal_->scrollPolicy(); }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { horizontal_->setScrollPolicy(policy); }
    double horizontalLineScrollSize() const { return horizontal_->lineScrollSize(); }
    void setHorizontalLineScrollSize(double size) { horizontal_->setLineScrollSize(size); }
    void setHorizontalLineScrollSizeByPercent(double fraction) { horizontal_->setLineScrollSizeByPercent(fraction); }
    double horizontalPageScrollSize() const { return horizontal_->pageScrollSize(); }
    void setHorizontalPageScrollSize(double size) { horizontal_->setPageScrollSize(size); }
    double horizontalScrollPosition() const { return horizontal_->scrollPositionByPercent(); }
    void setHorizontalScrollPosition(double fraction) { horizontal_->setScrollPositionByPercent(fraction); }

    const Ref<Rectangle1>& windowPane() const { return windowPane_; }
    const Ref<ScrollBar1>& verticalScrollBar() const { return vertical_; }
    const Ref<ScrollBar1>& horizontalScrollBar() const { return horizontal_; }
    /// Fills the corner between the two bars.
    const Ref<Rectangle1>& greySpacerSquare() const { return greySpacerSquare_; }

private:
    void drawBar(const Ref<ScrollBar1>& bar, double length, double sourceSize);
    void placeBars();
    void doVerticalScroll(const ScrollBarEvent& event);
    void doHorizontalScroll(const ScrollBarEvent& event);
    /// How far the content can scroll up, in its own pixels.
    double verticalRange() const;
    void listenToWheel();
    void ignoreWheel();
    void mouseWheelHandler(const MouseEvent& event);
    /// How far the content moves down for that turn, in its own pixels.
    double wheelDistance(const MouseEvent& event) const;
    bool nothingInFront(const MouseEvent& event) const;

    Bag windowPaneInit_;
    Bag scrollBarInit_;
    Ref<DisplayObject> content_;
    Ref<Rectangle1> windowPane_;
    Ref<ScrollBar1> vertical_;
    Ref<ScrollBar1> horizontal_;
    Ref<Rectangle1> greySpacerSquare_;
};

} // namespace velmora
