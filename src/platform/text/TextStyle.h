#pragma once

#include "platform/text/TextFormat.h"

#include <string>

namespace velmora {

/// How a stretch of text looks: a text format with nothing left unset. The defaults are those of a fresh field.
struct TextStyle {
    std::string font = "Arial";
    double size = 12;
    Colour color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string url;
    std::string target;

    // A paragraph takes these from its first character.
    TextAlign align = TextAlign::Left;
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;
    double leading = 0;

    bool operator==(const TextStyle&) const = default;

    /// Takes over what `format` specifies.
    void apply(const TextFormat& format);
    Ref<TextFormat> toFormat() const;
    /// Unsets in `format` whatever this style has otherwise.
    void unsetDifferences(TextFormat& format) const;

private:
    template <class Style, class Format, class Visit>
    static void forEachProperty(Style& style, Format& format, Visit visit);
};

} // namespace velmora
