#pragma once

#include "core/text/StandardTextFormat.h"

namespace velmora::older {

/// The older library's text format, with its own list of standard types.
class TextFormat1 : public StandardTextFormat {
    REFLECTED(TextFormat1, StandardTextFormat)

public:
    static Ref<TextFormat1> create(const Bag& initObj = {});
    Ref<TextFormat1> clone(const Bag& initObj = {}) const;

    static std::vector<std::string> standardTypeArray();

protected:
    std::span<const StandardType> standardTypes() const override;
    bool namesType(const Value& value) const override { return !value.text().empty(); }
};

} // namespace velmora::older
