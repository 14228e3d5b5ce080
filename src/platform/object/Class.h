#pragma once

#include "platform/object/Value.h"

#include <memory>
#include <typeinfo>

namespace velmora {

/// Access by name to one typed member of a class.
class Property {
public:
    explicit Property(std::string_view name) : name_(name) {}
    virtual ~Property() = default;

    std::string_view name() const { return name_; }
    virtual bool writable() const = 0;
    virtual Value get(const Object& object) const = 0;
    /// False when the value does not suit the property, which then stays as it was.
    virtual bool set(Object& object, const Value& value) const = 0;

private:
    std::string name_;
};

/// A class at run time: its name, its base, its property table and the means to make an instance.
class Class {
public:
    using Factory = Ref<Object> (*)();
    using Filler = void (*)(Class&);

    Class(const std::type_info& type, const Class* base, Factory factory, Filler fill);
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;
    ~Class();

    /// The class of that qualified name, or null. A name without "::" finds a class outside the older library first.
    static const Class* find(std::string_view name);

    /// "Sprite1".
    const std::string& name() const { return name_; }
    /// "velmora::older::Sprite1".
    const std::string& qualifiedName() const { return qualifiedName_; }
    /// "[class Sprite1]".
    std::string toString() const { return "[class " + name_ + "]"; }
    const Class* base() const { return base_; }
    bool derivesFrom(const Class& other) const;

    /// A new instance made without arguments; empty when the class cannot be made so or is no `T`.
    template <class T = Object>
    Ref<T> create() const
    {
        return factory_ ? as<T>(factory_()) : nullptr;
    }

    /// Null when neither the class nor a base has the property.
    const Property* property(std::string_view name) const;
    /// Those of the bases first.
    const std::vector<const Property*>& properties() const;

    /// For `ClassInfo`. Takes the property over; it replaces a base's of the same name.
    void adopt(Property* property);

private:
    struct Table;
    Table& table() const;

    std::string qualifiedName_;
    std::string name_;
    const Class* base_;
    Factory factory_;
    Filler fill_;
    mutable std::unique_ptr<Table> table_;
};

/// The class `T` as a value: what a class slot holds.
template <class T>
const Class* classOf()
{
    static_assert(std::is_same_v<typename T::ReflectedClass, T>, "the class needs REFLECTED");
    return &T::staticClass();
}

namespace detail {

/// A property over a getter and a setter. Members are held as members of `Object`, so that all classes share one
/// instantiation per type.
template <class Result, class Argument>
class AccessorProperty final : public Property {
public:
    using Getter = Result (Object::*)() const;
    using Setter = void (Object::*)(Argument);

    AccessorProperty(std::string_view name, Getter getter, Setter setter)
        : Property(name), getter_(getter), setter_(setter)
    {}

    bool writable() const override { return setter_ != nullptr; }
    Value get(const Object& object) const override { return getter_ ? Value((object.*getter_)()) : Value(); }
    bool set(Object& object, const Value& value) const override
    {
        std::remove_cvref_t<Argument> argument{};
        if (!setter_ || !readValue(value, argument))
            return false;
        (object.*setter_)(std::move(argument));
        return true;
    }

private:
    Getter getter_;
    Setter setter_;
};

/// A property read and written straight from a data member.
template <class Type>
class FieldProperty final : public Property {
public:
    FieldProperty(std::string_view name, Type Object::*member) : Property(name), member_(member) {}

    bool writable() const override { return true; }
    Value get(const Object& object) const override { return object.*member_; }
    bool set(Object& object, const Value& value) const override
    {
        Type content{};
        if (!readValue(value, content))
            return false;
        object.*member_ = std::move(content);
        return true;
    }

private:
    Type Object::*member_;
};

/// A property over two functions of the object, for values that no member holds as such; without a setter it is
/// read-only.
template <class T>
class ComputedProperty final : public Property {
public:
    using Getter = Value (*)(const T&);
    using Setter = bool (*)(T&, const Value&);

    ComputedProperty(std::string_view name, Getter getter, Setter setter)
        : Property(name), getter_(getter), setter_(setter)
    {}

    bool writable() const override { return setter_ != nullptr; }
    Value get(const Object& object) const override { return getter_(static_cast<const T&>(object)); }
    bool set(Object& object, const Value& value) const override
    {
        return setter_ && setter_(static_cast<T&>(object), value);
    }

private:
    Getter getter_;
    Setter setter_;
};

/// A member of `T` or of one of its bases, as a member of `Object`; only ever used on a `T`.
template <class T, class Member, class Owner>
Member Object::*erased(Member Owner::*member)
{
    return static_cast<Member Object::*>(static_cast<Member T::*>(member));
}

} // namespace detail

/// What `DESCRIBE` fills: the properties that `T` adds to those of its base.
template <class T>
class ClassInfo {
public:
    explicit ClassInfo(Class& type) : type_(type) {}

    template <class Result, class A, class Argument, class B>
    void property(std::string_view name, Result (A::*getter)() const, void (B::*setter)(Argument))
    {
        type_.adopt(
            new detail::AccessorProperty<Result, Argument>(name, detail::erased<T>(getter), detail::erased<T>(setter)));
    }

    /// Read-only.
    template <class Result, class A>
    void property(std::string_view name, Result (A::*getter)() const)
    {
        type_.adopt(new detail::AccessorProperty<Result, bool>(name, detail::erased<T>(getter), nullptr));
    }

    /// Write-only; reads as unset.
    template <class Argument, class B>
    void property(std::string_view name, void (B::*setter)(Argument))
    {
        type_.adopt(new detail::AccessorProperty<bool, Argument>(name, nullptr, detail::erased<T>(setter)));
    }

    /// A data member, read and written directly.
    template <class Type, class A>
    void field(std::string_view name, Type A::*member)
    {
        type_.adopt(new detail::FieldProperty<Type>(name, detail::erased<T>(member)));
    }

    /// A property given by functions, such as lambdas without captures.
    void computed(std::string_view name, Value (*getter)(const T&), bool (*setter)(T&, const Value&) = nullptr)
    {
        type_.adopt(new detail::ComputedProperty<T>(name, getter, setter));
    }

private:
    Class& type_;
};

namespace detail {

template <class T>
Class::Factory factoryOf()
{
    if constexpr (std::is_default_constructible_v<T>)
        return [] { return Ref<Object>(make<T>()); };
    else
        return nullptr;
}

template <class T>
void fillTable(Class& type)
{
    ClassInfo<T> info(type);
    T::describe(info);
}

} // namespace detail

/// Heads the body that lists a `REFLECTED` class's properties on `info`, and makes the class known by name.
#define DESCRIBE(Self)                                                                                                 \
    const ::velmora::Class& Self::staticClass()                                                                        \
    {                                                                                                                  \
        static const ::velmora::Class type(typeid(Self), &Super::staticClass(), ::velmora::detail::factoryOf<Self>(),  \
                                           &::velmora::detail::fillTable<Self>);                                       \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::velmora::Class& Self::classInfo() const                                                                    \
    {                                                                                                                  \
        return staticClass();                                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] static const ::velmora::Class& registered##Self = Self::staticClass();                            \
    void Self::describe([[maybe_unused]] ::velmora::ClassInfo<Self>& info)

} // namespace velmora
