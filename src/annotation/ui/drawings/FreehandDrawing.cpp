/*
 * Keeps a freehand path as runs of entries in one style and draws each run into a shape of its
 * own. `record` extends the last run or opens another, and `append` also shows the new segment on
 * a live shape. Recording and restyling mark runs as stale; `render` empties the live shape and
 * redraws just those. Entries are in the parent's coordinates but are drawn relative to this
 * sprite's position, so moving one without the other would displace the picture.
 */
#include "annotation/ui/drawings/FreehandDrawing.h"

#include "core/older/mobile/SystemUtil.h"
#include "platform/display/Shape.h"

namespace velmora::older {

namespace {

constexpr double TOUCH_INCHES = 0.25;

Rectangle boxOf(const PathEntry& entry)
{
    return Rectangle::fromEdges(min(entry.start.x, entry.end.x), min(entry.start.y, entry.end.y),
                                max(entry.start.x, entry.end.x), max(entry.start.y, entry.end.y));
}

Rectangle withThickness(const Rectangle& box, const StrokeStyle& style)
{
    const double half = max(style.thickness, 0) / 2;
    return box.inflated(half, half);
}

void tracePath(Graphics& graphics, const std::vector<PathEntry>& entries, Point origin)
{
    for (const PathEntry& entry : entries) {
        // A run's first entry lifts the pen whether it says so or not, since a run opened by a
        // change of colour may carry no pen. A pen further on in a run comes from erasing, which
        // leaves a gap there.
        if (&entry == &entries.front() || (entry.pen && entry.pen->moveTo))
            graphics.moveTo(entry.start.x - origin.x, entry.start.y - origin.y);
        graphics.lineTo(entry.end.x - origin.x, entry.end.y - origin.y);
    }
}

} // namespace

void FreehandDrawing::construct()
{
    Sprite::construct();
    setMouseEnabled(false);
    setMouseChildren(false);
    // The finished strokes have a container of their own, whose bounds stay known while the pen writes.
    handDrawingLayers_ = make<Sprite>();
    handLayer_ = make<Shape>();
    addChild(handDrawingLayers_);
    addChild(handLayer_);
}

std::vector<PathEntry> FreehandDrawing::entries() const
{
    std::vector<PathEntry> all;
    for (const Stroke& stroke : strokes_)
        all.insert(all.end(), stroke.entries.begin(), stroke.entries.end());
    return all;
}

void FreehandDrawing::setEntries(const std::vector<PathEntry>& entries)
{
    strokes_.clear();
    handDrawingLayers_->removeChildren();
    for (const PathEntry& entry : entries)
        record(entry);
}

bool FreehandDrawing::record(const PathEntry& entry)
{
    StrokeStyle style = strokes_.empty() ? StrokeStyle() : strokes_.back().style;
    // A pen opens a run even when the style stays the same; a colour does so only when it differs.
    // Red, red, blue without pens gives two runs.
    const bool beginsRun = strokes_.empty() || entry.pen || entry.colour.value_or(style.colour) != style.colour;
    if (beginsRun) {
        style.follow(entry);
        strokes_.push_back({.style = style, .box = boxOf(entry)});
    }
    Stroke& stroke = strokes_.back();
    stroke.entries.push_back(entry);
    stroke.box = stroke.box.united(boxOf(entry));
    // Also true for the first entry added to a run that is already rendered: the live shape was
    // emptied then, so `append` must set its line style and starting point again.
    return !std::exchange(stroke.stale, true) || beginsRun;
}

template <class Change>
void FreehandDrawing::restyle(Change change)
{
    // Carried from run to run, because a run without a pen takes its thickness and alpha from the
    // one before. A run whose style comes out the same is not drawn again.
    StrokeStyle style;
    for (Stroke& stroke : strokes_) {
        for (PathEntry& entry : stroke.entries)
            change(entry);
        style.follow(stroke.entries.front());
        stroke.stale |= std::exchange(stroke.style, style) != style;
    }
}

void FreehandDrawing::setColour(Colour colour)
{
    restyle([colour](PathEntry& entry) { entry.colour = colour; });
}

void FreehandDrawing::setThickness(double thickness)
{
    restyle([thickness](PathEntry& entry) {
        if (entry.pen)
            entry.pen->thickness = isnan(thickness) ? 0 : thickness;
    });
}

void FreehandDrawing::setOutlineAlpha(double alpha)
{
    restyle([alpha](PathEntry& entry) {
        if (entry.pen && entry.pen->alpha >= 0 && entry.pen->alpha <= 1)
            entry.pen->alpha = alpha;
    });
}

std::vector<Colour> FreehandDrawing::colours() const
{
    std::vector<Colour> colours;
    for (const Stroke& stroke : strokes_) {
        if (std::find(colours.begin(), colours.end(), stroke.style.colour) == colours.end())
            colours.push_back(stroke.style.colour);
    }
    return colours;
}

Point FreehandDrawing::smallestStart() const
{
    // No run is empty here: `record` fills each one it opens, and `erase` drops those it empties.
    // Starts at (3, 9) and (5, 2) give (3, 2).
    Point smallest = strokes_.empty() ? Point() : strokes_.front().entries.front().start;
    for (const Stroke& stroke : strokes_) {
        for (const PathEntry& entry : stroke.entries)
            smallest = {std::min(smallest.x, entry.start.x), std::min(smallest.y, entry.start.y)};
    }
    return smallest;
}

void FreehandDrawing::append(const PathEntry& entry, Point from, Point to)
{
    Graphics& live = handLayer_->graphics();
    if (record(entry)) {
        const StrokeStyle& style = strokes_.back().style;
        live.lineStyle(style.thickness, style.colour, style.alpha);
        live.moveTo(from.x - x(), from.y - y());
    }
    live.lineTo(to.x - x(), to.y - y());
}

bool FreehandDrawing::erase(const Rectangle& stageBox)
{
    // Gives each run a layer with its current picture, which the loop below removes or amends
    // without testing for it.
    render();
    const Matrix toStage = parent()->concatenatedMatrix();
    bool erased = false;
    bool broken = false;
    for (Stroke& stroke : strokes_) {
        const std::optional<Rectangle> removed = eraseFrom(stroke, toStage, stageBox, broken);
        if (!removed)
            continue;
        erased = true;
        if (stroke.entries.empty())
            stroke.layer->removeFromParent();
        else
            stroke.layer->graphics().amend(removed->translated(-x(), -y()), [&] { trace(stroke); });
    }
    std::erase_if(strokes_, [](const Stroke& stroke) { return stroke.entries.empty(); });
    return erased;
}

std::optional<Rectangle> FreehandDrawing::eraseFrom(Stroke& stroke, const Matrix& toStage, const Rectangle& stageBox,
                                                    bool& broken)
{
    const auto isTouched = [&](const Rectangle& box) {
        return toStage.transformBox(withThickness(box, stroke.style)).touches(stageBox);
    };
    // The last entry of the run before was removed, so this run's first entry can no longer
    // inherit from it. It gets the style outright, even when the eraser does not touch this run.
    if (std::exchange(broken, false))
        stroke.style.startStrokeAt(stroke.entries.front());
    if (!isTouched(stroke.box))
        return std::nullopt;

    std::optional<Rectangle> removed;
    std::size_t kept = 0;
    for (PathEntry& entry : stroke.entries) {
        const Rectangle box = boxOf(entry);
        // The entry after a removed one gets a pen of its own. With the third of five removed, the
        // fourth starts a stroke in third place, and the fifth becomes the fourth.
        if (std::exchange(broken, isTouched(box)))
            stroke.style.startStrokeAt(entry);
        if (broken)
            include(removed, withThickness(box, stroke.style));
        else
            stroke.entries[kept++] = entry;
    }
    // The run's box is not shrunk. It may be larger than what is left, which costs a closer look
    // but misses no segment.
    stroke.entries.resize(kept);
    return removed;
}

void FreehandDrawing::shift(Point offset)
{
    if (offset == Point())
        return;
    for (Stroke& stroke : strokes_) {
        for (PathEntry& entry : stroke.entries) {
            // Entry and sprite move alike, so the drawn difference stays: a start at 10 with x at
            // 4 is drawn at 6, and after a shift of 5 it is 15 less 9.
            entry.start += offset;
            entry.end += offset;
        }
        stroke.box = stroke.box.translated(offset.x, offset.y);
    }
    setX(x() + offset.x);
    setY(y() + offset.y);
}

void FreehandDrawing::render()
{
    handLayer_->graphics().clear();
    for (Stroke& stroke : strokes_) {
        if (!std::exchange(stroke.stale, false))
            continue;
        if (!stroke.layer) {
            stroke.layer = make<Shape>();
            handDrawingLayers_->addChild(stroke.layer);
        }
        stroke.layer->graphics().clear();
        trace(stroke);
    }
}

/// First an invisible wide line, so that a thin stroke is easy to press.
void FreehandDrawing::trace(const Stroke& stroke) const
{
    Graphics& graphics = stroke.layer->graphics();
    graphics.lineStyle(SystemUtil::inchesToPixels(TOUCH_INCHES), 0, 0);
    tracePath(graphics, stroke.entries, {x(), y()});
    graphics.lineStyle(stroke.style.thickness, stroke.style.colour, stroke.style.alpha);
    tracePath(graphics, stroke.entries, {x(), y()});
}

} // namespace velmora::older
