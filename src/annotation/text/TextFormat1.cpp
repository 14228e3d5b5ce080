/*
 * Makes text formats configured from a bag and adds the type "primary" to the common standard
 * types.
 */
#include "annotation/text/TextFormat1.h"

namespace velmora::older {

DESCRIBE(TextFormat1) {}

Ref<TextFormat1> TextFormat1::create(const Bag& initObj)
{
    const Ref<TextFormat1> format = make<TextFormat1>();
    format->setProps(initObj);
    return format;
}

Ref<TextFormat1> TextFormat1::clone(const Bag& initObj) const
{
    return cloneAs<TextFormat1>(initObj);
}

std::vector<std::string> TextFormat1::standardTypeArray()
{
    // The list comes from a virtual method, so a format is made just to ask it.
    return namesOf(create()->standardTypes());
}

std::span<const TextFormat1::StandardType> TextFormat1::standardTypes() const
{
    // Built once, on the first call, and not changed afterwards. Being static, it outlives the
    // span returned, which a local vector would not.
    static const std::vector<StandardType> types = [] {
        std::vector<StandardType> all = commonTypes();
        all.push_back({"primary", "PrimaryEDU", 16, 0x000000, false});
        return all;
    }();
    return types;
}

} // namespace velmora::older
