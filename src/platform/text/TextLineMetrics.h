#pragma once

namespace velmora {

/// The measures of one line of a text field, in the field's pixels.
struct TextLineMetrics {
    double x = 0;
    double width = 0;
    double height = 0; ///< Ascent, descent and leading together.
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

} // namespace velmora
