#pragma once

#include "core/display/CreationCalls.h"
#include "core/utils/PropertyNames.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velmora::older {

/// The older library's creation call and alignment. Inside this namespace the core's is `velmora::DisplayObject1`.
class DisplayObject1 : public CreationCalls<DisplayObject1> {
public:
    /// Aligns the child by its measured bounds. An axis given as `None` goes to the parent's left or top edge.
    static void place(const Ref<DisplayObject>& child, Align align = Align::Centre, VAlign vAlign = VAlign::Middle,
                      double nominalWidth = NaN, double nominalHeight = NaN,
                      const Ref<DisplayObject>& nominalParent = nullptr);

    /// The display properties with which every older drawable's list begins.
    static const PropertyNames& instanceProperties();

private:
    friend CreationCalls;
    /// Does nothing with an empty object: a class that cannot be made is not warned of.
    static void setUp(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& parent, const Bag& bag,
                      bool doDraw, Align align, VAlign vAlign);
};

} // namespace velmora::older
