#pragma once

#include "platform/object/Object.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace velmora {

/// Thrown when an empty `Ref` or `Weak` is used; the event loop abandons the handler and goes on.
class EmptyReference : public std::logic_error {
public:
    EmptyReference();
};

namespace detail {

[[noreturn]] void throwEmptyReference();

/// `T` is a kind of `Object`, or an interface that the object also implements.
template <class T>
T* fromObject(Object* object)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(object);
    else
        return dynamic_cast<T*>(object);
}

template <class T>
Object* toObject(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    else
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
}

/// The counting half of `Ref`, which needs no complete type.
class Owner {
public:
    Owner() = default;
    explicit Owner(Object* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    Owner(const Owner& other) : Owner(other.object_) {}
    Owner(Owner&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    Owner& operator=(Owner other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Owner()
    {
        if (object_)
            object_->release();
    }

    Object* object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { *this = Owner(); }

private:
    Object* object_ = nullptr;
};

/// The counting half of `Weak`.
class Observer {
public:
    Observer() = default;
    explicit Observer(Object* object);
    Observer(const Observer& other);
    Observer(Observer&& other) noexcept : anchor_(other.anchor_) { other.anchor_ = nullptr; }
    Observer& operator=(Observer other) noexcept
    {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~Observer();

    Object* object() const { return anchor_ ? anchor_->target : nullptr; }
    explicit operator bool() const { return object() != nullptr; }
    void reset() { *this = Observer(); }

private:
    Anchor* anchor_ = nullptr;
};

template <class T>
concept Handle = std::is_class_v<T> && requires
{
    typename T::Referent;
};

/// The object behind a pointer, a reference, a `Ref` or a `Weak`.
template <class T>
Object* identity(const T& subject)
{
    if constexpr (Handle<T>)
        return subject.object();
    else if constexpr (std::is_null_pointer_v<T>)
        return nullptr;
    else if constexpr (std::is_pointer_v<T>)
        return toObject(subject);
    else
        return toObject(&subject);
}

template <class From, class To>
concept Upcast = std::is_same_v<std::remove_const_t<From>, To> || std::is_same_v<To, Object> ||
                 std::is_convertible_v < std::remove_const_t<From>
*, To* > ;

} // namespace detail

/// Shared ownership of an object. Made from `this`, a `Weak` or a `Ref` of a subclass; throws when used empty.
template <class T>
class Ref : public detail::Owner {
public:
    using Referent = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <detail::Upcast<T> U>
    Ref(U* pointer) : Owner(detail::toObject(pointer))
    {}
    template <detail::Handle H>
    requires detail::Upcast<typename H::Referent, T> Ref(const H& other) : Owner(other.object()) {}

    /// Null when empty.
    T* get() const { return detail::fromObject<T>(object()); }
    T* operator->() const
    {
        if (!object())
            detail::throwEmptyReference();
        return get();
    }
    T& operator*() const { return *operator->(); }
};

/// Observes an object without keeping it: empty once the object is gone. Used like a `Ref`.
template <class T>
class Weak : public detail::Observer {
public:
    using Referent = T;

    Weak() = default;
    Weak(std::nullptr_t) {}
    template <detail::Upcast<T> U>
    Weak(U* pointer) : Observer(detail::toObject(pointer))
    {}
    template <detail::Handle H>
    requires detail::Upcast<typename H::Referent, T> Weak(const H& other) : Observer(other.object()) {}

    /// Null when empty.
    T* get() const { return detail::fromObject<T>(object()); }
    Ref<T> lock() const { return *this; }
    /// Holds the object for the length of the call.
    Ref<T> operator->() const { return lock(); }
    T& operator*() const { return *lock(); }
};

/// References and pointers of any types are equal when they lead to the same object.
template <detail::Handle A, detail::Handle B>
bool operator==(const A& a, const B& b)
{
    return a.object() == b.object();
}

template <detail::Handle A, class B>
bool operator==(const A& a, B* b)
{
    return a.object() == detail::toObject(b);
}

template <detail::Handle A>
bool operator==(const A& a, std::nullptr_t)
{
    return !a.object();
}

/// Constructs an object and then runs its `construct`.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    T* const object = new T(std::forward<Arguments>(arguments)...);
    Ref<T> result(object);
    static_cast<Object*>(object)->release();
    static_cast<Object*>(object)->construct();
    return result;
}

/// The same object as a `T`, or empty when it is not one. Takes a `Ref`, a `Weak`, a pointer or a reference.
template <class T, class From>
Ref<T> as(const From& subject)
{
    return dynamic_cast<T*>(detail::identity(subject));
}

template <class T, class From>
bool is(const From& subject)
{
    return dynamic_cast<T*>(detail::identity(subject)) != nullptr;
}

} // namespace velmora

/// Hashes a reference by the identity of its object, as references compare.
template <class T>
struct std::hash<velmora::Ref<T>> {
    std::size_t operator()(const velmora::Ref<T>& ref) const noexcept { return std::hash<void*>()(ref.object()); }
};
