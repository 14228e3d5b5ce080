#pragma once

#include "core/display/Creatable.h"
#include "core/display/SpaceConversions.h"
#include "core/utils/PropertyNames.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velmora::older {

/// The older library's creation call and alignment. Inside this namespace the core's is `velmora::DisplayObject1`.
class DisplayObject1 : public SpaceConversions {
public:
    DisplayObject1() = delete;

    /// Makes a `T`, adds it on top of the parent's children, configures it from the bag, draws it and aligns it.
    template <class T>
    static Ref<T> create(const Ref<DisplayObjectContainer>& parent = nullptr, const Bag& bag = {}, bool doDraw = true,
                         Align align = Align::None, VAlign vAlign = VAlign::None)
    {
        Ref<T> object = make<T>();
        setUp(object, parent, bag, doDraw, align, vAlign);
        return object;
    }

    /// The same for a class chosen at run time; empty when it cannot be made or is no `Base`.
    template <class Base = DisplayObject, std::same_as<const Class*> Type>
    static Ref<Base> create(Type type, const Ref<DisplayObjectContainer>& parent = nullptr, const Bag& bag = {},
                            bool doDraw = true, Align align = Align::None, VAlign vAlign = VAlign::None)
    {
        Ref<Base> object = type ? type->template create<Base>() : nullptr;
        if (object)
            setUp(as<DisplayObject>(object), parent, bag, doDraw, align, vAlign);
        return object;
    }

    /// Aligns the child by its measured bounds. An axis given as `None` goes to the parent's left or top edge.
    static void place(const Ref<DisplayObject>& child, Align align = Align::Centre, VAlign vAlign = VAlign::Middle,
                      double nominalWidth = NaN, double nominalHeight = NaN,
                      const Ref<DisplayObject>& nominalParent = nullptr);

    /// The display properties with which every older drawable's list begins.
    static const PropertyNames& instanceProperties();

private:
    static void setUp(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& parent, const Bag& bag,
                      bool doDraw, Align align, VAlign vAlign);
};

} // namespace velmora::older
