#pragma once

#include "core/events/Event1.h"

namespace velmora {

class ImageContainer1;
class ImageLayer1;

/// What an `ImageLayerEvent` carries.
struct ImageLayerPayload {
    /// The picture that became selected.
    Ref<ImageContainer1> selectedImage;
    /// Whether the drag resizes or turns rather than moves.
    bool resizing = false;
    bool selected = false;
    /// The picture that the layer holds as selected when it fires.
    Ref<ImageContainer1> previousSelectedImage;
    Ref<ImageLayer1> imageLayerTarget;
};

/// Something happened to a picture of the picture layer.
class ImageLayerEvent : public Event1, public ImageLayerPayload {
    REFLECTED(ImageLayerEvent, Event1)

public:
    using Payload = ImageLayerPayload;
    static constexpr bool BUBBLES = true;

    static constexpr EventType<ImageLayerEvent> SELECTED_IMAGE{"selected_image"};
    static constexpr EventType<ImageLayerEvent> RESELECTED_IMAGE_AFTER_LOAD{"reselected_image"};
    static constexpr EventType<ImageLayerEvent> START_DRAG{"start_drag"};
    static constexpr EventType<ImageLayerEvent> STOP_DRAG{"end_drag"};
    static constexpr EventType<ImageLayerEvent> IMAGE_MOUSE_DOWN{"image_mouse_down"};
    static constexpr EventType<ImageLayerEvent> DELETED_IMAGE{"deleted_image"};

    explicit ImageLayerEvent(std::string_view type = "list", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
