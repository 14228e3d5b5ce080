/*
 * Draws the bar of the tool panel and the tab on it, and fits both to a side of the window. The
 * tab is made once, in the shape for the left side, and is then rotated and moved; the bar is
 * drawn anew by every turnTo(). Positions are worked out along and across the bar and become x and
 * y according to whether the bar lies or stands. They are in unscaled units, since the scale is
 * applied to the whole panel.
 */
#include "annotation/ui/panel/ToolPanel.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/older/container/kyCompositeSimple.h"
#include "core/older/draw/glyphs/kyArrowSimple.h"
#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"
#include "core/older/util/kyColour.h"
#include <numbers>

namespace velmora::older {

namespace {

using Corners = RoundedRectangleGeometry::Switches;

constexpr double CORNER_RADIUS = 10;
constexpr double TAB_DEPTH = 20;
constexpr double TAB_LENGTH = 60;
constexpr LineStyle EDGE{1, kyColour::BLACK};
constexpr SolidFill CLEAR{kyColour::BLACK, 0};

/// How the panel looks against each side of the window: its round corners and the place of its tab.
struct SideLook {
    /// Those away from the window's edge.
    Corners roundCorners;
    // In degrees, clockwise. It turns the tab so that its depth points away from the window's
    // edge: at the right side, 180 makes it point to the left.
    double tabRotation;
    /// From the middle of the bar's length to the tab's origin.
    double tabShift;
};

/// In the order of `DockSide`.
constexpr SideLook SIDE_LOOKS[] = {{{false, true, true, false}, 0, -TAB_LENGTH / 2},
                                   {{true, false, false, true}, 180, TAB_LENGTH / 2},
                                   {{false, false, true, true}, 90, TAB_LENGTH / 2},
                                   {{true, true, false, false}, 270, -TAB_LENGTH / 2}};

const SideLook& lookOf(DockSide side)
{
    // The side's number is the index, so a new DockSide needs its own entry at the same place in
    // the table.
    return SIDE_LOOKS[static_cast<std::size_t>(side)];
}

// The four switches run clockwise from the top left corner: the left side's look rounds the second
// and third, which are the right-hand corners.
RoundedRectangleGeometry rounded(const Rectangle& box, const Corners& corners)
{
    return {.x = box.x,
            .y = box.y,
            .width = box.width,
            .height = box.height,
            .radius = CORNER_RADIUS,
            .roundedCornerArray = corners};
}

GlyphStyle tabStyle(const LineStyle& line)
{
    return {line,
            {},
            GradientFill{GradientType::Linear, {0x666666, 0x222222, 0x666666}, {}, {0, 100, 200}},
            {TAB_DEPTH, TAB_LENGTH}};
}

} // namespace

DESCRIBE(ToolPanel) {}

ToolPanel::ToolPanel(double thickness, double length, double highlightThickness, double highlightAlpha)
    : startWidth_(thickness), startHeight_(length), highlightThickness_(highlightThickness),
      highlightAlpha_(highlightAlpha)
{}

// The tab has to exist before turnTo() can rotate and place it.
void ToolPanel::construct()
{
    Super::construct();
    createMiniPanel();
    turnTo(DockSide::Left, true);
}

void ToolPanel::setMyScale(double scale)
{
    // The scale is stored as well as applied; startWidth_ and startHeight_ stay as they were.
    myScale_ = scale;
    setScaleX(scale);
    setScaleY(scale);
}

void ToolPanel::turnTo(DockSide side, bool open)
{
    createMainPanel(side);
    // The shift makes up for the turn about the tab's origin. With a length of 500 the tab covers
    // 220 to 280 on every side: at the left it starts at 220 and runs forward, at the right it
    // starts at 280 and runs back.
    const double along = startHeight_ / 2 + lookOf(side).tabShift;
    const double across = tabOffset(side, open);
    miniPanel_->setRotation(lookOf(side).tabRotation);
    miniPanel_->setX(isLying(side) ? along : across);
    miniPanel_->setY(isLying(side) ? across : along);
    // The new bar was just added in front of the tab, so the tab is added again to lie above it.
    addChild(miniPanel_);
}

double ToolPanel::tabOffset(DockSide side, bool open) const
{
    // An open panel has its tab at the edge away from the window's side, a closed one at the
    // window's side. For a thickness of 60, the left side gives 60 open and 0 closed, the right
    // side 0 open and 60 closed.
    return open ? startWidth_ - edgeOffset(side) : edgeOffset(side);
}

double ToolPanel::edgeOffset(DockSide side) const
{
    return side == DockSide::Right || side == DockSide::Bottom ? startWidth_ : 0;
}

void ToolPanel::createMiniPanel()
{
    const Corners& corners = lookOf(DockSide::Left).roundCorners;
    // The highlight line is half of highlightThickness_ wide and straddles its path, so a quarter
    // lies outside. The inset keeps that part from passing x = 0: a thickness of 4 gives a line
    // from 0 to 2.
    const double inset = highlightThickness_ / 4;
    miniPanel_ = kyRoundedRectangleSimple::create(
        this, {{"buttonMode", true}, {"mouseChildren", false}},
        rounded({inset, 0, TAB_DEPTH - inset, TAB_LENGTH}, corners),
        tabStyle({highlightThickness_ / 2, kyCanvas_panel::HIGHLIGHT_COLOUR, highlightAlpha_}));

    RoundedRectangleGeometry face = rounded({0, 0, TAB_DEPTH, TAB_LENGTH}, corners);
    face.showLineArray = {true, true, true, false};
    // The face and the arrow are children of the highlight shape, so they turn and move with it.
    // Because mouseChildren is off, mouse events name the tab itself as their target.
    kyRoundedRectangleSimple::create(miniPanel_, {}, face, tabStyle(EDGE));

    miniPanelArrow_ = kyArrowSimple::create(
        miniPanel_, {{"x", TAB_DEPTH / 2}, {"y", TAB_LENGTH / 2}, {"rotation", ARROW_OPEN_ROTATION}},
        {-15, -8, 30, 16, 16, 10},
        {{1, 0x666666},
         {},
         GradientFill{GradientType::Linear, {kyColour::WHITE, 0xAAAAAA}, {}, {0, 230}},
         {30, 16, std::numbers::pi / 2}});
}

void ToolPanel::createMainPanel(DockSide side)
{
    const bool lying = isLying(side);
    // Thickness and length change places for a lying bar: 60 by 500 at the left becomes 500 by 60
    // at the top.
    const Rectangle bar{0, 0, lying ? startHeight_ : startWidth_, lying ? startWidth_ : startHeight_};
    const double outline = highlightThickness_ / 2;
    const Point offset{lying ? 0 : -outline / 4, side == DockSide::Bottom ? -outline / 4 : 0};
    const Corners& corners = lookOf(side).roundCorners;

    // There is no old bar on the first call. On later ones it must go, or the bars of earlier
    // sides would remain in view.
    if (thePanel_)
        thePanel_->removeFromParent();
    thePanel_ = kyCompositeSimple::create(
        this, {{"name", "mainPanel_mc"}},
        {kyRoundedRectangleSimple::pair(
             {{"name", "yellowOutline"}},
             rounded({offset.x, offset.y, bar.width - offset.x, bar.height + offset.y}, corners),
             {{outline, kyCanvas_panel::HIGHLIGHT_COLOUR, highlightAlpha_}, CLEAR}),
         kyRoundedRectangleSimple::pair({{"name", "panelRectangle"}}, rounded(bar, corners),
                                        Shading{0x666666, 0x333333}.style(EDGE, {bar.width, bar.height, -3}))});
}

} // namespace velmora::older
