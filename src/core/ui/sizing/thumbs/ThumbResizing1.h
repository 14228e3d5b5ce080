#pragma once

#include "core/ui/sizing/thumbs/ThumbCircular1.h"

namespace velmora {

/// A handle on a corner or an edge of a resizing frame. Its double arrow shows while it is dragged.
class ThumbResizing1 : public ThumbCircular1 {
    REFLECTED(ThumbResizing1, ThumbCircular1)

public:
    void draw() override;

    /// Only a thumb that changes the width has one.
    Ref<ThumbResizing1> horizontalSibling() const { return horizontalSibling_; }
    void setHorizontalSibling(const Ref<ThumbResizing1>& thumb) { horizontalSibling_ = thumb; }
    /// Only a thumb that changes the height has one.
    Ref<ThumbResizing1> verticalSibling() const { return verticalSibling_; }
    void setVerticalSibling(const Ref<ThumbResizing1>& thumb) { verticalSibling_ = thumb; }
    /// -1 for a drawn thumb on the left.
    double horizontalFactor() const { return horizontalFactor_; }
    /// -1 for a drawn thumb at the top.
    double verticalFactor() const { return verticalFactor_; }
    Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign vAlign) { vAlign_ = vAlign; }
    bool allowResize() const { return allowResize_; }
    void setAllowResize(bool allow) { allowResize_ = allow; }
    bool alwaysVisible() const { return alwaysVisible_; }
    void setAlwaysVisible(bool always) { alwaysVisible_ = always; }
    /// Whether the frame's right edge stays put while this thumb is dragged.
    bool fromRight() const { return fromRight_; }
    void setFromRight(bool fromRight) { fromRight_ = fromRight; }
    /// Whether the frame's bottom edge stays put.
    bool fromBottom() const { return fromBottom_; }
    void setFromBottom(bool fromBottom) { fromBottom_ = fromBottom; }

private:
    Weak<ThumbResizing1> horizontalSibling_;
    Weak<ThumbResizing1> verticalSibling_;
    double horizontalFactor_ = 1;
    double verticalFactor_ = 1;
    Align align_ = Align::Right;
    VAlign vAlign_ = VAlign::Top;
    bool allowResize_ = true;
    bool alwaysVisible_ = false;
    bool fromRight_ = false;
    bool fromBottom_ = false;
};

} // namespace velmora
