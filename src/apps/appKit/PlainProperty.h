#pragma once

#include <type_traits>

namespace velmora::detail {

/// Scalars travel by value and everything else by reference.
template <class T>
using Passed = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

} // namespace velmora::detail

/// A value that is only stored: declares `name()`, its setter and a private `name_` with the initial value given last.
/// Goes in the public part of a class.
#define PLAIN_PROPERTY(Type, name, setter, ...)                                                                        \
private:                                                                                                               \
    Type name##_ = {__VA_ARGS__};                                                                                      \
                                                                                                                       \
public:                                                                                                                \
    ::velmora::detail::Passed<Type> name() const                                                                       \
    {                                                                                                                  \
        return name##_;                                                                                                \
    }                                                                                                                  \
    void setter(::velmora::detail::Passed<Type> value)                                                                 \
    {                                                                                                                  \
        name##_ = value;                                                                                               \
    }                                                                                                                  \
    static_assert(true)
