/*
 * Extends the common standard text types with one for the older library.
 */
#include "core/older/text/TextFormat1.h"

namespace velmora::older {

DESCRIBE(TextFormat1) {}

std::span<const TextFormat1::StandardType> TextFormat1::standardTypes() const
{
    // Built on the first call and kept for the rest of the program, so the returned span stays
    // valid. A local vector would leave the span dangling.
    static const std::vector<StandardType> types = [] {
        std::vector<StandardType> all = commonTypes();
        all.push_back({"primary", "PrimaryEDU", 16, 0x000000, false});
        return all;
    }();
    return types;
}

} // namespace velmora::older
