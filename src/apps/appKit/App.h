#pragma once

#include "apps/appKit/App_Event.h"
#include "apps/appKit/PlainProperty.h"
#include "apps/appKit/root/DialogAlign.h"
#include "apps/appKit/settings/Localized.h"
#include "platform/display/Sprite.h"
#include "platform/system/Capabilities.h"
#include "platform/time/Timer.h"

namespace velmora {

class App_AnnotationButtonPanel;
class App_Area;
class App_AreaCollection;
class App_ButtonBarPanel;
class App_ButtonCollection;
class App_CompactCopyControlsDialog;
class App_DialogArea;
class App_DialogBox1;
class App_History;
class App_ImageLayer;
class App_InfoDialog;
class App_Keyboard;
class App_Localization;
class App_MultiSelect;
class App_RecycleArea;
class App_Settings;
class App_SettingsDialog;
class App_StatusArea;
class App_UndoRedoPanel;
class App_WarningDialog;
class App_WindowClosing;
class App_WindowSizeDialog;
class Button1;
class DialogBox1;
class InvokeEvent;
class MouseEvent;
class NativeDragEvent;
class Rectangle1;
class SizeOnLoadDialogBox1;
class Sprite1;
struct App_AreaArrayType;
struct App_AreaParameters;
struct XML;

namespace older {
class kyCanvas_panel;
}

/// The root of the application's display: it measures the screen, keeps the layers in order, follows the window's
/// size and is the way from every part of the application to every other. Its sources are in `root`.
///
/// `make<Tool>()` puts the root on the run's stage and sets it up, so a subclass's `construct` may use the stage.
class App : public Sprite {
    REFLECTED(App, Sprite)

public:
    static constexpr Colour VELMORAGREEN = 0x9DF45E;

    /// The root of this run; empty before its stage set-up.
    static Ref<App> appTarget();

    void construct() override;

    // Platform and screen

    DeviceKind platform() const { return platform_; }
    bool isDesktop() const { return platform_ == DeviceKind::desktop; }
    /// Set on every platform: the application behaves as on a tablet everywhere.
    PLAIN_PROPERTY(bool, onMobile, setOnMobile, false);
    PLAIN_PROPERTY(bool, showToolTips, setShowToolTips, false);
    PLAIN_PROPERTY(std::string, versionString, setVersionString);
    /// The system, the runtime and the screen as the feedback form is told of them, read once at the start.
    const std::string& feedbackOS() const { return feedbackOS_; }
    const std::string& feedbackFlashVersion() const { return feedbackFlashVersion_; }
    const std::string& feedbackPlayerType() const { return feedbackPlayerType_; }

    double inchesToPixels(double inches) const;
    double inch() const { return inch_; }
    double cm() const { return inch_ / 2.54; }
    double designPixelsPerInch() const { return designPixelsPerInch_; }
    void setDesignPixelsPerInch(double density);
    PLAIN_PROPERTY(double, appAreaScaleFactor, setAppAreaScaleFactor, NaN);
    /// Above -1, it replaces the factor that the density gives.
    PLAIN_PROPERTY(double, appAreaScaleFactorOverride, setAppAreaScaleFactorOverride, -1);
    double initialAppAreaScaleFactor() const { return initialAppAreaScaleFactor_; }
    double standardButtonInchesWidth() const { return standardButtonInchesWidth_; }
    void setStandardButtonInchesWidth(double inches);
    PLAIN_PROPERTY(double, buttonSize, setButtonSize, 50);
    PLAIN_PROPERTY(double, margin, setMargin, 5);
    PLAIN_PROPERTY(double, dialogEdgeMargin, setDialogEdgeMargin, 7);

    double landscapeWidth() const { return landscapeWidth_; }
    double landscapeHeight() const { return landscapeHeight_; }
    double portraitWidth() const { return portraitWidth_; }
    double portraitHeight() const { return portraitHeight_; }
    double minimumResolution() const { return minimumResolution_; }
    double maximumResolution() const { return maximumResolution_; }
    double minimumAppWidth() const { return minimumResolution_; }
    /// The stage's size at the last accepted resize.
    double appWidth() const;
    void setAppWidth(double width);
    double appHeight() const;
    void setAppHeight(double height);
    PLAIN_PROPERTY(double, minimumStageWidthForWindowSizeWarning, setMinimumStageWidthForWindowSizeWarning, 300);
    PLAIN_PROPERTY(double, minimumStageHeightForWindowSizeWarning, setMinimumStageHeightForWindowSizeWarning, 300);

    // Switches. None of them nests: the last call wins.

    bool keyboardShortcutsEnabled() const { return keyboardShortcutsEnabled_; }
    void setKeyboardShortcutsEnabled(bool enabled);
    /// Whether anything under the root takes pointer input.
    bool allowInteraction() const { return allowInteraction_; }
    void setAllowInteraction(bool allow);
    bool buildingForFirstTime() const { return buildingForFirstTime_; }
    /// The start document is opened once this is false and the shields are down.
    void setBuildingForFirstTime(bool building);
    bool allowOrientationLock() const { return allowOrientationLock_; }
    /// False lasts for five seconds.
    void setAllowOrientationLock(bool allow);
    /// `addToHistory` records nothing for as long as this is set.
    PLAIN_PROPERTY(bool, skipNextAddToHistory, setSkipNextAddToHistory, false);
    PLAIN_PROPERTY(bool, loadInProgress, setLoadInProgress, false);
    PLAIN_PROPERTY(bool, loadInProgressFromOpeningDialog, setLoadInProgressFromOpeningDialog, false);
    PLAIN_PROPERTY(bool, resizeInProgress, setResizeInProgress, false);
    PLAIN_PROPERTY(bool, annotationTintLayerVisible, setAnnotationTintLayerVisible, false);
    PLAIN_PROPERTY(bool, multiSelectEnabled, setMultiSelectEnabled, false);
    PLAIN_PROPERTY(bool, animatedRemovalInProgress, setAnimatedRemovalInProgress, false);
    PLAIN_PROPERTY(bool, lockMobileIntoLandscape, setLockMobileIntoLandscape, false);
    PLAIN_PROPERTY(bool, usingInfiniteWorkspace, setUsingInfiniteWorkspace, false);
    PLAIN_PROPERTY(bool, lockingOrientation, setLockingOrientation, false);

    // The parts of the application; each is empty until it has been made.

    const Ref<App_AreaCollection>& appAreaCollection() const { return appAreaCollection_; }
    const Ref<App_ButtonCollection>& appButtonCollection() const { return appButtonCollection_; }
    const Ref<App_Settings>& appSettings() const { return appSettings_; }
    /// Also applies the language that the program was started with.
    void setAppSettings(const Ref<App_Settings>& settings);
    PLAIN_PROPERTY(Ref<App_Localization>, localization, setLocalization);
    PLAIN_PROPERTY(Ref<App_History>, appHistory, setAppHistory);
    PLAIN_PROPERTY(Ref<App_Keyboard>, appKeyboard, setAppKeyboard);
    PLAIN_PROPERTY(Ref<App_MultiSelect>, multiSelector, setMultiSelector);
    PLAIN_PROPERTY(Ref<App_ImageLayer>, imageLayer, setImageLayer);
    PLAIN_PROPERTY(Ref<App_StatusArea>, statusArea, setStatusArea);
    PLAIN_PROPERTY(Ref<App_DialogArea>, dialogArea, setDialogArea);
    PLAIN_PROPERTY(Ref<App_ButtonBarPanel>, buttonBarPanel, setButtonBarPanel);
    PLAIN_PROPERTY(Ref<App_UndoRedoPanel>, undoRedoPanel, setUndoRedoPanel);
    PLAIN_PROPERTY(Ref<App_AnnotationButtonPanel>, annotationButtonPanel, setAnnotationButtonPanel);
    PLAIN_PROPERTY(Ref<App_RecycleArea>, recycleArea, setRecycleArea);
    PLAIN_PROPERTY(Ref<App_Area>, lowerSizingPanel, setLowerSizingPanel);
    /// The workspace that was registered last.
    PLAIN_PROPERTY(Ref<App_Area>, workspaceTarget, setWorkspaceTarget);
    PLAIN_PROPERTY(Ref<App_DialogBox1>, openingDialog, setOpeningDialog);
    PLAIN_PROPERTY(Ref<App_SettingsDialog>, settingsDialog, setSettingsDialog);
    PLAIN_PROPERTY(Ref<App_InfoDialog>, infoDialog, setInfoDialog);
    const Ref<App_WarningDialog>& warningDialog() const { return warningDialog_; }
    const Ref<App_CompactCopyControlsDialog>& compactCopyControlsDialog() const { return compactCopyControlsDialog_; }
    const Ref<App_WindowSizeDialog>& appWindowSizeDialog() const { return appWindowSizeDialog_; }
    /// Answers the window's close requests: at once, once the file is written, or after asking whether to save.
    const Ref<App_WindowClosing>& windowClosing() const { return windowClosing_; }
    /// One slot for each language, filled on first use.
    const std::vector<Ref<SizeOnLoadDialogBox1>>& appWorkspaceSizeOnLoadDialogArray() const
    {
        return sizeOnLoadDialogs_;
    }

    // Language

    /// `ENGLISH` until there are settings.
    int localizationIndex() const;
    /// The side of the present language: `app->localized(app->localization()->dialog.ok)`.
    template <class T>
    const T& localized(const Localized<T>& pair) const
    {
        return pair[localizationIndex()];
    }
    virtual void changeLocalization(int language);
    virtual void settingChangeHandler(App_Event& event);

    // Layers

    const Ref<Rectangle1>& foregroundLayer() const { return foregroundLayer_; }
    const Ref<older::kyCanvas_panel>& annotationLayer() const { return annotationLayer_; }
    const Ref<App_Area>& annotationEditorLayer() const { return annotationEditorLayer_; }
    const Ref<App_Area>& annotationButtonLayer() const { return annotationButtonLayer_; }
    const Ref<Sprite>& controlsLayer() const { return controlsLayer_; }
    const Ref<Sprite>& openingDialogLayer() const { return openingDialogLayer_; }
    const Ref<Rectangle1>& toolTipLayer() const { return toolTipLayer_; }
    Colour backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(Colour colour);
    void draw();
    /// Restores the stacking. `swapAnnotation` puts the annotation above the buttons, for the length of a stroke.
    void orderLayers(bool swapAnnotation = false);
    /// What a press at the stage point would reach in the layers below `layer`, were nothing above them, when that
    /// takes presses of its own: a shown, enabled button, or, in a layer drawn over the one that holds `covered`, an
    /// object or a drop-down list such as the drawer's. Null elsewhere.
    Ref<DisplayObject> pressTakerBelow(const Ref<DisplayObject>& layer, Point point,
                                       const DisplayObject* covered = nullptr) const;
    virtual void orderLayersForOpeningDialogs(bool swapAnnotation = false) { orderLayers(swapAnnotation); }

    // Shields and splash

    /// Blocks all input and, the first time, hides the application behind the splash.
    void shieldsUp();
    virtual void shieldsDown();
    bool areShieldsUp() const;
    const Ref<Rectangle1>& splashScreen() const { return splashScreen_; }
    /// While the splash hides the root, makes ready the pixels of what the root will show, so that the first screen
    /// has less to paint; nothing seen changes.
    void readyHiddenScreen();
    const Ref<DisplayObject>& blueVelmoraLogo() const { return blueVelmoraLogo_; }
    void bringSplashToTop();
    void resizeSplashScreen();
    /// The pending `bringSplashToTop`.
    DelayedCall& splashTimeout() { return splashTimeout_; }
    /// A pending `shieldsDown`, which any `shieldsDown` cancels.
    PLAIN_PROPERTY(DelayedCall, shieldTimer, setShieldTimer);
    PLAIN_PROPERTY(Ref<Timer>, shieldsDownSurrenderTimer, setShieldsDownSurrenderTimer);

    // Resizing

    /// Without an event during the start-up it is the start-up's own resize, which no size of window refuses.
    virtual void initiateResize(const Ref<Event>& event = nullptr);
    /// Redraws the layers, lays the areas out and announces it.
    void doRotateTheInternals(const Ref<Event>& event = nullptr);

    // Areas and workspaces

    void addArea(const Ref<App_Area>& area, const App_AreaParameters& parameters);
    void addStatusArea(const Class* statusAreaClass);
    void addAnnotationButtonArea(const Ref<App_AnnotationButtonPanel>& panel, const App_AreaParameters& parameters);
    void addWorkspace(const Ref<App_Area>& workspace, const App_AreaParameters& parameters);
    bool areWorkspacesEmpty() const;
    /// The boxes on the stage that floating controls must not cover: every button of the panels, a drawer while
    /// it is open, and a panel without buttons, such as the bin, whole.
    std::vector<Rectangle> panelButtonBoxes() const;

    /// The extents of the workspace's elements; a million the wrong way round when there are none.
    void recalculateCurrentBounds();
    void resetCurrentBounds();
    double currentLeftMost() const { return currentLeftMost_; }
    double currentTopMost() const { return currentTopMost_; }
    double currentRightMost() const { return currentRightMost_; }
    double currentBottomMost() const { return currentBottomMost_; }

    using Classes = std::vector<const Class*>;
    /// The children of the workspace's object layer, bottom first; with `forceType` only the elements.
    std::vector<Ref<DisplayObject>> getAllHalvexObjectsOnStage(bool forceType = true,
                                                               const Classes& ignoreObjectClasses = {}) const;
    void clearAllObjects(bool doAnimation = true, bool doAddToHistory = true, const Classes& ignoreObjectClasses = {});
    virtual void recycleAll();
    virtual void recycleSelected();
    void resetApp();

    // History and selection

    /// The one way to record an action. The altered objects and property names are lists (or vectors), or unset.
    void addToHistory(const std::string& description, const Value& objectsAltered = {},
                      const Value& propertiesAltered = {});
    virtual void initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                                     const Ref<DisplayObjectContainer>& objectLayer);
    void setHighlightMetrics();
    int numberItemsMultiSelected() const;
    void deselectAll(bool doWorkspaceObjects = false, bool doImages = false, bool doAnnotation = false,
                     bool doHistory = false);

    // Annotation

    virtual void restickAnnotationPanel(const std::string& side = "bottom");
    /// Puts the canvas's origin at that point of the target's parent.
    void positionAnnotationLayer(const Ref<DisplayObjectContainer>& target, double x, double y);
    void scaleAnnotationLayer(double scale);
    void resetAnnotation();

    // Dialogs

    void addToDialogArea(const Ref<DialogBox1>& dialog, DialogAlign align = DialogAlign::Centre,
                         DialogVAlign vAlign = DialogVAlign::Top, double maxWidthInInches = 72,
                         double maxHeightInInches = 72, bool useMaxWidthIfPossible = false, bool ignoreRescale = false);
    virtual void adjustDialogAccordingToCollection(const Ref<DialogBox1>& dialog, DialogAlign align,
                                                   DialogVAlign vAlign);
    void reactToDialogVisibility(bool visible);
    /// The message is markup; each label makes a button that runs the function of the same index. The first warning
    /// of a run fixes the vertical position of all.
    void showWarningDialog(const std::string& message, const std::vector<std::string>& labelArray = {},
                           const std::vector<Callback<>>& functionArray = {}, double newWidth = 300,
                           double newHeight = 300, DialogVAlign customVerticalPosition = DialogVAlign::Middle);
    void resizeWarningDialog(double newWidth = 300, double newHeight = 300);
    virtual void showInfoDialog();
    void showCompactCopyControlsDialog(bool visible = true);
    /// The callbacks continue and cancel the load; the sizes are a document's workspace load settings.
    void showWorkspaceSizeOnLoadDialog(bool show = true, const std::vector<Callback<>>& callbacks = {},
                                       const Record& sizes = {});

    // Documents

    /// Where every load that the root starts ends.
    void loadHandler(const XML& document);

    // Diagnostics

    void addToDebugText(const std::string& text) const;
    virtual void traceOutObjectArray(const std::string& comment) const;

protected:
    void initStage(const Ref<Event>& event = nullptr);
    /// False when there is no target.
    bool floatToTop(const Ref<DisplayObject>& target);

    /// Runs `initiateResize`, at most once a frame.
    void stageResizeHandler(Event& event);
    /// Expires one second after the last accepted resize; empty before the first.
    const Ref<Timer>& resizeTimer() const { return resizeTimer_; }
    virtual void resizeTimerHandler(Event& tick);
    void windowSizeWarningTest();
    Ref<App_WindowSizeDialog> addWindowSizeDialog();
    void addWorkspaceSizeOnLoadDialog(int language);
    virtual void setWorkspaceSizeOnLoadParameters(const Record& sizes, int language);
    void handleActivate();

    void checkOpenFilePath();
    virtual void loadFromOpenFilePath();
    const std::string& fileInvoked() const { return fileInvoked_; }
    /// Acts on a hand-over; an override that does not call this one drops it without a sign.
    virtual void proceedWithInvocation();
    void loadWhenShown();
    void loadInvokedFile();

private:
    /// The index of the root layer that holds the object; -1 when none does.
    int layerIndexOf(const DisplayObject& object) const;
    void createLayers();
    void handleAddedToStage(Event& event);
    void readCapabilities();
    void prepareStage();
    void probeOrientations();
    double scaleFactorForDensity() const;
    void createAnnotationLayer();
    void adoptAnnotationEditor();

    void createSplashScreen();
    void placeLogo();
    void raiseCover();
    /// False when it had the stage's size already.
    bool fitToStage(Rectangle1& rectangle) const;
    void blockTouch(MouseEvent& event);

    bool acceptsStageSize() const;
    void recordStageSize();
    void runWaitingResize();
    void restartResizeTimer();
    bool isWindowBelowWarningSize() const;
    void matchCopyButtonsToPencil();

    void animateRemoval(const std::vector<Ref<DisplayObject>>& objects, bool doAddToHistory);

    bool isOpeningDialogShown() const;
    bool isSizeOnLoadDialogShown() const;
    /// A dialog of the document road, whose keys must not reach the work behind it.
    bool isDocumentDialogShown() const;
    void openStartDocumentWhenReady();
    void listenForDocuments();
    /// Before the first screen is complete, which a document opened now would be lost to.
    bool isStartingUp() const;
    /// Notes it in `fileInvoked`; false when there is none.
    bool takeFirstDocument(const std::vector<std::string>& names);
    /// When the question before the work is lost shows already, the document noted last takes it over at once.
    bool takeOverTheQuestion();
    void invokeHandler(InvokeEvent& event);
    void onDragEnter(NativeDragEvent& event);
    void onDragDrop(NativeDragEvent& event);
    void showBusyWithShields();
    void showBusyUnlessDocumentsAreHeldBack();
    /// Whether a document handed over now waits: the lesson's save is under way, or a dialog that acts on the lesson
    /// shows.
    bool documentsAreHeldBack() const;
    /// Whether a handed-over document is on its way: in its waits, or held back.
    bool documentIsOnItsWay() const;
    /// Until the save ends and the dialogs that hold the document back close.
    void waitForTheLesson();
    void lessonMayBeFree();
    void stopWaitingForTheLesson();
    void loadDocument(const std::string& address);

    DeviceKind platform_ = DeviceKind::desktop;
    std::string feedbackOS_;
    std::string feedbackFlashVersion_;
    std::string feedbackPlayerType_;
    double inch_ = NaN;
    double designPixelsPerInch_ = 72;
    double initialAppAreaScaleFactor_ = 1;
    double standardButtonInchesWidth_ = 1.0 / 3;
    double landscapeWidth_ = NaN;
    double landscapeHeight_ = NaN;
    double portraitWidth_ = NaN;
    double portraitHeight_ = NaN;
    double minimumResolution_ = NaN;
    double maximumResolution_ = NaN;

    bool keyboardShortcutsEnabled_ = true;
    bool allowInteraction_ = true;
    bool buildingForFirstTime_ = true;
    bool allowOrientationLock_ = true;

    Ref<App_AreaCollection> appAreaCollection_;
    Ref<App_ButtonCollection> appButtonCollection_;
    Ref<App_Settings> appSettings_;
    Ref<App_WarningDialog> warningDialog_;
    Ref<App_CompactCopyControlsDialog> compactCopyControlsDialog_;
    Ref<App_WindowSizeDialog> appWindowSizeDialog_;
    Ref<App_WindowClosing> windowClosing_;
    std::vector<Ref<SizeOnLoadDialogBox1>> sizeOnLoadDialogs_;

    Colour backgroundColour_ = 0xFFFFFF;
    Ref<Rectangle1> backgroundLayer_;
    Ref<Rectangle1> foregroundLayer_;
    Ref<older::kyCanvas_panel> annotationLayer_;
    Ref<App_Area> annotationEditorLayer_;
    Ref<App_Area> annotationButtonLayer_;
    Ref<Sprite> controlsLayer_;
    Ref<Sprite> openingDialogLayer_;
    Ref<Rectangle1> toolTipLayer_;

    Ref<Rectangle1> splashScreen_;
    Ref<DisplayObject> blueVelmoraLogo_;
    DelayedCall splashTimeout_;
    Ref<Rectangle1> noTouchBackground_;

    double previousStageWidth_ = NaN;
    double previousStageHeight_ = NaN;
    Ref<Timer> resizeTimer_;
    DelayedCall resizePause_;
    Ref<Event> waitingResize_;

    double currentLeftMost_ = NaN;
    double currentTopMost_ = NaN;
    double currentRightMost_ = NaN;
    double currentBottomMost_ = NaN;

    std::string filePathFromURL_;
    std::string fileInvoked_;
    /// A document was handed over during the start-up, and opens once it is over.
    bool invokedDocumentWaitsForStart_ = false;
    /// The pending step of the waits before a handed-over or dropped document loads.
    DelayedCall invokedDocumentStep_;
    /// The dialogs that the document waits for, whose closing has it look again.
    std::vector<Weak<DialogBox1>> documentHeldBackBy_;
    bool documentWaitsForTheLesson_ = false;
    int windowWaitCounter_ = 0;
};

} // namespace velmora
