#pragma once

#include "core/ui/pictures/catalog/PictureGrid.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Rectangle.h"

#include <unordered_map>

namespace velmora {

class GridRectangular1;
class ImageContainer1;
class ImageLayer1;
class PictureHost;
class PictureLoad;

/// The registry of the document's pictures, and the steps through which undo and redo replay their changes. Each step
/// moves the host's `imageStep` setting, and that change is its history entry. Its sources are in `catalog`.
class ImageCatalog : public Object {
public:
    using Picture = Ref<ImageContainer1>;

    /// An action whose history entry waits for the picture step that goes with it.
    struct Deferred {
        std::optional<std::string> description = {};
        Value objects = List();
        Value properties = List();
        Picture imageToDeselect = {};
        Picture imageToSelect = {};
        /// A picture that is being added while workspace elements were selected.
        Picture imageToAdd = {};
        /// The picture that a selection last brought to the top.
        Picture floatedImage = {};
        /// The elements that were selected at the press on a picture; while there are any, no selection is recorded.
        List objectsToDeselect = {};
    };

    /// How the annotation was scaled, for the pictures to follow.
    struct Scaling {
        double factor = 1;
        Point shift = {};
        /// Of the annotation, on the stage.
        Point origin = {};
        /// Measures y from the bottom of the stage.
        bool fromBottom = false;
    };

    /// The one registry of this run.
    static ImageCatalog& instance();

    void construct() override;

    /// Never empty.
    const Ref<PictureHost>& appTarget() const { return appTarget_; }
    /// Also resets the registry.
    void setAppTarget(const Ref<PictureHost>& host);
    Ref<ImageLayer1> imageLayer() const { return imageLayer_; }
    void setImageLayer(const Ref<ImageLayer1>& layer);
    void reset();

    /// A record's ID is its index; records are only ever appended.
    const std::vector<PictureRecord>& catalog() const { return catalog_; }
    /// Empty for an unknown ID, and for a record whose file could not be read.
    Picture pictureOf(int ID) const;
    const std::vector<PictureStep>& imageStepArray() const { return imageStepArray_; }
    /// The last step applied, or -1.
    int currentStepIndex() const { return currentStepIndex_; }
    /// Of the step pushed last.
    const std::string& historyDescription() const { return historyDescription_; }

    /// While set, and throughout a load, nothing is recorded.
    bool currentlyReverting() const { return currentlyReverting_ || load_; }
    void setCurrentlyReverting(bool reverting) { currentlyReverting_ = reverting; }
    /// While set, the next report of a selection or deselection is ignored, and clears it.
    void setCurrentlySelecting(bool selecting) { currentlySelecting_ = selecting; }

    // Recording. With `waitForSynch` the step is made once the overlay has put the picture in step.

    /// Answers the new ID, or -1 when nothing is recorded yet.
    int add(const Picture& newImage, bool waitForSynch = false, int copiedFromID = NO_INDEX,
            std::optional<int> previousID = {});
    bool waitsToAdd(const Picture& picture) const { return waitingAdd_ == picture; }
    void remove(const Picture& oldImage);
    void reposition(const Picture& currentImage, const GestureStart& start, bool waitForSynch = false);
    /// For a picture that was just raised; answers whether a change of depths now waits to be recorded.
    bool checkFloat(const Picture& currentImage, const Picture& previouslySelectedImage);
    void select(const Picture& currentImage, std::optional<int> previousImageID = {});
    void checkDeselect(const Picture& previouslySelectedImage);
    /// The overlay has copied its state to the picture.
    void synchOverHandler(const Picture& currentImage);
    /// Brings the picture's parts in line with its box and angle; `onStage` also selects it.
    void synchImageControlContainer(const Picture& currentImage, bool onStage = true);
    /// Stacks the pictures as their records say.
    void orderImagesCorrectly();
    /// Brings back every picture that lies out of the window's reach, and its record with it, as no step.
    void keepAllInReach();

    // Held history entries, undo and redo

    Deferred& deferred() { return deferred_; }
    void setupDeferredAddToHistory(const std::string& description, const Value& objects, const Value& properties = {});
    void clearDeferredValues();
    void revertBasedOnHistoryEntry(int stepIndex, bool undoInProgress);

    // The grid and scaling

    /// To be called whenever the workspace draws its grid. Leaves `currentlyReverting` clear.
    void setGrid(const Ref<GridRectangular1>& grid);
    /// Follows the host's setting.
    bool scaleWithGrid() const;
    /// Places every picture from its grid values or, without `scaleWithGrid`, takes those from its place.
    void changeGridCoordinates();
    /// Hands every picture to the overlay again, and leaves `currentlyReverting` set.
    void reEstablishControlContainers();
    void setImportingInfiniteToolFile(bool importing) { importingInfiniteToolFile_ = importing; }
    void scaleWithAnnotation(const Scaling& scaling);
    /// Recomputes the steps' pixel values from their grid values.
    void matchImageHistoryToGrid();
    /// Corrects the steps for a gap between frame and content that is wider by that much.
    void recalculateHistoryWithOffset(double offsetDiff);
    void recalculateHistoryPositions(Point change, double offsetDiff = 0);

    /// The extents of the pictures now on the layer.
    PictureExtents recalculateCurrentBounds() const;
    /// The extents of every place that a picture has taken.
    const PictureExtents& historyBounds() const { return historyBounds_; }
    static Rectangle calculateBounds(const Picture& picture);

    // Documents

    /// Whether a document saved now would hold a picture record: one with a place, a size and a sound file.
    bool savesAPicture() const;
    /// Whether the last document opened or imported held a picture that could not be read, and so was left out.
    bool lastLoadLeftOutAPicture() const { return lastLoadLeftOutAPicture_; }
    /// Adds "imageCatalog", "imageFileCatalog" and "imageStepArray", with the records and files that a document can
    /// hold, numbered again without the others.
    void addToDocument(Record document) const;
    /// Starts loading a document's pictures, and answers how many records it has.
    int fromHistoryEntry(const Record& document, bool doImport, bool loadingFromSameTool = true);
    void setImagesFinishedProcessingHandler(Callback<> handler) { finishedHandler_ = std::move(handler); }
    /// Added to the pictures of a load that are not placed by the grid.
    void setLoadingOffset(Point offset) { loadingOffset_ = offset; }

private:
    friend class PictureLoad;

    using Entries = std::vector<PictureStepEntry>;
    /// The number that each record and each file takes in a document, or `NO_INDEX` for those left out.
    struct DocumentNumbers {
        std::vector<int> IDs;
        std::vector<int> fileIDs;
    };
    DocumentNumbers documentNumbers() const;
    using BoxRewrite = std::function<PictureBox(const PictureBox&)>;
    struct Replay;
    /// How a picture is given to its overlay.
    struct GivingToOverlay {
        bool rotationChange = false;
        bool inversionChange = false;
        /// Also selects it, which puts it on the layer.
        bool onStage = true;
    };

    /// On the layer, with a record.
    bool isValid(const Picture& picture) const;
    bool isRecorded(const Picture& picture) const;
    Picture previouslySelected() const;
    Picture currentlySelected() const;
    void refreshImageOffset();
    /// Lowest first.
    std::vector<int> idsByDepth() const;
    PictureRecord& pushToCatalog(const Picture& picture);
    int recordAdd(const Picture& picture, int copiedFromID);
    std::vector<PictureChange> takeGestureChanges(const Picture& picture, const GestureStart& start);
    void changeDepths(const Picture& picture, const Picture& previous);
    void updateCatalogDepths();
    void addDepthChanges(Entries& entries, const Picture& deselected);
    bool ignoresSelectionReport(const Picture& picture);
    void pushToHistoryArray(Entries entries, const std::string& description, std::optional<int> previousID = {});
    void clearSelectionQuietly();
    void waitForOverlay(const Picture& picture, Callback<> operation);
    void clearWaitingOperation();
    void handleSelectionEvent();
    void giveToOverlay(const Picture& picture, GivingToOverlay how);

    void checkHeldSelection();
    void callDeferredAddToHistory();
    void changeSelection(const Picture& picture, bool fromValue);
    void replayEntry(const PictureStepEntry& entry, Replay& replay);
    bool replayPresence(const PictureStepEntry& entry, Replay& replay);
    void replayDepthAndSelection(const PictureStepEntry& entry, Replay& replay);
    void replayGeometry(const PictureStepEntry& entry, Replay& replay);
    void finishReplay(const PictureStep& step, const Replay& replay);

    void placeImageOnGrid(int ID);
    void holdTheLeastSize(int ID);
    void recalculateGridCoordinates(PictureRecord& record) const;
    /// Gives the steps' grid values anew from their pixel values.
    void keepStepsInPlace();
    PictureBox scaleObject(const PictureBox& box, const Scaling& scaling) const;
    void scalePicture(const Picture& picture, const Scaling& scaling);
    void rewriteSteps(const BoxRewrite& ofInitialValues, const BoxRewrite& ofChanges);
    void fixHistoryValues(PictureStepEntry& entry, const BoxRewrite& rewrite) const;
    void updateBounds(const Picture& picture);
    /// Makes the record when there is none yet.
    void updateCatalog(int ID, const Picture& picture);

    Ref<PictureHost> appTarget_;
    Weak<ImageLayer1> imageLayer_;
    std::vector<PictureRecord> catalog_;
    std::vector<Picture> imagesArray_;
    std::vector<PictureStep> imageStepArray_;
    int currentStepIndex_ = NO_INDEX;
    std::string historyDescription_;
    bool currentlyReverting_ = false;
    bool lastLoadLeftOutAPicture_ = false;
    bool currentlySelecting_ = false;
    bool didResize_ = false;
    Deferred deferred_;

    // An add waits apart from the other operations, so that none of them can displace it.
    Picture waitingAdd_;
    Picture synchImage_;
    Callback<> synchFunction_;
    int previousIDForAdd_ = NO_INDEX;
    bool selectPrevious_ = false;
    Picture imageToDeselectOnAdd_;

    std::optional<PictureGrid> grid_;
    /// The grid assigned before the present one.
    std::optional<PictureGrid> previousGrid_;
    /// By picture ID.
    std::unordered_map<int, FramesOnGrids> framesOnGrids_;
    /// The gap between a picture's frame and its content.
    double imageOffset_ = 0;
    bool importingInfiniteToolFile_ = false;
    PictureExtents historyBounds_;

    Ref<PictureLoad> load_;
    std::vector<Picture> lastImagesImported_;
    Callback<> finishedHandler_;
    Point loadingOffset_;
};

} // namespace velmora
