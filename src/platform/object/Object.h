#pragma once

#include "platform/object/Numbers.h"
#include "platform/object/PaintingBand.h"

#include <string>
#include <string_view>

namespace velmora {

class Class;
class Object;
class Record;
class Value;
template <class T>
class ClassInfo;
template <class T>
class Ref;

/// Gives a class its own property table. Goes first in the class; `DESCRIBE` in the source file fills the table.
#define REFLECTED(Self, Base)                                                                                          \
public:                                                                                                                \
    using Super = Base;                                                                                                \
    using ReflectedClass = Self;                                                                                       \
    static const ::velmora::Class& staticClass();                                                                      \
    const ::velmora::Class& classInfo() const override;                                                                \
    static void describe(::velmora::ClassInfo<Self>& info);                                                            \
                                                                                                                       \
private:

namespace detail {

/// What the weak references to one object share; it outlives the object.
struct Anchor {
    Object* target;
    int count;
};

} // namespace detail

/// The base of everything that is shared by reference: counted, observable through `Weak`, with properties by name.
class Object {
public:
    using ReflectedClass = Object;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static const Class& staticClass();
    virtual const Class& classInfo() const;

    /// The second step of `make`. An override calls `Super::construct()` first.
    virtual void construct() {}

    /// Whether `get` knows the name.
    virtual bool has(std::string_view name) const;
    /// The property of that name, or unset.
    virtual Value get(std::string_view name) const;
    /// Assigns the property of that name. False when there is no such writable property or the value does not suit it.
    virtual bool trySet(std::string_view name, const Value& value);
    /// `trySet` for names that the program itself wrote: an unsuitable value is a warning, an unknown name a fault.
    bool set(std::string_view name, const Value& value);
    /// `set` for every entry of the bag, in its order.
    void assign(const Record& bag);

    /// The debug text; "[object Name]" unless overridden.
    virtual std::string toString() const;

    /// For `Ref` and `Value` alone.
    void retain() const
    {
        refuseOnBand("counts a reference");
        ++references_;
    }
    void release() const
    {
        refuseOnBand("counts a reference");
        if (--references_ == 0)
            destroy();
    }
    /// For `Weak` alone.
    detail::Anchor* anchor() const;

private:
    void destroy() const;
    void dropAnchor() const;

    // Starts at one, which `make` takes over, so that a reference made by a constructor cannot free the object.
    mutable int references_ = 1;
    mutable detail::Anchor* anchor_ = nullptr;
};

} // namespace velmora
