#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/DamageRegion.h"

namespace velmora {

struct View;

/// Walks the changed branches of a display list, brings their pixel boxes up to date and notes what to repaint.
class DamageCollector {
public:
    DamageCollector(DamageRegion& damage, double pixelRatio) : damage_(damage), pixelRatio_(pixelRatio) {}

    void collect(DisplayObject& root, const PixelBox& frame);

    /// Whether painting the object can colour anything.
    static bool shows(const DisplayObject& object);
    /// Round the pixels of the object's own content, and round those that its mask lets through.
    static PixelBox contentBox(const DisplayObject& object, const View& view);
    static PixelBox maskBox(const DisplayObject& object, const Matrix& parentMatrix);

private:
    /// `covered`: an ancestor is being repainted whole, so there is nothing to note, and no box can be trusted.
    void refresh(DisplayObject& object, const Matrix& parentMatrix, PixelBox clip, bool covered);
    void refreshContent(DisplayObject& object, const Matrix& matrix, const PixelBox& clip, bool covered);
    static void followMask(DisplayObject& mask, const Matrix& matrix);

    DamageRegion& damage_;
    double pixelRatio_;
};

} // namespace velmora
