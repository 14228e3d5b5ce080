#pragma once

#include "annotation/ui/drawings/PathEntry.h"
#include "platform/display/Sprite.h"

namespace velmora {
class Shape;
}

namespace velmora::older {

/// The path entries of a freehand drawing and their picture. Entries are plain data in the parent's coordinates.
/// Each run of one style has a hand-drawing layer of its own, which is drawn again only when that run changes.
class FreehandDrawing : public Sprite {
public:
    void construct() override;

    bool isEmpty() const { return strokes_.empty(); }
    std::vector<PathEntry> entries() const;
    /// Like the three restyling operations, this shows at the next `render`.
    void setEntries(const std::vector<PathEntry>& entries);
    void setColour(Colour colour);
    void setThickness(double thickness);
    void setOutlineAlpha(double alpha);
    /// The distinct colours, in the order first met.
    std::vector<Colour> colours() const;
    /// The smallest start x and the smallest start y; the origin when there is no entry.
    Point smallestStart() const;

    /// Records a segment of the stroke under way and shows it at once, from `from` to `to`.
    void append(const PathEntry& entry, Point from, Point to);
    /// Removes, at once, every segment whose box on the stage meets `stageBox`; false when there is none.
    bool erase(const Rectangle& stageBox);
    /// Adds `offset` to every entry, and moves the picture along without drawing it again.
    void shift(Point offset);
    /// Brings the picture up to date with the entries, which ends the stroke under way.
    void render();

    /// Where the stroke under way is shown.
    Ref<Shape> handLayer() const { return handLayer_; }

private:
    struct Stroke {
        std::vector<PathEntry> entries;
        StrokeStyle style;
        /// Round the entries, without their thickness.
        Rectangle box;
        /// Empty until the stroke is first rendered.
        Ref<Shape> layer;
        bool stale = true;
    };

    /// Answers whether the entry is the first of its run that is still to be rendered.
    bool record(const PathEntry& entry);
    template <class Change>
    void restyle(Change change);
    /// Answers the box round what was removed. `broken` says, in and out, whether the entry before was removed.
    std::optional<Rectangle> eraseFrom(Stroke& stroke, const Matrix& toStage, const Rectangle& stageBox, bool& broken);
    void trace(const Stroke& stroke) const;

    std::vector<Stroke> strokes_;
    Ref<Sprite> handDrawingLayers_;
    Ref<Shape> handLayer_;
};

} // namespace velmora::older
