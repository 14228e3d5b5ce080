#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {

class App;
class DisplayObject;

/// The application's pictures, as the selection of workspace objects sees them. The picture layer implements it.
class SelectablePictures {
public:
    virtual ~SelectablePictures() = default;

    /// Empty when the application has no picture layer.
    static Ref<SelectablePictures> of(const Ref<App>& app);

    /// Empty when no picture is selected.
    virtual Ref<DisplayObject> selectedPicture() const = 0;
    virtual void selectPicture(const Ref<DisplayObject>& picture) = 0;
    /// Whether the object is a picture's selection frame or resize frame.
    virtual bool isPictureFrame(const Ref<DisplayObject>& object) const = 0;
    /// Takes the frame off the selected picture now, and leaves the recording of that to the next history entry.
    virtual void deselectWithNextEntry() = 0;
    /// Whether a deselection is still waiting for its history entry.
    virtual bool isDeselectionPending() const = 0;
    /// Records the action as one step with the waiting deselection.
    virtual void recordDeferred(const std::string& description, const Value& objects, const Value& properties) = 0;
    /// While pictures are being loaded, undone or redone.
    virtual bool isReverting() const = 0;
};

} // namespace velmora
