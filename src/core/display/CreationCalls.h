#pragma once

#include "core/display/Creatable.h"
#include "core/display/SpaceConversions.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velmora {

/// The creation calls of either library's `DisplayObject1`. `Library` gives the steps that follow construction, as
/// `setUp(object, parent, bag, doDraw, align, vAlign)`; it is handed an empty object when a class cannot be made.
template <class Library>
class CreationCalls : public SpaceConversions {
public:
    CreationCalls() = delete;

    /// Makes a `T`, adds it on top of the parent's children, configures it from the bag, draws it and aligns it.
    template <class T>
    static Ref<T> create(const Ref<DisplayObjectContainer>& parent = nullptr, const Bag& bag = {}, bool doDraw = true,
                         Align align = Align::None, VAlign vAlign = VAlign::None)
    {
        Ref<T> object = make<T>();
        Library::setUp(object, parent, bag, doDraw, align, vAlign);
        return object;
    }

    /// The same for a class chosen at run time; empty when it cannot be made or is no `Base`.
    // Deducing `Type` keeps a null parent from being taken for a class.
    template <class Base = DisplayObject, std::same_as<const Class*> Type>
    static Ref<Base> create(Type type, const Ref<DisplayObjectContainer>& parent = nullptr, const Bag& bag = {},
                            bool doDraw = true, Align align = Align::None, VAlign vAlign = VAlign::None)
    {
        Ref<Base> object = type ? type->template create<Base>() : nullptr;
        Library::setUp(as<DisplayObject>(object), parent, bag, doDraw, align, vAlign);
        return object;
    }
};

} // namespace velmora
