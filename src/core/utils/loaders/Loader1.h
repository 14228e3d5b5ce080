#pragma once

#include "core/utils/FileUtil.h"
#include "core/utils/loaders/LoadHandlers.h"
#include "platform/display/Loader.h"

namespace velmora {

class ImageUploader1;
class MediaEvent;
class PermissionEvent;
class PhotoLibrary;
class PictureLoaderHost;

/// Brings in one picture, from the photo library or from a file or address. Every load ends in exactly one of its
/// handlers, provided that someone holds the loader.
class Loader1 : public Loader {
public:
    explicit Loader1(const Ref<PictureLoaderHost>& appTarget) : appTarget_(appTarget) {}

    /// Lets the user choose a photo. A refused permission counts as a cancel.
    void chooseFile(LoadHandlers handlers);
    void fromFile(const FileOrAddress& fileRef, LoadHandlers handlers);
    void readyToBrowse();

    /// Holds the picture after a success.
    const Ref<Loader>& imageLoader() const { return imageLoader_; }

    /// On, as it is on every platform, pictures are chosen in the photo library and not through the desktop's button.
    bool usingTouchDevice() const { return usingTouchDevice_; }
    void setUsingTouchDevice(bool touch) { usingTouchDevice_ = touch; }

private:
    void chooseOnDesktop();
    void takeDesktopPicture();
    void handlePermission(const PermissionEvent& event);
    void imageSelected(const MediaEvent& event);
    void loadOnMobile(const MediaPromise& promise);
    void prepareDecoder();
    void progressEventHandler();
    void imageLoaded();
    void imageLoadFailed();
    void cancelSelectionHandler();

    Weak<PictureLoaderHost> appTarget_;
    LoadHandlers handlers_;
    Ref<PhotoLibrary> mediaSource_;
    Ref<Loader> imageLoader_;
    Ref<ImageUploader1> desktopImageUploader_;
    bool usingTouchDevice_ = true;
};

} // namespace velmora
