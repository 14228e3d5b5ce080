/*
 * Keeps a record of each picture added and turns changes to pictures into history steps. A
 * picture's ID is its index in both catalog_ and imagesArray_, so the two grow and are cleared
 * together. The recording methods compare a picture with its record, bring the record up to date
 * and hand the entries to pushToHistoryArray, which also tells the host. Work that needs the
 * overlay in place waits in waitingAdd_ or synchFunction_ until synchOverHandler is called for
 * that picture. While a revert is under way no new steps are recorded.
 */
#include "core/ui/pictures/ImageCatalog.h"

#include "core/events/ImageLayerEvent.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/PictureHost.h"
#include "core/ui/pictures/catalog/PictureLoad.h"
#include "core/utils/SystemUtil.h"
#include "platform/object/RunState.h"

namespace velmora {
namespace {

constexpr const char* MULTI_SELECTED = "multiSelected";

// An object without a parent gives 0, the same as the lowest child, so callers that must tell the
// two apart check the parent first.
int depthIn(const Ref<DisplayObject>& object)
{
    const Ref<DisplayObjectContainer> parent = object->parent();
    return parent ? parent->getChildIndex(object) : 0;
}

} // namespace

ImageCatalog& ImageCatalog::instance()
{
    // Of the run, not of the process: a program started after another must not meet its pictures, steps and flags.
    auto& catalog = runState<Ref<ImageCatalog>>();
    if (!catalog)
        catalog = make<ImageCatalog>();
    return *catalog;
}

void ImageCatalog::construct()
{
    Object::construct();
    appTarget_ = make<PictureHost>();
    imageOffset_ = SystemUtil::imageOffset();
}

void ImageCatalog::setAppTarget(const Ref<PictureHost>& host)
{
    // A null host is replaced by the plain base, which is why the rest of the class uses
    // appTarget_ without a check. Steps and records made under the former host are dropped.
    appTarget_ = host ? host : make<PictureHost>();
    reset();
}

void ImageCatalog::setImageLayer(const Ref<ImageLayer1>& layer)
{
    // The old layer is let go first, so that its selections no longer cancel work waiting here.
    // Setting the same layer again also leaves just one listener.
    if (const Ref<ImageLayer1> old = imageLayer_)
        old->removeEventListener(ImageLayerEvent::SELECTED_IMAGE, this, &ImageCatalog::handleSelectionEvent);
    imageLayer_ = layer;
    if (layer)
        layer->addEventListener(ImageLayerEvent::SELECTED_IMAGE, this, &ImageCatalog::handleSelectionEvent);
}

void ImageCatalog::reset()
{
    catalog_.clear();
    framesOnGrids_.clear();
    imagesArray_.clear();
    imageStepArray_.clear();
    ImageFileCatalog::instance().reset();
    waitingAdd_ = nullptr;
    clearWaitingOperation();
    historyBounds_ = {};
    clearDeferredValues();
    currentStepIndex_ = NO_INDEX;
    currentlyReverting_ = false;
    load_ = nullptr;
    lastImagesImported_.clear();
}

// An ID outside the array gives null, so callers can pass on an index that stands for no picture.
ImageCatalog::Picture ImageCatalog::pictureOf(int ID) const
{
    if (ID < 0 || ID >= static_cast<int>(imagesArray_.size()))
        return nullptr;
    return imagesArray_[ID];
}

// Stricter than isRecorded: the picture must also be a child of the present layer. A picture taken
// off the layer keeps its ID and its record, so it passes isRecorded and fails here.
bool ImageCatalog::isValid(const Picture& picture) const
{
    const Ref<ImageLayer1> layer = imageLayer_;
    return picture && layer && picture->parent() == layer && picture->ID() >= 0 &&
           picture->ID() < static_cast<int>(catalog_.size());
}

bool ImageCatalog::isRecorded(const Picture& picture) const
{
    return picture && picture->ID() >= 0 && picture->ID() < static_cast<int>(catalog_.size());
}

std::vector<int> ImageCatalog::idsByDepth() const
{
    std::vector<int> IDs(catalog_.size());
    for (std::size_t i = 0; i < IDs.size(); ++i)
        IDs[i] = static_cast<int>(i);
    // The sort is stable, so pictures with equal depths stay in order of ID. Child indexes of 2, 0
    // and 1 for IDs 0, 1 and 2 give the order 1, 2, 0.
    std::ranges::stable_sort(IDs, {}, [this](int ID) { return catalog_[ID].childIndex; });
    return IDs;
}

ImageCatalog::Picture ImageCatalog::previouslySelected() const
{
    const Ref<ImageLayer1> layer = imageLayer_;
    return layer ? layer->previouslySelectedImage() : nullptr;
}

ImageCatalog::Picture ImageCatalog::currentlySelected() const
{
    const Ref<ImageLayer1> layer = imageLayer_;
    return layer ? layer->currentlySelectedImage() : nullptr;
}

void ImageCatalog::refreshImageOffset()
{
    imageOffset_ = SystemUtil::imageOffset();
    // The grid holds its own copy of the inset, which has to follow or cells would be worked out
    // from the old one.
    if (grid_)
        grid_->inset = imageOffset_;
}

// Recording

PictureRecord& ImageCatalog::pushToCatalog(const Picture& picture)
{
    // This may move the picture, so it has to come before the box is read into the record.
    if (const Ref<ImageLayer1> layer = imageLayer_)
        layer->keepInReach(picture);
    if (const Picture previous = previouslySelected(); isRecorded(previous))
        catalog_[previous->ID()].isSelected = false;
    // The ID is the size before the push, and so the index that the record is about to get. The
    // box and the angle are rounded here, and the cells are then worked out from the rounded box.
    PictureRecord record{.ID = static_cast<int>(catalog_.size()),
                         .imageFileID = picture->imageFileID(),
                         .box = picture->box().rounded(),
                         .rotationAngle = toThousandths(picture->rotationAngle()),
                         .hasParent = true,
                         .isSelected = true,
                         .childIndex = depthIn(picture)};
    recalculateGridCoordinates(record);
    picture->setID(record.ID);
    imagesArray_.push_back(picture);
    catalog_.push_back(record);
    return catalog_.back();
}

// With waitForSynch the picture is only noted, and synchOverHandler records it later. There is
// room for one: if A waits and B is added in the same way, A is recorded at once and its ID
// returned, while B takes its place. In the other waiting cases the answer is NO_INDEX.
int ImageCatalog::add(const Picture& newImage, bool waitForSynch, int copiedFromID, std::optional<int> previousID)
{
    if (!newImage)
        return NO_INDEX;
    if (previousID)
        previousIDForAdd_ = *previousID;
    // Workspace elements that are still selected have to be deselected along with the add. The
    // details are kept in deferred_ unless a deferred action is already described there, and
    // imageToAdd makes select() stay silent meanwhile.
    if (!deferred_.description) {
        const List selected = appTarget_->selectedElements();
        if (!selected.empty()) {
            deferred_.imageToAdd = newImage;
            deferred_.description = "deselectElements deferred";
            deferred_.objects = selected;
            deferred_.properties = List{MULTI_SELECTED};
        }
    }
    if (currentlyReverting())
        return NO_INDEX;
    if (!waitForSynch)
        return recordAdd(newImage, copiedFromID);

    const Picture selected = currentlySelected();
    // The selected picture counts as the previous one only if it is still on a parent and is not
    // the new picture itself. It is remembered now because the selection will have changed by the
    // time the add is recorded.
    selectPrevious_ = selected && selected->parent() && selected != newImage;
    imageToDeselectOnAdd_ = selectPrevious_ ? selected : nullptr;
    const Picture older = waitingAdd_ != newImage ? waitingAdd_ : nullptr;
    waitingAdd_ = newImage;
    return older ? recordAdd(older, copiedFromID) : NO_INDEX;
}

int ImageCatalog::recordAdd(const Picture& picture, int copiedFromID)
{
    if (copiedFromID != NO_INDEX)
        imageToDeselectOnAdd_ = pictureOf(copiedFromID);
    // Giving the picture to the overlay selects it, and this flag makes ignoresSelectionReport
    // swallow the report, since the add step already holds the selection. It is lowered at the end
    // in case no report came, or the next real selection would be lost.
    currentlySelecting_ = true;
    synchImageControlContainer(picture);
    const PictureRecord& record = pushToCatalog(picture);
    const int ID = record.ID;
    Entries entries{{.objectChanged = ID,
                     .propertiesChanged = {PictureChange::flag(PictureProperty::HasParent, true),
                                           PictureChange::flag(PictureProperty::IsSelected, true)},
                     .childIndex = record.childIndex,
                     .selectPrevious = selectPrevious_,
                     .initialValues = record}};
    // The exchange empties the field, so that the next add does not deselect the same picture
    // again. Adding picture 1 while 0 is to be deselected gives two entries: 1 gains a parent and
    // the selection, 0 loses the selection.
    if (const Picture deselected = std::exchange(imageToDeselectOnAdd_, nullptr); isRecorded(deselected)) {
        entries.push_back({.objectChanged = deselected->ID(),
                           .propertiesChanged = {PictureChange::flag(PictureProperty::IsSelected, false)},
                           .childIndex = catalog_[deselected->ID()].childIndex,
                           .selectPrevious = selectPrevious_});
    }
    if (copiedFromID != NO_INDEX)
        previousIDForAdd_ = copiedFromID;
    appTarget_->hideBusyIndicator();
    pushToHistoryArray(std::move(entries), "add", previousIDForAdd_);
    updateBounds(picture);
    currentlySelecting_ = false;
    return ID;
}

void ImageCatalog::remove(const Picture& oldImage)
{
    if (currentlyReverting() || !isRecorded(oldImage))
        return;
    // The record is flagged and not erased, because erasing it would shift the IDs of the pictures
    // after it.
    PictureRecord& record = catalog_[oldImage->ID()];
    record.hasParent = false;
    record.isSelected = false;
    // The picture keeps its present size but goes back to the position in its record.
    PictureBox box = oldImage->box();
    box.x = record.box.x;
    box.y = record.box.y;
    oldImage->setBox(box);
    if (waitingAdd_ == oldImage)
        waitingAdd_ = nullptr;
    clearSelectionQuietly();
    pushToHistoryArray({{.objectChanged = oldImage->ID(),
                         .propertiesChanged = {PictureChange::flag(PictureProperty::HasParent, false)}}},
                       "remove");
}

void ImageCatalog::clearSelectionQuietly()
{
    const Ref<ImageLayer1> layer = imageLayer_;
    if (!layer || !layer->currentlySelectedImage())
        return;
    // Clearing the selection reports a deselection, which this step already stands for.
    currentlyReverting_ = true;
    layer->setCurrentlySelectedImage(nullptr);
    currentlyReverting_ = false;
}

void ImageCatalog::reposition(const Picture& currentImage, const GestureStart& start, bool waitForSynch)
{
    if (currentlyReverting())
        return;
    Picture picture = currentImage;
    bool deselects = false;
    // No picture means that the selection was cleared while the keyboard was moving one. The move
    // then belongs to the picture selected before, and its deselection goes into the same step.
    if (!picture) {
        picture = previouslySelected();
        if (!picture || !appTarget_->isKeyboardMovingPicture())
            return;
        deselects = true;
    }
    if (!isRecorded(picture))
        return;
    // The method calls itself again from synchOverHandler with the waiting turned off. The picture
    // and the start are captured by value, as the caller's own may be gone by then.
    if (waitForSynch) {
        waitForOverlay(picture, {this, [this, picture, start] { reposition(picture, start, false); }});
        return;
    }
    if (const Ref<ImageLayer1> layer = imageLayer_)
        layer->keepInReach(picture);
    std::vector<PictureChange> changes = takeGestureChanges(picture, start);
    if (changes.empty())
        return;
    PictureRecord& record = catalog_[picture->ID()];
    if (deselects) {
        changes.push_back(PictureChange::flag(PictureProperty::IsSelected, false));
        record.isSelected = false;
    }
    // The workspace elements are unmarked while the step is recorded and marked again below, so a
    // return added between the two calls would leave them unmarked.
    appTarget_->markSelectedElements(false);
    pushToHistoryArray({{.objectChanged = picture->ID(), .propertiesChanged = changes, .childIndex = start.childIndex}},
                       "reposition");
    updateBounds(picture);
    appTarget_->markSelectedElements(true);
}

// Compares the start of a gesture with the picture as it is now, writes the differences into the
// record and returns them. A step holds either a turn or box measures, and the turn goes first. A
// start x of 10 and a present x of 15, with the rest equal, give one change from 10 to 15.
std::vector<PictureChange> ImageCatalog::takeGestureChanges(const Picture& picture, const GestureStart& start)
{
    PictureRecord& record = catalog_[picture->ID()];
    std::vector<PictureChange> changes;
    // NaN marks a value that the gesture did not note. It has to be tested for, because NaN
    // differs from every number and would pass as a change.
    const bool rotation = !isnan(start.rotationAngle) && start.rotationAngle != picture->rotationAngle();
    if (rotation) {
        changes.push_back({PictureProperty::RotationAngle, start.rotationAngle, picture->rotationAngle()});
        record.rotationAngle = picture->rotationAngle();
    } else {
        const PictureBox now = picture->box();
        for (const BoxMeasure& measure : BOX_MEASURES) {
            const double before = start.box.*measure.member;
            const double after = now.*measure.member;
            if (isnan(before) || before == after)
                continue;
            changes.push_back({measure.inPixels, before, after});
            record.box.*measure.member = after;
        }
    }
    if (!grid_ || changes.empty())
        return changes;
    // Copied before the recalculation overwrites the cells in the record.
    const PictureBox oldCells = record.cells;
    recalculateGridCoordinates(record);
    for (const BoxMeasure& measure : BOX_MEASURES) {
        const double before = oldCells.*measure.member;
        const double after = record.cells.*measure.member;
        if (before != after)
            changes.push_back({measure.inCells, before, after});
    }
    return changes;
}

// Answers whether the depth change now waits for the overlay. If an operation or an add is waiting
// already, it is left in place, since waitForOverlay would replace it, and the floated picture is
// only noted.
bool ImageCatalog::checkFloat(const Picture& currentImage, const Picture& previouslySelectedImage)
{
    if (currentlyReverting() || !isValid(currentImage) || !deferred_.objectsToDeselect.empty())
        return false;
    bool waits = false;
    if (!synchFunction_ && !waitingAdd_) {
        waitForOverlay(currentImage, {this, [this, currentImage, previous = previouslySelectedImage] {
                                          changeDepths(currentImage, previous);
                                      }});
        waits = true;
    }
    deferred_.floatedImage = currentImage;
    return waits;
}

void ImageCatalog::changeDepths(const Picture& picture, const Picture& previous)
{
    if (currentlyReverting() || !isRecorded(picture))
        return;
    if (!deferred_.objectsToDeselect.empty()) {
        deferred_.description = "deselectElements";
        deferred_.objects = deferred_.objectsToDeselect;
        deferred_.properties = List{MULTI_SELECTED};
    }
    const bool selectPrevious = previous && previous->parent();
    // The record still holds the old depth and the layer the new one. The catalog's depths must
    // therefore be updated only after the entries have been built.
    const PictureRecord& record = catalog_[picture->ID()];
    Entries entries{{.objectChanged = picture->ID(),
                     .propertiesChanged = {PictureChange::depth(record.childIndex, depthIn(picture)),
                                           PictureChange::flag(PictureProperty::IsSelected, true)},
                     .selectPrevious = selectPrevious}};
    // The moved picture's entry must already be in front: its ID is skipped and its selectPrevious
    // is copied to the others.
    addDepthChanges(entries, selectPrevious ? previous : nullptr);
    updateCatalogDepths();
    pushToHistoryArray(std::move(entries), "changeDepths", isRecorded(previous) ? previous->ID() : NO_INDEX);
    // The step above already selects the picture, so the next selection report is to be swallowed.
    if (!previouslySelected())
        currentlySelecting_ = true;
}

void ImageCatalog::addDepthChanges(Entries& entries, const Picture& deselected)
{
    const int first = entries.front().objectChanged;
    const std::optional<bool> selectPrevious = entries.front().selectPrevious;
    // Bringing the lowest of three pictures to the top moves it from 0 to 2 in the front entry;
    // the loop then adds 1 to 0 and 2 to 1 for the others. Pictures without a parent or with an
    // unchanged depth get no entry.
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        const Picture& picture = imagesArray_[i];
        if (!picture || !picture->parent() || static_cast<int>(i) == first)
            continue;
        const int depth = depthIn(picture);
        if (depth == catalog_[i].childIndex)
            continue;
        PictureStepEntry entry{.objectChanged = static_cast<int>(i),
                               .propertiesChanged = {PictureChange::depth(catalog_[i].childIndex, depth)},
                               .selectPrevious = selectPrevious};
        if (picture == deselected)
            entry.propertiesChanged.push_back(PictureChange::flag(PictureProperty::IsSelected, false));
        entries.push_back(std::move(entry));
    }
}

void ImageCatalog::updateCatalogDepths()
{
    const Picture selected = currentlySelected();
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        const Picture& picture = imagesArray_[i];
        // A picture that is off its parent keeps its last depth, as depthIn would give 0 for it.
        if (picture && picture->parent())
            catalog_[i].childIndex = depthIn(picture);
        // The first test keeps an empty slot from counting as selected when nothing is selected
        // and both sides are null.
        catalog_[i].isSelected = picture && picture == selected;
    }
}

bool ImageCatalog::ignoresSelectionReport(const Picture& picture)
{
    if (!picture || currentlyReverting())
        return true;
    // The flag covers a single report and is lowered as it is read. A null picture or a revert
    // returns earlier and leaves it raised.
    return std::exchange(currentlySelecting_, false);
}

void ImageCatalog::select(const Picture& currentImage, std::optional<int> previousImageID)
{
    // The report test stands first because it also lowers currentlySelecting_; behind another test
    // it could be skipped, and the flag would swallow a later selection.
    if (ignoresSelectionReport(currentImage) || deferred_.imageToAdd || !isValid(currentImage) ||
        !deferred_.objectsToDeselect.empty())
        return;
    updateCatalogDepths();
    pushToHistoryArray({{.objectChanged = currentImage->ID(),
                         .propertiesChanged = {PictureChange::flag(PictureProperty::IsSelected, true)},
                         .selectPrevious = false}},
                       "select", previousImageID);
}

void ImageCatalog::checkDeselect(const Picture& previouslySelectedImage)
{
    if (ignoresSelectionReport(previouslySelectedImage) || !isValid(previouslySelectedImage) ||
        appTarget_->skipsHistory() || !deferred_.objectsToDeselect.empty())
        return;
    const int ID = previouslySelectedImage->ID();
    catalog_[ID].isSelected = false;
    pushToHistoryArray({{.objectChanged = ID,
                         .propertiesChanged = {PictureChange::flag(PictureProperty::IsSelected, false)},
                         .selectPrevious = false}},
                       "deselect", ID);
}

// Recording a step drops those that had been undone. With five steps and a current index of 2, the
// first three are kept and the new one gets index 3. Without a previousID the picture selected
// before is used, while a NO_INDEX that was passed in is kept as it is.
void ImageCatalog::pushToHistoryArray(Entries entries, const std::string& description, std::optional<int> previousID)
{
    const int length = static_cast<int>(imageStepArray_.size());
    if (currentStepIndex_ > 0 && currentStepIndex_ >= length)
        currentStepIndex_ = length - 1;
    // An index from a document or a replay may lie anywhere; the steps kept are never more than there are.
    imageStepArray_.resize(static_cast<std::size_t>(std::clamp(currentStepIndex_ + 1, 0, length)));
    if (!previousID) {
        const Picture previous = previouslySelected();
        previousID = isRecorded(previous) ? previous->ID() : NO_INDEX;
    }
    imageStepArray_.push_back({std::move(entries), description, previousID});
    currentStepIndex_ = static_cast<int>(imageStepArray_.size()) - 1;
    historyDescription_ = description;
    // The host hears of the step last, when the array and the index already agree.
    appTarget_->setImageStep(currentStepIndex_);
}

// Waiting for the overlay

void ImageCatalog::waitForOverlay(const Picture& picture, Callback<> operation)
{
    // There is one slot, so a new operation replaces the one that was waiting.
    synchImage_ = picture;
    synchFunction_ = std::move(operation);
}

void ImageCatalog::clearWaitingOperation()
{
    synchImage_ = nullptr;
    synchFunction_ = nullptr;
}

void ImageCatalog::synchOverHandler(const Picture& currentImage)
{
    if (currentImage && waitingAdd_ == currentImage) {
        // Cleared before the add, which selects the picture and may lead back here; otherwise it
        // could be recorded twice.
        waitingAdd_ = nullptr;
        add(currentImage);
    }
    if (!synchFunction_ || synchImage_ != currentImage)
        return;
    // Taken out before it runs, so that a second report during the operation cannot start it
    // again.
    const Callback<> operation = std::exchange(synchFunction_, nullptr);
    operation();
    synchImage_ = nullptr;
}

// A selection cancels the waiting operation, except while the window is being resized.
void ImageCatalog::handleSelectionEvent()
{
    // A waiting add is kept: dropping it would leave a picture that is neither saved nor undoable.
    if (!appTarget_->isResizing())
        clearWaitingOperation();
}

void ImageCatalog::synchImageControlContainer(const Picture& currentImage, bool onStage)
{
    giveToOverlay(currentImage, {.onStage = onStage});
}

void ImageCatalog::giveToOverlay(const Picture& picture, GivingToOverlay how)
{
    const Ref<ImageLayer1> layer = imageLayer_;
    if (!picture || !layer)
        return;
    picture->applyRotationAngle();
    // For a picture that is not to go on stage, applying the angle is all that is done.
    if (!how.onStage)
        return;
    std::optional<Point> remembered;
    if (const Ref<ImageControlContainer>& overlay = layer->imageControlContainer()) {
        overlay->setContentInverted(picture->contentInverted());
        overlay->setRotationAngle(picture->rotationAngle());
        overlay->setBox(picture->box());
        overlay->applyRotationAngle();
        // Noted before the selection below, which may move the overlay, so that the position can
        // be handed back after a resize.
        remembered = Point{overlay->x(), overlay->y()};
    }
    if (!picture->parent())
        layer->addChild(picture);
    layer->setCurrentlySelectedImage(picture);
    // Asked for again because there may have been no overlay before the picture was selected.
    const Ref<ImageControlContainer> overlay = layer->imageControlContainer();
    if (!overlay)
        return;
    if (how.inversionChange) {
        if (picture->contentInverted())
            picture->positionImageLoader();
        overlay->restFrame();
    }
    // The exchange comes first in the test, so the flag is lowered even when no position was
    // remembered.
    if (std::exchange(didResize_, false) && remembered)
        overlay->positionImageLoaderFromHistory(*remembered);
    else
        overlay->positionImageLoader({false, false}, false);
}

void ImageCatalog::keepAllInReach()
{
    const Ref<ImageLayer1> layer = imageLayer_;
    if (!layer)
        return;
    for (const Picture& picture : imagesArray_) {
        if (picture && isRecorded(picture) && layer->keepInReach(picture))
            updateCatalog(picture->ID(), picture);
    }
}

void ImageCatalog::orderImagesCorrectly()
{
    // Adding a child again puts it on top, so going from the lowest recorded depth to the highest
    // leaves the children in that order. Pictures without a parent are passed over and stay off
    // the stage.
    for (const int ID : idsByDepth()) {
        const Picture& picture = imagesArray_[ID];
        if (const Ref<DisplayObjectContainer> parent = picture ? picture->parent() : nullptr)
            parent->addChild(picture);
    }
}

} // namespace velmora
