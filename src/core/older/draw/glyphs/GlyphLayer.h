#pragma once

#include "platform/display/Sprite.h"

namespace velmora::older {

/// What a drawer makes: a sprite that also takes any named field, and that is replaced rather than redrawn.
class GlyphLayer : public Sprite {
    REFLECTED(GlyphLayer, Sprite)

public:
    bool has(std::string_view name) const override;
    Value get(std::string_view name) const override;
    bool trySet(std::string_view name, const Value& value) override;

private:
    Record fields_;
};

/// A drawer with all its arguments but the parent, for a composite or a control to call: `kyOvalSimple::pair(...)`.
using ShapeMaker = std::function<Ref<DisplayObject>(const Ref<DisplayObjectContainer>& parent)>;

} // namespace velmora::older
