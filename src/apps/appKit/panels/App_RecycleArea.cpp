/*
 * Shows the recycle bin and decides what a click or a drop on it deletes. Releasing the pointer
 * over the bin first tries to delete the annotation's selection and notes the result, so that the
 * click that follows does not delete something else as well. Other clicks go through
 * deleteByPrecedence, which moves from the narrowest selection to the whole workspace and asks
 * before recycling everything.
 */
#include "apps/appKit/panels/App_RecycleArea.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/icons/RecycleBin1.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Sound.h"

namespace velmora {

namespace {

constexpr double ACTIVE_GROWTH = 0.2;
constexpr Point CONFIRMATION_SIZE{250, 180};

} // namespace

DESCRIBE(App_RecycleArea) {}

void App_RecycleArea::draw()
{
    setBackgroundAlpha(0);
    Super::draw();
    if (recycle_btn_)
        return;
    const double size = appTarget()->buttonSize();
    recycle_btn_ = DisplayObject1::create<RecycleBin1>(
        nullptr, {{"drawWidth", size}, {"drawHeight", size}, {"mouseEnabled", true}, {"buttonMode", true}});
    addChildObject(recycle_btn_);
    // Remembered once the bin has been added; showActive measures from here, so that repeated
    // calls do not make the bin drift.
    restPosition_ = {recycle_btn_->x(), recycle_btn_->y()};
    if (appTarget()->showToolTips())
        recycleBtnToolTip_ = addToolTip();
    listenForClick();
}

Ref<App_ToolTip1> App_RecycleArea::addToolTip()
{
    const double size = appTarget()->buttonSize();
    return App_ToolTip1::createToolTip(appTarget(),
                                       {{"buttonTarget", recycle_btn_},
                                        {"text", localized(texts().recycle.deleteMsg)},
                                        {"offsetX", -size / 4},
                                        {"offsetY", -1.5 * size}},
                                       Align::Right, VAlign::Top);
}

void App_RecycleArea::switchLanguage()
{
    setToolTipText(recycleBtnToolTip_, texts().recycle.deleteMsg);
}

// The pointer

void App_RecycleArea::listenForClick(bool listen)
{
    // Removes just the listeners that this object registered on the bin.
    if (!listen)
        return recycle_btn_->removeEventListeners(this);
    recycle_btn_->addEventListener(MouseEvent::CLICK, this, &App_RecycleArea::handleClick);
    recycle_btn_->addEventListener(MouseEvent::MOUSE_UP, this, &App_RecycleArea::checkForImageDrag);
    recycle_btn_->addEventListener(MouseEvent::MOUSE_OVER, this, &App_RecycleArea::handleOver);
    recycle_btn_->addEventListener(MouseEvent::MOUSE_OUT, this, &App_RecycleArea::handleOut);
}

void App_RecycleArea::handleOver()
{
    // A thumb dragged across the bin resizes the picture and never deletes it.
    if (appTarget()->imageLayer() && PictureCalls::isSelectionResizing(*appTarget()))
        return;
    showActive();
    if (recycleBtnToolTip_)
        recycleBtnToolTip_->callRollOn();
}

void App_RecycleArea::showActive(bool active)
{
    const double growth = active ? ACTIVE_GROWTH : 0;
    recycle_btn_->setScaleX(1 + growth);
    recycle_btn_->setScaleY(1 + growth);
    // Moving back by the growth keeps the lower right corner in place: a bin 50 wide grows to 60
    // and shifts by 10. Without growth it returns to its resting place.
    recycle_btn_->setX(restPosition_.x - growth * recycle_btn_->drawWidth());
    recycle_btn_->setY(restPosition_.y - growth * recycle_btn_->drawHeight());
}

void App_RecycleArea::checkForImageDrag()
{
    const Ref<older::kyCanvas_panel> annotation = appTarget()->annotationLayer();
    // The order matters, because deleteSelected acts as well as answers: it runs only with the
    // annotation on and its editor visible. Each release overwrites the flag, so an old drop does
    // not linger.
    deletedByDrop_ =
        annotation->isAnnotationOn() && annotation->canvas()->editor()->visible() && annotation->deleteSelected();
}

// Deleting

void App_RecycleArea::recycleOnRelease(MouseEvent* click)
{
    // The exchange clears the flag, so one drop swallows one click. A call without an event skips
    // this test and goes on to delete.
    if (click && std::exchange(deletedByDrop_, false))
        return;
    deleteByPrecedence();
    showActive(false);
}

void App_RecycleArea::deleteByPrecedence()
{
    const Ref<App> app = appTarget();
    if (app->annotationLayer()->deleteSelected())
        return;
    // Called for the member it sets, which is read further down.
    isWorkspaceEmpty();
    // A selected picture goes first only when no items are multi-selected; with three selected,
    // this is skipped and recycleSelected takes them. Annotations are cleared only when the
    // workspace is empty, and the sound is left for when nothing remains to delete.
    if (app->imageLayer() && app->numberItemsMultiSelected() == 0 && PictureCalls::deleteSelected(*app))
        return;
    if (app->numberItemsMultiSelected() > 0)
        recycleSelected();
    else if (!workspaceEmpty_)
        askToRecycleAll();
    else if (!app->annotationLayer()->isAnnotationEmpty())
        app->annotationLayer()->clearCanvasTrigger();
    else
        Sound("FunnyReverbBoing").play();
}

void App_RecycleArea::askToRecycleAll()
{
    appTarget()->showWarningDialog(
        localized(texts().recycle.warning), {localized(texts().dialog.ok), localized(texts().dialog.cancel)},
        {{this, &App_RecycleArea::recycleAllConfirmed}, {this, &App_RecycleArea::recycleAllCancelled}},
        CONFIRMATION_SIZE.x, CONFIRMATION_SIZE.y);
}

void App_RecycleArea::recycleSelected()
{
    appTarget()->recycleSelected();
}

void App_RecycleArea::recycleAllConfirmed()
{
    appTarget()->recycleAll();
}

bool App_RecycleArea::isWorkspaceEmpty()
{
    const Ref<App> app = appTarget();
    // Without a multi-selector to count the objects, the application answers instead.
    workspaceEmpty_ = app->multiSelector() ? app->multiSelector()->countAllObjects() == 0 : app->areWorkspacesEmpty();
    return workspaceEmpty_;
}

} // namespace velmora
