/*
 * Lists the payload by name, so that bags can fill it and copies carry it. The pictures and the
 * layer are of classes only declared here, so they are checked by class name, while the two flags
 * are plain fields.
 */
#include "core/events/ImageLayerEvent.h"

#include "core/events/DeclaredField.h"

namespace velmora {

namespace {

// Used for both the selected and the previously selected picture, so a change here affects both
// checks.
constexpr std::string_view PICTURE = "velmora::ImageContainer1";
constexpr std::string_view PICTURE_LAYER = "velmora::ImageLayer1";

} // namespace

DESCRIBE(ImageLayerEvent)
{
    declaredField<&ImageLayerEvent::selectedImage, PICTURE>(info, "selectedImage");
    info.field("resizing", &ImageLayerEvent::resizing);
    info.field("selected", &ImageLayerEvent::selected);
    declaredField<&ImageLayerEvent::previousSelectedImage, PICTURE>(info, "previousSelectedImage");
    declaredField<&ImageLayerEvent::imageLayerTarget, PICTURE_LAYER>(info, "imageLayerTarget");
}

INSTANCE_PROPERTIES(ImageLayerEvent, "selectedImage", "resizing", "selected", "previousSelectedImage",
                    "imageLayerTarget")

} // namespace velmora
