#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A ruled sheet with its top-right corner folded down.
class PageIcon1 : public DrawPrimitive1 {
    REFLECTED(PageIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

private:
    void drawRuling();
};

} // namespace velmora
