#pragma once

#include "core/display/BoundsRecords.h"
#include "core/display/CreationCalls.h"
#include "core/utils/PropertyNames.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velmora {

/// The creation call, alignment and bounds records, for any display object.
///
///     knob_ = DisplayObject1::create<Knob>(this, {{"radius", 12}}, true, Align::Centre, VAlign::Middle);
///     grid_ = DisplayObject1::create<Grid1>(settings->gridClass(), this, {{"cellWidth", 25}});
class DisplayObject1 : public CreationCalls<DisplayObject1> {
public:
    /// The steps of `create` that follow construction, for an object that was made with arguments. An empty object,
    /// as `create` hands over when it cannot make the class, is warned of.
    static void setUp(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& parent, const Bag& bag = {},
                      bool doDraw = true, Align align = Align::None, VAlign vAlign = VAlign::None);

    /// Aligns the object within the nominal size of its parent. An axis given as `None` stays where it is.
    static void place(const Ref<DisplayObject>& object, Align align = Align::Centre, VAlign vAlign = VAlign::Middle,
                      double nominalWidth = NaN, double nominalHeight = NaN,
                      const Ref<DisplayObject>& nominalParent = nullptr);

    /// The display properties with which every drawable's list begins.
    static const PropertyNames& instanceProperties();

    static BoundsObject getBoundsObject(const Ref<DisplayObject>& object, const Ref<DisplayObject>& targetSpace);
    static BoundsExtended getBoundsExtended(const Ref<DisplayObject>& object, const Ref<DisplayObject>& targetSpace);

    /// No target space means the first member's parent.
    static GroupBounds getGroupBoundsExtended(const Ref<DisplayObject>& targetSpace,
                                              const std::vector<Ref<DisplayObject>>& members);
    /// The same for any other sequence of references to display objects.
    template <class Members>
    static GroupBounds getGroupBoundsExtended(const Ref<DisplayObject>& targetSpace, const Members& members)
    {
        return getGroupBoundsExtended(targetSpace, std::vector<Ref<DisplayObject>>(members.begin(), members.end()));
    }

    /// One step of the group record: takes the member's `field` when it lies further in `direction` (1 or -1).
    static void updateExtrema(GroupBounds& group, const BoundsExtended& bounds, const Ref<DisplayObject>& member,
                              double BoundsExtended::*field, int direction,
                              Ref<DisplayObject> GroupBounds::*memberField = nullptr);
};

} // namespace velmora
