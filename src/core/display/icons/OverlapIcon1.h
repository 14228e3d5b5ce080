/*
 * Keeps the triangle and the text field from one draw to the next.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class TextField1;
class Triangle1;

/// A red-edged warning triangle with an exclamation mark.
class OverlapIcon1 : public DrawPrimitive1 {
    REFLECTED(OverlapIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    // Null before the first draw, like the text field; the same object afterwards.
    Ref<Triangle1> triangle() const { return triangle_; }
    Ref<TextField1> exclamationTextField() const { return exclamationTextField_; }

private:
    Ref<Triangle1> triangle_;
    Ref<TextField1> exclamationTextField_;
};

} // namespace velmora
