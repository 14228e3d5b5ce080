/*
 * Lays the application out again when the stage changes size. Resize events are thinned to one
 * layout per frame interval; each layout stores the new size, places areas, layers and dialogs,
 * and restarts a settling timer. When that timer ticks, the window size dialog is made if it is
 * still missing, and a start-up file path is checked. The previous stage size is kept so that a
 * change is announced only when there is one.
 */
#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/dialogs/App_WindowSizeDialog.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

// Following the window's size.

namespace velmora {

namespace {

constexpr Milliseconds SETTLING_TIME = 1s;
constexpr int FEWEST_BUTTONS_ACROSS = 5;
constexpr int FEWEST_BUTTONS_DOWN = 3;

Record sizeRecord(double width, double height)
{
    return {{"width", width}, {"height", height}};
}

} // namespace

// Keeps only the newest event. If five arrive within one interval, the first is laid out at once,
// and the other four become a single layout of the last when the pause ends.
void App::stageResizeHandler(Event& event)
{
    waitingResize_ = &event;
    if (!resizePause_.pending())
        runWaitingResize();
}

void App::runWaitingResize()
{
    if (!waitingResize_)
        return;
    resizePause_ = delayedCall(FRAME_INTERVAL, this, &App::runWaitingResize);
    // The slot is emptied as the event is taken, so a pause that ends with nothing new waiting
    // returns early and the chain stops.
    initiateResize(std::exchange(waitingResize_, nullptr));
}

void App::initiateResize(const Ref<Event>& event)
{
    // The start-up goes on from the resize timer, so its own resize must arm that whatever the window's size.
    const bool isStartUp = !event && buildingForFirstTime_;
    if (!stage() || !(isStartUp || acceptsStageSize()))
        return;

    // Set only after the size has been accepted, so a refused resize leaves the flag alone.
    resizeInProgress_ = true;
    recordStageSize();
    doRotateTheInternals(event);
    if (dialogArea_) {
        dialogArea_->draw();
        dialogArea_->repositionDialogBoxes(false, true);
    }
    if (appSettings_)
        restickAnnotationPanel(appSettings_->annotationSide());
    restartResizeTimer();
    windowSizeWarningTest();
    if (annotationButtonPanel_)
        matchCopyButtonsToPencil();
    resizeInProgress_ = false;
}

/// A window of any shape is laid out, taller than wide as well, once it has room for a few buttons each way.
bool App::acceptsStageSize() const
{
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    const int button = SystemUtil::getButtonSize();
    // Both limits are strict: with a button size of 40, the window must be wider than 200 and
    // taller than 120.
    return width > FEWEST_BUTTONS_ACROSS * button && height > FEWEST_BUTTONS_DOWN * button;
}

// Remembers the last size of each orientation. 1024 by 768 goes to the landscape pair; a square
// window counts as portrait.
void App::recordStageSize()
{
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    setAppWidth(width);
    setAppHeight(height);
    (width > height ? landscapeWidth_ : portraitWidth_) = width;
    (width > height ? landscapeHeight_ : portraitHeight_) = height;
}

void App::doRotateTheInternals(const Ref<Event>& event)
{
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    // Only the announcement depends on a change; the layout below runs on every call, as the
    // start-up needs. The previous size is replaced after the event, so listeners that read it
    // still find the old one.
    if (width != previousStageWidth_ || height != previousStageHeight_) {
        Event1::fire(
            this, App_Event::RESIZE_DETECTED,
            {.oldValue = sizeRecord(previousStageWidth_, previousStageHeight_), .newValue = sizeRecord(width, height)});
        previousStageWidth_ = width;
        previousStageHeight_ = height;
    }
    // The cover has to grow with the stage, or presses would get through beside it.
    if (areShieldsUp())
        fitToStage(*noTouchBackground_);
    for (const auto& layer : {backgroundLayer_, foregroundLayer_, toolTipLayer_})
        layer->draw();
    appAreaCollection_->positionAreas();
    orderLayers();
    Event1::fire(this, App_Event::RESIZE_COMPLETE, {.appTarget = this, .originalEvent = event});
}

void App::matchCopyButtonsToPencil()
{
    const auto widthOnStage = [this](const Ref<DisplayObject>& object) { return object->getBounds(stage()).width; };
    const double pencilWidth = widthOnStage(annotationButtonPanel_->drawButton());
    if (const auto copyButton = multiSelector_ ? multiSelector_->copyButton() : nullptr) {
        const double width = widthOnStage(copyButton);
        // Scales the drawn width by the ratio of the widths on stage: drawn at 40, measured at 50,
        // with a pencil of 60, it becomes 48. The test for a positive width prevents a division by
        // zero.
        if (width != pencilWidth && width > 0)
            multiSelector_->addCopyButtonToCopyButtonLayer(std::floor(copyButton->drawWidth() * pencilWidth / width));
    }
    if (imageLayer_)
        PictureCalls::fitCopyButton(*this, pencilWidth);
}

void App::restartResizeTimer()
{
    if (!resizeTimer_) {
        resizeTimer_ = make<Timer>(SETTLING_TIME, 1);
        resizeTimer_->addEventListener(Timer::TIMER, this, &App::resizeTimerHandler);
    }
    // Every layout starts the wait afresh, so the tick comes one second after the last of a
    // series.
    resizeTimer_->restart();
}

void App::resizeTimerHandler(Event& tick)
{
    // Skipped while the dialog is held, so later resizes do not check the file path again.
    if (!appWindowSizeDialog_ && appSettings_) {
        appWindowSizeDialog_ = addWindowSizeDialog();
        if (isWindowBelowWarningSize())
            appWindowSizeDialog_->show();
        else
            appWindowSizeDialog_->close();
        checkOpenFilePath();
    }
    if (isOpeningDialogShown())
        setKeyboardShortcutsEnabled(false);
    Event1::fire(this, App_Event::RESIZE_TIMER_EVENT, {.appTarget = this, .originalEvent = &tick});
}

bool App::isWindowBelowWarningSize() const
{
    return stage()->stageWidth() < minimumStageWidthForWindowSizeWarning_ ||
           stage()->stageHeight() < minimumStageHeightForWindowSizeWarning_;
}

void App::windowSizeWarningTest()
{
    // Equal values mean the dialog already matches the window, so it is neither shown nor closed
    // again.
    if (!appWindowSizeDialog_ || appWindowSizeDialog_->visible() == isWindowBelowWarningSize())
        return;
    if (appWindowSizeDialog_->visible())
        appWindowSizeDialog_->close();
    else
        appWindowSizeDialog_->show();
}

} // namespace velmora
