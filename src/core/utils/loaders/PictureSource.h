/*
 * Opens the picture dialog and decodes one picture, leaving the steps between to the derived
 * class. An answer goes to `handleChoice`, which is expected to call `decode` when it is ready,
 * and a finished decode goes to `handleDecoded`. Failure and cancel are reported here, without the
 * derived class.
 */
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Loader.h"
#include "platform/files/PictureChooser.h"
#include "platform/time/Scheduler.h"

namespace velmora {

/// What the desktop choosers share: the picture dialog, the decoding of one picture at a time, and their events,
/// which are plain.
template <class Base>
class PictureSource : public Base {
public:
    // This class sends just the failure and cancel events itself; the derived classes send the
    // others.
    static constexpr EventType<Event> EVENT_IMAGE_SELECTED{"eventImageSelected"};
    static constexpr EventType<Event> EVENT_LOAD_NEXT_IMAGE{"eventLoadNextImage"};
    static constexpr EventType<Event> EVENT_IMAGE_LOADED{"eventImageLoaded"};
    static constexpr EventType<Event> EVENT_LAST_IMAGE_LOADED{"eventLastImageLoaded"};
    static constexpr EventType<Event> EVENT_IMAGE_LOADED_FAILED{"eventImageLoadedFailed"};
    static constexpr EventType<Event> EVENT_IMAGE_SELECTION_CANCELLED{"eventImageSelectionCancelled"};

    /// The decoder of the latest picture.
    const Ref<Loader>& imageLoader() const { return imageLoader_; }
    // Null until the first `decode`.
    Ref<Bitmap> image() const { return imageLoader_ ? imageLoader_->content() : nullptr; }

protected:
    /// Lets the chooser leave the screen before the work begins.
    static constexpr Milliseconds READ_DELAY = 100ms;

    // Gets at least one file, so an override may use `front()` unchecked.
    virtual void handleChoice(const std::vector<File>& files) = 0;
    // An override has to send `EVENT_IMAGE_LOADED` itself, as nothing here does.
    virtual void handleDecoded() = 0;

    void browse(bool several)
    {
        const FileFilter filter{"Images (*.jpg, *.jpeg, *.gif, *.png, *.JPG)", "*.jpg;*.jpeg;*.gif;*.png; *.JPG"};
        // A dialog that does not open counts as a failed load, so the owner still gets an answer.
        if (!PictureChooser::current().open({filter, several, {this, &PictureSource::handleAnswer}}))
            reportFailure();
    }

    void decode(const std::string& address)
    {
        // A new loader for each picture leaves one that was handed out earlier with its own
        // content.
        imageLoader_ = make<Loader>();
        imageLoader_->addEventListener(Event::COMPLETE, this, &PictureSource::handleDecoded);
        imageLoader_->addEventListener(ErrorEvent::IO_ERROR, this, &PictureSource::reportFailure);
        imageLoader_->load(address);
    }

private:
    // `this->` is required because `dispatchEvent` comes from a base that depends on the template
    // parameter.
    void reportFailure() { this->dispatchEvent(EVENT_IMAGE_LOADED_FAILED); }

    void handleAnswer(const std::vector<File>& files)
    {
        if (files.empty())
            this->dispatchEvent(EVENT_IMAGE_SELECTION_CANCELLED);
        else
            handleChoice(files);
    }

    Ref<Loader> imageLoader_;
};

} // namespace velmora
