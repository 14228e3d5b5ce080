/*
 * Paints a tree of display objects within a clip, reusing kept pixels where that pays. `paint`
 * settles an object's colour and mask, then `paintInside` or `paintMasked` paints its own content
 * and, over that, its children, which come back through `paint`. While `hiddenUntil_` names an
 * object, content that comes before it in painting order is skipped. With `setting_.shared` set,
 * the cache and the render records are only read, and a raster made on the way is blitted and
 * dropped.
 */
#include "platform/render/qt/ScenePainter.h"

#include "platform/display/Bitmap.h"
#include "platform/display/qt/Pixels.h"
#include "platform/render/DamageCollector.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/qt/Brushes.h"
#include "platform/render/qt/DrawingPainter.h"
#include "platform/render/qt/TiledRaster.h"

namespace velmora {

namespace {

/// Content of up to so many pixels is kept as one raster.
constexpr std::int64_t SMALL_AREA = 400 * 400;
/// A drawing of up to so many segments is stroked faster than it is looked up.
constexpr std::size_t TRIVIAL_SEGMENTS = 1;
/// A large drawing of up to so many segments is painted about as fast as its pixels would be copied.
constexpr std::size_t SIMPLE_SEGMENTS = 32;
/// A drawing of more segments is unlikely to have a twin, and likely to grow.
constexpr std::size_t SHARED_SEGMENTS = 256;

/// Narrows a painter's clip until the end of the scope. It only ever narrows: the painter may be held to a band of the
/// frame.
class ClipScope {
public:
    ClipScope(QPainter& painter, const PixelBox& clip) : painter_(painter)
    {
        painter_.save();
        // The rectangle is read in the painter's current coordinates, so a scope has to open
        // before an object's transform is set. Restoring the painter then undoes that transform
        // too.
        painter_.setClipRect(toQt(clip), Qt::IntersectClip);
    }
    ~ClipScope() { painter_.restore(); }

private:
    QPainter& painter_;
};

bool snapsToPixels(const Bitmap& bitmap, const Matrix& matrix)
{
    constexpr double SCALE_TOLERANCE = 0.001;
    if (bitmap.pixelSnapping() != PixelSnapping::Auto)
        return bitmap.pixelSnapping() == PixelSnapping::Always;
    // Auto snaps only an upright bitmap at its natural size: a stretch of 1.0005 passes, one of
    // 1.01 does not.
    return matrix.keepsAxes() && std::abs(matrix.stretchX() - 1) < SCALE_TOLERANCE &&
           std::abs(matrix.stretchY() - 1) < SCALE_TOLERANCE;
}

} // namespace

bool ScenePainter::ownsColour(const DisplayObject& object)
{
    // An object that has no colour of its own lets callers use the parent's as it is and skip the
    // combining. An alpha above 1 counts as none, in keeping with the cap in `colourOf`.
    return object.alpha_ < 1 || (object.extras_ && object.extras_->tint);
}

ColorTransform ScenePainter::colourOf(const DisplayObject& object, const ColorTransform& parentColour)
{
    ColorTransform own = object.colorTransform();
    own.alphaMultiplier = std::fmin(own.alphaMultiplier, 1);
    return own.then(parentColour);
}

void ScenePainter::paint(const DisplayObject& object, const Matrix& parentMatrix, const ColorTransform& parentColour)
{
    if (!DamageCollector::shows(object))
        return;
    std::optional<ColorTransform> own;
    if (ownsColour(object))
        own = colourOf(object, parentColour);
    const ColorTransform& colour = own ? *own : parentColour;
    // A masked object is passed over whole while something is awaited in `hiddenUntil_`. That
    // relies on the awaited object never lying inside a masked one, which `findCover` ensures by
    // giving up at any mask.
    if (!object.maskNode())
        paintInside(object, object.matrix_.then(parentMatrix), colour);
    else if (!hiddenUntil_)
        paintMasked(object, parentMatrix, colour);
}

// Looks for the topmost object with a single opaque fill that covers at least `least` pixels of
// the clip. Children are tried from last to first and before the object's own content, the reverse
// of the painting order. Fills are not added together, so two that each cover half of the area do
// not count as one cover.
ScenePainter::Cover ScenePainter::findCover(const DisplayObject& object, const Matrix& parentMatrix,
                                            const ColorTransform& parentColour, std::int64_t least) const
{
    // What a mask lets through is no cover, nor anything whose box holds too little of the clip.
    if (!DamageCollector::shows(object) || object.maskNode() || object.paint_.box.intersection(clip_).area() < least)
        return {};
    const ColorTransform colour = ownsColour(object) ? colourOf(object, parentColour) : parentColour;
    const Matrix matrix = object.matrix_.then(parentMatrix);
    const std::span<DisplayObject* const> children = object.childNodes();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Cover cover = findCover(**child, matrix, colour, least); cover.object)
            return cover;
    }
    // A larger drawing may be painted from tiles that are moved by whole pixels, not placed where it lies.
    const Drawing* drawing = object.drawing();
    if (!drawing || drawing->segmentCount() > SHARED_SEGMENTS ||
        object.paint_.contentBox.intersection(clip_).area() < least || !matrix.isInvertible())
        return {};
    // The same quarter-pixel placement that `paintDrawing` uses, so that the box found here is the
    // one that really gets painted.
    const Matrix placed = Placement(matrix).whole();
    for (const Drawing::Run& run : drawing->runs()) {
        const bool opaque = !run.line() && brushFor(run.ink, placed, colour).color().alpha() == 255;
        const std::optional<PixelBox> filled = opaque ? wholePixelFill(*drawing, run, placed) : std::nullopt;
        if (const PixelBox covered = filled ? filled->intersection(clip_) : PixelBox{}; covered.area() >= least)
            return {&object, covered};
    }
    return {};
}

void ScenePainter::paintInside(const DisplayObject& object, const Matrix& matrix, const ColorTransform& colour)
{
    // A matrix that flattens the object flattens its children as well, so the whole branch can be
    // left out.
    if (!matrix.isInvertible())
        return;
    // Cleared before the content is painted, so that the awaited object is itself the first to
    // show.
    if (hiddenUntil_ == &object)
        hiddenUntil_ = nullptr;
    if (!hiddenUntil_ && (!setting_.boxesHold || object.paint_.contentBox.intersects(reach_))) {
        if (const Drawing* drawing = object.drawing())
            paintDrawing(object, *drawing, {matrix, setting_.pixelRatio}, colour);
        else
            paintContent(object, matrix, colour);
    }
    // Children are visited even while content is being skipped, as the awaited object may be among
    // them.
    for (const DisplayObject* child : object.childNodes()) {
        if (!setting_.boxesHold || child->paint_.box.intersects(reach_))
            paint(*child, matrix, colour);
    }
}

void ScenePainter::paintMasked(const DisplayObject& object, const Matrix& parentMatrix, const ColorTransform& colour)
{
    const DisplayObject& mask = *object.maskNode();
    const Matrix matrix = object.matrix_.then(parentMatrix);
    // The mask is placed from the parent's space, like the object itself, and not from within the
    // object.
    const Matrix maskMatrix = object.maskMatrix().then(parentMatrix);

    // A mask that is just one upright filled rectangle becomes a clip at the nearest whole pixels,
    // which spares both layers below.
    const bool mayBeBox = mask.drawing() && mask.childNodes().empty() && maskMatrix.keepsAxes();
    if (const auto rectangle = mayBeBox ? mask.drawing()->soleFilledRectangle() : std::nullopt) {
        const PixelBox window = PixelBox::nearest(maskMatrix.transformBox(*rectangle)).intersection(clip_);
        if (window.isEmpty())
            return;
        const ClipScope scope(painter_, window);
        ScenePainter(painter_, window, setting_).paintInside(object, matrix, colour);
        return;
    }

    const PixelBox area = DamageCollector::maskBox(object, parentMatrix).intersection(clip_);
    // The stencil must stay untrimmed. Its clear pixels are what erases the content outside the
    // mask, and a blit would pass over a margin or hole that `trim` had taken out.
    const Raster stencil = Raster::of(
        area, [&](QPainter& painter) { ScenePainter(painter, area, setting_).paintSilhouette(mask, maskMatrix); });
    // The content gets a layer of its own because DestinationIn scales everything already on the
    // target by the stencil's alpha; done straight on `painter_`, it would erase what lies behind
    // the object.
    Raster::of(area, [&](QPainter& painter) {
        ScenePainter(painter, area, setting_).paintInside(object, matrix, colour);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        stencil.blit(painter);
    }).blit(painter_);
}

// Only shape counts here, not colour or alpha. Content that is no drawing, such as a bitmap, masks
// by its whole bounding box, even where its pixels are transparent.
void ScenePainter::paintSilhouette(const DisplayObject& mask, const Matrix& matrix)
{
    if (const Drawing* drawing = mask.drawing()) {
        DrawingPainter(*drawing, {matrix}, clip_).paintSilhouette(painter_);
    } else if (const std::optional<Rectangle> box = mask.contentBounds()) {
        const ClipScope scope(painter_, clip_);
        painter_.setTransform(toQt(matrix), true);
        painter_.fillRect(QRectF(box->x, box->y, box->width, box->height), Qt::black);
    }
    for (const DisplayObject* child : mask.childNodes()) {
        if (child->visible_)
            paintSilhouette(*child, child->matrix_.then(matrix));
    }
}

// The segment count picks the way. One segment is painted directly; 20 go through the shared cache
// when the box is small, otherwise directly, or from tiles if `cacheAsBitmap_` is set; 100 go
// through the cache or tiles; 300 always use tiles.
void ScenePainter::paintDrawing(const DisplayObject& object, const Drawing& drawing, const View& view,
                                const ColorTransform& colour)
{
    const Placement placement(view.matrix);
    const std::size_t segments = drawing.segmentCount();

    if (segments > TRIVIAL_SEGMENTS && segments <= SHARED_SEGMENTS) {
        // The key holds only the fraction of the position, so equal drawings at x 10.25 and 57.25
        // share one raster. The colour is part of it because it is painted into the pixels.
        const RasterKey key{drawing.fingerprint(), placement.rest, colour, view.pixelRatio};
        if (const Raster* shared = findShared(key))
            return shared->blit(painter_, placement.shift);
        const View unshifted{placement.rest, view.pixelRatio};
        if (const PixelBox box = drawing.paintedBox(unshifted); box.area() <= SMALL_AREA) {
            const auto draw = [&](QPainter& painter) {
                DrawingPainter(drawing, unshifted, box).paint(painter, colour);
            };
            // `trim` returns a reference to the temporary, so without the move the raster would be
            // copied.
            Raster made = std::move(Raster::of(box, draw).trim());
            if (setting_.shared)
                return made.blit(painter_, placement.shift);
            return setting_.cache.add(key, std::move(made)).blit(painter_, placement.shift);
        }
    }
    if (segments > SIMPLE_SEGMENTS || (object.cacheAsBitmap_ && segments > TRIVIAL_SEGMENTS)) {
        // Here the object's record may not be changed: tiles that exist are used through
        // `paintMade`, and otherwise a passing set is made for this one call.
        if (setting_.shared) {
            const RenderRecord* record = object.paint_.record.get();
            if (record && record->tiles)
                return record->tiles->paintMade(painter_, clip_, drawing, view, colour);
            return TiledRaster().paint(painter_, clip_, drawing, view, colour);
        }
        std::shared_ptr<TiledRaster>& tiles = RenderRecord::of(object.paint_).tiles;
        if (!tiles)
            tiles = std::make_shared<TiledRaster>();
        return tiles->paint(painter_, clip_, drawing, view, colour);
    }
    DrawingPainter(drawing, {placement.whole(), view.pixelRatio}, clip_).paint(painter_, colour);
}

void ScenePainter::paintContent(const DisplayObject& object, Matrix matrix, const ColorTransform& colour)
{
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (bitmap && snapsToPixels(*bitmap, matrix)) {
        matrix.tx = round(matrix.tx);
        matrix.ty = round(matrix.ty);
    }
    const Placement placement(matrix);
    // `box` is where the content lies before the whole-pixel shift, as a kept raster needs it;
    // `seen` is the part of it that reaches the clip after the shift.
    const PixelBox box = DamageCollector::contentBox(object, {placement.rest});
    const PixelBox seen = box.translated(placement.shift.x(), placement.shift.y()).intersection(clip_);
    if (seen.isEmpty())
        return;

    // A plain fade is applied as the pixels are copied, so that one raster serves all through it.
    const bool onlyFades = colour.onlyFades();
    const ColorTransform tint = onlyFades ? ColorTransform() : colour;
    painter_.setOpacity(onlyFades ? colour.alphaMultiplier : 1);
    // A small raster is made whole even when the clip shows only part of it, so that it can serve
    // again elsewhere. In the last branch only the seen part is made, and it is not kept.
    if (box.area() <= SMALL_AREA) {
        blitKept(object, {0, placement.rest, tint}, box, placement.shift);
    } else if (onlyFades) {
        const ClipScope scope(painter_, seen);
        painter_.setTransform(toQt(placement.whole()), true);
        object.paintContent(painter_);
    } else {
        rasterise(object, {0, placement.whole(), tint}, seen).blit(painter_);
    }
    // Other paths here paint without setting the opacity, so a fade must not outlast this object.
    painter_.setOpacity(1);
}

void ScenePainter::blitKept(const DisplayObject& object, RasterKey key, const PixelBox& box, QPoint shift)
{
    // Qt gives an image a new cache key when its pixels are altered, so a changed bitmap misses
    // its old raster. Other content leaves `content` at 0, so the key alone cannot tell that such
    // content has changed.
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object))
        mixInto(key.content, bitmap->bitmapData()->pixels()->image().cacheKey(), bitmap->smoothing());
    if (const Raster* kept = findKept(object, key))
        return kept->blit(painter_, shift);
    Raster made = std::move(rasterise(object, key, box).trim());
    if (setting_.shared)
        return made.blit(painter_, shift);
    keep(object, key, std::move(made)).blit(painter_, shift);
}

/// Bitmaps of the same pixels share a raster; any other content has its own.
const Raster* ScenePainter::findKept(const DisplayObject& object, const RasterKey& key) const
{
    if (dynamic_cast<const Bitmap*>(&object))
        return findShared(key);
    const RenderRecord* record = object.paint_.record.get();
    const KeptRaster* kept = record ? record->content.get() : nullptr;
    return kept && kept->key == key ? &kept->raster : nullptr;
}

const Raster& ScenePainter::keep(const DisplayObject& object, const RasterKey& key, Raster raster)
{
    if (dynamic_cast<const Bitmap*>(&object))
        return setting_.cache.add(key, std::move(raster));
    // The record shares ownership, so the reference returned outlives `fresh` and holds until the
    // record's content is replaced.
    const auto fresh = std::make_shared<KeptRaster>(KeptRaster{key, std::move(raster)});
    RenderRecord::of(object.paint_).content = fresh;
    return fresh->raster;
}

const Raster* ScenePainter::findShared(const RasterKey& key) const
{
    // `find` may move entries between the tables, so only `peek` will do while the cache is
    // shared.
    return setting_.shared ? setting_.cache.peek(key) : setting_.cache.find(key);
}

Raster ScenePainter::rasterise(const DisplayObject& object, const RasterKey& key, const PixelBox& box)
{
    Raster raster = Raster::of(box, [&](QPainter& painter) {
        // Combined with the painter's transform rather than replacing it, since `Raster::of` has
        // already shifted the box's corner to the origin.
        painter.setTransform(toQt(key.matrix), true);
        object.paintContent(painter);
    });
    // Recolouring comes before any trimming by the caller, so pixels that the colour makes
    // transparent are cut away as well.
    if (key.colour != ColorTransform())
        raster.recolour(key.colour);
    return raster;
}

} // namespace velmora
