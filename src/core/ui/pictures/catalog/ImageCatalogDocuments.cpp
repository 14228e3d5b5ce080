#include "core/ui/pictures/ImageCatalog.h"

#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "core/ui/pictures/catalog/PictureLoad.h"

namespace velmora {

void ImageCatalog::addToDocument(Record document) const
{
    // The depths and the selection are taken as they show, so that the document reopens stacked as it was.
    const Picture selected = currentlySelected();
    List records;
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        PictureRecord record = catalog_[i];
        const Picture picture = pictureOf(static_cast<int>(i));
        if (picture && picture->parent()) {
            record.childIndex = picture->parent()->getChildIndex(picture);
            record.isSelected = picture == selected;
        }
        records.push(PictureCoding::writeRecord(record));
    }
    List files;
    const std::vector<PictureFile>& table = ImageFileCatalog::instance().catalog();
    for (std::size_t i = 0; i < table.size(); ++i)
        files.push(PictureCoding::writeFile(table[i], static_cast<int>(i)));
    List steps;
    for (const PictureStep& step : imageStepArray_)
        steps.push(PictureCoding::writeStep(step));
    document.set("imageCatalog", records);
    document.set("imageFileCatalog", files);
    document.set("imageStepArray", steps);
}

int ImageCatalog::fromHistoryEntry(const Record& document, bool doImport, bool loadingFromSameTool)
{
    refreshImageOffset();
    lastImagesImported_.clear();
    if (!document["imageCatalog"].isList())
        return 0;
    load_ = make<PictureLoad>(*this, document, doImport, loadingFromSameTool);
    const Ref<PictureLoad> load = load_;
    return load->begin();
}

} // namespace velmora
