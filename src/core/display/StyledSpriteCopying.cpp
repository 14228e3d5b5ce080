/*
 * Describes an object by how it differs from a fresh one of its class, and builds clones and debug
 * text from that. `classDefaults` makes one default instance per class and run and keeps its
 * values; `getInitObj` compares against them, and `makeClone` applies the differences to a new
 * object.
 */
#include "core/display/StyledSprite.h"

#include "core/older/util/kyObject.h"

#include <unordered_map>

namespace velmora {

/// The default instance of one class, with its instance properties looked up and read once.
struct StyledSprite::ClassDefaults {
    struct Entry {
        const Property* property;
        Value value;
    };

    Ref<StyledSprite> instance;
    std::vector<Entry> entries;
};

PropertyNames StyledSprite::withStyleNames(const PropertyNames& displayNames)
{
    return displayNames.with({"lineStyleArrayInit", "fillColour", "fillType", "gradientType", "beginFillArrayInit",
                              "beginGradientFillArrayInit", "createGradientBoxArrayInit"});
}

const StyledSprite::ClassDefaults& StyledSprite::classDefaults() const
{
    const Class& type = classInfo();
    auto& known = runState<std::unordered_map<const Class*, ClassDefaults>>();
    // The key is the object's actual class, so each subclass has its own defaults. References into
    // an `unordered_map` survive later insertions, so the one returned here stays valid as more
    // classes are added.
    if (const auto found = known.find(&type); found != known.end())
        return found->second;

    ClassDefaults defaults{getNewCurrentBaseClass(&type)};
    for (const std::string_view name : instanceProperties()) {
        if (const Property* const property = type.property(name))
            defaults.entries.push_back({property, defaults.instance ? property->get(*defaults.instance) : Value()});
        else
            reportFault(type.name() + " lists the unknown property " + std::string(name));
    }
    return known.emplace(&type, std::move(defaults)).first->second;
}

Ref<StyledSprite> StyledSprite::getNewCurrentBaseClass(const Class* type) const
{
    return type->create<StyledSprite>();
}

std::optional<Value> StyledSprite::changedValue(const Value& value, const Value& defaultValue) const
{
    return value.strictlyEquals(defaultValue) ? std::nullopt : std::optional<Value>(value);
}

Bag StyledSprite::getInitObj() const
{
    const ClassDefaults& defaults = classDefaults();
    Bag changed;
    changed.reserve(defaults.entries.size());
    for (const auto& [property, defaultValue] : defaults.entries) {
        // A fill colour still at 0xEEEEEE is left out, while 0xFF0000 is reported. `changedValue`
        // is virtual, so a subclass can compare some kinds of value differently.
        if (std::optional<Value> value = changedValue(property->get(*this), defaultValue))
            changed.set(property->name(), std::move(*value));
    }
    return changed;
}

Ref<StyledSprite> StyledSprite::makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag, bool doDraw,
                                          Align align, VAlign vAlign, bool adjustScale)
{
    Bag props = getInitObj();
    if (adjustScale) {
        // An object that appears at 6 on the stage gets scale 2 in a parent that appears at 3.
        // With no parent it gets its stage scale.
        const EffectiveScale scale = getEffectiveScale(this, parent);
        props.set("scaleX", scale.scaleX);
        props.set("scaleY", scale.scaleY);
        if (bag.has("scaleX") || bag.has("scaleY"))
            warn("clone was asked to adjust the scale, but the bag overrides it");
    }

    Ref<StyledSprite> copy = classInfo().create<StyledSprite>();
    if (parent)
        parent->addChild(copy);
    // The copied properties go first and undrawn, then the caller's bag, so that the bag wins and
    // only the second call is asked to draw.
    copy->setProps(props, false, align, vAlign);
    copy->setProps(bag, doDraw, align, vAlign);
    // Comes last because alignment depends on bounds, which either bag may change.
    if (parent && asksForAlignment(align, vAlign))
        copy->alignInParent(align, vAlign);
    return copy;
}

std::string StyledSprite::creationText(const std::string& className) const
{
    // Goes through `getInitObj`, so the first text for a class may also create its default
    // instance.
    return className + ".create({parent, " + older::kyObject::toString(getInitObj()) + ", true)";
}

} // namespace velmora
