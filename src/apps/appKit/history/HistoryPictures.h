#pragma once

#include "core/utils/FileUtil.h"
#include "platform/object/Callback.h"

namespace velmora {

/// All that the history asks of a tool's pictures. This base stands for a tool that has none.
class HistoryPictures : public Object {
public:
    /// Where nothing has been measured, every extent lies this far on the wrong side.
    static constexpr double FAR = 1000000;
    /// The step index when no picture step is applied.
    static constexpr int NO_STEP = -1;

    /// The outer edges of what the picture or annotation layer holds.
    struct Bounds {
        double leftMost = FAR;
        double rightMost = -FAR;
        double topMost = FAR;
        double bottomMost = -FAR;
    };

    // The selection and the steps of the history

    virtual Ref<Object> selected() const { return nullptr; }
    virtual void deselectAll() {}
    virtual void removeAllFromStage() {}
    /// While set, no picture step is recorded.
    virtual void setReverting(bool) {}
    /// Names the picture whose selection, or deselection, the next deferred entry records.
    virtual void selectWithNextEntry(const Ref<Object>& /*picture*/) {}
    virtual void deselectWithNextEntry(const Ref<Object>& /*picture*/) {}
    /// Has the action recorded together with the next picture step.
    virtual void deferEntry(const std::string& /*description*/, const Value& /*objectsAltered*/,
                            const Value& /*propertiesAltered*/)
    {}
    /// Keeps a frame that is waiting for a release on the background from being deselected by it.
    virtual void ignorePendingDeselect() {}

    // Saving

    /// Whether there has been no picture since the last reset.
    virtual bool empty() const { return true; }
    /// Whether a document saved now would hold a picture: a damaged one that was opened may have none fit to save.
    virtual bool savesAPicture() const { return false; }
    /// Whether the last document loaded lost a picture that could not be read: the lesson shown is not the one saved.
    virtual bool lastLoadLeftOutAPicture() const { return false; }
    /// Adds "imageCatalog", "imageFileCatalog" and "imageStepArray".
    virtual void addToDocument(Record /*document*/) const {}
    /// Of the pictures now shown, and of all that any step has shown; to a thousandth, as documents keep them.
    virtual Bounds currentBounds() { return {}; }
    virtual Bounds historyBounds() const { return {}; }
    virtual int currentStepIndex() const { return NO_STEP; }

    // Loading

    /// Inserts one picture; false when the tool takes none.
    virtual bool import(const FileOrAddress&) { return false; }
    /// Starts loading a document's pictures, and answers how many picture records it has.
    virtual int load(const Record& /*document*/, bool /*doImport*/, bool /*sameTool*/) { return 0; }
    /// Called once, when the last picture of a load is in.
    virtual void setFinishedHandler(Callback<>) {}
    virtual void setLoadingOffset(Point) {}
    /// Marks a load from a tool whose workspace has no edges.
    virtual void setImportingInfiniteToolFile(bool) {}
    /// Brings pictures that were loaded at scale 1 to the annotation's scale.
    virtual void scaleWithAnnotation() {}
    virtual void matchImageHistoryToGrid() {}
    virtual void placeOnGrid() {}
};

} // namespace velmora
