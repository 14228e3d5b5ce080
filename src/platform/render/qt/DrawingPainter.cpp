#include "platform/render/qt/DrawingPainter.h"

#include "platform/display/qt/Pixels.h"
#include "platform/render/qt/Brushes.h"

#include <QPainterPath>

#include <cstring>

namespace velmora {

namespace {

/// Qt draws lines of up to one pixel by a rougher method that darkens their joints.
constexpr double THINNEST_PEN = 1.0001;
/// Qt drops a line of no length, which should show as a dot.
constexpr double DOT_LENGTH = 0.01;
/// Qt strokes a translucent path far more slowly than an opaque one, so within a box of up to this many pixels a
/// translucent path is stroked opaque aside, tinted there and laid on, which gives the same pixels.
constexpr std::int64_t LARGEST_AREA_STROKED_ASIDE = 128 * 128;

/// Builds a path on the surface from segments, optionally with their ends moved onto the pixel grid.
class PathBuilder {
public:
    /// `gridWidth` is the whole width of the line whose edges are to fall between pixels, or 0.
    explicit PathBuilder(const Matrix& matrix, double gridWidth = 0) : matrix_(matrix), gridWidth_(gridWidth) {}

    void add(const Segment& segment)
    {
        const Point fromShift = shiftAt(segment.from);
        const Point toShift = shiftAt(segment.to);
        const QPointF from = place(segment.from, fromShift);
        const QPointF to = place(segment.to, toShift);
        const bool starts = segment.startsPath || previous_ == nullptr || previous_ + 1 != &segment;
        if (starts)
            path.moveTo(from);
        if (segment.curved)
            path.cubicTo(place(segment.control1, fromShift), place(segment.control2, toShift), to);
        else
            path.lineTo(starts && from == to ? to + QPointF(DOT_LENGTH, 0) : to);
        previous_ = &segment;
    }

    QPainterPath path;

private:
    QPointF place(Point point, Point shift) const
    {
        const Point placed = matrix_.transformPoint(point) + shift;
        return {placed.x, placed.y};
    }

    Point shiftAt(Point point) const
    {
        if (gridWidth_ == 0)
            return {};
        constexpr double NUDGE = 1e-6;
        const double half = gridWidth_ / 2;
        const auto shift = [half](double value) { return round(value - half + NUDGE) + half - value; };
        const Point placed = matrix_.transformPoint(point);
        return {shift(placed.x), shift(placed.y)};
    }

    const Matrix& matrix_;
    double gridWidth_;
    const Segment* previous_ = nullptr;
};

QPen penFor(const LineStyle& line, const QBrush& brush, double width)
{
    constexpr std::array CAPS{Qt::RoundCap, Qt::FlatCap, Qt::SquareCap};
    constexpr std::array JOINTS{Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    QPen pen(brush, max(width, THINNEST_PEN), Qt::SolidLine, CAPS[static_cast<std::size_t>(line.caps)],
             JOINTS[static_cast<std::size_t>(line.joints)]);
    pen.setMiterLimit(line.miterLimit / 2);
    return pen;
}

/// Whether what is painted aside can be laid on whole.
bool laysOnPlainly(const QPainter& painter)
{
    return painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.transform().type() <= QTransform::TxTranslate;
}

/// A pixel's coverage is one of so many.
constexpr std::size_t COVERAGES = 256;

bool isTranslucent(const QPen& pen)
{
    const int alpha = pen.brush().color().alpha();
    return pen.brush().style() == Qt::SolidPattern && alpha > 0 && alpha < 255;
}

} // namespace

bool onPixelGrid(double position)
{
    constexpr double OFF_THE_GRID = 1e-6;
    return std::abs(position - round(position)) < OFF_THE_GRID;
}

std::optional<PixelBox> wholePixelFill(const Drawing& drawing, const Drawing::Run& run, const Matrix& matrix)
{
    if (!std::holds_alternative<SolidFill>(run.ink) || !run.showsInk || !matrix.keepsAxes())
        return std::nullopt;
    const std::optional<Rectangle> rectangle = drawing.rectangleOf(run);
    if (!rectangle)
        return std::nullopt;
    const Rectangle box = matrix.transformBox(*rectangle);
    if (!onPixelGrid(box.x) || !onPixelGrid(box.y) || !onPixelGrid(box.right()) || !onPixelGrid(box.bottom()))
        return std::nullopt;
    return PixelBox::nearest(box);
}

DrawingPainter::DrawingPainter(const Drawing& drawing, const View& view, const PixelBox& clip)
    : drawing_(drawing), view_(view), toLocal_(view.matrix.inverted()), clip_(clip.toRectangle())
{}

void DrawingPainter::keepMasks(const StrokeMasks* earlier, StrokeMasks& kept)
{
    earlierMasks_ = earlier;
    keptMasks_ = &kept;
}

bool DrawingPainter::paint(QPainter& painter, const ColorTransform& colour) const
{
    bool painted = false;
    for (const Drawing::Run& run : drawing_.runs()) {
        if (run.showsInk && run.first != run.end)
            painted |= run.line() ? stroke(painter, run, colour) : fill(painter, run, colour);
    }
    return painted;
}

void DrawingPainter::paintSilhouette(QPainter& painter) const
{
    for (const Drawing::Run& run : drawing_.runs()) {
        if (!run.line())
            painter.fillPath(outline(run), Qt::black);
    }
}

Rectangle DrawingPainter::window(double margin) const
{
    return toLocal_.transformBox(clip_.inflated(margin, margin));
}

QPainterPath DrawingPainter::outline(const Drawing::Run& run) const
{
    PathBuilder builder(view_.matrix);
    for (const Segment& segment : drawing_.segmentsOf(run))
        builder.add(segment);
    return builder.path;
}

bool DrawingPainter::fill(QPainter& painter, const Drawing::Run& run, const ColorTransform& colour) const
{
    if (!window(0).touches(run.box))
        return false;
    if (fillWholePixels(painter, run, colour))
        return true;
    QPainterPath path = outline(run);
    if (const auto* bitmap = std::get_if<BitmapFill>(&run.ink)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, bitmap->smooth);
        if (!bitmap->repeat) {
            QPainterPath once;
            once.addRect(bitmap->pixels->image().rect());
            path &= toQt(bitmap->matrix.then(view_.matrix)).map(once);
        }
    }
    painter.fillPath(path, brushFor(run.ink, view_.matrix, colour));
    return true;
}

bool DrawingPainter::fillWholePixels(QPainter& painter, const Drawing::Run& run, const ColorTransform& colour) const
{
    const QTransform& shift = painter.transform();
    if (shift.type() > QTransform::TxTranslate || !onPixelGrid(shift.dx()) || !onPixelGrid(shift.dy()) ||
        painter.opacity() < 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const std::optional<PixelBox> box = wholePixelFill(drawing_, run, view_.matrix);
    if (!box)
        return false;
    painter.fillRect(toQt(*box), brushFor(run.ink, view_.matrix, colour).color());
    return true;
}

bool DrawingPainter::stroke(QPainter& painter, const Drawing::Run& run, const ColorTransform& colour) const
{
    const LineStyle& line = *run.line();
    const double reach = view_.reachOf(line);
    const Rectangle near = window(reach);
    if (!near.touches(run.box))
        return false;

    const bool onGrid = view_.matrix.keepsAxes() && (line.pixelHinting || run.firstSlanted == Drawing::NONE);
    const double width = onGrid ? round(view_.widthOf(line)) : view_.widthOf(line);
    const QPen pen = penFor(line, brushFor(run.ink, view_.matrix, colour), width);
    const bool masked = keptMasks_ && pen.brush().style() == Qt::SolidPattern && laysOnPlainly(painter);
    if (const StrokeMasks::Mask* earlier = masked && earlierMasks_ ? earlierMasks_->find(run.shape) : nullptr) {
        keptMasks_->add(*earlier);
        if (earlier->coverage)
            layOn(painter, *earlier->coverage, pen.color());
        return earlier->coverage.has_value();
    }

    // Leaving out far segments opens a closed path, which shows at its first corner unless all is round.
    const bool keepWhole = run.hasClosedPath && (line.caps != CapsStyle::Round || line.joints != JointStyle::Round);
    PathBuilder builder(view_.matrix, onGrid ? width : 0);
    for (const Segment& segment : drawing_.segmentsOf(run)) {
        if (keepWhole || near.touches(segment.box))
            builder.add(segment);
    }
    if (builder.path.isEmpty()) {
        if (masked)
            keptMasks_->add({run.shape, std::nullopt});
        return false;
    }
    if (std::optional<Raster> coverage =
            masked ? coverageOf(builder.path, pen, reach, painter.renderHints()) : std::nullopt) {
        QImage bytes;
        layOn(painter, *coverage, pen.color(), &bytes);
        coverage->image = std::move(bytes);
        keptMasks_->add({run.shape, std::move(coverage)});
        return true;
    }
    if (!isTranslucent(pen) || !strokeAside(painter, builder.path, pen, reach))
        painter.strokePath(builder.path, pen);
    return true;
}

bool DrawingPainter::strokeAside(QPainter& painter, const QPainterPath& path, QPen pen, double reach) const
{
    if (!laysOnPlainly(painter))
        return false;
    const std::optional<Raster> coverage = coverageOf(path, pen, reach, painter.renderHints());
    if (!coverage || coverage->image.isNull())
        return false;
    layOn(painter, *coverage, pen.color());
    return true;
}

std::optional<Raster> DrawingPainter::coverageOf(const QPainterPath& path, QPen pen, double reach,
                                                 QPainter::RenderHints hints) const
{
    const QRectF around = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    const PixelBox box = PixelBox::around({around.x(), around.y(), around.width(), around.height()})
                             .intersection(PixelBox::around(clip_));
    if (box.area() > LARGEST_AREA_STROKED_ASIDE)
        return std::nullopt;
    if (box.isEmpty())
        return Raster();
    pen.setColor(Qt::black);
    Raster coverage{QImage(box.width(), box.height(), QImage::Format_ARGB32_Premultiplied), box};
    coverage.image.fill(0);
    {
        QPainter layer(&coverage.image);
        layer.setRenderHints(hints);
        layer.translate(-box.left, -box.top);
        layer.strokePath(path, pen);
    }
    return coverage;
}

namespace {

using Tints = std::array<QRgb, COVERAGES>;

/// What the colour becomes over a pixel of each coverage, as a translucent stroke would have it: the colour filled in,
/// by the painter itself, onto each of the 256 coverages that a stroke in black leaves, so that a table serves in place
/// of the fill at every pixel.
const Tints& tintsOf(const QColor& colour)
{
    // One colour for all the tiles of a drawing, which may be made on several threads at once.
    thread_local std::optional<QRgb> tinted;
    thread_local Tints tints{};
    if (tinted == colour.rgba())
        return tints;
    QImage coverages(COVERAGES, 1, QImage::Format_ARGB32_Premultiplied);
    const std::span pixels(reinterpret_cast<QRgb*>(coverages.scanLine(0)), COVERAGES);
    for (std::size_t coverage = 0; coverage < COVERAGES; ++coverage)
        pixels[coverage] = qRgba(0, 0, 0, static_cast<int>(coverage));
    QPainter layer(&coverages);
    layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
    layer.fillRect(coverages.rect(), colour);
    layer.end();
    std::copy(pixels.begin(), pixels.end(), tints.begin());
    tinted = colour.rgba();
    return tints;
}

/// Pixels taken at once in passing over stretches of no coverage, which most of a tile crossed by a thin line is.
constexpr int STRETCH = 8;

/// Whether the next `STRETCH` pixels of a row are all clear.
template <class Pixel>
bool clearStretch(const Pixel* pixels)
{
    constexpr std::array<Pixel, STRETCH> CLEAR{};
    return std::memcmp(pixels, CLEAR.data(), sizeof CLEAR) == 0;
}

/// The tinted row of a mask of bytes, or of the pixels of a stroke in black, by the alpha of each, which also goes into
/// `bytes` when that is given. Where the tint of no coverage is clear, clear stretches are written at once.
template <class Pixel, class Alpha>
void tintRow(const Pixel* coverage, QRgb* tinted, uchar* bytes, int width, const Tints& tints, Alpha alphaOf)
{
    const bool clearStaysClear = tints[0] == 0;
    int x = 0;
    while (x < width) {
        if (clearStaysClear && x + STRETCH <= width && clearStretch(coverage + x)) {
            std::fill_n(tinted + x, STRETCH, QRgb{0});
            if (bytes)
                std::fill_n(bytes + x, STRETCH, uchar{0});
            x += STRETCH;
            continue;
        }
        for (const int end = min(x + STRETCH, width); x < end; ++x) {
            const uchar alpha = alphaOf(coverage[x]);
            tinted[x] = tints[alpha];
            if (bytes)
                bytes[x] = alpha;
        }
    }
}

} // namespace

void DrawingPainter::layOn(QPainter& painter, const Raster& coverage, const QColor& colour, QImage* bytes)
{
    if (coverage.image.isNull())
        return;
    const Tints& tints = tintsOf(colour);
    const QImage& mask = coverage.image;
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const bool narrow = mask.format() == QImage::Format_Alpha8;
    if (bytes)
        *bytes = narrow ? mask : QImage(mask.size(), QImage::Format_Alpha8);
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        const uchar* line = mask.constScanLine(y);
        if (narrow) {
            tintRow(line, row, nullptr, width, tints, [](uchar alpha) { return alpha; });
        } else {
            tintRow(reinterpret_cast<const QRgb*>(line), row, bytes ? bytes->scanLine(y) : nullptr, width, tints,
                    [](QRgb pixel) { return static_cast<uchar>(qAlpha(pixel)); });
        }
    }
    painter.drawImage(QPoint(coverage.box.left, coverage.box.top), tinted);
}

const StrokeMasks::Mask* StrokeMasks::find(std::uint64_t shape) const
{
    const auto found =
        std::find_if(masks_.begin(), masks_.end(), [&](const Mask& mask) { return mask.shape == shape; });
    return found == masks_.end() ? nullptr : &*found;
}

bool StrokeMasks::allServe(const Drawing& drawing) const
{
    return std::all_of(masks_.begin(), masks_.end(), [&](const Mask& mask) {
        return std::any_of(drawing.runs().begin(), drawing.runs().end(),
                           [&](const Drawing::Run& run) { return run.shape == mask.shape; });
    });
}

void StrokeMasks::add(Mask mask)
{
    if (!find(mask.shape))
        masks_.push_back(std::move(mask));
}

} // namespace velmora
