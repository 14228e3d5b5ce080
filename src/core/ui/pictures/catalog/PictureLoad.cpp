/*
 * Rebuilds the pictures of a saved document one after another, either replacing the catalog's
 * content or, when importing, adding to it. begin() reads the records and maps the files, then
 * starts a chain: processNext() picks a record, decode() gets its pixels, and loadedNextImage()
 * puts the picture on the layer and calls processNext() again, until finish() closes the load.
 * Pixels may arrive in a later turn, so begin() can return before the pictures exist. The chain
 * goes on only while the catalog's load_ is this object, so replacing load_ stops it.
 */
#include "core/ui/pictures/catalog/PictureLoad.h"

#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "core/utils/SavedWindow.h"
#include "platform/codec/Deflate.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace velmora {
namespace {

PictureExtents readExtents(const Record& settings, const std::string& prefix)
{
    // The prefix and name form the key, such as "imageLeftMost". Without finite numbers the
    // extents come out inside out, left at FAR and right at -FAR, rather than as a box at the
    // origin.
    const auto edge = [&](const char* name, double fallback) {
        const double value = settings[prefix + name].toNumber();
        return std::isfinite(value) ? value : fallback;
    };
    return {edge("LeftMost", PictureExtents::FAR), edge("RightMost", -PictureExtents::FAR),
            edge("TopMost", PictureExtents::FAR), edge("BottomMost", -PictureExtents::FAR)};
}

} // namespace

PictureLoad::PictureLoad(ImageCatalog& catalog, const Record& document, bool importing, bool sameTool)
    : catalog_(catalog), document_(document), importing_(importing), sameTool_(sameTool)
{}

// The catalog's load_ must already be this object, since a file that cannot be decoded reaches
// loadedNextImage() before this returns. The result counts every saved record, including those
// that cannot be read.
int PictureLoad::begin()
{
    const List records = document_["imageCatalog"].list();
    // An unreadable record still takes a slot, so a position in saved_ is always the picture's
    // saved ID.
    for (std::size_t i = 0; i < records.size(); ++i)
        saved_.push_back(PictureCoding::readRecord(records[i], static_cast<int>(i)));
    // A picture whose record cannot be read, such as one of no size, is warned of as one whose file cannot.
    anyFailed_ = std::ranges::any_of(saved_, [](const std::optional<PictureRecord>& record) { return !record; });
    // A damaged inset would move and grow every picture by the difference: the present one stands in for it.
    savedOffset_ =
        PictureCoding::readInset(document_["workspaceLoadSettings"]["imageOffset"]).value_or(catalog_.imageOffset_);
    // Either branch fills fileMapping_, which processNext() needs to turn a saved file ID into a
    // present one.
    if (importing_)
        mapImportedFiles();
    else
        openRecords();
    sortByDepth();
    processNext();
    return static_cast<int>(records.size());
}

// Gives each saved file one entry in fileMapping_, in order. With three files present, a new file,
// an unreadable one and a copy of present file 1 map to 3, NO_INDEX and 1.
void PictureLoad::mapImportedFiles()
{
    ImageFileCatalog& files = ImageFileCatalog::instance();
    for (const Value& saved : document_["imageFileCatalog"].list()) {
        const std::optional<PictureFile> file = PictureCoding::readFile(saved);
        if (!file) {
            fileMapping_.push_back(NO_INDEX);
            continue;
        }
        const int duplicate = files.checkForDuplicates(file->width, file->height, file->encodedByteArray.text());
        // Files added here are searched too, so a file that the document holds twice is added
        // once.
        fileMapping_.push_back(duplicate != NO_INDEX ? duplicate : files.addFile(*file));
    }
}

void PictureLoad::openRecords()
{
    const Record settings = document_["workspaceLoadSettings"].record();
    catalog_.catalog_.clear();
    catalog_.framesOnGrids_.clear();
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        // An unsound record keeps its place, off the layer, so that every later ID stays what it was.
        catalog_.catalog_.push_back(
            saved_[i].value_or(PictureRecord{.ID = static_cast<int>(i), .hasParent = false, .isSelected = false}));
    }
    // One empty slot per record lets loadedNextImage() store a picture under its ID, in whatever
    // order pictures arrive; a picture that fails leaves its slot null.
    catalog_.imagesArray_.assign(catalog_.catalog_.size(), nullptr);
    catalog_.historyBounds_ = readExtents(settings, "image");
    catalog_.imageStepArray_.clear();
    for (const Value& step : document_["imageStepArray"].list()) {
        if (std::optional<PictureStep> read = PictureCoding::readStep(step, static_cast<int>(saved_.size())))
            catalog_.imageStepArray_.push_back(std::move(*read));
    }
    const double index = settings["imageCurrentStepIndex"].toNumber();
    const int last = static_cast<int>(catalog_.imageStepArray_.size()) - 1;
    // With four steps the last index is 3: a saved 9 becomes 3, and one below NO_INDEX becomes
    // NO_INDEX. An index that is not finite means the last step.
    catalog_.currentStepIndex_ = std::isfinite(index) ? std::clamp(toInt(index), NO_INDEX, last) : last;
    ImageFileCatalog::instance().fromHistoryEntry(document_);
    const int fileCount = static_cast<int>(ImageFileCatalog::instance().catalog().size());
    // The file catalog was just replaced with the document's own files in their saved places, so
    // each maps to itself.
    for (int i = 0; i < fileCount; ++i)
        fileMapping_.push_back(i);
}

// Lists the readable records by rising childIndex. The sort is stable, so equal depths keep their
// saved order: depths 2, 0, 0 give records 1, 2, 0.
void PictureLoad::sortByDepth()
{
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        if (saved_[i])
            sorted_.push_back(static_cast<int>(i));
    }
    std::ranges::stable_sort(sorted_, {}, [this](int i) { return saved_[i]->childIndex; });
}

// Starts at most one picture and returns; loadedNextImage() or skip() moves counter_ on and calls
// this again. The loop itself only passes over records that are not wanted.
void PictureLoad::processNext()
{
    while (counter_ < sorted_.size()) {
        const PictureRecord& record = *saved_[sorted_[counter_]];
        // An import leaves out pictures that were off the layer. Opening a document loads them as
        // well, since its steps can name them by ID.
        if (importing_ && !record.hasParent) {
            ++counter_;
            continue;
        }
        // Only the upper end needs a check, because readRecord() refuses a negative file ID.
        const int fileID =
            record.imageFileID < static_cast<int>(fileMapping_.size()) ? fileMapping_[record.imageFileID] : NO_INDEX;
        decode(record, fileID);
        return;
    }
    finish();
}

// Every path ends in loadedNextImage(), with null pixels on failure, so that one bad file does not
// break the chain.
void PictureLoad::decode(const PictureRecord& record, int fileID)
{
    const std::vector<PictureFile>& files = ImageFileCatalog::instance().catalog();
    if (fileID < 0 || fileID >= static_cast<int>(files.size()) || !files[fileID].encodedByteArray.isText()) {
        loadedNextImage(record, fileID, nullptr);
        return;
    }
    if (const Ref<BitmapData> pixels = files[fileID].pixels) {
        // A file already decoded is not decoded again. It still comes in a later turn, as a decoded one does: the
        // history finishes its own part of the load first.
        delayedCall(0ms, this, [this, record, fileID, pixels] { loadedNextImage(record, fileID, pixels); });
        return;
    }
    const std::optional<Bytes> compressed = PictureCoding::fromByteText(files[fileID].encodedByteArray.text());
    std::optional<Bytes> file =
        compressed ? Deflate::inflate(*compressed, PictureCoding::MAX_FILE_BYTES) : std::nullopt;
    if (!file) {
        loadedNextImage(record, fileID, nullptr);
        return;
    }
    PictureCodec::decodeAsync(std::move(*file), {this, [this, record, fileID](const Ref<BitmapData>& bitmap) {
                                                     loadedNextImage(record, fileID, bitmap);
                                                 }});
}

// Passes over one picture and keeps the load going; the failure is reported once, in finish().
void PictureLoad::skip()
{
    anyFailed_ = true;
    ++counter_;
    processNext();
}

void PictureLoad::loadedNextImage(const PictureRecord& record, int fileID, const Ref<BitmapData>& bitmap)
{
    // A result that arrives after the catalog has dropped or replaced this load must not touch the
    // catalog.
    if (catalog_.load_.get() != this)
        return;
    const Ref<ImageLayer1> layer = catalog_.imageLayer_;
    if (!bitmap || !layer) {
        skip();
        return;
    }
    // Keeping the pixels lets later records that use the same file skip the decoding.
    ImageFileCatalog::instance().setPixels(fileID, bitmap);
    // An imported picture takes the next free ID, so with five records present the first becomes
    // 5; an opened one keeps its saved ID.
    const int ID = importing_ ? static_cast<int>(catalog_.catalog_.size()) : record.ID;
    // The picture stays invisible until it has its pixels and its final place, so it is not shown
    // in the saved box first.
    const Ref<ImageContainer1> picture =
        layer->createNewImageFromHistoryObject({{"x", record.box.x},
                                                {"y", record.box.y},
                                                {"drawWidth", record.box.drawWidth},
                                                {"drawHeight", record.box.drawHeight},
                                                {"rotationAngle", record.rotationAngle},
                                                {"visible", false}});
    if (!picture) {
        skip();
        return;
    }
    picture->setID(ID);
    if (importing_)
        catalog_.lastImagesImported_.push_back(picture);
    else
        catalog_.imagesArray_[ID] = picture;
    picture->setImageFileID(fileID);
    picture->loadBitmapData(bitmap);
    if (record.hasParent)
        layer->setCurrentlySelectedImage(picture);
    place(picture, record);
    if (record.hasParent)
        layer->setCurrentlySelectedImage(picture);
    else
        picture->removeFromParent();
    picture->setVisible(true);
    ++counter_;
    if (importing_) {
        // The record is pushed only if none stands under this ID yet; the next line reads it from
        // there.
        if (ID >= static_cast<int>(catalog_.catalog_.size()))
            catalog_.pushToCatalog(picture);
        const PictureRecord& made = catalog_.catalog_[ID];
        // Entries gather here so that finish() can record the whole import as a single step.
        importObjectsChanged_.push_back({.objectChanged = ID,
                                         .propertiesChanged = {PictureChange::flag(PictureProperty::HasParent, true)},
                                         .childIndex = made.childIndex,
                                         .initialValues = made});
    } else {
        catalog_.updateCatalog(ID, picture);
    }
    processNext();
}

// Adapts the saved box to the present workspace. With the same tool, a grid and saved cells, the
// box follows the cells; otherwise it is shifted by the loading offset and adjusted for the
// difference in inset.
void PictureLoad::place(const Ref<ImageContainer1>& picture, const PictureRecord& record)
{
    // Rounding removes floating-point residue, which would otherwise fail the comparison with zero
    // below and resize pictures needlessly.
    offsetDiff_ = toThousandths(catalog_.imageOffset_ - savedOffset_);
    const Point shift = catalog_.loadingOffset_;
    if (sameTool_ && catalog_.grid_ && record.cells.isSet()) {
        picture->setBox(catalog_.grid_->toPixels(record.cells, record.box));
        catalog_.updateCatalog(picture->ID(), picture);
        return;
    }
    if (offsetDiff_ == 0 && shift == Point())
        return;
    // A saved inset of 5 and a present one of 8 inflate the frame by 3, so the content inside
    // keeps its size.
    picture->setBox(record.box.movedBy(shift).inflated(offsetDiff_));
    catalog_.giveToOverlay(picture, {.onStage = record.hasParent});
}

void PictureLoad::finish()
{
    // Clearing load_ below may release the last other reference to this object, whose members are
    // still used afterwards.
    const Ref<PictureLoad> keep(this);
    if (!importing_)
        selectCorrectImageAfterFinishedProcessing();
    // The copy stays valid even if the handler replaces finishedHandler_ while it runs. It is
    // called while load_ is still set.
    const Callback<> handler = catalog_.finishedHandler_;
    handler();
    catalog_.load_ = nullptr;
    catalog_.currentlyReverting_ = false;
    // A document saved in a larger window may hold pictures that this one would show none of; in a window as large,
    // every picture lies where it was saved, within reach or not.
    if (windowLostRoom())
        catalog_.keepAllInReach();
    // An import that placed no picture adds no step.
    if (importing_ && !importObjectsChanged_.empty())
        catalog_.pushToHistoryArray(std::move(importObjectsChanged_), "import");
    catalog_.lastLoadLeftOutAPicture_ = anyFailed_;
    if (anyFailed_) {
        if (const Ref<ImageLayer1> layer = catalog_.imageLayer_)
            layer->showImportWarning();
    }
}

// Without a layer on a stage there is no size to compare, which counts as no room lost.
bool PictureLoad::windowLostRoom() const
{
    const Ref<ImageLayer1> layer = catalog_.imageLayer_;
    const Ref<Stage> stage = layer ? layer->stage() : nullptr;
    if (!stage)
        return false;
    return velmora::windowLostRoom(document_["workspaceLoadSettings"].record(), stage->stageWidth(),
                                   stage->stageHeight());
}

// Restores the selection after opening. Placing pictures selected each one on the layer in turn,
// so every path with a layer must either select the saved picture or deselect all.
void PictureLoad::selectCorrectImageAfterFinishedProcessing()
{
    const Ref<ImageLayer1> layer = catalog_.imageLayer_;
    if (!layer)
        return;
    const int index = catalog_.currentStepIndex_;
    const std::vector<PictureStep>& steps = catalog_.imageStepArray_;
    if (index < 0 || index >= static_cast<int>(steps.size()) || !steps[index].previousID) {
        layer->deselectAll();
        return;
    }
    const int previousID = *steps[index].previousID;
    // The ID may be NO_INDEX or name a picture that is now off the layer; then no picture counts
    // as previously selected.
    const bool previousShows = previousID >= 0 && previousID < static_cast<int>(catalog_.catalog_.size()) &&
                               catalog_.catalog_[previousID].hasParent;
    layer->setPreviouslySelectedImage(previousShows ? catalog_.pictureOf(previousID) : nullptr);
    for (const std::optional<PictureRecord>& record : saved_) {
        // The first record saved as selected and on the layer wins. If its picture failed to load,
        // the search goes on.
        if (record && record->isSelected && record->hasParent) {
            const Ref<ImageContainer1> picture = catalog_.pictureOf(record->ID);
            if (picture && layer->currentlySelectedImage() != picture)
                layer->setCurrentlySelectedImage(picture);
            if (picture)
                return;
        }
    }
    layer->deselectAll();
}

} // namespace velmora
