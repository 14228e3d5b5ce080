/*
 * Records changes of selection as history steps and replays recorded steps for undo and redo. A
 * selection can be held in deferred_ until the description of the action that goes with it
 * arrives; changeSelection then writes both as one step. A replay runs from
 * revertBasedOnHistoryEntry through replayEntry for each entry to finishReplay, and a Replay
 * gathers what the entries ask of the selection and the stacking, so that these are applied once
 * at the end. The flag currentlyReverting_ is up during a replay, which keeps changeSelection from
 * recording the replay itself.
 */
#include "core/ui/pictures/ImageCatalog.h"

#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/PictureHost.h"
#include "platform/display/Stage.h"

namespace velmora {

/// What the entries of one replayed step have found so far.
struct ImageCatalog::Replay {
    // Undecided leaves the layer's selection as it is, while Nobody clears it.
    enum class Target { Undecided, Nobody, Picture };

    // Passed to PictureChange::applied to get the value that the replay arrives at; its negation
    // gives the value that the replay starts from.
    bool undo;
    bool restack = false;
    bool gridX = false;
    bool gridY = false;
    bool rotation = false;
    bool inversion = false;
    Target target = Target::Undecided;
    Picture toSelect = {};

    // The last picture chosen wins, and it also replaces an earlier Nobody.
    void choose(const Picture& picture)
    {
        target = Target::Picture;
        toSelect = picture;
    }
    // Keeps a choice already made, so that the entry of the picture losing the selection cannot
    // cancel the entry of the one gaining it, whichever comes first.
    void chooseNobodyUnlessDecided()
    {
        if (target == Target::Undecided)
            target = Target::Nobody;
    }
};

namespace {

bool isOnly(const PictureStepEntry& entry, std::initializer_list<PictureProperty> allowed)
{
    return std::ranges::all_of(entry.propertiesChanged, [&](const PictureChange& change) {
        return std::ranges::find(allowed, change.property) != allowed.end();
    });
}

/// Whole degrees, halves upward, compared modulo a half turn.
bool changesInversion(double from, double to)
{
    // A turn from 0 to 180 gives false, as both leave 0. A turn from 0 to 90 gives true, and so
    // does one from 10 to 20.
    const double degreesFrom = round(toDegrees(from));
    const double degreesTo = round(toDegrees(to));
    return std::fmod(degreesFrom, 180) != std::fmod(degreesTo, 180);
}

} // namespace

// Held history entries

void ImageCatalog::setupDeferredAddToHistory(const std::string& description, const Value& objects,
                                             const Value& properties)
{
    deferred_.description = description;
    deferred_.objects = objects.isAbsent() ? Value(List()) : objects;
    deferred_.properties = properties.isAbsent() ? Value(List()) : properties;
    // At most one of the three is acted on, in this order. A deselection is recorded at once, a
    // selection waits for the frame callback, and a floated picture is recorded as selected
    // directly.
    if (deferred_.imageToDeselect)
        callDeferredAddToHistory();
    else if (deferred_.imageToSelect)
        addFrameCallback(this, &ImageCatalog::checkHeldSelection);
    else if (deferred_.floatedImage)
        changeSelection(deferred_.floatedImage, false);
}

void ImageCatalog::checkHeldSelection()
{
    // Until a description is there the callback stays registered and simply tries again later.
    if (!deferred_.description)
        return;
    removeFrameCallback(this, &ImageCatalog::checkHeldSelection);
    callDeferredAddToHistory();
}

void ImageCatalog::callDeferredAddToHistory()
{
    // A held deselection goes first and ends the call, so one call never records both.
    if (const Picture picture = deferred_.imageToDeselect) {
        changeSelection(picture, true);
        return;
    }
    const Picture picture = deferred_.imageToSelect;
    const Ref<ImageLayer1> layer = imageLayer_;
    if (!picture || !layer)
        return;
    // The selection is this step's to record, with the held action; the layer's own report of it would come first.
    currentlyReverting_ = true;
    layer->setCurrentlySelectedImage(picture);
    // The flag must be down again before the next line, or changeSelection would return without
    // recording the step.
    currentlyReverting_ = false;
    changeSelection(picture, false);
}

// The argument fromValue is the selected state before the change: false records a selection, true
// a deselection. Nothing is recorded during a replay or for a picture that isRecorded turns down.
void ImageCatalog::changeSelection(const Picture& picture, bool fromValue)
{
    if (currentlyReverting() || !isRecorded(picture))
        return;
    const Picture previous = previouslySelected();
    // A previous picture that has left the layer is not marked to be selected again.
    const bool selectPrevious = previous && previous->parent();
    PictureRecord& record = catalog_[picture->ID()];
    Entries entries{{.objectChanged = picture->ID(),
                     .propertiesChanged = {PictureChange::flag(PictureProperty::IsSelected, !fromValue)},
                     .selectPrevious = selectPrevious}};
    if (const Ref<DisplayObjectContainer> parent = picture->parent()) {
        const int depth = parent->getChildIndex(picture);
        if (depth != record.childIndex) {
            // The record still holds the old depth here, so the change has to be noted before
            // updateCatalogDepths runs.
            entries.front().propertiesChanged.push_back(PictureChange::depth(record.childIndex, depth));
            addDepthChanges(entries, nullptr);
            updateCatalogDepths();
        }
    }
    catalog_[picture->ID()].isSelected = !fromValue;
    std::string description = "changeSelection";
    // A held action described as "crop" makes the step "changeSelection crop". The text matters
    // later, since finishReplay searches it for "import".
    if (deferred_.description)
        description += " " + *deferred_.description;
    pushToHistoryArray(std::move(entries), description, isRecorded(previous) ? previous->ID() : NO_INDEX);
}

void ImageCatalog::clearDeferredValues()
{
    deferred_ = {};
    selectPrevious_ = false;
    // Without this a callback still waiting would keep running, finding no description each time.
    removeFrameCallback(this, &ImageCatalog::checkHeldSelection);
}

// Replaying a step

void ImageCatalog::revertBasedOnHistoryEntry(int stepIndex, bool undoInProgress)
{
    currentlyReverting_ = true;
    // Undoing step 4 makes step 3 the current one and redoing step 4 makes it 4; undoing step 0
    // leaves -1, before the first step.
    currentStepIndex_ = undoInProgress ? stepIndex - 1 : stepIndex;
    PictureStep step;
    if (stepIndex >= 0 && stepIndex < static_cast<int>(imageStepArray_.size())) {
        std::vector<PictureStepEntry>& entries = imageStepArray_[stepIndex].objectsChanged;
        // Entries are replayed from the lowest depth up, those without a depth counting as 0 and
        // equal ones keeping their order. The stored step itself is sorted, not just the copy.
        std::ranges::stable_sort(entries, {},
                                 [](const PictureStepEntry& entry) { return entry.childIndex.value_or(0); });
        // The copy is taken after sorting. For an index out of range the step stays empty, but
        // finishReplay still runs and lowers the flag.
        step = imageStepArray_[stepIndex];
    }
    Replay replay{.undo = undoInProgress};
    for (const PictureStepEntry& entry : step.objectsChanged)
        replayEntry(entry, replay);
    finishReplay(step, replay);
}

// Chooses the kind of replay from the first property and the number of changes, so HasParent is
// recognised only at the front of the list. Entries that touch just depth or selection skip the
// overlay, as finishReplay deals with both.
void ImageCatalog::replayEntry(const PictureStepEntry& entry, Replay& replay)
{
    const Picture picture = pictureOf(entry.objectChanged);
    if (!picture || entry.propertiesChanged.empty())
        return;
    bool givesToOverlay = true;
    const PictureProperty first = entry.propertiesChanged.front().property;
    if (first == PictureProperty::HasParent) {
        givesToOverlay = replayPresence(entry, replay);
    } else if (entry.propertiesChanged.size() == 1 && first == PictureProperty::ChildIndex) {
        PictureRecord& record = catalog_[entry.objectChanged];
        const Ref<ImageLayer1> layer = imageLayer_;
        const int children = layer ? layer->numChildren() : 0;
        // The depth is capped at the number of children on the layer, or at 0 without a layer: a
        // recorded 7 with 4 children becomes 4.
        record.childIndex = std::min(toInt(entry.propertiesChanged.front().applied(replay.undo)), children);
        replay.restack = true;
        givesToOverlay = false;
    } else if (entry.propertiesChanged.size() <= 2 &&
               isOnly(entry, {PictureProperty::IsSelected, PictureProperty::ChildIndex})) {
        replayDepthAndSelection(entry, replay);
        givesToOverlay = false;
    } else {
        replayGeometry(entry, replay);
    }
    // Comes after the changes are in the record and before the overlay gets the picture, so that
    // the overlay sees the box derived from the cells. The grid flags belong to the whole step:
    // once one entry sets them, later entries are placed on the grid too.
    if (grid_ && (replay.gridX || replay.gridY || didResize_))
        placeImageOnGrid(entry.objectChanged);
    if (givesToOverlay)
        giveToOverlay(picture, {.rotationChange = replay.rotation, .inversionChange = replay.inversion});
}

// Undoing the addition of a picture finds it present, takes it off and returns false, so the
// overlay is not given it. Redoing the addition chooses it for selection and returns true.
bool ImageCatalog::replayPresence(const PictureStepEntry& entry, Replay& replay)
{
    const PictureChange& change = entry.propertiesChanged.front();
    const Picture picture = pictureOf(entry.objectChanged);
    const bool replaced = change.applied(!replay.undo) != 0;
    catalog_[entry.objectChanged].hasParent = change.applied(replay.undo) != 0;
    if (replaced) {
        if (const Ref<ImageLayer1> layer = imageLayer_)
            layer->deselectAll();
        picture->removeFromParent();
        return false;
    }
    replay.choose(picture);
    // Makes replayEntry place the picture by its cells, since the grid may have changed while it
    // was off the layer.
    replay.gridX = true;
    return true;
}

void ImageCatalog::replayDepthAndSelection(const PictureStepEntry& entry, Replay& replay)
{
    PictureRecord& record = catalog_[entry.objectChanged];
    const Ref<ImageLayer1> layer = imageLayer_;
    for (const PictureChange& change : entry.propertiesChanged) {
        const double applied = change.applied(replay.undo);
        if (change.property == PictureProperty::ChildIndex) {
            record.childIndex = toInt(applied);
            // Only the record changes here; the layer is reordered once in finishReplay, when the
            // depths from the other entries are known too.
            replay.restack = true;
        } else if (applied != 0 && layer && layer->numChildren() > 0) {
            replay.choose(pictureOf(entry.objectChanged));
        } else {
            replay.chooseNobodyUnlessDecided();
        }
    }
}

void ImageCatalog::replayGeometry(const PictureStepEntry& entry, Replay& replay)
{
    const Picture picture = pictureOf(entry.objectChanged);
    PictureRecord& record = catalog_[entry.objectChanged];
    // Cleared for each such entry and set again by a change of width or height; replayEntry reads
    // it right after to decide on placing by the grid.
    didResize_ = false;
    for (const PictureChange& change : entry.propertiesChanged) {
        const double applied = change.applied(replay.undo);
        // The record takes every property, including the cells, which the switch does not put on
        // the picture; placeImageOnGrid reads them from here.
        record.set(change.property, applied);
        // The box is read afresh for each change and written back at the end of the round, so x, y
        // and the sides add up across the entry's changes.
        PictureBox box = picture->box();
        switch (change.property) {
        case PictureProperty::RotationAngle:
            picture->setRotationAngle(applied);
            replay.rotation = true;
            if (changesInversion(change.applied(!replay.undo), applied))
                replay.inversion = true;
            break;
        case PictureProperty::X:
            box.x = applied;
            break;
        case PictureProperty::Y:
            box.y = applied;
            break;
        case PictureProperty::DrawWidth:
            box.drawWidth = applied;
            break;
        case PictureProperty::DrawHeight:
            box.drawHeight = applied;
            break;
        case PictureProperty::GridX:
            replay.gridX = true;
            break;
        case PictureProperty::GridY:
            replay.gridY = true;
            break;
        // Unlike in replayDepthAndSelection, a deselection here also overrides a choice made by an
        // earlier entry.
        case PictureProperty::IsSelected:
            if (applied != 0)
                replay.choose(picture);
            else
                replay.target = Replay::Target::Nobody;
            break;
        default:
            break;
        }
        if (change.property == PictureProperty::DrawWidth || change.property == PictureProperty::DrawHeight)
            didResize_ = true;
        picture->setBox(box);
    }
}

void ImageCatalog::finishReplay(const PictureStep& step, const Replay& replay)
{
    const Ref<ImageLayer1> layer = imageLayer_;
    if (replay.restack)
        orderImagesCorrectly();
    if (layer) {
        if (replay.target == Replay::Target::Nobody)
            layer->setCurrentlySelectedImage(nullptr);
        else if (replay.target == Replay::Target::Picture)
            layer->setCurrentlySelectedImage(replay.toSelect);
        // Replaying an import ends with nothing selected, even if an entry chose a picture.
        if (step.description.find("import") != std::string::npos)
            layer->deselectAll();
        // Set after the selection calls above, so that the step's own value stands whatever they
        // do to it. A step without a previousID leaves it alone.
        if (step.previousID)
            layer->setPreviouslySelectedImage(pictureOf(*step.previousID));
    }
    updateCatalogDepths();
    // Lowered only after the last selection call, which could otherwise be recorded as a new step.
    currentlyReverting_ = false;
    // A step taken in a larger window may put a picture out of reach; it comes back in, and the tiles keep their size.
    keepAllInReach();
}

} // namespace velmora
