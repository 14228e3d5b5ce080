/*
 * Holds the settings of a small window picture and the title bar that the last draw() made. The
 * bar's position can change on its own, while the other settings are only stored and show at the
 * next draw().
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class Rectangle1;

/// A light window with a black title bar.
class DialogIcon1 : public DrawPrimitive1 {
    REFLECTED(DialogIcon1, DrawPrimitive1)

public:
    void draw() override;

    const Bag& boxInit() const { return boxInit_; }
    // Replaces the whole bag, default colours included, so entries to be kept must be passed
    // again.
    void setBoxInit(const Bag& value) { boxInit_ = value; }
    const Bag& titleInit() const { return titleInit_; }
    void setTitleInit(const Bag& value) { titleInit_ = value; }
    double titleHeightPercent() const { return titleHeightPercent_; }
    void setTitleHeightPercent(double value) { titleHeightPercent_ = value; }
    double maxTitleHeight() const { return maxTitleHeight_; }
    void setMaxTitleHeight(double value) { maxTitleHeight_ = value; }
    bool atBottom() const { return atBottom_; }
    void setAtBottom(bool value);

private:
    void placeTitleBar();

    Bag boxInit_ = {{"outlineThickness", 1}, {"outlineColour", 0x000000}, {"fillColour", 0xD3D3D3}};
    Bag titleInit_ = {{"outlineThickness", NaN}, {"fillColour", 0x000000}};
    // A share of the height, not a number out of 100: 0.2 is a fifth.
    double titleHeightPercent_ = 0.2;
    double maxTitleHeight_ = 24;
    bool atBottom_ = false;
    // Empty until the first draw(), which setAtBottom() relies on.
    Ref<Rectangle1> titleBar_;
    IconParts parts_;
};

} // namespace velmora
