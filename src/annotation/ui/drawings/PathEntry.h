#pragma once

#include "platform/object/Numbers.h"
#include "platform/object/Point.h"
#include "platform/object/Value.h"

#include <optional>
#include <vector>

namespace velmora::older {

/// One straight segment of a freehand drawing. Whatever style it does not carry is that of the entries before it.
struct PathEntry {
    /// The pen of a segment: whether it is lifted first, and how thick and opaque it draws.
    struct Pen {
        /// Whether the pen is lifted before the segment.
        bool moveTo = true;
        double thickness = 1;
        double alpha = 1;

        bool operator==(const Pen&) const = default;
    };

    Point start;
    Point end;
    std::optional<Colour> colour;
    /// Only together with a colour.
    std::optional<Pen> pen;

    bool operator==(const PathEntry&) const = default;

    /// As stored: a list of 4, 5 or 8 values for each entry.
    static List toList(const std::vector<PathEntry>& entries);
    /// An entry with a place that is not finite, or lies beyond any drawing, leaves a gap.
    static std::vector<PathEntry> fromList(const List& list);
};

/// The colour, thickness and alpha in force at some point of a freehand path.
struct StrokeStyle {
    Colour colour = 0;
    double thickness = 1;
    double alpha = 1;

    /// Takes over what the entry carries.
    void follow(const PathEntry& entry);
    /// Makes the entry the start of a stroke, in this style where it has none of its own.
    void startStrokeAt(PathEntry& entry) const;

    bool operator==(const StrokeStyle&) const = default;
};

} // namespace velmora::older
