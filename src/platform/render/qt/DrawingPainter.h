#pragma once

#include "platform/display/Drawing.h"
#include "platform/render/qt/Raster.h"

namespace velmora {

/// What the lines of a drawing cover within one box, by the shape of each line, so that a line whose colour alone has
/// changed is laid on again rather than stroked.
class StrokeMasks {
public:
    struct Mask {
        std::uint64_t shape = 0;
        /// Nothing when no part of the line came near the box; otherwise opaque where the line covers the box.
        std::optional<Raster> coverage;
    };

    const Mask* find(std::uint64_t shape) const;
    void add(Mask mask);
    std::size_t size() const { return masks_.size(); }
    /// Whether each of them is of a line of the drawing still.
    bool allServe(const Drawing& drawing) const;

private:
    std::vector<Mask> masks_;
};

/// Whether a position lies on a boundary between pixels, but for rounding errors.
bool onPixelGrid(double position);
/// The pixels that a fill run of one colour covers whole, when it is an upright rectangle whose sides fall between
/// pixels.
std::optional<PixelBox> wholePixelFill(const Drawing& drawing, const Drawing::Run& run, const Matrix& matrix);

/// Paints the part of a drawing that can reach into a box, passing over the rest.
class DrawingPainter {
public:
    DrawingPainter(const Drawing& drawing, const View& view, const PixelBox& clip);

    /// From now on each line is laid on from its mask in `earlier` where that has one of its shape, or else is stroked
    /// into a mask, and either way its mask goes into `kept`. Every line is then painted as a translucent one is, which
    /// gives the same pixels as stroking it straight onto the painter.
    void keepMasks(const StrokeMasks* earlier, StrokeMasks& kept);

    /// False when nothing came near the box.
    bool paint(QPainter& painter, const ColorTransform& colour) const;
    /// Paints every fill opaque, as a mask counts it.
    void paintSilhouette(QPainter& painter) const;

private:
    bool fill(QPainter& painter, const Drawing::Run& run, const ColorTransform& colour) const;
    /// An upright rectangle of one colour whose sides fall between pixels covers them whole, as a plain fill of them
    /// does at a fraction of the cost; false, with nothing painted, for any other fill.
    bool fillWholePixels(QPainter& painter, const Drawing::Run& run, const ColorTransform& colour) const;
    bool stroke(QPainter& painter, const Drawing::Run& run, const ColorTransform& colour) const;
    /// Strokes a translucent path opaque into a layer that then takes the pen's colour and is laid on; false when the
    /// path reaches too far or the painter does more than shift, and nothing was painted.
    bool strokeAside(QPainter& painter, const QPainterPath& path, QPen pen, double reach) const;
    /// Opaque where the path's stroke covers the box, empty where the box ends before the stroke; nothing when that is
    /// more than is worth painting aside.
    std::optional<Raster> coverageOf(const QPainterPath& path, QPen pen, double reach,
                                     QPainter::RenderHints hints) const;
    /// Paints the colour where the coverage covers, as a stroke of that colour would. With `bytes`, the alpha of a
    /// coverage of four bytes a pixel goes there on the way, as a mask of one byte a pixel.
    static void layOn(QPainter& painter, const Raster& coverage, const QColor& colour, QImage* bytes = nullptr);
    QPainterPath outline(const Drawing::Run& run) const;
    /// The clip with a margin, in the drawing's space.
    Rectangle window(double margin) const;

    const Drawing& drawing_;
    View view_;
    Matrix toLocal_;
    Rectangle clip_;
    const StrokeMasks* earlierMasks_ = nullptr;
    StrokeMasks* keptMasks_ = nullptr;
};

} // namespace velmora
