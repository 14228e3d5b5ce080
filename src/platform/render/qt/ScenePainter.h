#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/qt/RasterCache.h"

namespace velmora {

struct View;

/// Paints the part of a display list that lies within a box, each piece of content in the cheapest way for its kind.
class ScenePainter {
public:
    struct Setting {
        RasterCache& cache;
        double pixelRatio = 1;
        /// Whether the objects' pixel boxes were collected for this very surface, and so can be used to skip them.
        bool boxesHold = false;
        /// Whether other threads paint other parts of the same list at once, after a walk that made ready all that
        /// is kept: nothing kept is then made or moved, and what is missing is made for the one use.
        bool shared = false;
        /// The rows of the frame that this walk paints, while other threads paint the others: what lies wholly
        /// outside them is passed over.
        std::optional<PixelBox> rows;
    };

    /// The painter is already clipped to `clip`, and is at most shifted by whole pixels.
    ScenePainter(QPainter& painter, const PixelBox& clip, const Setting& setting)
        : painter_(painter), clip_(clip), setting_(setting),
          reach_(setting.rows ? clip.intersection(*setting.rows) : clip)
    {}

    void paint(const DisplayObject& object, const Matrix& parentMatrix, const ColorTransform& parentColour);
    /// Passes over everything that `paint` would paint before the content of the cover, which hides all of it.
    void hideUntil(const DisplayObject* cover) { hiddenUntil_ = cover; }
    /// An object whose own drawing fills a box of whole pixels with an opaque colour, and that part of the clip.
    struct Cover {
        const DisplayObject* object = nullptr;
        PixelBox box;
    };
    /// The last object, in the order of painting, that covers at least `least` pixels of the clip; none when there is
    /// none. It needs the boxes collected for this surface.
    Cover findCover(const DisplayObject& object, const Matrix& parentMatrix, const ColorTransform& parentColour,
                    std::int64_t least) const;
    /// The object's content and children, with `matrix` and `colour` standing for its own and no mask.
    void paintInside(const DisplayObject& object, const Matrix& matrix, const ColorTransform& colour);

private:
    void paintMasked(const DisplayObject& object, const Matrix& parentMatrix, const ColorTransform& colour);
    void paintSilhouette(const DisplayObject& mask, const Matrix& matrix);
    void paintDrawing(const DisplayObject& object, const Drawing& drawing, const View& view,
                      const ColorTransform& colour);
    void paintContent(const DisplayObject& object, Matrix matrix, const ColorTransform& colour);
    void blitKept(const DisplayObject& object, RasterKey key, const PixelBox& box, QPoint shift);
    const Raster* findKept(const DisplayObject& object, const RasterKey& key) const;
    const Raster& keep(const DisplayObject& object, const RasterKey& key, Raster raster);
    const Raster* findShared(const RasterKey& key) const;
    static Raster rasterise(const DisplayObject& object, const RasterKey& key, const PixelBox& box);

    static bool ownsColour(const DisplayObject& object);
    /// With the alpha and tint of the object itself.
    static ColorTransform colourOf(const DisplayObject& object, const ColorTransform& parentColour);

    QPainter& painter_;
    PixelBox clip_;
    Setting setting_;
    /// The part of the clip that is painted here.
    PixelBox reach_;
    const DisplayObject* hiddenUntil_ = nullptr;
};

} // namespace velmora
