#pragma once

#include "platform/object/Class.h"

/// Declares the reflection of a class that a test defines in a header, where `DESCRIBE` cannot stand: the class
/// adds no properties to those of its base.
#define TEST_REFLECTED(Name, Base)                                                                                     \
    using ReflectedClass = Name;                                                                                       \
    using Super = Base;                                                                                                \
    static const Class& staticClass()                                                                                  \
    {                                                                                                                  \
        static const Class type(typeid(Name), classOf<Base>(), detail::factoryOf<Name>(), [](Class&) {});              \
        return type;                                                                                                   \
    }                                                                                                                  \
    const Class& classInfo() const override                                                                            \
    {                                                                                                                  \
        return staticClass();                                                                                          \
    }
