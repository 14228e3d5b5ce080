/*
 * Steps through a list of chosen files, one decode at a time. After a choice the first file loads
 * by itself; each later one waits for `reSelectedHandler`. With three files, the call that finds
 * the index at 3 reports the end.
 */
#include "core/utils/loaders/ImageUploaderMultiple1.h"

namespace velmora {

void ImageUploaderMultiple1::handleChoice(const std::vector<File>& files)
{
    files_ = files;
    index_ = 0;
    delayedCall(READ_DELAY, this, &ImageUploaderMultiple1::loadCurrentIndex);
}

void ImageUploaderMultiple1::loadCurrentIndex()
{
    if (index_ == 0)
        dispatchEvent(EVENT_IMAGE_SELECTED);
    if (index_ >= files_.size())
        return;
    dispatchEvent(EVENT_LOAD_NEXT_IMAGE);
    loadFileReference(files_[index_]);
}

// An address given as text has no file name to report, so `currentFile_` is emptied for it.
void ImageUploaderMultiple1::loadFileReference(const FileOrAddress& fileRef)
{
    const File* file = std::get_if<File>(&fileRef);
    currentFile_ = file ? std::optional(*file) : std::nullopt;
    decode(file ? file->url() : std::get<std::string>(fileRef));
}

void ImageUploaderMultiple1::handleDecoded()
{
    if (currentFile_)
        fileNameHandler_(currentFile_->name());
    dispatchEvent(EVENT_IMAGE_LOADED);
    // Moves on after the event, so during it the index still names the picture being reported.
    ++index_;
}

void ImageUploaderMultiple1::reSelectedHandler()
{
    if (index_ < files_.size())
        loadCurrentIndex();
    else if (!files_.empty())
        dispatchEvent(EVENT_LAST_IMAGE_LOADED);
}

} // namespace velmora
