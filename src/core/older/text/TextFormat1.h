#pragma once

#include "core/text/StandardTextFormat.h"

namespace velmora::older {

/// The older library's text format, with its own list of standard types.
class TextFormat1 : public StandardTextFormatOf<TextFormat1> {
    REFLECTED(TextFormat1, StandardTextFormat)

protected:
    std::span<const StandardType> standardTypes() const override;
    bool namesType(const Value& value) const override { return !value.text().empty(); }
};

} // namespace velmora::older
