#pragma once

#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/PixelBox.h"

#include <QImage>
#include <QPainter>

namespace velmora {

inline QRect toQt(const PixelBox& box)
{
    return {box.left, box.top, box.width(), box.height()};
}

inline QTransform toQt(const Matrix& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

/// Finished pixels and the box they cover.
struct Raster {
    QImage image;
    PixelBox box;
    /// A wholly transparent part of the image, in its own pixels, that a blit passes over, as mixing leaves the pixels
    /// beneath it as they are: the inside of an outline.
    PixelBox hole;

    /// What `paint` puts inside the box, on a transparent ground.
    static Raster of(const PixelBox& box, const std::function<void(QPainter&)>& paint);

    void blit(QPainter& painter, QPoint shift = {}) const;
    void recolour(const ColorTransform& transform);
    /// Narrows the box to the pixels that are not wholly transparent, which leaves what a blit paints as it was and
    /// spares it the empty margin, and finds a hole worth passing over. A raster that shows nothing is left with no
    /// image.
    Raster& trim();
};

/// A transform split into a shift by whole pixels and the rest, so that pixels made once serve at many places.
struct Placement {
    /// Positions are taken to the nearest quarter pixel.
    explicit Placement(const Matrix& matrix);

    /// The transform that the two parts make together.
    Matrix whole() const { return rest.then(Matrix::translation(shift.x(), shift.y())); }

    Matrix rest;
    QPoint shift;
};

/// Everything that decides the pixels of a raster.
struct RasterKey {
    std::uint64_t content = 0;
    Matrix matrix;
    ColorTransform colour;
    double pixelRatio = 1;

    bool operator==(const RasterKey&) const = default;
};

/// The raster of one object's own content.
struct KeptRaster {
    RasterKey key;
    Raster raster;
};

} // namespace velmora
