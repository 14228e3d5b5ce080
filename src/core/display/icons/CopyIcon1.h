/*
 * Declares an icon whose two pages are built by draw() and can be read afterwards.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class PageIcon1;

/// Two overlapping pages.
class CopyIcon1 : public DrawPrimitive1 {
    REFLECTED(CopyIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    Ref<PageIcon1> page1() const { return page1_; }
    Ref<PageIcon1> page2() const { return page2_; }

private:
    // Each draw() assigns new pages, so fetch them again after a redraw.
    Ref<PageIcon1> page1_;
    Ref<PageIcon1> page2_;
    IconParts parts_;
};

} // namespace velmora
