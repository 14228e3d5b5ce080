#pragma once

#include "core/utils/loaders/ImageUploaderMultiple1.h"
#include "core/utils/loaders/LoadHandlers.h"

namespace velmora {

/// Brings in several chosen pictures one after another. Passes on its chooser's `EVENT_IMAGE_SELECTED` and
/// `EVENT_LOAD_NEXT_IMAGE`.
class LoaderMultiple1 : public EventDispatcher {
public:
    void construct() override;

    void chooseFiles(LoadHandlers handlers);
    void setHandlers(LoadHandlers handlers) { handlers_ = std::move(handlers); }
    void setLastImageHandler(Callback<> handler) { lastImageHandler_ = std::move(handler); }

    void loadFileReference(const FileOrAddress& fileRef) { desktopImageUploader_->loadFileReference(fileRef); }
    void reSelectedHandler() { desktopImageUploader_->reSelectedHandler(); }
    /// No handler is called afterwards.
    void removedHandler();

    const Ref<ImageUploaderMultiple1>& desktopImageUploader() const { return desktopImageUploader_; }
    /// Holds the latest picture.
    const Ref<Loader>& imageLoader() const { return imageLoader_; }

private:
    void imageLoaded();
    void cancelSelectionHandler();

    Ref<ImageUploaderMultiple1> desktopImageUploader_ = make<ImageUploaderMultiple1>();
    Ref<Loader> imageLoader_;
    LoadHandlers handlers_;
    Callback<> lastImageHandler_;
};

} // namespace velmora
