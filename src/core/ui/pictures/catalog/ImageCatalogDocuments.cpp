#include "core/ui/pictures/ImageCatalog.h"

#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "core/ui/pictures/catalog/PictureLoad.h"

namespace velmora {
namespace {

/// Where each item lands when only those that `keep` holds are kept in their order; `NO_INDEX` for the others.
template <class Item, class Keep>
std::vector<int> keptPlaces(const std::vector<Item>& items, Keep keep)
{
    std::vector<int> places;
    places.reserve(items.size());
    int next = 0;
    for (const Item& item : items)
        places.push_back(keep(item) ? next++ : NO_INDEX);
    return places;
}

int placeOf(const std::vector<int>& places, int index)
{
    return index >= 0 && index < static_cast<int>(places.size()) ? places[index] : NO_INDEX;
}

/// A file that a document can carry: one read from a document that could not be read keeps only its place.
bool isWhole(const PictureFile& file)
{
    return file.encodedByteArray.isText() && file.width > 0 && file.height > 0;
}

/// The step as it names the records and files that are kept, without what it does to the others.
PictureStep renumbered(const PictureStep& step, const std::vector<int>& IDs, const std::vector<int>& fileIDs)
{
    PictureStep kept{.description = step.description, .previousID = step.previousID};
    if (kept.previousID && *kept.previousID != NO_INDEX)
        kept.previousID = placeOf(IDs, *kept.previousID);
    for (PictureStepEntry entry : step.objectsChanged) {
        entry.objectChanged = placeOf(IDs, entry.objectChanged);
        if (entry.objectChanged == NO_INDEX)
            continue;
        if (entry.initialValues) {
            entry.initialValues->ID = entry.objectChanged;
            entry.initialValues->imageFileID = placeOf(fileIDs, entry.initialValues->imageFileID);
            if (entry.initialValues->imageFileID == NO_INDEX || !entry.initialValues->box.isSet())
                entry.initialValues.reset();
        }
        kept.objectsChanged.push_back(std::move(entry));
    }
    return kept;
}

/// The files that the kept records, and the first values of the kept pictures' steps, name among those whole.
std::vector<bool> namedFiles(std::size_t fileCount, const std::vector<int>& wholeFiles,
                             const std::vector<PictureRecord>& records, const std::vector<int>& IDs,
                             const std::vector<PictureStep>& steps)
{
    std::vector<bool> named(fileCount, false);
    const auto name = [&](int file) {
        if (placeOf(wholeFiles, file) != NO_INDEX)
            named[static_cast<std::size_t>(file)] = true;
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (IDs[i] != NO_INDEX)
            name(records[i].imageFileID);
    }
    for (const PictureStep& step : steps) {
        for (const PictureStepEntry& entry : step.objectsChanged) {
            if (placeOf(IDs, entry.objectChanged) != NO_INDEX && entry.initialValues &&
                entry.initialValues->box.isSet())
                name(entry.initialValues->imageFileID);
        }
    }
    return named;
}

} // namespace

ImageCatalog::DocumentNumbers ImageCatalog::documentNumbers() const
{
    // A record kept only for the place of a picture that could not be read, or whose file could not, is left out and
    // the others are numbered again: the document holds no record without a place, a size or a file. A file that
    // nothing left in the document names is left out too, since no open could show it or keep it.
    const std::vector<PictureFile>& table = ImageFileCatalog::instance().catalog();
    const std::vector<int> wholeFiles = keptPlaces(table, isWhole);
    DocumentNumbers numbers;
    numbers.IDs = keptPlaces(catalog_, [&](const PictureRecord& record) {
        return record.box.isSet() && placeOf(wholeFiles, record.imageFileID) != NO_INDEX;
    });
    numbers.fileIDs = keptPlaces(namedFiles(table.size(), wholeFiles, catalog_, numbers.IDs, imageStepArray_),
                                 [](bool named) { return named; });
    return numbers;
}

bool ImageCatalog::savesAPicture() const
{
    return std::ranges::any_of(documentNumbers().IDs, [](int ID) { return ID != NO_INDEX; });
}

void ImageCatalog::addToDocument(Record document) const
{
    const auto [IDs, fileIDs] = documentNumbers();
    // The depths and the selection are taken as they show, so that the document reopens stacked as it was.
    const Picture selected = currentlySelected();
    List records;
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        if (IDs[i] == NO_INDEX)
            continue;
        PictureRecord record = catalog_[i];
        const Picture picture = pictureOf(static_cast<int>(i));
        if (picture && picture->parent()) {
            record.childIndex = picture->parent()->getChildIndex(picture);
            record.isSelected = picture == selected;
        }
        record.ID = IDs[i];
        record.imageFileID = fileIDs[record.imageFileID];
        records.push(PictureCoding::writeRecord(record));
    }
    const std::vector<PictureFile>& table = ImageFileCatalog::instance().catalog();
    List files;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (fileIDs[i] != NO_INDEX)
            files.push(PictureCoding::writeFile(table[i], fileIDs[i]));
    }
    List steps;
    for (const PictureStep& step : imageStepArray_)
        steps.push(PictureCoding::writeStep(renumbered(step, IDs, fileIDs)));
    document.set("imageCatalog", records);
    document.set("imageFileCatalog", files);
    document.set("imageStepArray", steps);
}

int ImageCatalog::fromHistoryEntry(const Record& document, bool doImport, bool loadingFromSameTool)
{
    refreshImageOffset();
    lastImagesImported_.clear();
    lastLoadLeftOutAPicture_ = false;
    if (!document["imageCatalog"].isList())
        return 0;
    load_ = make<PictureLoad>(*this, document, doImport, loadingFromSameTool);
    const Ref<PictureLoad> load = load_;
    return load->begin();
}

} // namespace velmora
