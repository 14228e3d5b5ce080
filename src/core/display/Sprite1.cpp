/*
 * Adds to the shared styled sprite the opacity properties, tracing, shorthand keys and plain-bag
 * export of this library. Styles still live in the base class's records and kept bags, and bounds
 * come from `DisplayObject1`.
 */
#include "core/display/Sprite1.h"

#include "core/utils/ArrayUtil.h"

namespace velmora {

namespace {

/// Whether sprites trace the properties that they are given, in this run.
struct TraceSwitch {
    bool showTraces = false;
};

/// A key that stands for one entry of a nested style bag.
struct Shorthand {
    std::string_view key;
    std::string_view nestedBag;
    std::string_view nestedKey;
};

constexpr Shorthand SHORTHANDS[] = {
    {"outlineColour", "lineStyleArrayInit", "color"},  {"outlineThickness", "lineStyleArrayInit", "thickness"},
    {"outlineAlpha", "lineStyleArrayInit", "alpha"},   {"fillColour", "beginFillArrayInit", "color"},
    {"solidFillAlpha", "beginFillArrayInit", "alpha"},
};

} // namespace

DESCRIBE(Sprite1)
{
    info.property("outlineAlpha", &Sprite1::outlineAlpha, &Sprite1::setOutlineAlpha);
    info.property("gradientAlpha", &Sprite1::gradientAlpha, &Sprite1::setGradientAlpha);
    // Listed here with a getter as well, because the entry in `StyledSprite` can only be written.
    info.property("solidFillAlpha", &Sprite1::solidFillAlpha, &Sprite1::setSolidFillAlpha);
}

bool Sprite1::showTraces()
{
    return runState<TraceSwitch>().showTraces;
}

void Sprite1::setShowTraces(bool show)
{
    runState<TraceSwitch>().showTraces = show;
}

void Sprite1::massageInit(Bag& bag)
{
    for (const auto& [key, nestedBag, nestedKey] : SHORTHANDS) {
        if (!bag.has(key))
            continue;
        // For example, {outlineColour: 0xFF0000, lineStyleArrayInit: {color: 0, thickness: 2}}
        // ends with a nested bag of {color: 0xFF0000, thickness: 2}. The shorthand key itself
        // stays in the bag.
        Bag nested = bag[nestedBag].record();
        nested.set(nestedKey, bag[key]);
        bag.set(nestedBag, nested);
    }
}

void Sprite1::setOutlineAlpha(double alpha)
{
    // Goes through the init bag rather than straight into the record, so that a clone carries the
    // alpha. Only this key is merged; colour and thickness stay.
    setLineStyleArrayInit({{"alpha", alpha}});
}

void Sprite1::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign)
{
    if (showTraces()) {
        for (const auto& [key, value] : bag)
            trace("setProps of ", getClassName(), " sets ", key, " to ", value);
    }
    Super::setProps(bag, doDraw, align, vAlign);
}

std::optional<Value> Sprite1::changedValue(const Value& value, const Value& defaultValue) const
{
    // Lists are judged by `ArrayUtil::compare`, and a changed one is reported as a copy, so that
    // the bag does not hand out the object's own list.
    if (!value.isList())
        return Super::changedValue(value, defaultValue);
    if (ArrayUtil::compare(value, defaultValue))
        return std::nullopt;
    return Value(ArrayUtil::copy(value.list()));
}

Bag Sprite1::toObject() const
{
    const PropertyNames& names = instanceProperties();
    Bag values;
    values.reserve(names.size() + 1);
    // Reads every instance property, default or not, unlike `getInitObj`. The extra place reserved
    // above is for "childIndex".
    for (const std::string_view name : names)
        values.set(name, get(name));
    if (const Ref<DisplayObjectContainer> container = parent())
        values.set("childIndex", container->getChildIndex(this));
    return values;
}

std::string Sprite1::toString() const
{
    return creationText(getClassName());
}

BoundsObject Sprite1::getBoundsObject(const Ref<DisplayObject>& targetSpace) const
{
    return DisplayObject1::getBoundsObject(this, targetSpace);
}

BoundsExtended Sprite1::getBoundsExtended(const Ref<DisplayObject>& targetSpace) const
{
    return DisplayObject1::getBoundsExtended(this, targetSpace);
}

} // namespace velmora
