#pragma once

#include "core/ui/pictures/catalog/PictureRecords.h"

namespace velmora {

class BitmapData;
class ImageCatalog;
class ImageContainer1;

/// One load of a document's pictures into the catalog: they are made one at a time, lowest first, each once its file
/// has been decoded. A picture whose record or file cannot be read is left out, and the user is warned once at the end.
class PictureLoad : public Object {
public:
    PictureLoad(ImageCatalog& catalog, const Record& document, bool importing, bool sameTool);

    /// Takes the document's records; answers how many there are.
    int begin();

private:
    void mapImportedFiles();
    void openRecords();
    void sortByDepth();
    void processNext();
    void decode(const PictureRecord& record, int fileID);
    void loadedNextImage(const PictureRecord& record, int fileID, const Ref<BitmapData>& bitmap);
    void place(const Ref<ImageContainer1>& picture, const PictureRecord& record);
    void finish();
    /// Whether the window is narrower or shorter than the one the document was saved in.
    bool windowLostRoom() const;
    void selectCorrectImageAfterFinishedProcessing();
    void skip();

    ImageCatalog& catalog_;
    Record document_;
    bool importing_;
    bool sameTool_;
    /// The document's records; none where one is unsound.
    std::vector<std::optional<PictureRecord>> saved_;
    std::vector<int> sorted_;
    std::size_t counter_ = 0;
    /// On import: the document's file IDs to those of the present table.
    std::vector<int> fileMapping_;
    std::vector<PictureStepEntry> importObjectsChanged_;
    double offsetDiff_ = 0;
    double savedOffset_ = NaN;
    bool anyFailed_ = false;
};

} // namespace velmora
