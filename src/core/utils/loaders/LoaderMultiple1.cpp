/*
 * Connects a chooser of several files to a set of handlers. `construct` adds the listeners,
 * `chooseFiles` stores the handlers and opens the dialog, and the owner asks for each further
 * picture with `reSelectedHandler`. Two of the chooser's events are sent on unchanged, and the
 * others become handler calls.
 */
#include "core/utils/loaders/LoaderMultiple1.h"

#include "core/utils/loaders/Loader1.h"

namespace velmora {
namespace {

using Chooser = ImageUploaderMultiple1;

} // namespace

void LoaderMultiple1::construct()
{
    EventDispatcher::construct();
    Chooser& chooser = *desktopImageUploader_;
    for (const EventType<Event> type : {Chooser::EVENT_IMAGE_SELECTED, Chooser::EVENT_LOAD_NEXT_IMAGE})
        chooser.addEventListener(type, this, [this, type] { dispatchEvent(type); });
    chooser.addEventListener(Chooser::EVENT_IMAGE_LOADED, this, &LoaderMultiple1::imageLoaded);
    chooser.addEventListener(Chooser::EVENT_LAST_IMAGE_LOADED, this, [this] { lastImageHandler_(); });
    // There is no `Loader1` in this path, so the failure handler gets null and must allow for it.
    chooser.addEventListener(Chooser::EVENT_IMAGE_LOADED_FAILED, this,
                             [this] { handlers_.failureHandler(nullptr, true); });
    chooser.addEventListener(Chooser::EVENT_IMAGE_SELECTION_CANCELLED, this, &LoaderMultiple1::cancelSelectionHandler);
}

void LoaderMultiple1::chooseFiles(LoadHandlers handlers)
{
    setHandlers(std::move(handlers));
    desktopImageUploader_->chooseFiles();
}

void LoaderMultiple1::imageLoaded()
{
    // Set before the handler runs, so that the handler can already fetch the new picture from
    // `imageLoader`.
    imageLoader_ = desktopImageUploader_->imageLoader();
    handlers_.succeed(nullptr);
}

void LoaderMultiple1::cancelSelectionHandler()
{
    removedHandler();
    handlers_.cancelHandler();
}

// Covers the four events that lead to handlers. The two that are merely passed on keep their
// listeners.
void LoaderMultiple1::removedHandler()
{
    for (const EventType<Event> type : {Chooser::EVENT_IMAGE_LOADED, Chooser::EVENT_LAST_IMAGE_LOADED,
                                        Chooser::EVENT_IMAGE_LOADED_FAILED, Chooser::EVENT_IMAGE_SELECTION_CANCELLED})
        desktopImageUploader_->removeEventListeners(this, type);
}

} // namespace velmora
