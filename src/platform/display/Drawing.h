#pragma once

#include "platform/display/DrawingStyles.h"
#include "platform/geom/PixelBox.h"
#include "platform/geom/Segment.h"

#include <functional>
#include <memory>
#include <variant>

namespace velmora {

class Pixels;

/// A fill of one colour.
struct SolidFill {
    Colour color = 0;
    double alpha = 1;
};

/// A fill that blends between colour stops across a gradient box.
struct GradientFill {
    struct Stop {
        /// From 0 to 1.
        double position;
        Colour color;
        double alpha;
    };

    GradientType type;
    std::vector<Stop> stops;
    Matrix matrix;
    SpreadMethod spread;
    InterpolationMethod interpolation;
    double focalPointRatio;
};

/// A fill with the pixels of a bitmap, placed by a matrix.
struct BitmapFill {
    std::shared_ptr<const Pixels> pixels;
    /// Equal for the same pixels, and never used again for others.
    std::int64_t pixelsId;
    Matrix matrix;
    bool repeat;
    bool smooth;
};

using Ink = std::variant<LineStyle, SolidFill, GradientFill, BitmapFill>;

/// How a drawing's space lies on a surface.
struct View {
    Matrix matrix;
    /// Pixels of the surface to a logical pixel.
    double pixelRatio = 1;

    /// How wide the line comes out: never less than one pixel.
    double widthOf(const LineStyle& line) const;
    /// How far from its path the line may colour pixels, with its corners and its move onto the pixel grid.
    double reachOf(const LineStyle& line) const;
};

/// What a pen has drawn: segments, and the runs that stroke or fill stretches of them, in painting order.
class Drawing {
public:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    /// A stretch of segments that one ink strokes or fills.
    struct Run {
        Ink ink;
        std::size_t first = 0;
        std::size_t end = 0;
        /// Round its segments; meaningless while it has none.
        Rectangle box;
        /// The first of its segments that is neither horizontal nor vertical.
        std::size_t firstSlanted = NONE;
        bool hasClosedPath = false;
        bool showsInk = false;
        /// Stands for its segments and, for a line, for its width, ends and corners but not its colour: lines of equal
        /// shapes cover the same pixels.
        std::uint64_t shape = 0;

        /// Null for a fill.
        const LineStyle* line() const { return std::get_if<LineStyle>(&ink); }
    };

    /// A moment in a drawing's life, to ask later what has changed since.
    struct Mark {
        std::uint64_t fingerprint = 0;
        std::uint64_t generation = 0;
        std::size_t segmentCount = 0;
    };

    void clear();
    void replaceBy(const Drawing& other);
    /// Clears, has `redraw` draw again, and notes that only `area` looks different afterwards.
    void amend(const Rectangle& area, const std::function<void()>& redraw);
    void setLine(const LineStyle& line) { line_ = line; }
    void beginFill(Ink ink);
    void endFill();
    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control1, Point control2, Point point);
    Point pen() const { return pen_; }

    const std::vector<Run>& runs() const { return runs_; }
    std::span<const Segment> segmentsOf(const Run& run) const;
    std::size_t segmentCount() const { return segments_.size(); }
    /// Equal for drawings that look the same.
    std::uint64_t fingerprint() const { return fingerprint_; }
    Mark mark() const { return {fingerprint_, generation_, segments_.size()}; }

    const std::optional<Rectangle>& boundsWithStrokes() const { return strokedBounds_; }
    const std::optional<Rectangle>& boundsWithoutStrokes() const { return pathBounds_; }
    /// The rectangle, when the drawing's only fill is an upright one.
    std::optional<Rectangle> soleFilledRectangle() const;
    /// The rectangle, when the run is one closed upright rectangle of four sides.
    std::optional<Rectangle> rectangleOf(const Run& run) const;

    /// Round every pixel that painting may colour.
    PixelBox paintedBox(const View& view) const;
    /// Boxes round every pixel that has changed through drawing more or amending, one for each amendment; nothing
    /// when it has been begun anew.
    std::optional<std::vector<PixelBox>> changedSince(const Mark& mark, const View& view) const;

    bool fillsContain(Point point) const;
    /// Whether a stroke, seen through `toStage`, covers the stage point.
    bool strokesContain(Point stagePoint, const Matrix& toStage) const;

private:
    /// A redraw after which only `area` looks different, and the fingerprints of the drawing before and after it.
    struct Amendment {
        std::uint64_t fingerprintBefore;
        std::uint64_t fingerprintAfter;
        Rectangle area;
    };

    std::optional<std::vector<PixelBox>> amendedSince(const Mark& mark, const View& view) const;
    void closePath();
    void append(Segment segment);
    std::size_t strokeRun();
    std::size_t addRun(Ink ink);
    void extend(Run& run, const Segment& segment);

    std::vector<Segment> segments_;
    std::vector<Run> runs_;
    /// The latest few, newest first.
    std::vector<Amendment> amendments_;
    std::uint64_t fingerprint_ = 0;
    std::uint64_t generation_ = 0;

    std::optional<Rectangle> strokedBounds_;
    std::optional<Rectangle> pathBounds_;
    std::optional<Rectangle> inkBounds_;
    // The thickness of the widest visible line, and the most that any visible line's corners multiply its reach by.
    double widestLine_ = NaN;
    double sharpestCorner_ = 1;

    LineStyle line_;
    std::size_t openFill_ = NONE;
    Point pen_;
    Point pathStart_;
    std::size_t pathLength_ = 0;
};

} // namespace velmora
