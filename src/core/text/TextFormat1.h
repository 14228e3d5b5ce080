#pragma once

#include "core/text/StandardTextFormat.h"

namespace velmora {

/// The core library's text format: `TextFormat1::create({{"standardType", "title"}, {"size", 18}})`.
class TextFormat1 : public StandardTextFormatOf<TextFormat1> {
    REFLECTED(TextFormat1, StandardTextFormat)

public:
    /// The re-creation text of any format, with every property listed.
    static std::string textFormatToTextFormat1(const Ref<TextFormat>& format);
    /// A format of the type "text" with the given one's values, unset ones included.
    static Ref<TextFormat1> textFormatToTextFormat1Object(const Ref<TextFormat>& format);

protected:
    std::span<const StandardType> standardTypes() const override;
    bool namesType(const Value& value) const override { return !value.isAbsent(); }
};

} // namespace velmora
