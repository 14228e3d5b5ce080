/*
 * Keeps the list of encoded picture files, where a file's ID is its position. A new picture is
 * encoded, compared with the files already held, and appended only when none matches, so pictures
 * with the same content share one entry. The name set beforehand goes to the next file that is
 * really appended. Opening a document replaces the whole list, after which IDs from before name
 * other files or none.
 */
#include "core/ui/pictures/ImageFileCatalog.h"

#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "platform/display/BitmapData.h"
#include "platform/object/RunState.h"

namespace velmora {

ImageFileCatalog& ImageFileCatalog::instance()
{
    return runState<ImageFileCatalog>();
}

void ImageFileCatalog::setCurrentFileName(std::string_view path)
{
    // Both separators count: "a/b\cat.png" gives "cat.png", and a path with neither is kept whole.
    const std::size_t slash = path.find_last_of("/\\");
    currentFileName_ = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

int ImageFileCatalog::add(const Ref<ImageContainer1>& newImage)
{
    const Ref<BitmapData> bitmap = newImage ? newImage->bitmap() : nullptr;
    if (!bitmap)
        return NO_INDEX;
    const double width = bitmap->width();
    const double height = bitmap->height();
    // Encoding comes before the search because files are compared by their encoded text, not by
    // their pixels.
    std::string text = PictureCoding::encodePicture(*bitmap);
    const int duplicate = checkForDuplicates(width, height, text);
    if (duplicate != NO_INDEX)
        return duplicate;
    // The exchange uses the name up, so a later picture added without a name of its own does not
    // inherit it.
    const int ID = addFile({.width = width,
                            .height = height,
                            .filename = std::exchange(currentFileName_, {}),
                            .encodedByteArray = Value::ofText(text)});
    setPixels(ID, bitmap);
    return ID;
}

int ImageFileCatalog::addFile(PictureFile file)
{
    catalog_.push_back(std::move(file));
    return static_cast<int>(catalog_.size()) - 1;
}

int ImageFileCatalog::checkForDuplicates(double width, double height, const std::string& encodedByteArray) const
{
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        const PictureFile& file = catalog_[i];
        // The sizes are compared first, so the long texts are compared only for files of equal
        // size.
        if (file.width == width && file.height == height && file.encodedByteArray.text() == encodedByteArray)
            return static_cast<int>(i);
    }
    return NO_INDEX;
}

void ImageFileCatalog::setPixels(int imageFileID, const Ref<BitmapData>& pixels)
{
    // An ID outside the list is ignored.
    if (imageFileID >= 0 && imageFileID < static_cast<int>(catalog_.size()))
        catalog_[imageFileID].pixels = pixels;
}

void ImageFileCatalog::fromHistoryEntry(const Record& document)
{
    catalog_.clear();
    for (const Value& saved : document["imageFileCatalog"].list()) {
        // A file that cannot be read keeps its place, so that the records that name later files still find them.
        catalog_.push_back(PictureCoding::readFile(saved).value_or(PictureFile{}));
    }
}

} // namespace velmora
