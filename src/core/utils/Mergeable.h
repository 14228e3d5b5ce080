#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// An object that, as an entry of an `Object1`, takes a later bag into itself instead of being replaced by it.
class Mergeable {
public:
    virtual ~Mergeable() = default;

    virtual void setProps(const Bag& bag = {}) = 0;
};

} // namespace velmora
