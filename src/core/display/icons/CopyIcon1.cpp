/*
 * Places two equal pages at the top left and bottom right corners of the icon. Both start from the
 * icon's own initial properties with size and place replaced, and a redraw removes the old pair
 * first.
 */
#include "core/display/icons/CopyIcon1.h"

#include "core/display/icons/PageIcon1.h"

namespace velmora {
namespace {

constexpr double PAGE_SHARE = 0.75;

} // namespace

DESCRIBE(CopyIcon1) {}

void CopyIcon1::construct()
{
    Super::construct();
    setOutlineThickness(1);
}

void CopyIcon1::draw()
{
    // A height of 88 gives pages of 66 by 51.
    const double pageHeight = round(PAGE_SHARE * drawHeight());
    // The proportions of a letter-size sheet.
    const double pageWidth = round(pageHeight * 17 / 22);
    const Bag page = getInitObj().with({{"drawWidth", pageWidth}, {"drawHeight", pageHeight}});

    parts_.removeAll();
    page1_ = parts_.add<PageIcon1>(this, page.with({{"x", 0}, {"y", 0}}));
    page2_ = parts_.add<PageIcon1>(this, page.with({{"x", drawWidth() - pageWidth}, {"y", drawHeight() - pageHeight}}));
}

} // namespace velmora
