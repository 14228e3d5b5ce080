#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "platform/time/Timer.h"

namespace velmora {

class Halvex;

/// The history of a counting tool: every entry also holds a snapshot of every element and of the drawer, undo and
/// redo run behind the busy indicator, and documents carry the framework's load settings, which an open or an
/// import uses to fit the document into the window.
class Halvex_History : public App_History {
    REFLECTED(Halvex_History, App_History)

public:
    /// The description of a size change that moved elements.
    static constexpr const char* ZOOM_BUMP = "zoomBump";
    /// The description of a resize that moved elements onto the grid.
    static constexpr const char* BUMPED_OBJECTS = "bumpedObjects";

    void construct() override;
    void setAppTarget(const Ref<App>& app) override;
    Ref<Halvex> toolTarget() const { return toolTarget_; }

    void addToHistory(const std::string& description, const Value& objectsAltered = {},
                      const Value& propertiesAltered = {}) override;
    /// Both answer false when refused: the busy indicator shows or the button is disabled.
    bool undo() override;
    bool redo() override;
    void undoAfterWait();
    void redoAfterWait();
    bool revertToHistory(int entryIndex, bool skipAction = false) override;

    bool isWorkspaceSizeOK() override;
    void createWorkspaceFromXML(const Record& document) override;
    /// Opens or closes the drawer as the opened document had it.
    void adjustSelectionPanel();
    /// Lowers the zoom step while annotation reaches past the window; a load and a window resize use it.
    void shrinkObjectSizeToFitAnnotation() override;
    /// Lowers the zoom step that the current entry holds to at most `step`, as a window too small for a larger one
    /// shows it; the entries before and after it keep theirs.
    void holdCurrentEntryToStep(double step);

    bool wasBumped() const { return wasBumped_; }
    double newMaximumHistoryObjectZoomFactor() const { return newMaximumHistoryObjectZoomFactor_; }
    const Ref<Timer>& selectionPanelFadeTimer() const { return selectionPanelFadeTimer_; }

protected:
    void populateHistoryEntry(const std::string& description) override;
    bool revertBasedOnHistoryEntry() override;
    Record encodeWorkspaceLoadSettings() override;
    void checkSizeOnImport(const Record& document) override;
    Ref<App_Element> buildElementFromObject(const Class* elementClass, const Ref<DisplayObjectContainer>& objectLayer,
                                            Record record) override;
    void setAnnotationScaleFactorToFitTool(const Record& settings) override;
    /// Folds the rebuilt elements into the present window, shrinking them where they must.
    void placeObjectsInSmallWindow() override;
    void applySettingsFromIndex(int index) override;
    Ref<HistoryEntry> entryToSave(const Ref<HistoryEntry>& entry) const override;
    void finishScaling() override;

private:
    bool startRevertBehindWait(bool enabled, Callback<> afterWait);
    void fadeSelectionPanel();
    void restoreSelectionPanel();
    void refitAfterRevert();
    bool needsRefitAfterRevert(const Ref<HistoryEntry>& entry) const;
    Extents annotationReachToFit() const;
    /// Where the elements on the workspace stand now, bottom up, in the window they show in.
    struct Shown {
        struct Placed {
            Ref<Halvex_Element> element;
            double gridX = NaN;
            double gridY = NaN;
        };
        std::vector<Placed> elements;
        double stageWidth = NaN;
        double stageHeight = NaN;
    };
    Shown shownNow() const;
    void keepWhatAnUndoLeft(int startedAt, Shown shown);
    void putBackWhatTheUndoLeft(int entry);

    Weak<Halvex> toolTarget_;
    bool wasBumped_ = false;
    /// Set while a loaded document's drawings and pictures are fitted to the window.
    bool fittingALoad_ = false;
    double newMaximumHistoryObjectZoomFactor_ = NaN;
    Ref<Timer> selectionPanelFadeTimer_;
    /// What showed where an undo began that went on past entries showing no change, by the entry it began from. A
    /// window that narrowed moved the elements without an entry of its own, and the entries that the undo went
    /// past move none: the redo that comes back there puts the elements back where they showed.
    std::unordered_map<int, Shown> shownWhereUndoWentOn_;
};

} // namespace velmora
