#pragma once

#include "platform/object/Value.h"

namespace velmora {

class App_Area;

/// An area or workspace as it was registered for the layout.
struct App_AreaArrayType {
    /// From a bag of "area" and "appParams".
    static App_AreaArrayType create(const Bag& bag);
    void setProps(const Bag& bag);

    Ref<App_Area> area;
    /// Read afresh by every layout: "relative", "align", "vAlign", "xOffset" and "yOffset"; for a workspace also
    /// "fillToHorizontalSpace", "fillToVerticalSpace", "spaceWidth" and "spaceHeight".
    Bag appParams;
};

} // namespace velmora
