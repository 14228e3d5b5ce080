/*
 * Supplies the starting bag for a widget's face, the deep merge behind the widgets' bag setters,
 * and the test that a class makes shapes.
 */
#include "core/ui/buttons/FaceInit.h"

#include "core/display/DrawPrimitive1.h"

namespace velmora {

Bag faceInit(double width, double height)
{
    return {{"drawWidth", width},
            {"drawHeight", height},
            {"fillType", FillType::Gradient},
            {"gradientType", GradientType::Linear},
            {"lineStyleArrayInit", {{"thickness", 1}}},
            {"createGradientBoxArrayInit", {{"rotation", PI / 2}}}};
}

Bag mergedInit(const Bag& kept, const Bag& incoming)
{
    Bag merged = kept.copy();
    // Keeping {a: {x: 1, y: 2}} and merging {a: {x: 5}} gives {a: {x: 5, y: 2}}; a value that is
    // no record replaces the kept one whole.
    for (const auto& [key, value] : incoming)
        merged.set(key, value.isRecord() ? Value(mergedInit(kept[key].record(), value.record())) : value);
    return merged;
}

bool isShapeClass(const Class* type)
{
    if (type && type->derivesFrom(DrawPrimitive1::staticClass()))
        return true;
    warn("a widget was given a class that is no shape: ", type);
    return false;
}

} // namespace velmora
