/*
 * Declares a folder icon whose tab position, tab height and rounding are read afresh by draw, so a
 * setter alone does not repaint it.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Sprite;

/// A folder with one tab standing up from its top edge.
class TabFolderIcon1 : public DrawPrimitive1 {
    REFLECTED(TabFolderIcon1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    unsigned numTabs() const { return numTabs_; }
    void setNumTabs(unsigned value) { numTabs_ = value; }
    unsigned tabHeight() const { return tabHeight_; }
    void setTabHeight(unsigned value) { tabHeight_ = value; }
    // Counted from 0. A fraction places the tab between two slots, as 0.5 does halfway between the
    // first and second.
    double whichTab() const { return whichTab_; }
    void setWhichTab(double value) { whichTab_ = value; }
    // Also lowers the top edge of the body, which lies at tabHeight_ + rounding_.
    unsigned rounding() const { return rounding_; }
    void setRounding(unsigned value) { rounding_ = value; }

    Ref<Sprite> contentLayer() const { return contentLayer_; }

private:
    unsigned numTabs_ = 2;
    unsigned tabHeight_ = 30;
    double whichTab_ = 0;
    unsigned rounding_ = 4;
    Ref<Sprite> contentLayer_;
};

} // namespace velmora
