/*
 * Keeps a format whose base values come from a named standard type and whose further values are
 * laid over them. `setProps` reads both from a bag, while `toObject` and `toString` lead back to a
 * bag and to a creation call. Subclasses supply the table of types and decide when a bag's type
 * name is to be applied.
 */
#include "core/text/StandardTextFormat.h"

#include "core/text/RecreationText.h"
#include "platform/object/Trace.h"
#include "platform/text/TextStyle.h"

#include <algorithm>

namespace velmora {

namespace {

const std::string typeKey = "standardType";
const std::string defaultType = "text";

} // namespace

DESCRIBE(StandardTextFormat)
{
    info.property("standardType", &StandardTextFormat::standardType, &StandardTextFormat::setStandardType);
}

void StandardTextFormat::construct()
{
    Super::construct();
    setStandardType(defaultType);
    // A standard type carries no alignment, so it is set separately.
    setAlign(TextAlign::Left);
}

const std::vector<std::string>& StandardTextFormat::instanceProperties()
{
    static const std::vector<std::string> names{"standardType", "font",        "size",   "color",  "bold",
                                                "italic",       "underline",   "url",    "target", "align",
                                                "leftMargin",   "rightMargin", "indent", "leading"};
    return names;
}

std::vector<StandardTextFormat::StandardType> StandardTextFormat::commonTypes()
{
    return {
        {"text", "Arial", 14, 0x000000, false},        {"title", "Arial", 20, 0x000000, true},
        {"feedback", "Arial", 14, 0x0000FF, false},    {"option", "Arial", 11, 0x000000, false},
        {"instruction", "Arial", 10, 0x000000, false},
    };
}

std::vector<std::string> StandardTextFormat::namesOf(std::span<const StandardType> types)
{
    std::vector<std::string> names;
    for (const StandardType& type : types)
        names.emplace_back(type.name);
    return names;
}

void StandardTextFormat::setStandardType(const std::string& name)
{
    // The span owns nothing, so the table behind it must outlive this call.
    const std::span<const StandardType> types = standardTypes();
    const auto type = std::ranges::find(types, name, &StandardType::name);
    if (type == types.end()) {
        warn("TextFormat1 has no standard type ", name);
        return;
    }
    standardType_ = name;
    // Only these four are overwritten: an italic format of size 30 that becomes the common "title"
    // gets size 20 and stays italic.
    setFont(std::string(type->font));
    setSize(type->size);
    setColor(type->color);
    setBold(type->bold);
}

void StandardTextFormat::setProps(const Bag& initObj)
{
    // The type goes first, wherever it stands in the bag, because it would overwrite the other
    // keys. With "size" 18 and the common "title", the size ends at 18, not 20.
    if (namesType(initObj[typeKey]))
        set(typeKey, initObj[typeKey]);

    Ref<TextFormat> defaults;
    for (const auto& [key, value] : initObj) {
        if (key == typeKey)
            continue;
        // Made at the first null and used again for later ones; a bag without nulls never needs
        // it.
        if (value.isAbsent() && !defaults)
            defaults = TextStyle().toFormat();
        set(key, value.isAbsent() ? defaults->get(key) : value);
    }
}

void StandardTextFormat::copyValuesOf(const TextFormat& other)
{
    // The list is the base class's, so `setStandardType` is not called and cannot put its own font
    // or size over the copied values.
    for (const Property* property : TextFormat::staticClass().properties())
        property->set(*this, property->get(other));
}

Bag StandardTextFormat::toObject() const
{
    Bag bag;
    bag.reserve(instanceProperties().size());
    for (const std::string& name : instanceProperties())
        bag.set(name, get(name));
    return bag;
}

std::string StandardTextFormat::toString() const
{
    // The measure is a format of the same class and type, so only departures from that type are
    // listed. A common "title" enlarged to 24 gives "standardType:'title', size:24".
    const Ref<StandardTextFormat> standard = classInfo().create<StandardTextFormat>();
    standard->setStandardType(standardType_);

    RecreationText text;
    // Written here because the loop below finds the type equal on both sides and would leave it
    // out.
    if (standardType_ != defaultType)
        text.add(typeKey, standardType_);
    for (const std::string& name : instanceProperties()) {
        if (get(name) != standard->get(name))
            text.add(name, get(name));
    }
    return text.call(classInfo().name());
}

} // namespace velmora
