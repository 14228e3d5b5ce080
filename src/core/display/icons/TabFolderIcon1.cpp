/*
 * Traces a folder and its one raised tab as a single closed outline, placing the tab by its index
 * among equal slots. Only this object's own graphics are cleared and refilled, so the content
 * layer made in construct survives each draw.
 */
#include "core/display/icons/TabFolderIcon1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {
namespace {

/// Left free of tabs, for the flare at the foot of the last one.
constexpr double FLARE_ROOM = 4;

} // namespace

DESCRIBE(TabFolderIcon1)
{
    info.field("numTabs", &TabFolderIcon1::numTabs_);
    info.field("tabHeight", &TabFolderIcon1::tabHeight_);
    info.field("whichTab", &TabFolderIcon1::whichTab_);
    info.field("rounding", &TabFolderIcon1::rounding_);
}

void TabFolderIcon1::construct()
{
    Super::construct();
    setOutlineThickness(2);
    contentLayer_ = make<Sprite>();
    addChild(contentLayer_);
}

INSTANCE_PROPERTIES(TabFolderIcon1, "numTabs", "tabHeight", "whichTab")

void TabFolderIcon1::draw()
{
    const double r = rounding_;
    // Needs at least one tab. Width 104 with 2 tabs gives 50 each; tab 1 then ends at 100, and its
    // flare of 4 reaches the right edge.
    const double tabWidth = (drawWidth() - FLARE_ROOM) / numTabs_;
    const double slot = tabWidth * whichTab_;
    const double left = slot + r;
    const double right = slot + tabWidth;
    const double foot = tabHeight_;
    // The folder body starts below the tab's foot by the rounding: 30 + 4 = 34.
    const double edge = foot + r;

    graphics().clear();
    graphics().beginFill(fillColour(), solidFillAlpha());
    graphics().lineStyle(outlineThickness(), outlineColour());
    // Entries with four numbers are curves: the end point, then the control point that rounds the
    // corner.
    Pen(graphics())
        .polygon({{slot, edge},
                  {left, foot, left, edge},
                  {left, r},
                  {left + r, 0, left, 0},
                  {right - r, 0},
                  {right, r, right, 0},
                  {right, foot},
                  {right + r, edge, right, edge},
                  {drawWidth(), edge},
                  {drawWidth(), drawHeight()},
                  {0, drawHeight()},
                  {0, edge}});
    graphics().endFill();
}

} // namespace velmora
