/*
 * Takes the root from construction to a ready state, and afterwards keeps its scale and its
 * language up to date. The collections, layers and window-closing helper are built first; the
 * stage set-up then runs at once if a stage exists, or when the root is added to one. That set-up
 * measures both orientations and the pixels per inch before it derives the button size and area
 * scale, lays out the layers and fires CONTROLLER_READY. Setting changes arrive as events and are
 * handed on to the panels, the history or the workspaces.
 */
#include "apps/appKit/App.h"

#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/buttons/App_ButtonCollection.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/root/App_WindowClosing.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/WindowUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/input/Multitouch.h"
#include "platform/window/NativeApplication.h"
#include "platform/window/NativeWindow.h"

// Start-up, screen metrics and the reaction to settings. The root's other concerns are in the App*.cpp beside this.

namespace velmora {

namespace {

constexpr Colour STAGE_COLOUR = 0x3768B8;
constexpr Milliseconds ORIENTATION_LOCK_PAUSE = 5s;

// Held weakly, so that noting the root for the run does not keep it alive.
struct RootOfRun {
    Weak<App> app;
};

// Calls the parts in the order given and skips those that are null, so panels that have not been
// made yet can be listed too.
template <class... Parts>
void switchLanguageOf(const Parts&... parts)
{
    ((parts ? parts->switchLanguage() : void()), ...);
}

} // namespace

DESCRIBE(App)
{
    info.property("keyboardShortcutsEnabled", &App::keyboardShortcutsEnabled, &App::setKeyboardShortcutsEnabled);
    // Registered without a setter: by this name the language can be read but not changed.
    info.property("localizationIndex", &App::localizationIndex);
}

// Answers with the root that initStage() noted last, so it is of no use before that step has run.
Ref<App> App::appTarget()
{
    return runState<RootOfRun>().app;
}

void App::construct()
{
    Super::construct();
    appAreaCollection_ = make<App_AreaCollection>(this);
    appButtonCollection_ = make<App_ButtonCollection>(this);
    localization_ = make<App_Localization>();
    addEventListener(App_Event::SETTING_CHANGE, this, &App::settingChangeHandler);
    createLayers();
    // Has to exist before the stage is looked for, because initStage() calls it without a null
    // check, as it does the layers.
    windowClosing_ = make<App_WindowClosing>(this);

    if (const Ref<Stage> stage = Stage::current()) {
        stage->addChild(this);
        initStage();
    } else {
        // Registered only when there is no stage yet; with one, addChild() would set off a second
        // initStage().
        addEventListener(Event::ADDED_TO_STAGE, this, &App::handleAddedToStage);
    }
    listenForDocuments();
}

void App::handleAddedToStage(Event& event)
{
    // Taken off first, so that moving the root to another parent later does not repeat the set-up.
    removeEventListener(Event::ADDED_TO_STAGE, this, &App::handleAddedToStage);
    initStage(&event);
}

void App::initStage(const Ref<Event>& event)
{
    runState<RootOfRun>().app = this;
    readCapabilities();
    prepareStage();
    if (const Ref<NativeWindow> window = stage()->nativeWindow())
        windowClosing_->listen(window);
    // Must precede the layout below, which sizes the background by minimumResolution_.
    probeOrientations();

    // The button size and the scale factor are both multiples of inch_, so it is measured before
    // either is worked out.
    inch_ = inchesToPixels(1);
    setStandardButtonInchesWidth(standardButtonInchesWidth_);
    // The initial factor keeps this value; setDesignPixelsPerInch() later changes
    // appAreaScaleFactor_ alone.
    initialAppAreaScaleFactor_ = appAreaScaleFactor_ = scaleFactorForDensity();

    createAnnotationLayer();
    controlsLayer_->setX(margin_);
    controlsLayer_->setY(margin_);
    backgroundLayer_->setDrawWidth(minimumResolution_);
    backgroundLayer_->setDrawHeight(minimumResolution_);
    doRotateTheInternals(event);

    WindowUtil::maximizeWindow(stage()->nativeWindow());
    Event1::fire(this, App_Event::CONTROLLER_READY, {.appTarget = this, .originalEvent = event});
}

void App::readCapabilities()
{
    using Device = Capabilities;
    platform_ = Device::screen().device;
    onMobile_ = true;
    feedbackOS_ = Device::os() + " " + Device::language();
    feedbackFlashVersion_ = Device::version() + " " + Device::manufacturer();
    // Gives a text such as "type 96dpi (1920x1080) @ 1", with the pixel aspect ratio last.
    feedbackPlayerType_ = Device::playerType() + " " + numberText(Device::screenDPI()) + "dpi (" +
                          numberText(Device::screenResolutionX()) + "x" + numberText(Device::screenResolutionY()) +
                          ") @ " + numberText(Device::pixelAspectRatio());
    if (isDesktop()) {
        showToolTips_ = true;
        NativeApplication::instance()->addEventListener(Event::ACTIVATE, this, &App::handleActivate);
    }
}

void App::prepareStage()
{
    const Ref<Stage> stage = this->stage();
    stage->setColour(STAGE_COLOUR);
    // Listened for on the stage, so that a button released away from the dragged object still ends
    // the drag.
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &App::stopDrag);
    stage->addEventListener(Event::RESIZE, this, &App::stageResizeHandler);
    previousStageWidth_ = stage->stageWidth();
    previousStageHeight_ = stage->stageHeight();
    Multitouch::setInputMode(MultitouchInputMode::gesture);
}

// Turns the stage both ways to read its real sizes, then puts the starting orientation back. The
// two sizes need not mirror each other: with 800x1232 upright and 1280x752 on its side, the
// minimum becomes 752 and the maximum 1280.
void App::probeOrientations()
{
    const Ref<Stage> stage = this->stage();
    const StageOrientation startOrientation = stage->orientation();
    stage->setOrientation(StageOrientation::RotatedRight);
    landscapeWidth_ = stage->stageWidth();
    landscapeHeight_ = stage->stageHeight();
    stage->setOrientation(StageOrientation::Default);
    portraitWidth_ = stage->stageWidth();
    portraitHeight_ = stage->stageHeight();
    stage->setOrientation(startOrientation);

    minimumResolution_ = min(portraitWidth_, landscapeHeight_);
    maximumResolution_ = max(portraitHeight_, landscapeWidth_);
}

void App::handleActivate()
{
    SystemUtil::loseFocus(stage());
}

double App::inchesToPixels(double inches) const
{
    return SystemUtil::inchesToPixels(inches);
}

double App::scaleFactorForDensity() const
{
    // An override of 0 or more wins, and -1 stands for none. Otherwise 320 pixels per inch against
    // a design density of 160 gives a factor of 2.
    return appAreaScaleFactorOverride_ > -1 ? appAreaScaleFactorOverride_ : inch_ / designPixelsPerInch_;
}

void App::setDesignPixelsPerInch(double density)
{
    // NaN is tested for by itself because it compares unequal to everything and would pass as a
    // new density.
    if (isnan(density) || density == designPixelsPerInch_)
        return;
    designPixelsPerInch_ = density;
    appAreaScaleFactor_ = scaleFactorForDensity();
}

void App::setStandardButtonInchesWidth(double inches)
{
    standardButtonInchesWidth_ = inches;
    // Rounded to whole pixels: 0.4 inches at 163 pixels per inch is 65.2, so 65.
    buttonSize_ = round(inches * inch_);
}

// Refusing the lock is only a pause: unless it is allowed sooner, the delayed call allows it again
// after five seconds.
void App::setAllowOrientationLock(bool allow)
{
    allowOrientationLock_ = allow;
    if (!allow)
        delayedCall(ORIENTATION_LOCK_PAUSE, this, [this] { allowOrientationLock_ = true; });
}

void App::setAppSettings(const Ref<App_Settings>& settings)
{
    // Stored before the language is set, so that a call to localizationIndex() in the meantime is
    // answered from the new settings.
    appSettings_ = settings;
    if (settings && NativeApplication::instance()->startParameters()["languageFromSWFPlayer"].text() == "fr")
        settings->setLocalizationIndex(FRENCH);
}

int App::localizationIndex() const
{
    // English serves until settings are there, so callers may ask at any time during the start-up.
    return appSettings_ ? appSettings_->localizationIndex() : ENGLISH;
}

// Settings other than these two are passed over here. A new colour is drawn at once, on the
// workspaces that are in the collection at that moment.
void App::settingChangeHandler(App_Event& event)
{
    if (event.setting == "localizationIndex") {
        changeLocalization(event.newValue.toInt());
    } else if (event.setting == "workspacesBackgroundColour") {
        for (const App_AreaArrayType& workspace : appAreaCollection_->appWorkspacesArray()) {
            workspace.area->setFillColour(event.newValue.toUint());
            workspace.area->backgroundLayer()->draw();
        }
    }
}

void App::changeLocalization(int language)
{
    // The panels and dialogs are told without being given the language, while the history below
    // receives it as an argument.
    switchLanguageOf(buttonBarPanel_, undoRedoPanel_, annotationButtonPanel_, recycleArea_, statusArea_, multiSelector_,
                     compactCopyControlsDialog_);
    if (appHistory_)
        appHistory_->switchLanguage(language);
}

void App::addToDebugText(const std::string& text) const
{
    if (!text.empty())
        trace(text);
}

} // namespace velmora
