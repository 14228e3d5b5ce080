#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaParameters.h"

namespace velmora {

class App_LanguageButtonPanel;
class Halvex_ButtonBarPanel;
class Halvex_History;
class Halvex_Keyboard;
class Halvex_SelectionPanel;
class Halvex_Settings;
class Halvex_SizingPanel;
class Halvex_StatusArea;
class Halvex_TotalTallyButtonPanel;
class Halvex_Workspace;

/// The root of every counting tool: it builds the screen of panels around one grid workspace from the class slots of
/// its settings, calibrates how many objects make an operation slow, sizes every element by one zoom factor, runs the
/// start-up behind the splash and offers the workspace-wide commands. Its sources are in `root`.
///
/// A tool derives its root from this one and fills the hooks (`createWorkspace`, `instantiateSettings` and the rest).
class Halvex : public App {
    REFLECTED(Halvex, App)

public:
    void construct() override;

    // Parts of a counting tool; each is empty until `init` has made it.

    const Ref<Halvex_Settings>& toolSettings() const { return toolSettings_; }
    const Ref<Halvex_Keyboard>& toolKeyboard() const { return toolKeyboard_; }
    const Ref<Halvex_Workspace>& workspace() const { return workspace_; }
    const Ref<Halvex_SelectionPanel>& selectionPanel() const { return selectionPanel_; }
    const Ref<Halvex_TotalTallyButtonPanel>& totalTallyButtonPanel() const { return totalTallyButtonPanel_; }
    const Ref<Halvex_SizingPanel>& sizingPanel() const { return sizingPanel_; }
    const Ref<Halvex_ButtonBarPanel>& halvexButtonBarPanel() const { return halvexButtonBarPanel_; }
    const Ref<App_LanguageButtonPanel>& langPanel() const { return langPanel_; }
    /// The framework's view of the kit's busy indicator.
    Ref<Halvex_StatusArea> halvexStatusArea() const;
    /// The framework's view of the kit's history.
    Ref<Halvex_History> halvexHistory() const;

    // Measures of the layout

    /// How many objects make an operation slow enough to go behind the busy indicator; 0 until calibrated.
    std::uint32_t thresholdForWait() const { return thresholdForWait_; }
    /// The objects that fit in the longest wait without an indicator, when building the drawer took that long.
    /// A build measured under a millisecond counts as one.
    static std::uint32_t thresholdFor(Milliseconds drawerBuildTime, DeviceKind platform);
    /// The currency tool answers true: its start document does not wait for the drawer.
    virtual bool isCurrencyTool() const { return false; }
    /// Element size in pixels = `zoomFactorZero` + `zoomFactorIncrement` × zoom factor.
    PLAIN_PROPERTY(double, zoomFactorZero, setZoomFactorZero, 25);
    PLAIN_PROPERTY(double, zoomFactorIncrement, setZoomFactorIncrement, 1);
    /// The panels' widths are whole multiples of this fraction of the stage width.
    PLAIN_PROPERTY(int, numberOfButtonsAcross, setNumberOfButtonsAcross, 12);
    PLAIN_PROPERTY(int, numberOfButtonsInSizingPanel, setNumberOfButtonsInSizingPanel, 4);
    /// The height band of every button row, as fractions of the stage height.
    PLAIN_PROPERTY(double, buttonRowMinHeight, setButtonRowMinHeight, 1.0 / 12);
    PLAIN_PROPERTY(double, buttonRowMaxHeight, setButtonRowMaxHeight, 1.0 / 6);
    PLAIN_PROPERTY(double, selectionPanel_vPadding, setSelectionPanel_vPadding, 10);
    PLAIN_PROPERTY(Milliseconds, checkStageDimensionsTimer, setCheckStageDimensionsTimer, 1500ms);
    /// Once set, a resize needs a stage larger than the settings' minimum for resizing.
    bool checkStageDimensions() const { return checkStageDimensions_; }
    int resizeTimerTries() const { return resizeTimerTries_; }
    bool listeningForDrawerClose() const { return listeningForDrawerClose_; }
    bool listeningForDrawerOpen() const { return listeningForDrawerOpen_; }

    // Start-up and layout

    /// Runs `init` at once when the root is on the stage, else when it is added to it.
    void checkForInit();
    /// Builds the screen. A tool's override calls this one first.
    virtual void init(const Ref<Event>& event = nullptr);
    /// The preparation run once at start.
    void manualReset();
    /// Shows the root from behind a splash that is up.
    void setAppVisible();
    /// A tool's start dialog; the framework only shows the root.
    virtual void showOpeningDialog();
    /// Slides the closed drawer open at the end of the start-up; nothing when it is open.
    void openPanelFirstTime();
    void shieldsDown() override;
    /// Restores the drawer's opacity and the panels' input after a selection or a pinch.
    void showSelectionPanel();

    // Element size, zoom factor and resize

    /// Reading either recomputes it from the window and keeps it as the last one.
    virtual double minElementSize();
    virtual double maxElementSize();
    /// The largest element size the window allows once the elements are `elementSize` across; the framework's
    /// does not depend on their size. Nothing is kept.
    virtual double maxElementSizeWith(double /*elementSize*/) { return maxElementSize(); }
    double lastMinElementSize() const { return lastMinElementSize_; }
    double lastMaxElementSize() const { return lastMaxElementSize_; }
    /// The smallest maximum element size so far; it only ever falls.
    double smallestSizeAllowed() const { return smallestSizeAllowed_; }
    /// The narrowest grid cell the window allows now, which a document's `cellWidthAtSave` is measured against: the
    /// framework takes its smallest element, a cell of a tile grid being one element wide.
    virtual double smallestCellWidthAllowed() const;
    void setMinElementSize();
    void setMaxElementSize();
    /// Makes the size that suits the window the default one.
    virtual void setDefaultZoomFactor();
    /// The zoom factor of that element size, held within the bounds; with `defaultOnly`, only the default moves.
    void setZoomFactor(double newElementSize, bool defaultOnly = false);
    void setPanelXOffset();
    void initiateResize(const Ref<Event>& event = nullptr) override;
    /// Lays the tool out once more, in place of a pass still due: a while after a change of full screen, and
    /// after a change of what the money shows.
    void autoFirefoxRefresh();
    virtual void recalculateMultiSelectorMargins();
    /// The right and bottom limits of the workspace's grid as last drawn; zero without a grid.
    struct GridDimensions {
        double effectiveWidth = 0;
        double effectiveHeight = 0;
    };
    GridDimensions getGridDimensions() const;

    // Workspace-wide commands

    void recycleAll() override;
    void recycleSelected() override;
    void clearSelectedObjects();
    void updateGridAlpha(double alpha);
    void updateObjectAlpha(double alpha);
    void updateGridLabels(bool show);
    /// Redraws every element and cloner with that outline, behind the busy indicator when there are many.
    void updateObjectOutlineThickness(double thickness);
    void matchSelected();
    void settingChangeHandler(App_Event& event) override;

    void adjustDialogAccordingToCollection(const Ref<DialogBox1>& dialog, DialogAlign align,
                                           DialogVAlign vAlign) override;
    void initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                             const Ref<DisplayObjectContainer>& objectLayer) override;

protected:
    // Hooks that a tool fills

    /// Sets `localization` and `toolSettings` to the tool's texts and settings.
    virtual void instantiateSettings();
    /// Makes the workspace, stores it through `setWorkspace` and registers it with `addWorkspace`.
    virtual void createWorkspace();
    virtual void createAppHistory();
    virtual void createLowerSizingPanel();
    virtual void addSelectionPanelArea(Align align = Align::Left, VAlign vAlign = VAlign::Top,
                                       RelativeSlot relative = RelativeSlot::LeftTop, double xOffsetMultiplier = 1,
                                       double yOffsetMultiplier = 1);
    /// Answers when the drawer ends its first opening slide.
    virtual void drawerShownAtBeginning(App_Event& event);
    void resizeTimerHandler(Event& tick) override;
    void loadFromOpenFilePath() override;
    void setWorkspaceSizeOnLoadParameters(const Record& sizes, int language) override;

    void setToolSettings(const Ref<Halvex_Settings>& settings) { toolSettings_ = settings; }
    /// For a tool's `minElementSize` and `maxElementSize`, which keep what they compute.
    void setLastMinElementSize(double size) { lastMinElementSize_ = size; }
    void setLastMaxElementSize(double size) { lastMaxElementSize_ = size; }
    void setWorkspace(const Ref<Halvex_Workspace>& workspace);
    /// Removes a drawer there is and makes a new one of the settings' class.
    void createSelectionPanel();
    void createImageLayer();

    /// Makes the workspace of that class, with the root as its `toolTarget`, filling the stage but for the margin on
    /// every side, neither scaled nor panned by gestures; stores it through `setWorkspace` and registers it with
    /// `addWorkspace`. The bag adds to or overrides those properties.
    Ref<Halvex_Workspace> addToolWorkspace(const Class* workspaceClass, const Bag& bag = {});
    /// Which of the root's two names an area is given: as `appTarget`, as `toolTarget` (when it has one), or both.
    enum class Targets { Both, AppOnly, ToolOnly };
    /// A new area of that class, on the root unless a parent is given, with no padding, no background and scaling.
    Ref<App_Area> createToolArea(const Class* areaClass, const Bag& bag,
                                 const Ref<DisplayObjectContainer>& parent = nullptr, Targets targets = Targets::Both);
    /// The parameters every button row shares.
    Bag buttonRowBag(double widthInButtons) const;

private:
    void addPanels();
    void addButtonBar();
    void addUndoRedoPanel();
    void addAnnotationButtons();
    void addRecycleArea();
    void addSizingPanel();
    void addLanguagePanel();
    void addDialogArea();
    void addTimedSelectionPanel();
    void addTotalTallyButtonPanel();
    void listenForLayoutChanges();
    void listenForSelection();
    int resizeTimerRetryLimit() const;
    void closePanelFirstTime();
    void fadeSelectionPanel();
    void showRecycle();
    void forceStageDimensionCheck();
    void resetSpacebar();
    void handleStageAdded(Event& event);
    void initWhenAdded(Event& event);
    void handleFullScreen(Event& event);
    bool isStageLargeEnoughForResize() const;
    void placeObjectsAfterResize(bool bumpedBySizeCut);
    void applyObjectOutlineThickness();
    void setMultiSelectorSandbox();

    Ref<Halvex_Settings> toolSettings_;
    Ref<Halvex_Keyboard> toolKeyboard_;
    Ref<Halvex_Workspace> workspace_;
    Ref<Halvex_SelectionPanel> selectionPanel_;
    Ref<Halvex_TotalTallyButtonPanel> totalTallyButtonPanel_;
    Ref<Halvex_SizingPanel> sizingPanel_;
    Ref<Halvex_ButtonBarPanel> halvexButtonBarPanel_;
    Ref<App_LanguageButtonPanel> langPanel_;

    std::uint32_t thresholdForWait_ = 0;
    bool checkStageDimensions_ = false;
    int resizeTimerTries_ = 911;
    bool listeningForDrawerClose_ = false;
    bool listeningForDrawerOpen_ = false;
    bool initDone_ = false;

    double pendingOutlineThickness_ = 1;
    double smallestSizeAllowed_ = 10000;
    double lastMinElementSize_ = NaN;
    double lastMaxElementSize_ = NaN;

    DelayedCall initTimer_;
    DelayedCall firefoxRefresh_;
    DelayedCall startDocumentRetry_;
};

} // namespace velmora
