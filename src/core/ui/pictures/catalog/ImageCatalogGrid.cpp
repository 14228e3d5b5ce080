/*
 * Keeps the pixel boxes and the grid cells of pictures in agreement, both in the catalog's records
 * and in the recorded steps. A new grid enters through setGrid, and changeGridCoordinates then
 * either moves the pictures to their cells or leaves them in place and works out new cells.
 * Scaling and changes of the inset rewrite boxes instead, with rewriteSteps carrying the same kind
 * of change through the history, so that undo lands where the pictures now are. The last part
 * measures how far the pictures reach. Much of it depends on grid_ and imageOffset_, which must be
 * up to date before any box is converted.
 */
#include "core/ui/pictures/ImageCatalog.h"

#include "core/display/grids/GridRectangular1.h"
#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "core/ui/pictures/PictureHost.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

/// A box whose measures are those of the changes, before or after; NaN where the entry has none.
PictureBox changedBox(PictureStepEntry& entry, bool inCells, bool after)
{
    PictureBox box;
    // The result is a copy, so callers can overwrite the entry's changes measure by measure while
    // still reading the values from before the rewrite.
    for (const BoxMeasure& measure : BOX_MEASURES) {
        if (const PictureChange* change = entry.find(inCells ? measure.inCells : measure.inPixels))
            box.*measure.member = after ? change->after : change->before;
    }
    return box;
}

} // namespace

bool ImageCatalog::scaleWithGrid() const
{
    return appTarget_->scalesWithGrid();
}

void ImageCatalog::setGrid(const Ref<GridRectangular1>& grid)
{
    if (!grid)
        return;
    // The offset is refreshed first because the new PictureGrid takes imageOffset_ into itself.
    refreshImageOffset();
    // The old grid must be saved before grid_ is overwritten: placeImageOnGrid notes each frame
    // together with the grid it stood on. On the first grid there is nothing to save, and nothing
    // is noted.
    previousGrid_ = grid_;
    grid_ = PictureGrid{grid->cellWidth(), grid->cellHeight(), {grid->xOffset(), grid->yOffset()}, imageOffset_};
    // While this flag is up changeSelection records nothing, so handing the pictures round below
    // adds no step to the history.
    currentlyReverting_ = true;
    if (const Ref<ImageLayer1> layer = imageLayer_) {
        layer->setX(grid->xOffset());
        layer->setY(grid->yOffset());
        layer->alignControlLayer();
        changeGridCoordinates();
    }
    currentlyReverting_ = false;
}

void ImageCatalog::changeGridCoordinates()
{
    const Ref<ImageLayer1> layer = imageLayer_;
    if (catalog_.empty() || !grid_ || !layer)
        return;
    // The selection is remembered here and set again at the end if the loop has changed it.
    const Picture selected = layer->currentlySelectedImage();
    const bool scales = scaleWithGrid();
    for (const int ID : idsByDepth()) {
        if (scales)
            placeImageOnGrid(ID);
        else
            holdTheLeastSize(ID);
        updateBounds(imagesArray_[ID]);
    }
    // Without scaling the pictures stay where they are, so that the steps too must name that place in cells.
    if (!scales)
        keepStepsInPlace();
    if (layer->currentlySelectedImage() != selected)
        layer->setCurrentlySelectedImage(selected);
}

// Treats the cells as the lasting place of a picture and derives its pixels from them, for the
// record, the picture and the overlay alike.
void ImageCatalog::placeImageOnGrid(int ID)
{
    const Picture picture = pictureOf(ID);
    if (!picture || !grid_)
        return;
    PictureRecord& record = catalog_[ID];
    // A record that has no cells yet gets them from its present box, so that there is a place to
    // convert back from.
    if (!record.cells.isSet())
        recalculateGridCoordinates(record);
    FramesOnGrids& frames = framesOnGrids_[ID];
    // This has to come before record.box is overwritten below, since it pairs the cells with the
    // pixels they had on the previous grid.
    if (previousGrid_)
        frames.note(record.cells, *previousGrid_, record.box);
    // A frame already known for this grid is preferred to a fresh conversion; toPixels is used
    // only when there is none.
    record.box = frames.on(*grid_, record.cells).value_or(grid_->toPixels(record.cells, record.box));
    picture->setBox(record.box);
    giveToOverlay(picture, {.onStage = static_cast<bool>(picture->parent())});
}

// A picture that stays where it is keeps its frame, but the inset inside the frame may have grown since: a frame
// that no longer holds the least picture inside the present inset grows by as much on every side, so that the picture
// inside keeps its size and no negative size is kept in cells or saved.
void ImageCatalog::holdTheLeastSize(int ID)
{
    PictureRecord& record = catalog_[ID];
    const double least = ImageResizingRectangle1::leastSideAtThePresentInset();
    // With a least side of 40 and a frame of 100 by 30 the shortfall is 10, so 5 is added on every
    // side and the frame becomes 110 by 40.
    const double shortfall = least - min(record.box.drawWidth, record.box.drawHeight);
    if (record.box.isSet() && shortfall > 0) {
        record.box = record.box.inflated(shortfall / 2).rounded();
        if (const Picture picture = pictureOf(ID)) {
            picture->setBox(record.box);
            giveToOverlay(picture, {.onStage = static_cast<bool>(picture->parent())});
        }
    }
    // The cells are worked out again even when the frame did not grow, because the grid under it
    // may be a new one.
    recalculateGridCoordinates(record);
}

// Without a grid, or for a box that is not set, the cells stay as they were rather than being
// cleared.
void ImageCatalog::recalculateGridCoordinates(PictureRecord& record) const
{
    if (grid_ && record.box.isSet())
        record.cells = grid_->toCells(record.box);
}

// Rewrites cells from pixels and leaves the pixels alone, the reverse of matchImageHistoryToGrid.
// It reads grid_ unchecked, so a grid must be set, as changeGridCoordinates makes sure.
void ImageCatalog::keepStepsInPlace()
{
    const PictureGrid grid = *grid_;
    for (PictureStep& step : imageStepArray_) {
        for (PictureStepEntry& entry : step.objectsChanged) {
            if (entry.initialValues)
                recalculateGridCoordinates(*entry.initialValues);
            for (const bool after : {false, true}) {
                const PictureBox cells = grid.toCells(changedBox(entry, false, after));
                for (const BoxMeasure& measure : BOX_MEASURES) {
                    PictureChange* change = entry.find(measure.inCells);
                    // Only a measure that the entry holds both in pixels and in cells is
                    // rewritten; without the pixels there is nothing to derive the cells from.
                    if (change && entry.find(measure.inPixels))
                        (after ? change->after : change->before) = cells.*measure.member;
                }
            }
        }
    }
}

void ImageCatalog::reEstablishControlContainers()
{
    for (const Picture& picture : imagesArray_) {
        if (!picture || !picture->parent())
            continue;
        currentlyReverting_ = true;
        giveToOverlay(picture, {});
    }
}

PictureBox ImageCatalog::scaleObject(const PictureBox& box, const Scaling& scaling) const
{
    // With a grid the box comes back unchanged, except while importingInfiniteToolFile_ is set.
    if (grid_ && !importingInfiniteToolFile_)
        return box;
    const double off = imageOffset_;
    const double factor = scaling.factor;
    // The frame is wider than its content by the offset on every side, and only the content is
    // scaled. With an offset of 10, a factor of 2 and no shift, x 90 and width 120 hold content at
    // 100 that is 100 wide; it becomes 200 and 200, so the frame gets x 190 and width 220.
    PictureBox scaled{scaling.shift.x + factor * (box.x + off) - off, scaling.shift.y + factor * (box.y + off) - off,
                      factor * (box.drawWidth - 2 * off) + 2 * off, factor * (box.drawHeight - 2 * off) + 2 * off};
    const Ref<ImageLayer1> layer = imageLayer_;
    // Here the distance to the bottom of the stage is scaled instead: with a height of 600, a
    // factor of 2 and no shift, y 500 is 100 above the bottom and becomes 400.
    if (scaling.fromBottom && layer && layer->stage()) {
        const double height = layer->stage()->stageHeight();
        scaled.y = scaling.shift.y + height - factor * (height - box.y);
    }
    return scaled;
}

void ImageCatalog::scaleWithAnnotation(const Scaling& scaling)
{
    if (scaling.factor == 1 && scaling.shift == Point() && !importingInfiniteToolFile_)
        return;
    refreshImageOffset();
    // The list is copied, so the loop is not disturbed if the members change while pictures are
    // handed to the overlay.
    const std::vector<Picture> pictures = importingInfiniteToolFile_ ? lastImagesImported_ : imagesArray_;
    for (const Picture& picture : pictures)
        scalePicture(picture, scaling);
    // The steps are rewritten only when there is a grid, and during a load only if
    // importingInfiniteToolFile_ is set.
    if (!grid_ || (load_ && !importingInfiniteToolFile_))
        return;
    const double off = imageOffset_;
    const Point origin = scaling.origin;
    const double factor = scaling.factor;
    rewriteSteps([this, scaling](const PictureBox& box) { return scaleObject(box, scaling); },
                 [=](const PictureBox& box) {
                     // Scales about the origin, again without the inset: with origin 100, offset
                     // 10, factor 2 and no shift, x 140 has its content at 150, which moves to
                     // 200, so x becomes 190.
                     return PictureBox{scaling.shift.x + origin.x + factor * (box.x - origin.x + off) - off,
                                       scaling.shift.y + origin.y + factor * (box.y - origin.y + off) - off,
                                       factor * (box.drawWidth - 2 * off) + 2 * off,
                                       factor * (box.drawHeight - 2 * off) + 2 * off};
                 });
}

void ImageCatalog::scalePicture(const Picture& picture, const Scaling& scaling)
{
    // The list of imported pictures can name one that imagesArray_ does not hold; such a picture
    // is left alone.
    if (!picture || std::ranges::find(imagesArray_, picture) == imagesArray_.end())
        return;
    // Noted before the overlay gets the picture, so that one that was off the layer is taken off
    // again afterwards and scaling does not bring it back into view.
    const bool onLayer = static_cast<bool>(picture->parent());
    picture->setBox(scaleObject(picture->box(), scaling));
    currentlyReverting_ = true;
    giveToOverlay(picture, {});
    if (!onLayer)
        picture->removeFromParent();
    currentlyReverting_ = false;
    updateCatalog(picture->ID(), picture);
}

void ImageCatalog::updateCatalog(int ID, const Picture& picture)
{
    if (ID < 0)
        return;
    // An ID past the end of the catalog means that the picture has no record yet, so one is added
    // instead of updated.
    if (ID >= static_cast<int>(catalog_.size())) {
        pushToCatalog(picture);
        return;
    }
    catalog_[ID].box = picture->box();
    recalculateGridCoordinates(catalog_[ID]);
}

// Takes one rewrite for the first values of a picture and another for the changes, since callers
// may need to treat the two differently. The cells of the first values are derived again from the
// new box.
void ImageCatalog::rewriteSteps(const BoxRewrite& ofInitialValues, const BoxRewrite& ofChanges)
{
    for (PictureStep& step : imageStepArray_) {
        for (PictureStepEntry& entry : step.objectsChanged) {
            if (entry.initialValues) {
                entry.initialValues->box = ofInitialValues(entry.initialValues->box);
                recalculateGridCoordinates(*entry.initialValues);
            }
            fixHistoryValues(entry, ofChanges);
        }
    }
}

// Rewrites the pixel changes of an entry and, when there is a grid, adds a cell change for each
// pixel change that lacks one. A cell change that is already there keeps its values.
void ImageCatalog::fixHistoryValues(PictureStepEntry& entry, const BoxRewrite& rewrite) const
{
    for (const bool after : {false, true}) {
        const PictureBox pixels = rewrite(changedBox(entry, false, after));
        const PictureBox cells = grid_ ? grid_->toCells(pixels) : PictureBox{};
        for (const BoxMeasure& measure : BOX_MEASURES) {
            PictureChange* change = entry.find(measure.inPixels);
            if (!change)
                continue;
            (after ? change->after : change->before) = pixels.*measure.member;
            if (!grid_ || !after)
                continue;
            if (!entry.find(measure.inCells)) {
                const double before = grid_->toCells(rewrite(changedBox(entry, false, false))).*measure.member;
                entry.propertiesChanged.push_back({measure.inCells, before, cells.*measure.member});
            }
        }
    }
}

// Derives pixels from cells, so that replaying a step puts pictures where their cells lie on the
// present grid. First values without cells keep their box.
void ImageCatalog::matchImageHistoryToGrid()
{
    if (!grid_)
        return;
    const PictureGrid grid = *grid_;
    for (PictureStep& step : imageStepArray_) {
        for (PictureStepEntry& entry : step.objectsChanged) {
            if (entry.initialValues && entry.initialValues->cells.isSet())
                entry.initialValues->box = grid.toPixels(entry.initialValues->cells, entry.initialValues->box);
            for (const bool after : {false, true}) {
                const PictureBox pixels =
                    grid.toPixels(changedBox(entry, true, after), changedBox(entry, false, after));
                for (const BoxMeasure& measure : BOX_MEASURES) {
                    PictureChange* change = entry.find(measure.inPixels);
                    if (change && entry.find(measure.inCells))
                        (after ? change->after : change->before) = pixels.*measure.member;
                }
            }
        }
    }
}

void ImageCatalog::recalculateHistoryWithOffset(double offsetDiff)
{
    // A difference of 3 turns x 50 and width 100 into 47 and 106, so the content inside the frame
    // stays put while the inset grows.
    const auto shift = [offsetDiff](const PictureBox& box) { return box.inflated(offsetDiff); };
    rewriteSteps(shift, shift);
}

void ImageCatalog::recalculateHistoryPositions(Point change, double offsetDiff)
{
    rewriteSteps([change](const PictureBox& box) { return box.movedBy(change); },
                 [change, offsetDiff](const PictureBox& box) { return box.movedBy(change).inflated(offsetDiff); });
}

// Extents

Rectangle ImageCatalog::calculateBounds(const Picture& picture)
{
    const PictureBox box = picture->box();
    if (!picture->contentInverted())
        return {box.x, box.y, box.drawWidth, box.drawHeight};
    // Swaps the sides about the same centre: a box at 0, 0 of 200 by 100 gives a shift of 50 and
    // bounds at 50, -50 of 100 by 200, both centred on 100, 50.
    const double shift = (box.drawWidth - box.drawHeight) / 2;
    return {box.x + shift, box.y - shift, box.drawHeight, box.drawWidth};
}

namespace {

void widen(PictureExtents& extents, const Rectangle& bounds)
{
    extents.leftMost = std::min(extents.leftMost, bounds.x);
    extents.topMost = std::min(extents.topMost, bounds.y);
    extents.rightMost = std::max(extents.rightMost, bounds.x + bounds.width);
    extents.bottomMost = std::max(extents.bottomMost, bounds.y + bounds.height);
}

} // namespace

// Only ever widens historyBounds_, so places that pictures have since left still count.
// recalculateCurrentBounds starts afresh and measures just the present ones.
void ImageCatalog::updateBounds(const Picture& picture)
{
    if (picture && picture->parent())
        widen(historyBounds_, calculateBounds(picture));
}

PictureExtents ImageCatalog::recalculateCurrentBounds() const
{
    PictureExtents extents;
    for (std::size_t i = 0; i < catalog_.size() && i < imagesArray_.size(); ++i) {
        if (imagesArray_[i] && imagesArray_[i]->parent())
            widen(extents, calculateBounds(imagesArray_[i]));
    }
    return extents;
}

} // namespace velmora
