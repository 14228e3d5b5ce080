/*
 * Records pen movements as segments and groups them into runs, index ranges that one ink fills or
 * strokes. A new segment extends the open fill's run and the current stroke's run, and with them
 * the bounds, before it joins the segment list. A running fingerprint takes in the inks and
 * segments along the way. Comparing it and the generation with an earlier mark tells whether
 * nothing changed, more was drawn, or the drawing was begun anew, which decides how small an area
 * needs repainting.
 */
#include "platform/display/Drawing.h"

#include "platform/render/Fingerprint.h"

namespace velmora {

namespace {

/// Room for the blur of an edge and for moves onto the pixel grid.
constexpr double EDGE_ROOM = 1;

double cornerFactor(const LineStyle& line)
{
    if (line.joints == JointStyle::Miter)
        return line.miterLimit + 1;
    return line.caps == CapsStyle::Square ? std::numbers::sqrt2 : 1;
}

// Half the width, with one pixel to spare, is multiplied for corners before the edge room is
// added: width 3 with a miter limit of 3 gives 2 * 4 + 1 = 9.
double reach(double width, double cornerFactor)
{
    return (width + 1) / 2 * cornerFactor + EDGE_ROOM;
}

PixelBox pixelsAround(const Rectangle& box, const View& view, double margin)
{
    return PixelBox::around(view.matrix.transformBox(box).inflated(margin, margin));
}

void stamp(std::uint64_t& print, const LineStyle& s)
{
    mixInto(print, s.thickness, s.color, s.alpha, s.pixelHinting, s.scaleMode, s.caps, s.joints, s.miterLimit);
}

void stamp(std::uint64_t& print, const Matrix& m)
{
    mixInto(print, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

void stamp(std::uint64_t& print, const SolidFill& fill)
{
    mixInto(print, fill.color, fill.alpha);
}

void stamp(std::uint64_t& print, const GradientFill& fill)
{
    mixInto(print, fill.type, fill.spread, fill.interpolation, fill.focalPointRatio);
    stamp(print, fill.matrix);
    for (const GradientFill::Stop& stop : fill.stops)
        mixInto(print, stop.position, stop.color, stop.alpha);
}

void stamp(std::uint64_t& print, const BitmapFill& fill)
{
    mixInto(print, fill.pixelsId, fill.repeat, fill.smooth);
    stamp(print, fill.matrix);
}

// Gradients and bitmaps count as showing whatever their transparency; lines and solid fills need
// an alpha above 0.
bool shows(const Ink& ink)
{
    if (const auto* line = std::get_if<LineStyle>(&ink))
        return line->alpha > 0;
    const auto* solid = std::get_if<SolidFill>(&ink);
    return !solid || solid->alpha > 0;
}

bool isFinite(Point point)
{
    return isfinite(point.x) && isfinite(point.y);
}

} // namespace

double View::widthOf(const LineStyle& line) const
{
    // The scale mode's numeric value picks the entry, so this order must match its enumerators.
    // With stretches 0.25 and 3, entry 0 turns a thickness of 2 into 0.5, which is raised to 1.
    const std::array scaleByMode{min(matrix.stretchX(), matrix.stretchY()), pixelRatio, matrix.stretchX(),
                                 matrix.stretchY()};
    return max(1, line.thickness * scaleByMode[static_cast<std::size_t>(line.scaleMode)]);
}

double View::reachOf(const LineStyle& line) const
{
    return reach(widthOf(line), cornerFactor(line));
}

void Drawing::clear()
{
    replaceBy(Drawing());
}

void Drawing::replaceBy(const Drawing& other)
{
    // Counts on from this drawing's own generation, not the copied one, so that marks taken before
    // the replacement no longer match.
    const std::uint64_t next = generation_ + 1;
    *this = other;
    generation_ = next;
}

void Drawing::amend(const Rectangle& area, const std::function<void()>& redraw)
{
    constexpr std::size_t MOST_AMENDMENTS = 8;
    // Taken out first because `clear` empties the list. A ninth amendment drops the oldest, and
    // marks from before that one can no longer be traced.
    std::vector<Amendment> amendments = std::move(amendments_);
    const std::uint64_t before = fingerprint_;
    clear();
    redraw();
    amendments.insert(amendments.begin(), {before, fingerprint_, area});
    amendments.resize(std::min(amendments.size(), MOST_AMENDMENTS));
    amendments_ = std::move(amendments);
}

void Drawing::beginFill(Ink ink)
{
    endFill();
    // An index, not a pointer, since adding runs may move them in memory.
    openFill_ = addRun(std::move(ink));
}

void Drawing::endFill()
{
    // Must come before the fill is let go, as the closing line belongs to it.
    closePath();
    openFill_ = NONE;
}

void Drawing::moveTo(Point point)
{
    if (!isFinite(point))
        return;
    closePath();
    pen_ = pathStart_ = point;
}

void Drawing::lineTo(Point point)
{
    if (isFinite(point))
        append(Segment::line(pen_, point));
}

void Drawing::curveTo(Point control1, Point control2, Point point)
{
    if (isFinite(control1) && isFinite(control2) && isFinite(point))
        append(Segment::curve(pen_, control1, control2, point));
}

/// Lifts the pen, after leading it back to the start of the sub-path if that encloses part of a fill.
void Drawing::closePath()
{
    // One straight line encloses nothing, but one curve or two lines can: from (0,0) by (10,0) to
    // (10,10), a fill gets a line back to (0,0), stroked too if a line style is set.
    const bool enclosesArea = pathLength_ > 1 || (pathLength_ == 1 && segments_.back().curved);
    if (openFill_ != NONE && enclosesArea && pen_ != pathStart_)
        lineTo(pathStart_);
    pathStart_ = pen_;
    pathLength_ = 0;
}

void Drawing::append(Segment segment)
{
    pen_ = segment.to;
    const bool stroked = !isnan(line_.thickness);
    // With neither stroke nor fill the pen moves without a record, and the next sub-path starts
    // where it lands.
    if (!stroked && openFill_ == NONE) {
        closePath();
        return;
    }
    segment.startsPath = pathLength_++ == 0;
    if (openFill_ != NONE)
        extend(runs_[openFill_], segment);
    if (stroked)
        extend(runs_[strokeRun()], segment);
    mixInto(fingerprint_, segment.from.x, segment.from.y, segment.to.x, segment.to.y,
            segment.startsPath + 2 * stroked + 4 * (openFill_ != NONE));
    if (segment.curved)
        mixInto(fingerprint_, segment.control1.x, segment.control1.y, segment.control2.x, segment.control2.y);
    // Stays last: `strokeRun` and `extend` rely on the list's size still being the new segment's
    // index.
    segments_.push_back(segment);
}

/// The run that strokes the next segment. Lines of one style join one run, so that their overlaps do not darken.
std::size_t Drawing::strokeRun()
{
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        // A fill begun in between, or a segment left unstroked, breaks the stretch and starts a
        // new run.
        if (last.line() && *last.line() == line_ && last.end == segments_.size())
            return runs_.size() - 1;
    }
    if (line_.alpha > 0) {
        // `fmax` passes over the initial NaN, so NaN afterwards means that no visible line was
        // drawn.
        widestLine_ = std::fmax(widestLine_, line_.thickness);
        sharpestCorner_ = max(sharpestCorner_, cornerFactor(line_));
    }
    return addRun(line_);
}

std::size_t Drawing::addRun(Ink ink)
{
    mixInto(fingerprint_, ink.index() + 1);
    std::visit([this](const auto& style) { stamp(fingerprint_, style); }, ink);
    std::uint64_t shape = ink.index() + 1;
    if (const auto* line = std::get_if<LineStyle>(&ink))
        mixInto(shape, line->thickness, line->pixelHinting, line->scaleMode, line->caps, line->joints,
                line->miterLimit);
    const bool showsInk = shows(ink);
    runs_.push_back({.ink = std::move(ink),
                     .first = segments_.size(),
                     .end = segments_.size(),
                     .showsInk = showsInk,
                     .shape = shape});
    return runs_.size() - 1;
}

void Drawing::extend(Run& run, const Segment& segment)
{
    // The first segment replaces the default box, which would otherwise pull the origin into the
    // union.
    run.box = run.first == run.end ? segment.box : run.box.united(segment.box);
    if (run.firstSlanted == NONE && !segment.isUpright())
        run.firstSlanted = run.end;
    run.hasClosedPath |= segment.to == pathStart_;
    ++run.end;
    mixInto(run.shape, segment.from.x, segment.from.y, segment.to.x, segment.to.y,
            segment.startsPath + 2 * segment.curved + 4 * run.hasClosedPath);
    if (segment.curved)
        mixInto(run.shape, segment.control1.x, segment.control1.y, segment.control2.x, segment.control2.y);

    const double halfStroke = run.line() ? run.line()->thickness / 2 : 0;
    include(strokedBounds_, segment.box.inflated(halfStroke, halfStroke));
    include(pathBounds_, segment.box);
    if (run.showsInk)
        include(inkBounds_, segment.box);
}

std::span<const Segment> Drawing::segmentsOf(const Run& run) const
{
    return {segments_.data() + run.first, run.end - run.first};
}

std::optional<Rectangle> Drawing::soleFilledRectangle() const
{
    const Run* fill = nullptr;
    for (const Run& run : runs_) {
        if (run.line() || run.first == run.end)
            continue;
        if (fill)
            return std::nullopt;
        fill = &run;
    }
    return fill ? rectangleOf(*fill) : std::nullopt;
}

std::optional<Rectangle> Drawing::rectangleOf(const Run& run) const
{
    if (run.end - run.first != 4 || run.firstSlanted != NONE)
        return std::nullopt;
    const std::span<const Segment> sides = segmentsOf(run);
    const bool joined = !sides[1].startsPath && !sides[2].startsPath && !sides[3].startsPath;
    // The last test refuses a path that doubles back: (0,0), (10,0), (10,10), (10,0), (0,0) is
    // closed and upright but encloses nothing.
    if (!joined || sides[3].to != sides[0].from || sides[0].to == sides[2].to)
        return std::nullopt;
    return run.box;
}

PixelBox Drawing::paintedBox(const View& view) const
{
    if (!inkBounds_)
        return {};
    if (isnan(widestLine_))
        return pixelsAround(*inkBounds_, view, EDGE_ROOM);
    // The largest factor that any scale mode could apply, so the box holds for all lines at once.
    const double scale = max(view.pixelRatio, max(view.matrix.stretchX(), view.matrix.stretchY()));
    return pixelsAround(*inkBounds_, view, reach(max(1, widestLine_ * scale), sharpestCorner_));
}

/// Nothing unless amendments alone lead from the mark to the present drawing.
std::optional<std::vector<PixelBox>> Drawing::amendedSince(const Mark& mark, const View& view) const
{
    std::vector<PixelBox> changed;
    std::uint64_t reached = fingerprint_;
    for (const Amendment& amendment : amendments_) {
        // Walks back from the present: with changes A to B and B to C, a mark at A collects both
        // areas. Anything drawn after the latest amendment breaks the chain at once.
        if (amendment.fingerprintAfter != reached)
            break;
        changed.push_back(pixelsAround(amendment.area, view, reach(1, 1)));
        reached = amendment.fingerprintBefore;
        if (reached == mark.fingerprint)
            return changed;
    }
    return std::nullopt;
}

std::optional<std::vector<PixelBox>> Drawing::changedSince(const Mark& mark, const View& view) const
{
    // Tested before the generation, so redrawing the same content counts as no change.
    if (mark.fingerprint == fingerprint_)
        return std::vector<PixelBox>();
    if (mark.generation != generation_)
        return amendedSince(mark, view);
    PixelBox changed;
    for (const Run& run : runs_) {
        if (run.end <= mark.segmentCount || run.first == run.end || !run.showsInk)
            continue;
        // A longer fill may change anywhere, and a stroke leaves the pixel grid with its first slanted segment.
        const bool leftGrid = run.firstSlanted != NONE && run.firstSlanted >= mark.segmentCount;
        Rectangle box = run.box;
        // A stroke begun before the mark that has not left the grid needs just its new segments:
        // with 10 segments and a mark at 7, those are 7, 8 and 9.
        if (run.line() && !leftGrid && run.first < mark.segmentCount) {
            box = segments_[mark.segmentCount].box;
            for (std::size_t i = mark.segmentCount + 1; i < run.end; ++i)
                box = box.united(segments_[i].box);
        }
        changed = changed.united(pixelsAround(box, view, run.line() ? view.reachOf(*run.line()) : EDGE_ROOM));
    }
    return std::vector{changed};
}

} // namespace velmora
