/*
 * Keeps a transparent background sized as a share of the stage and a dialog layer that covers the
 * same room. Each dialog goes on that layer, is scaled to the room and its own limits, and is then
 * aligned by the root. The arguments it was added with are stored, so that repositionDialogBoxes()
 * can repeat those steps later. The first draw() makes the layer and must come before any dialog
 * is added.
 */
#include "apps/appKit/dialogs/App_DialogArea.h"

#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

/// Taken off a fitted scale, so that a dialog never quite touches the edges of its room.
constexpr double SCALE_SLACK = 0.025;

} // namespace

DESCRIBE(App_DialogArea) {}

void App_DialogArea::construct()
{
    Super::construct();
    setName("App_DialogArea_" + fixedText(getTimer(), 0));
}

void App_DialogArea::draw()
{
    Super::draw();
    // Later drawings only resize the two rectangles, so the dialogs already on the layer stay
    // there.
    if (dialogLayer_)
        return redraw();
    backgroundObject_ =
        DisplayObject1::create<Rectangle1>(nullptr, {{"fillColour", kyColour::BROWN}, {"alpha", 0}}, false);
    drawBackgroundObject();
    addChildObject(backgroundObject_);
    dialogLayer_ = DisplayObject1::create<Rectangle1>(
        this, {{"name", "dialogLayer_of_" + name()}, {"fillType", FillType::None}}, false);
    drawDialogLayer();
}

void App_DialogArea::redraw()
{
    // The order matters: the dialog layer takes its place and size from the background's bounds.
    drawBackgroundObject();
    drawDialogLayer();
}

void App_DialogArea::drawBackgroundObject()
{
    const Ref<Stage> screen = Stage::current();
    backgroundObject_->setProps({{"drawWidth", maxStageWidthPercent() * screen->stageWidth()},
                                 {"drawHeight", maxStageHeightPercent() * screen->stageHeight()}});
}

void App_DialogArea::drawDialogLayer()
{
    const Rectangle room = backgroundObject_->getRect(this);
    dialogLayer_->setProps({{"x", room.x}, {"y", room.y}, {"drawWidth", room.width}, {"drawHeight", room.height}});
}

void App_DialogArea::addToDialogArea(const Ref<DialogBox1>& dialog, DialogAlign align, DialogVAlign vAlign,
                                     double maxWidthInInches, double maxHeightInInches, bool useMaxWidthIfPossible,
                                     bool ignoreRescale)
{
    dialogLayer_->addChild(dialog);
    const DialogPlacement placement{
        dialog, align, vAlign, maxWidthInInches, maxHeightInInches, useMaxWidthIfPossible, ignoreRescale};
    place(placement);
    // The stored reference keeps the dialog alive as long as this area, since entries are not
    // taken out again.
    placements_.push_back(placement);
}

// The result is a copy, so changing it has no effect on later placing; setDialogLimits() changes
// the stored entry.
std::optional<DialogPlacement> App_DialogArea::objectOfDialog(const Ref<DialogBox1>& dialog) const
{
    for (const DialogPlacement& placement : placements_) {
        if (placement.dialog == dialog)
            return placement;
    }
    return std::nullopt;
}

bool App_DialogArea::setDialogLimits(const Ref<DialogBox1>& dialog, double maxWidthInInches, double maxHeightInInches)
{
    for (DialogPlacement& placement : placements_) {
        if (placement.dialog != dialog)
            continue;
        placement.maxWidthInInches = maxWidthInInches;
        placement.maxHeightInInches = maxHeightInInches;
        return true;
    }
    return false;
}

void App_DialogArea::repositionDialogBoxes(bool doRedraw, bool resizing)
{
    if (doRedraw)
        redraw();
    // The copy keeps the loop valid if placing one dialog causes another to be added.
    for (const DialogPlacement& placement : std::vector(placements_)) {
        const Ref<DialogBox1>& dialog = placement.dialog;
        if (!dialog->parent())
            warn(dialog->name(), " has left the dialog area");
        // A dialog with local positioning places itself, and only while visible. The others are
        // placed even while hidden, unless they ignore rescaling or, when nothing was resized, can
        // be dragged by their title.
        if (dialog->useLocalPositioning()) {
            if (dialog->visible())
                dialog->positionDialogBox();
        } else if (!placement.ignoreRescale && (resizing || !dialog->allowTitleMove())) {
            place(placement);
        }
    }
}

void App_DialogArea::place(const DialogPlacement& placement)
{
    // A dialog that fills the screen skips the limits in inches. Aligning comes last so that it
    // works with the final size.
    if (placement.dialog->fillScreen())
        placement.dialog->scaleToScreen();
    else
        scale(placement);
    appTarget()->adjustDialogAccordingToCollection(placement.dialog, placement.align, placement.vAlign);
}

void App_DialogArea::scale(const DialogPlacement& placement)
{
    const Ref<App> app = appTarget();
    const double margins = 2 * app->dialogEdgeMargin();
    const double left = placement.align == DialogAlign::Left ? app->appAreaCollection()->xHugLeft() : 0;
    const double top = placement.vAlign == DialogVAlign::Top ? app->appAreaCollection()->yHugTop() : 0;
    // The tighter of the room and the dialog's limit wins. In a layer 1000 wide with an edge
    // margin of 10, a centred dialog has 980; a limit of 5 inches at 96 units each cuts that to
    // 480.
    const double width = min(dialogLayer_->drawWidth() - margins - left, placement.maxWidthInInches * app->inch());
    const double height = min(dialogLayer_->drawHeight() - margins - top, placement.maxHeightInInches * app->inch());

    const DialogBox1& dialog = *placement.dialog;
    // Using the smaller ratio for both axes keeps the proportions. A dialog of 600 by 400 in a
    // room of 480 by 600 has ratios of 0.8 and 1.5, so the fit is 0.8 and the scale set below is
    // 0.775.
    const double fit = min(width / dialog.drawWidth(), height / dialog.drawHeight());
    const bool wanted = fit < 1 || placement.useMaxWidthIfPossible;
    // A fit no larger than the slack would give a zero or negative scale. Writing the test as a
    // negation also turns away NaN, which fails every comparison.
    if (!wanted || !(fit > SCALE_SLACK))
        return;
    dialog.backgroundRectangle()->setScaleX(fit - SCALE_SLACK);
    dialog.backgroundRectangle()->setScaleY(fit - SCALE_SLACK);
}

} // namespace velmora
