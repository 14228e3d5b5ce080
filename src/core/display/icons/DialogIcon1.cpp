/*
 * Builds a box with a title bar as its child, then aligns the bar to the top or bottom. The
 * current size is written into both property bags before each build, so sizes set there by a
 * caller are overwritten while other entries stay.
 */
#include "core/display/icons/DialogIcon1.h"

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

DESCRIBE(DialogIcon1)
{
    info.field("boxInit", &DialogIcon1::boxInit_);
    info.field("titleInit", &DialogIcon1::titleInit_);
    info.field("titleHeightPercent", &DialogIcon1::titleHeightPercent_);
    info.field("maxTitleHeight", &DialogIcon1::maxTitleHeight_);
    info.property("atBottom", &DialogIcon1::atBottom, &DialogIcon1::setAtBottom);
}

void DialogIcon1::draw()
{
    boxInit_.setAll({{"drawWidth", drawWidth()}, {"drawHeight", drawHeight()}});
    // With the defaults, a height of 100 gives a bar of 20, and a height of 200 is capped at 24.
    titleInit_.setAll(
        {{"drawWidth", drawWidth()}, {"drawHeight", min(maxTitleHeight_, titleHeightPercent_ * drawHeight())}});

    parts_.removeAll();
    titleBar_ = DisplayObject1::create<Rectangle1>(parts_.add<Rectangle1>(this, boxInit_), titleInit_);
    placeTitleBar();
}

void DialogIcon1::setAtBottom(bool value)
{
    if (value == atBottom_)
        return;
    atBottom_ = value;
    // Before the first draw() there is no bar to move; draw() reads the flag itself.
    if (titleBar_)
        placeTitleBar();
}

void DialogIcon1::placeTitleBar()
{
    DisplayObject1::place(titleBar_, Align::Left, atBottom_ ? VAlign::Bottom : VAlign::Top);
}

} // namespace velmora
