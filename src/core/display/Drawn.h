#pragma once

#include "platform/object/Trace.h"

namespace velmora {

/// Either library's `Draw1`, on that library's `Sprite1`, before its own `setProps`: a drawable that rebuilds its
/// whole picture from its properties in `draw`.
template <class Base>
class Drawn : public Base {
public:
    virtual void draw() { warn("draw should be overridden by ", this->classInfo().name()); }
};

} // namespace velmora
