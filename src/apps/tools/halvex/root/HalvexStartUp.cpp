/*
 * Builds the screen once, times the drawer while doing so, and plays the drawer's first close and
 * opening behind raised shields. init makes the settings first, then workspace, panels, drawer and
 * selector, because later parts read earlier ones. The resize timer then closes the drawer, and
 * the opening slide ends in drawerShownAtBeginning, which records the initial state and schedules
 * the lowering of the shields. Two flags follow the drawer through this, and a start document
 * waits while either is set. The drawer's build time also decides how often the resize timer may
 * retry.
 */
#include "apps/tools/halvex/Halvex.h"

#include "apps/appKit/buttons/App_ButtonCollection.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/panels/App_LanguageButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/panels/Halvex_AnnotationButtonPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/root/Halvex_Keyboard.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/older/events/kyEvent.h"
#include "platform/display/Stage.h"

// Start-up: building the screen, the busy-wait calibration and the drawer's first close and opening.

namespace velmora {

namespace {

constexpr Colour PANEL_GREY = 0x777777;
constexpr std::size_t DARK_SCHEME = 1;
constexpr Colour DIALOG_AREA_FILL = 0xFF0000;
constexpr Milliseconds MANUAL_RESET_DELAY = 500ms;
constexpr Milliseconds RECYCLE_BIN_DELAY = 300ms;
constexpr Milliseconds FULL_SCREEN_SECOND_PASS = 500ms;
constexpr Milliseconds START_DOCUMENT_RETRY = 500ms;
constexpr Milliseconds SHIELDS_DOWN_DELAY = 100ms;
constexpr double OPENING_SLIDE_SECONDS = 1;
constexpr double AT_ONCE = 0;
/// The longest an operation may run without the busy indicator.
constexpr double LONGEST_UNANNOUNCED_WORK_MS = 400;
/// The cost of one object, as a fraction of the time the drawer takes to build.
constexpr double OBJECT_COST_ANDROID = 0.03;
constexpr double OBJECT_COST_ELSEWHERE = 0.044;
constexpr double FEWEST_FIRST_BUILD_RETRIES = 7;
constexpr double OBJECTS_PER_RETRY = 100;
constexpr double RECYCLE_WIDTH_PERCENT = 1.0 / 10;
constexpr double RECYCLE_HEIGHT_PERCENT = 1.0 / 12;
constexpr double RECYCLE_HEIGHT_STRETCH = 1.5;
constexpr double DIALOG_AREA_MIN_HEIGHT_PERCENT = 1.0 / 2;
constexpr double DIALOG_AREA_MAX_HEIGHT_PERCENT = 1 - 1.0 / 6 - 0.025;

} // namespace

// Treats the drawer's build time as a measure of the machine: one object costs a fixed share of
// it, and the threshold is how many objects fit into the longest unannounced time. A build of 100
// ms means 3 ms an object on Android and 4.4 elsewhere, giving 133 and 90. The time is held to at
// least 1 ms, so a build too quick to measure does not divide by zero.
std::uint32_t Halvex::thresholdFor(Milliseconds drawerBuildTime, DeviceKind platform)
{
    const double buildTime = max(1.0, std::floor(drawerBuildTime.count()));
    const double objectCost = platform == DeviceKind::android ? OBJECT_COST_ANDROID : OBJECT_COST_ELSEWHERE;
    return toUint(std::floor(LONGEST_UNANNOUNCED_WORK_MS / (objectCost * buildTime)));
}

// Runs from the timer that construct starts. Without a stage it leaves init to the stage event,
// since init needs stage() for its listeners and sizes.
void Halvex::checkForInit()
{
    if (stage()) {
        init();
        return;
    }
    addEventListener(Event::ADDED_TO_STAGE, this, &Halvex::initWhenAdded);
}

void Halvex::initWhenAdded(Event& event)
{
    removeEventListener(Event::ADDED_TO_STAGE, this, &Halvex::initWhenAdded);
    init(&event);
}

// Building the screen

void Halvex::init(const Ref<Event>& /*event*/)
{
    if (initDone_)
        return;
    // Set before any building, so a second call, by whichever route, returns without building
    // twice.
    initDone_ = true;
    // Comes first because the keyboard, sizes, panels and selector are set up from the settings.
    instantiateSettings();
    toolSettings_->setToolTarget(this);
    toolSettings_->setDefaults();
    if (isDesktop()) {
        toolKeyboard_ = as<Halvex_Keyboard>(toolSettings_->keyboardClass()->create<Object>());
        toolKeyboard_->setAppTarget(this);
        setAppKeyboard(toolKeyboard_);
        stage()->addEventListener(Event::ACTIVATE, this, &Halvex::resetSpacebar);
    }
    // setDefaultZoomFactor writes only the default, so the next line copies it into the live
    // setting before the workspace and panels are made.
    setDefaultZoomFactor();
    toolSettings_->setObjectZoomFactor(toolSettings_->defaultSettings()["objectZoomFactor"].toNumber());
    setBackgroundColour(appButtonCollection()->colourSchemeArray()[DARK_SCHEME]->fillColourBottom());
    draw();

    // The workspace comes before the image layer and the recycle area, which are both attached to
    // it.
    createWorkspace();
    createImageLayer();
    addPanels();
    addStatusArea(classOf<Halvex_StatusArea>());
    if (toolSettings_->useLowerSizingPanel())
        createLowerSizingPanel();
    addTimedSelectionPanel();
    if (buildingForFirstTime())
        resizeTimerTries_ = 0;
    addTotalTallyButtonPanel();
    listenForLayoutChanges();
    orderLayers();
    // The selector comes after the panels because its setup measures the recycle area and lists
    // panels to avoid.
    initiateMultiSelect(toolSettings_->multiSelectClass(), workspaceTarget()->backgroundLayer(),
                        workspaceTarget()->objectLayer());
    multiSelector()->setMoveIncrement(toolSettings_->elementSize());

    // The desktop gives the new screen half a second before the reset; elsewhere it follows at
    // once.
    if (isDesktop()) {
        recycleArea()->setVisible(true);
        delayedCall(MANUAL_RESET_DELAY, this, &Halvex::manualReset);
    } else {
        manualReset();
    }
    listenForSelection();
    initiateResize();
    // This switches on the check for too small a stage after a delay, unless manualReset has
    // already done it.
    delayedCall(checkStageDimensionsTimer(), this, &Halvex::forceStageDimensionCheck);
}

void Halvex::instantiateSettings()
{
    setLocalization(make<Halvex_Localization>());
    toolSettings_ = make<Halvex_Settings>();
}

// This body makes nothing and leaves workspace_ unset. init uses workspaceTarget() right
// afterwards, so a tool's own version has to supply the workspace, which addToolWorkspace can do.
void Halvex::createWorkspace()
{
    trace("a counting tool makes its own workspace");
}

void Halvex::createAppHistory()
{
    setAppHistory(make<Halvex_History>());
}

void Halvex::createLowerSizingPanel()
{
    trace("a tool with a lower sizing panel makes it");
}

void Halvex::createImageLayer()
{
    DisplayObject1::create<App_ImageLayer>(
        workspaceTarget()->imageLayer(),
        {{"appTarget", this}, {"imageControlLayer", controlsLayer()}, {"moveIncrement", toolSettings_->elementSize()}});
}

// Gathers the properties shared by the tool's areas, joins the caller's bag to them and creates
// the area. The targets argument decides whom the area gets to know: AppOnly passes appTarget,
// ToolOnly passes toolTarget, and otherwise it gets both. A missing parent means the tool itself.
Ref<App_Area> Halvex::createToolArea(const Class* areaClass, const Bag& bag, const Ref<DisplayObjectContainer>& parent,
                                     Targets targets)
{
    Bag full{{"backgroundAlpha", 0}, {"vPadding", 0}, {"hPadding", 0}, {"scaleable", "Y"}};
    if (targets != Targets::ToolOnly)
        full.set("appTarget", this);
    // A class that declares no toolTarget is left without one, even when the caller asked for it.
    if (targets != Targets::AppOnly && areaClass->property("toolTarget"))
        full.set("toolTarget", this);
    return DisplayObject1::create<App_Area>(areaClass, parent ? parent : Ref<DisplayObjectContainer>(this),
                                            full.with(bag));
}

Ref<Halvex_Workspace> Halvex::addToolWorkspace(const Class* workspaceClass, const Bag& bag)
{
    const double gap = margin();
    const Bag full{{"toolTarget", this},
                   {"vPadding", gap},
                   {"hPadding", gap},
                   {"orientation", "horizontal"},
                   {"align", "left"},
                   {"vAlign", "top"},
                   {"scaleable", "N"},
                   {"autoResize", false},
                   {"panningGesturesEnabled", false}};
    const auto area = DisplayObject1::create<Halvex_Workspace>(workspaceClass, this, full.with(bag), false);
    // workspace_ is set before the area joins the layout, so code that runs during addWorkspace
    // can already reach it.
    setWorkspace(area);
    addWorkspace(area, {.align = Align::Left,
                        .vAlign = VAlign::Top,
                        .xOffset = gap,
                        .yOffset = gap,
                        .spaceWidth = -2 * gap,
                        .spaceHeight = -2 * gap});
    return area;
}

Bag Halvex::buttonRowBag(double widthInButtons) const
{
    // Widths are counted in buttons: a row of 3 with 20 buttons across takes 0.15 of the stage's
    // width.
    return {{"orientation", "horizontal"},
            {"maxStageWidthPercent", widthInButtons / numberOfButtonsAcross()},
            {"minStageHeightPercent", buttonRowMinHeight()},
            {"maxStageHeightPercent", buttonRowMaxHeight()}};
}

void Halvex::addPanels()
{
    addButtonBar();
    createAppHistory();
    addUndoRedoPanel();
    appHistory()->setAppTarget(this);
    addAnnotationButtons();
    addRecycleArea();
    addSizingPanel();
    if (toolSettings_->useLanguageSwitchButton())
        addLanguagePanel();
    addDialogArea();
}

void Halvex::addButtonBar()
{
    halvexButtonBarPanel_ = as<Halvex_ButtonBarPanel>(createToolArea(
        toolSettings_->buttonBarPanelClass(), buttonRowBag(3).with({{"align", "right"}, {"vAlign", "middle"}})));
    setButtonBarPanel(halvexButtonBarPanel_);
    addArea(halvexButtonBarPanel_,
            {.align = Align::Right, .vAlign = VAlign::Top, .xOffset = margin(), .yOffset = margin()});
}

void Halvex::addUndoRedoPanel()
{
    setUndoRedoPanel(as<App_UndoRedoPanel>(
        createToolArea(classOf<App_UndoRedoPanel>(), buttonRowBag(2).with({{"align", "centre"}, {"vAlign", "middle"}}),
                       nullptr, Targets::AppOnly)));
    addArea(undoRedoPanel(), {.relative = RelativeSlot::TopRight,
                              .align = Align::Right,
                              .vAlign = VAlign::Top,
                              .xOffset = 3 * margin(),
                              .yOffset = margin()});
}

void Halvex::addAnnotationButtons()
{
    Bag bag = buttonRowBag(2).with({{"align", "centre"}, {"vAlign", "middle"}});
    bag.erase("orientation");
    setAnnotationButtonPanel(as<App_AnnotationButtonPanel>(
        createToolArea(classOf<Halvex_AnnotationButtonPanel>(), bag, nullptr, Targets::AppOnly)));
    addAnnotationButtonArea(annotationButtonPanel(),
                            {.align = Align::Centre, .vAlign = VAlign::Top, .yOffset = margin()});
}

void Halvex::addRecycleArea()
{
    // Sits inside the workspace rather than on the tool, so the workspace must exist. Its height
    // may run from 1/12 to 1.5/12 of the stage: on one 960 high, from 80 to 120.
    setRecycleArea(
        as<App_RecycleArea>(createToolArea(classOf<App_RecycleArea>(),
                                           {{"name", "recycleArea"},
                                            {"vPadding", margin()},
                                            {"hPadding", margin()},
                                            {"orientation", "horizontal"},
                                            {"align", "right"},
                                            {"vAlign", "middle"},
                                            {"maxStageWidthPercent", RECYCLE_WIDTH_PERCENT},
                                            {"minStageHeightPercent", RECYCLE_HEIGHT_PERCENT},
                                            {"maxStageHeightPercent", RECYCLE_HEIGHT_STRETCH * RECYCLE_HEIGHT_PERCENT}},
                                           workspaceTarget(), Targets::AppOnly)));
    addArea(recycleArea(), {.align = Align::Right, .vAlign = VAlign::Bottom, .xOffset = margin(), .yOffset = margin()});
}

void Halvex::addSizingPanel()
{
    sizingPanel_ = as<Halvex_SizingPanel>(
        createToolArea(toolSettings_->sizingPanelClass(),
                       buttonRowBag(numberOfButtonsInSizingPanel()).with({{"align", "left"}, {"vAlign", "middle"}}),
                       nullptr, Targets::ToolOnly));
    addArea(sizingPanel_, {.align = Align::Left, .vAlign = VAlign::Top, .xOffset = margin(), .yOffset = margin()});
}

void Halvex::addLanguagePanel()
{
    langPanel_ = as<App_LanguageButtonPanel>(createToolArea(
        classOf<App_LanguageButtonPanel>(),
        buttonRowBag(1).with({{"align", "left"}, {"vAlign", "middle"}, {"visible", true}}), nullptr, Targets::AppOnly));
    addArea(langPanel_, {.relative = RelativeSlot::TopLeft, .xOffset = margin(), .yOffset = margin()});
}

void Halvex::addDialogArea()
{
    // Spans the full width and from 0.5 to about 0.81 of the stage's height, so 480 to 776 on a
    // stage 960 high. The red fill goes with a background alpha of 0 from createToolArea's
    // defaults.
    setDialogArea(as<App_DialogArea>(createToolArea(classOf<App_DialogArea>(),
                                                    {{"name", "dialogArea"},
                                                     {"orientation", "vertical"},
                                                     {"align", "left"},
                                                     {"vAlign", "top"},
                                                     {"scaleable", "N"},
                                                     {"autoResize", true},
                                                     {"positionEffectsOthers", false},
                                                     {"fillColour", DIALOG_AREA_FILL},
                                                     {"minStageWidthPercent", 1},
                                                     {"maxStageWidthPercent", 1},
                                                     {"minStageHeightPercent", DIALOG_AREA_MIN_HEIGHT_PERCENT},
                                                     {"maxStageHeightPercent", DIALOG_AREA_MAX_HEIGHT_PERCENT}},
                                                    nullptr, Targets::AppOnly)));
    addArea(dialogArea(), {.relative = RelativeSlot::LeftTop, .align = Align::Left, .vAlign = VAlign::Top});
}

void Halvex::addTimedSelectionPanel()
{
    // Times the making of the drawer alone; placing it in the layout comes after the clock has
    // stopped.
    const double startedAt = getTimer();
    createSelectionPanel();
    const Milliseconds buildTime(getTimer() - startedAt);
    thresholdForWait_ = thresholdFor(buildTime, platform());
    trace("the drawer took ", buildTime.count(), " ms to build; thresholdForWait ", thresholdForWait_);
    addSelectionPanelArea();
}

void Halvex::createSelectionPanel()
{
    // An earlier drawer leaves its parent first, so a rebuild does not leave two on the screen.
    if (selectionPanel_ && selectionPanel_->parent())
        selectionPanel_->parent()->removeChild(selectionPanel_);
    selectionPanel_ = as<Halvex_SelectionPanel>(
        createToolArea(toolSettings_->selectionPanelClass(), {{"vPadding", selectionPanel_vPadding()},
                                                              {"hPadding", 2 * margin()},
                                                              {"orientation", "vertical"},
                                                              {"toggleSide", "right"},
                                                              {"align", "centre"},
                                                              {"vAlign", "top"},
                                                              {"scaleable", "N"},
                                                              {"autoResize", true},
                                                              {"fillColour", PANEL_GREY},
                                                              {"backgroundAlpha", 1},
                                                              {"doBroadcast", true}}));
}

void Halvex::addSelectionPanelArea(Align align, VAlign vAlign, RelativeSlot relative, double xOffsetMultiplier,
                                   double yOffsetMultiplier)
{
    addArea(selectionPanel_, {.relative = relative,
                              .align = align,
                              .vAlign = vAlign,
                              .xOffset = xOffsetMultiplier * margin(),
                              .yOffset = yOffsetMultiplier * margin()});
}

void Halvex::addTotalTallyButtonPanel()
{
    totalTallyButtonPanel_ = as<Halvex_TotalTallyButtonPanel>(
        createToolArea(toolSettings_->totalTallyButtonPanelClass(), buttonRowBag(1).with({{"align", "left"},
                                                                                          {"vAlign", "bottom"},
                                                                                          {"autoResize", true},
                                                                                          {"fillColour", PANEL_GREY},
                                                                                          {"doBroadcast", true}})));
    addArea(totalTallyButtonPanel_, {.relative = RelativeSlot::BottomLeft, .xOffset = margin(), .yOffset = margin()});
}

// Needs both the drawer and the stage, so init calls it after the drawer is made. A change in the
// drawer leads to doRotateTheInternals, and a full-screen switch leads to a further resize half a
// second later.
void Halvex::listenForLayoutChanges()
{
    selectionPanel_->addEventListener(older::kyEvent::CHANGE, this, [this] { doRotateTheInternals(); });
    stage()->addEventListener(Event::FULL_SCREEN, this, &Halvex::handleFullScreen);
}

void Halvex::handleFullScreen(Event&)
{
    firefoxRefresh_ = delayedCall(FULL_SCREEN_SECOND_PASS, this, &Halvex::autoFirefoxRefresh);
}

// The two handlers form a pair: a selection that begins fades the drawer and stops the other
// panels from taking the mouse, and the change event undoes both.
void Halvex::listenForSelection()
{
    addEventListener(App_Event::MULTI_SELECT_BEGIN, this, &Halvex::fadeSelectionPanel);
    addEventListener(App_Event::MULTI_SELECT_CHANGE, this, &Halvex::showSelectionPanel);
}

void Halvex::fadeSelectionPanel()
{
    if (selectionPanel_)
        selectionPanel_->fadeMe(true);
    if (multiSelector())
        multiSelector()->mouseEnableOtherAppPanels(false);
}

void Halvex::showSelectionPanel()
{
    if (selectionPanel_)
        selectionPanel_->fadeMe(false);
    if (multiSelector())
        multiSelector()->mouseEnableOtherAppPanels(true);
}

void Halvex::resetSpacebar()
{
    if (toolKeyboard_)
        toolKeyboard_->setSpaceBarActive(false);
}

void Halvex::manualReset()
{
    delayedCall(RECYCLE_BIN_DELAY, this, &Halvex::showRecycle);
    if (totalTallyButtonPanel_ && !totalTallyButtonPanel_->countDialog()) {
        totalTallyButtonPanel_->displayCountDialog();
        if (const auto dialog = totalTallyButtonPanel_->countDialog())
            dialog->close();
    }
    // This resize comes before the check is switched on, so on a first run a small window is not
    // refused unless init's timer got there first.
    initiateResize();
    forceStageDimensionCheck();
    // The screen is built and hidden behind the splash until the start-up's waits are over: time enough to make its
    // pixels ready.
    if (buildingForFirstTime())
        readyHiddenScreen();
}

void Halvex::showRecycle()
{
    recycleArea()->setVisible(true);
}

void Halvex::forceStageDimensionCheck()
{
    checkStageDimensions_ = true;
}

// The resize timer and the drawer's first slides

int Halvex::resizeTimerRetryLimit() const
{
    // A slower machine has a lower threshold and thus fewer retries, with 7 as the least: a
    // threshold of 90 gives max(7, 0.9) = 7, and 9090 gives 90.9, rounded up to 91.
    return toInt(std::ceil(max(FEWEST_FIRST_BUILD_RETRIES, thresholdForWait_ / OBJECTS_PER_RETRY)));
}

// Ticks pass through stages during the first build. Without a drawer they are not counted; the
// first counted one closes the drawer and ends there; later ones wait while it slides, up to the
// retry limit, so a slide that never ends cannot hold up the start. After that, and on ticks once
// the build is over, the workspace and the base class get their turn.
void Halvex::resizeTimerHandler(Event& tick)
{
    if (!selectionPanel_) {
        resizeTimer()->restart();
        return;
    }
    ++resizeTimerTries_;
    if (buildingForFirstTime() && resizeTimerTries_ == 1) {
        closePanelFirstTime();
        return;
    }
    if (buildingForFirstTime() && selectionPanel_->slideInProgress() && resizeTimerTries_ < resizeTimerRetryLimit()) {
        resizeTimer()->restart();
        return;
    }
    if (workspace_)
        workspace_->resizeTimerHandler();
    Super::resizeTimerHandler(tick);
}

// The opening's listener is taken off first, so this instant close cannot be taken for the end of
// the opening slide. The close flag goes up before the panel moves, and a start document then
// waits.
void Halvex::closePanelFirstTime()
{
    selectionPanel_->removeEventListener(App_Event::APP_AREA_SLID, this, &Halvex::drawerShownAtBeginning);
    listeningForDrawerClose_ = true;
    listeningForDrawerOpen_ = false;
    selectionPanel_->removeSlidHandler();
    selectionPanel_->closePanel(false, AT_ONCE);
}

void Halvex::openPanelFirstTime()
{
    if (selectionPanel_->isOpen())
        return;
    // The flags swap before the slide, so one of them stays up from the close to the end of the
    // opening. The listener is also in place before openPanel, so the slide's event cannot be
    // missed.
    listeningForDrawerClose_ = false;
    listeningForDrawerOpen_ = true;
    selectionPanel_->addEventListener(App_Event::APP_AREA_SLID, this, &Halvex::drawerShownAtBeginning);
    selectionPanel_->setAlpha(1);
    selectionPanel_->openPanel(true, OPENING_SLIDE_SECONDS);
    if (splashScreen())
        setAppVisible();
}

// Runs once for each opening, since it takes its own listener off. In the first build it records
// the initial state while the building flag is still up, and then clears the flag.
void Halvex::drawerShownAtBeginning(App_Event&)
{
    listeningForDrawerOpen_ = false;
    selectionPanel_->removeEventListener(App_Event::APP_AREA_SLID, this, &Halvex::drawerShownAtBeginning);
    if (buildingForFirstTime()) {
        addToHistory(App_History::INITIAL_STATE);
        setBuildingForFirstTime(false);
    }
    // A pending lowering of the shields is cancelled, so that just the new call remains.
    DelayedCall pendingShieldsDown = shieldTimer();
    pendingShieldsDown.cancel();
    setShieldTimer(delayedCall(SHIELDS_DOWN_DELAY, this, &Halvex::shieldsDown));
}

// Swaps the splash for the app, which construct had hidden. Once the splash is hidden, further
// calls change nothing, so more than one caller may ask for the swap.
void Halvex::setAppVisible()
{
    if (!splashScreen() || !splashScreen()->visible())
        return;
    setVisible(true);
    splashTimeout().cancel();
    splashScreen()->setVisible(false);
}

// Opens no dialog itself; it just makes sure the splash gives way to the app.
void Halvex::showOpeningDialog()
{
    if (splashScreen())
        setAppVisible();
}

void Halvex::shieldsDown()
{
    Super::shieldsDown();
    // From here on a sliding drawer no longer repositions the other areas.
    if (selectionPanel_)
        selectionPanel_->setRepositionAreasOnSlide(false);
}

// Documents at start

void Halvex::loadFromOpenFilePath()
{
    if (isCurrencyTool()) {
        Super::loadFromOpenFilePath();
        return;
    }
    // Either flag means the drawer is still in its first close or opening, so the call tries again
    // every 500 ms until both are down. In a first build drawerShownAtBeginning has then recorded
    // the initial state, and the document loads on top of it. A currency tool has already gone
    // ahead without this wait.
    if (listeningForDrawerClose_ || listeningForDrawerOpen_) {
        addToDebugText("the start document waits for the drawer");
        startDocumentRetry_ = delayedCall(START_DOCUMENT_RETRY, this, &Halvex::loadFromOpenFilePath);
        return;
    }
    Super::loadFromOpenFilePath();
}

} // namespace velmora
