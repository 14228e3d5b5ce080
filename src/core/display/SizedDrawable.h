#pragma once

#include "core/utils/PropertyNames.h"

namespace velmora {

/// What the drawable interfaces of both libraries share: a nominal size, a property list and a picture. Each
/// library's `IDrawable1` adds the `setProps` of its own creation call.
class SizedDrawable {
public:
    virtual ~SizedDrawable() = default;

    virtual double drawWidth() const = 0;
    virtual void setDrawWidth(double width) = 0;
    virtual double drawHeight() const = 0;
    virtual void setDrawHeight(double height) = 0;
    virtual const PropertyNames& instanceProperties() const = 0;
    virtual void draw() = 0;
};

} // namespace velmora
