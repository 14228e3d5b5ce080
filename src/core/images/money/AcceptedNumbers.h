#pragma once

#include "platform/object/Trace.h"

namespace velmora {

/// Stores a length unless it is 0 or less.
template <class Number>
void acceptPositive(std::string_view name, Number& member, Number value)
{
    if (value > 0)
        member = value;
    else
        trace("WARNING: value of ", name, " was not set as ", name, " must be greater than zero - ");
}

/// Stores a count, or NaN for unset, unless it is negative.
inline void acceptCount(std::string_view name, double& member, double value)
{
    if (value < 0)
        trace("WARNING: value of ", name, " was not set as ", name, " must not be negative - ");
    else
        member = value;
}

} // namespace velmora
