/*
 * Loads one picture and reports the outcome through the handlers given at the start. On a touch
 * device it asks for permission, opens the photo library and decodes the chosen photo after a
 * short delay. On the desktop it leaves choosing and decoding to an `ImageUploader1` and takes
 * over its finished loader. `fromFile` skips the choice. All successful paths meet in
 * `imageLoaded`.
 */
#include "core/utils/loaders/Loader1.h"

#include "core/utils/loaders/ImageUploader1.h"
#include "core/utils/loaders/PictureLoaderHost.h"
#include "platform/files/PhotoLibrary.h"

namespace velmora {
namespace {

/// Lets the busy indicator appear before the work begins.
constexpr Milliseconds DECODE_DELAY = 100ms;

} // namespace

void Loader1::chooseFile(LoadHandlers handlers)
{
    handlers_ = std::move(handlers);
    if (!usingTouchDevice_) {
        chooseOnDesktop();
        return;
    }
    mediaSource_ = make<PhotoLibrary>();
    mediaSource_->addEventListener(MediaEvent::SELECT, this, &Loader1::imageSelected);
    mediaSource_->addEventListener(ErrorEvent::ERROR, this, &Loader1::imageLoadFailed);
    mediaSource_->addEventListener(Event::CANCEL, this, &Loader1::cancelSelectionHandler);
    mediaSource_->addEventListener(PermissionEvent::PERMISSION_STATUS, this, &Loader1::handlePermission);
    // Comes after the listeners, so that an answer arriving at once is heard. A grant continues in
    // `readyToBrowse`, a refusal in `handlePermission`.
    appTarget_->requestPermission(mediaSource_, {this, &Loader1::readyToBrowse});
}

// The button is not put on the screen here; it serves for its dialog and decoder. Its listeners
// are added before `chooseFile`, which can report a failure immediately if the dialog does not
// open.
void Loader1::chooseOnDesktop()
{
    desktopImageUploader_ = make<ImageUploader1>();
    desktopImageUploader_->addEventListener(ImageUploader1::EVENT_IMAGE_LOADED, this, &Loader1::takeDesktopPicture);
    desktopImageUploader_->addEventListener(ImageUploader1::EVENT_IMAGE_LOADED_FAILED, this, &Loader1::imageLoadFailed);
    desktopImageUploader_->addEventListener(ImageUploader1::EVENT_IMAGE_SELECTION_CANCELLED, this,
                                            &Loader1::cancelSelectionHandler);
    desktopImageUploader_->chooseFile();
}

void Loader1::takeDesktopPicture()
{
    // The earlier picture may still be on display, and once the reference is replaced this object
    // could no longer remove it.
    if (imageLoader_)
        imageLoader_->removeFromParent();
    imageLoader_ = desktopImageUploader_->imageLoader();
    imageLoaded();
}

void Loader1::handlePermission(const PermissionEvent& event)
{
    if (event.status == PermissionStatus::denied)
        cancelSelectionHandler();
}

void Loader1::readyToBrowse()
{
    appTarget_->hideBusyIndicator();
    mediaSource_->browseForImage(appTarget_->languageCode());
}

void Loader1::imageSelected(const MediaEvent& event)
{
    appTarget_->showBusyIndicatorWithShields();
    prepareDecoder();
    // The promise is copied into the callback, because the event is passed by reference and the
    // callback runs later.
    delayedCall(DECODE_DELAY, this, [this, promise = event.data] { loadOnMobile(promise); });
}

void Loader1::loadOnMobile(const MediaPromise& promise)
{
    appTarget_->stopTriggeringShields();
    imageLoader_->addEventListener(ProgressEvent::PROGRESS, this, &Loader1::progressEventHandler);
    imageLoader_->loadFilePromise(promise);
    // A promise that is not asynchronous may have its content ready when the call returns, so
    // success is reported without waiting for the event. `imageLoaded` drops the listeners, which
    // keeps a later COMPLETE from reporting it twice.
    if (!promise.isAsync && imageLoader_->content())
        imageLoaded();
}

void Loader1::fromFile(const FileOrAddress& fileRef, LoadHandlers handlers)
{
    handlers_ = std::move(handlers);
    prepareDecoder();
    const File* file = std::get_if<File>(&fileRef);
    imageLoader_->load(file ? file->url() : std::get<std::string>(fileRef));
}

// Used where this object decodes for itself; the desktop path brings its own loader. Must run
// before the load starts, so that neither ending is missed.
void Loader1::prepareDecoder()
{
    if (!imageLoader_)
        imageLoader_ = make<Loader>();
    imageLoader_->addEventListener(Event::COMPLETE, this, &Loader1::imageLoaded);
    imageLoader_->addEventListener(ErrorEvent::IO_ERROR, this, &Loader1::imageLoadFailed);
}

void Loader1::progressEventHandler()
{
    appTarget_->noteProgress();
}

void Loader1::imageLoaded()
{
    // Must come before the handlers: a success handler may start another load on this same loader,
    // and removing listeners afterwards would take away the new ones.
    imageLoader_->removeEventListeners(this);
    handlers_.succeed(this);
}

void Loader1::imageLoadFailed()
{
    warn("a picture could not be loaded");
    handlers_.failureHandler(this, true);
}

void Loader1::cancelSelectionHandler()
{
    // There is no media source on the desktop path. Where there is one, its listeners are removed
    // so that a refusal followed by a cancel event calls the handler once.
    if (mediaSource_)
        mediaSource_->removeEventListeners(this);
    handlers_.cancelHandler();
}

} // namespace velmora
