/*
 * Decides what a pointer release means for the picture under the overlay: delete it, finish a
 * move, leave it selected or deselect it. Drag events run through the mouse handlers, which watch
 * the recycle area. Releases on the stage go through stageMouseUpHandler, then startDeselect, and
 * after a delay deselectStep. The picture waiting to be deselected is held weakly here and also in
 * the catalog's deferred record, while the switch that skips a deselection is shared by the frames
 * of a run.
 */
#include "apps/appKit/pictures/App_ImageResizingControl1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/pictures/App_ImageSelectable1.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/object/RunState.h"

namespace velmora {

namespace {

/// Lets an action that follows a tap on the background be recorded with the deselection.
constexpr auto DESELECT_DELAY = 100ms;

// Lives in the run's state and not in a frame, so the static setter reaches whichever frame
// handles the next background release. It is used up by the first stageMouseUpHandler or
// deselectStep that finds it set.
struct DeselectSwitch {
    bool ignoreNext = false;
};

} // namespace

DESCRIBE(App_ImageResizingControl1) {}

bool App_ImageResizingControl1::ignoreNextDeselect()
{
    return runState<DeselectSwitch>().ignoreNext;
}

void App_ImageResizingControl1::setIgnoreNextDeselect(bool ignore)
{
    runState<DeselectSwitch>().ignoreNext = ignore;
}

// The recycle bin

bool App_ImageResizingControl1::isPointerOverRecycleArea() const
{
    const Ref<App> app = appTarget();
    if (!app || !app->recycleArea() || !stage())
        return false;
    const Point pointer = stage()->pointerPosition();
    // Tests the area's drawn shape at the pointer and needs the area visible, whereas
    // isPointerOverRecycleBin tests only the bounding box of the button. The first decides on
    // deletion, the second on the highlight.
    return app->recycleArea()->visible() && app->recycleArea()->hitTestPoint(pointer.x, pointer.y, true);
}

bool App_ImageResizingControl1::isPointerOverRecycleBin() const
{
    const Ref<App> app = appTarget();
    if (!app || !app->recycleArea() || !app->recycleArea()->recycle_btn() || !stage())
        return false;
    return app->recycleArea()->recycle_btn()->getBounds(stage()).containsPoint(stage()->pointerPosition());
}

void App_ImageResizingControl1::mouseMoveHandler(MouseEvent& event)
{
    Super::mouseMoveHandler(event);
    const Ref<App> app = appTarget();
    if (amDragging() && app && app->recycleArea())
        app->recycleArea()->showActive(isPointerOverRecycleBin());
}

bool App_ImageResizingControl1::mouseUpHandler(MouseEvent& event)
{
    const Ref<App_ImageLayer> layer = pictureLayer();
    // The drop is handled here entirely: the base handler does not run, and false is returned.
    // Without a selected picture in the layer the release is an ordinary one.
    if (amDragging() && isPointerOverRecycleArea() && layer && layer->currentlySelectedImage()) {
        const Ref<App> app = appTarget();
        layer->deleteSelected();
        app->recycleArea()->showActive(false);
        return false;
    }
    return Super::mouseUpHandler(event);
}

bool App_ImageResizingControl1::dragEndHandler(DragEvent& event)
{
    const bool moved = Super::dragEndHandler(event);
    const Ref<ImageControlContainer> overlay = imageContainer();
    if (!moved || !overlay || !overlay->contentInverted())
        return moved;
    // The rest position centres the frame on a box with its sides swapped. With a width of 200 and
    // a height of 100 it is (-50, 50), which puts the frame's middle at (50, 100), the middle of a
    // box 100 wide and 200 high.
    const Point rest{drawHeight() / 2 - drawWidth() / 2, drawWidth() / 2 - drawHeight() / 2};
    // Passes the frame's offset from rest on to the overlay. A frame dragged to (-30, 60) with
    // rest at (-50, 50) moves the overlay by (20, 10). This must come before the frame is put
    // back, since x() and y() would then equal the rest and the move would be lost.
    overlay->setX(overlay->x() - (rest.x - x()));
    overlay->setY(overlay->y() - (rest.y - y()));
    setX(rest.x);
    setY(rest.y);
    overlay->positionImageLoader();
    return moved;
}

void App_ImageResizingControl1::showThumbs(bool visible, const Ref<ThumbCircular1>& excluded)
{
    Super::showThumbs(visible, excluded);
    const Ref<ImageControlContainer> overlay = imageContainer();
    const Ref<App_ImageLayer> layer = pictureLayer();
    // Hiding goes through at any time, but showing needs a visible overlay, so that no copy button
    // appears for a hidden one.
    if (layer && overlay && (overlay->visible() || !visible))
        layer->showCopyButton(visible);
}

void App_ImageResizingControl1::endRotation()
{
    Super::endRotation();
    if (!isSelected())
        setIsSelected(true);
}

// Deselecting after a tap on the background

bool App_ImageResizingControl1::isOwnRelease(const Ref<DisplayObject>& target) const
{
    // The frame of any placed picture counts, not just that of the selected one. A resizing thumb
    // counts only as a direct child of this frame.
    if (target.get() == this || is<App_ImageSelectable1>(target))
        return true;
    const auto thumb = as<ThumbResizing1>(target);
    return thumb && thumb->parent().get() == this;
}

Ref<DisplayObject> App_ImageResizingControl1::historyButtonOf(const Ref<DisplayObject>& target, bool& enabled) const
{
    const Ref<App> app = appTarget();
    const Ref<App_UndoRedoPanel> panel = app ? app->undoRedoPanel() : nullptr;
    if (!panel)
        return nullptr;
    for (const Ref<App_Button1>& button : {panel->undoButton(), panel->redoButton()}) {
        // Climbs from the target to the root, because the release may land on a child of the
        // button. The enabled argument is written only when a button is found, so the caller must
        // set it beforehand.
        for (Ref<DisplayObject> within = target; within; within = within->parent()) {
            if (button && within == button) {
                enabled = button->buttonEnabled();
                return button;
            }
        }
    }
    return nullptr;
}

void App_ImageResizingControl1::stageMouseUpHandler(MouseEvent& event)
{
    const auto target = event.target<DisplayObject>();
    if (isOwnRelease(target))
        return;
    bool enabled = false;
    const Ref<DisplayObject> historyButton = historyButtonOf(target, enabled);
    // A disabled undo or redo button leaves the frame listening for the next release. An enabled
    // one ends the listening, yet starts no deselection either.
    if (!historyButton || enabled)
        removeStageListener();
    const Ref<App_ImageLayer> layer = pictureLayer();
    const bool onControls = target && layer && target->parent() == layer->imageControlLayer();
    if (historyButton || onControls || isPointerOverRecycleArea())
        return;
    removeStageListener();
    if (!ignoreNextDeselect()) {
        startDeselect();
        return;
    }
    // The skip is spent on this release, and listening resumes so that the next one on the
    // background can deselect.
    setIgnoreNextDeselect(false);
    setupStageListener();
}

void App_ImageResizingControl1::startDeselect()
{
    const Ref<ImageControlContainer> overlay = imageContainer();
    imageToDeselect_ = overlay ? overlay->slaveImage() : nullptr;
    ImageCatalog::instance().deferred().imageToDeselect = imageToDeselect_.lock();
    // A call during the wait starts it afresh: calls at 0 and 60 ms lead to one deselectStep, at
    // 160 ms.
    deselectTimer_.cancel();
    deselectTimer_ = delayedCall(DESELECT_DELAY, this, &App_ImageResizingControl1::deselectStep);
}

void App_ImageResizingControl1::deselectStep()
{
    // Asked a second time because the switch may have been set during the wait, after the release
    // had already passed its own check.
    if (ignoreNextDeselect()) {
        setIgnoreNextDeselect(false);
        setupStageListener();
        return;
    }
    const Ref<App_ImageLayer> layer = pictureLayer();
    // Read before the deselection below, since a kit frame that is deselected sets the layer's
    // selection to null.
    const Ref<ImageContainer1> chosen = layer ? layer->currentlySelectedImage() : nullptr;
    const Ref<ImageContainer1> pending = imageToDeselect_.lock();
    if (pending && pending->imageResizingRectangle())
        pending->imageResizingRectangle()->setIsSelected(false);
    const Ref<ImageControlContainer> overlay = imageContainer();
    // Restores a choice made during the wait. If picture A is pending and B was chosen meanwhile,
    // deselecting A empties the layer and B is selected again here. The same picture is selected
    // again only if the overlay is gone or has no parent.
    if (chosen && (chosen != pending || !overlay || !overlay->parent()) && chosen->imageResizingRectangle())
        chosen->imageResizingRectangle()->setIsSelected(true);
    imageToDeselect_.reset();
    ImageCatalog::instance().deferred().imageToDeselect.reset();
}

} // namespace velmora
