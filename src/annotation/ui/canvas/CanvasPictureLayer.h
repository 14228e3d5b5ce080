#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {
class DisplayObject;
}

namespace velmora::older {

/// The application's pictures, as the annotation canvas sees them. The implementing object is an `EventDispatcher`
/// that raises `ImageLayerEvent::START_DRAG` and `STOP_DRAG`.
class CanvasPictureLayer {
public:
    virtual ~CanvasPictureLayer() = default;

    /// Empty when no picture is selected.
    virtual Ref<DisplayObject> selectedPicture() const = 0;
    /// Answers whether there was a selected picture.
    virtual bool deleteSelected() = 0;
    virtual void deselectAll() = 0;
};

} // namespace velmora::older
