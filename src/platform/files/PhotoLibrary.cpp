/*
 * Opens the picture chooser and turns its answer into one event: the first chosen file, a cancel,
 * or an error if it did not open.
 */
#include "platform/files/PhotoLibrary.h"

#include "platform/files/PictureChooser.h"
#include "platform/time/Scheduler.h"

namespace velmora {

void PhotoLibrary::browseForImage(const std::string& language)
{
    const FileFilter pictures{"Images", "*.jpg;*.jpeg;*.png;*.gif;*.JPG;*.JPEG;*.PNG;*.GIF"};
    if (PictureChooser::current().open(
            {.filter = pictures, .onAnswer = {this, &PhotoLibrary::reportChoice}, .language = language}))
        return;
    // Delayed so that the error, like an answer, arrives only after this method has returned.
    delayedCall(0ms, this, [this] { dispatchEvent(make<ErrorEvent>(ErrorEvent::ERROR, "Cannot open the chooser")); });
}

void PhotoLibrary::reportChoice(const std::vector<File>& files)
{
    if (files.empty())
        dispatchEvent(Event::CANCEL);
    else
        dispatchEvent(make<MediaEvent>(MediaPromise{files.front()}));
}

} // namespace velmora
