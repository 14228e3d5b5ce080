#pragma once

#include "platform/object/Value.h"

namespace velmora {

class Graphics;

/// A solid fill, as the arguments of the pen's call.
struct BeginFillArray {
    /// In a bag also "colour" or "rgb".
    Colour color = 0;
    double alpha = 1;

    static BeginFillArray create(const Bag& bag = {});
    void setProps(const Bag& bag = {});
    void applyTo(Graphics& pen) const;
};

} // namespace velmora
