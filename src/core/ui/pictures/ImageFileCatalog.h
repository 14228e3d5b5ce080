#pragma once

#include "platform/object/Value.h"

namespace velmora {

class BitmapData;
class ImageContainer1;

/// One stored picture file, which any number of pictures may show.
struct PictureFile {
    double width = 0;
    double height = 0;
    std::string filename = {};
    /// The text of its PNG or JPEG bytes; held as a value so that documents share it.
    Value encodedByteArray = {};
    /// Empty until it has been decoded.
    Ref<BitmapData> pixels = {};
};

/// The table of picture files that a document carries. A file's ID is its index.
class ImageFileCatalog {
public:
    /// A picture with a longer side is stored as JPEG even if it is transparent.
    static constexpr int MAX_PNG_SIDE = 2000;

    static ImageFileCatalog& instance();

    const std::vector<PictureFile>& catalog() const { return catalog_; }
    /// Names the next file; only the last element of the path is kept.
    void setCurrentFileName(std::string_view path);

    /// Stores the picture's bitmap unless an equal file is there, and answers the file's ID; -1 without a bitmap.
    int add(const Ref<ImageContainer1>& newImage);
    /// The same for a file that is already encoded.
    int addFile(PictureFile file);
    /// The first equal file, or -1.
    int checkForDuplicates(double width, double height, const std::string& encodedByteArray) const;
    void setPixels(int imageFileID, const Ref<BitmapData>& pixels);
    /// The table becomes that of an opened document.
    void fromHistoryEntry(const Record& document);
    void reset() { catalog_.clear(); }

private:
    std::vector<PictureFile> catalog_;
    std::string currentFileName_;
};

} // namespace velmora
