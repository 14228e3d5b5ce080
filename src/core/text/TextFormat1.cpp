/*
 * Converts a platform text format into this library's own, as re-creation text or as a new object,
 * and extends the common standard types with two more.
 */
#include "core/text/TextFormat1.h"

#include "core/text/RecreationText.h"

namespace velmora {

DESCRIBE(TextFormat1) {}

std::string TextFormat1::textFormatToTextFormat1(const Ref<TextFormat>& format)
{
    RecreationText text;
    // Goes by the properties of `TextFormat` itself, so those added by a subclass are not listed.
    for (const Property* property : TextFormat::staticClass().properties())
        text.add(property->name(), property->get(*format));
    return text.call(staticClass().name());
}

Ref<TextFormat1> TextFormat1::textFormatToTextFormat1Object(const Ref<TextFormat>& format)
{
    const Ref<TextFormat1> converted = create();
    converted->copyValuesOf(*format);
    return converted;
}

std::span<const TextFormat1::StandardType> TextFormat1::standardTypes() const
{
    // Built once and kept, so the returned span stays valid.
    static const std::vector<StandardType> types = [] {
        std::vector<StandardType> all = commonTypes();
        all.push_back({"primary", "Primary EDU", 16, 0x000000, false});
        all.push_back({"primary4", "Primary EDU 4", 16, 0x000000, false});
        return all;
    }();
    return types;
}

} // namespace velmora
