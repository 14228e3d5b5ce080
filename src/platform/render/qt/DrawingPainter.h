#pragma once

#include "platform/display/Drawing.h"
#include "platform/render/qt/Raster.h"

namespace velmora {

/// Whether a position lies on a boundary between pixels, but for rounding errors.
bool onPixelGrid(double position);
/// The pixels that a fill run of one colour covers whole, when it is an upright rectangle whose sides fall between
/// pixels.
std::optional<PixelBox> wholePixelFill(const Drawing& drawing, const Drawing::Run& run, const Matrix& matrix);

/// Paints the part of a drawing that can reach into a box, passing over the rest.
class DrawingPainter {
public:
    DrawingPainter(const Drawing& drawing, const View& view, const PixelBox& clip);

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
    QPainterPath outline(const Drawing::Run& run) const;
    /// The clip with a margin, in the drawing's space.
    Rectangle window(double margin) const;

    const Drawing& drawing_;
    View view_;
    Matrix toLocal_;
    Rectangle clip_;
};

} // namespace velmora
