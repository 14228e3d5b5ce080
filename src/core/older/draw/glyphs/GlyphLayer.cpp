/*
 * Looks each name up in the sprite first and in the layer's own record second, so a stored field
 * can't hide a sprite property. Setting a name the sprite lacks stores it and succeeds.
 */
#include "core/older/draw/glyphs/GlyphLayer.h"

namespace velmora::older {

DESCRIBE(GlyphLayer) {}

bool GlyphLayer::has(std::string_view name) const
{
    return Super::has(name) || fields_.has(name);
}

Value GlyphLayer::get(std::string_view name) const
{
    return Super::has(name) ? Super::get(name) : fields_[name];
}

bool GlyphLayer::trySet(std::string_view name, const Value& value)
{
    if (Super::has(name))
        return Super::trySet(name, value);
    fields_.set(name, value);
    return true;
}

} // namespace velmora::older
