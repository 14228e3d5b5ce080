/*
 * Docks the tool bar to a side of the stage, lays its buttons and fly-out rows along it, and folds
 * or unfolds it. Docking scales and places the bar and its pop-ups, then hands over to the home
 * panel's rescalePanel, which comes back to positionButtons. Toggling flips the open state kept in
 * the home panel and starts tweens, the last of which calls the home panel when it ends. A lock
 * held meanwhile turns away further toggles and button placing.
 */
#include "annotation/ui/panel/kyCanvas_panelButtonActions.h"

#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/older/events/kyEvent.h"
#include "core/older/transform/PropertyTransformer.h"
#include "platform/display/Stage.h"

namespace velmora::older {

namespace {

constexpr Milliseconds ANIMATION = 300ms;
// Longer than ANIMATION, so a fold is over 200 ms before the next toggle is accepted. Opening
// lifts the lock itself, in finishOpening.
constexpr Milliseconds TOGGLE_LOCK = 500ms;

/// The properties that run across the thickness of a panel on that side.
const char* acrossPlace(DockSide side)
{
    return isLying(side) ? "y" : "x";
}

const char* acrossScale(DockSide side)
{
    return isLying(side) ? "scaleY" : "scaleX";
}

double slotSize(const DrawnControl& button)
{
    // Uses the button's kept scale and not its current one, which is 0 across a folded bar, so the
    // spacing is the same open or closed.
    return button.myHeight() * button.myScale();
}

void put(DisplayObject& object, Point place)
{
    object.setX(place.x);
    object.setY(place.y);
}

Ref<PropertyTransformer> animate(const Ref<DisplayObject>& target, const Bag& finalValues)
{
    // The tween is returned so that a caller can listen for its end.
    return PropertyTransformer::start(target, ANIMATION, finalValues);
}

} // namespace

kyCanvas_panelButtonActions::kyCanvas_panelButtonActions(const Ref<kyCanvas_panel>& homePanel)
    : theHomePanel_(homePanel)
{}

// With the side unchanged the bar is not turned, but it is still scaled, centred and laid out
// again. barScale reads the side stored in the home panel, not this argument, so the call should
// come through kyCanvas_panel::chooseSideToStickOn.
void kyCanvas_panelButtonActions::chooseSideToStickOn(DockSide side)
{
    if (side != panelLocation_)
        theHomePanel_->panel()->turnTo(side, theHomePanel_->panelOpen());
    panelLocation_ = side;
    // The bar is centred at the length it will have there.
    theHomePanel_->panel()->setMyScale(theHomePanel_->barScale());
    placePanel();
    placePopUps();
    if (!theHomePanel_->panelOpen())
        foldBar();
    // Sizes the buttons for the new scale, then places them through positionButtons.
    theHomePanel_->rescalePanel();
}

void kyCanvas_panelButtonActions::placePanel()
{
    const Ref<Stage> stage = Stage::current();
    const Ref<ToolPanel> panel = theHomePanel_->panel();
    const double thickness = panel->startWidth() * panel->myScale();
    const double length = panel->startHeight() * panel->myScale();
    // Each side uses one of the two: a bar 600 long on a stage 1000 wide starts at x 200.
    const Point centred{(stage->stageWidth() - length) / 2, (stage->stageHeight() - length) / 2};
    switch (panelLocation_) {
    case DockSide::Left:
        return put(*panel, {0, centred.y});
    case DockSide::Right:
        return put(*panel, {stage->stageWidth() - thickness, centred.y});
    case DockSide::Top:
        return put(*panel, {centred.x, 0});
    case DockSide::Bottom:
        // Only this side heeds the offset, which lifts the bar: stage height 800, thickness 60 and
        // offset 40 give y 700.
        return put(*panel, {centred.x, stage->stageHeight() - thickness - theHomePanel_->panelOffset()});
    }
}

void kyCanvas_panelButtonActions::placePopUps()
{
    // A held thumb spreads its protection over the stage, which would count in the pop-up's size.
    if (!theHomePanel_->colourPicker()->myPicker()->allowChange())
        return;

    const Ref<kyTable2Simple> outline = theHomePanel_->colourPicker()->myPicker()->panel();
    const Ref<kyTable2Simple> fill = theHomePanel_->fillColourPicker()->myPicker()->panel();
    const auto putBoth = [&](Point outlinePlace, Point fillPlace) {
        put(*outline, outlinePlace);
        put(*fill, fillPlace);
    };
    // The outline pop-up's size serves to place both pop-ups.
    const double width = outline->width();
    const double height = outline->height();
    switch (panelLocation_) {
    case DockSide::Left:
        return putBoth({58, 0}, {35, 0});
    case DockSide::Right:
        return putBoth({-0.8 * width, 0}, {-0.8 * width, 0});
    case DockSide::Top:
        return putBoth({0, 0.45 * height}, {0, 0.45 * height});
    case DockSide::Bottom:
        // A height of 200 puts the outline pop-up at -220 and the fill one at -230, above the bar.
        return putBoth({0, -1.1 * height}, {0, -1.15 * height});
    }
}

// Sets at once the values that fold animates towards, so a closed bar stays closed when it is
// docked again.
void kyCanvas_panelButtonActions::foldBar()
{
    const Ref<ToolPanel> panel = theHomePanel_->panel();
    panel->thePanel()->assign(
        {{acrossScale(panelLocation_), 0}, {acrossPlace(panelLocation_), panel->edgeOffset(panelLocation_)}});
}

void kyCanvas_panelButtonActions::positionButtons()
{
    // While the lock holds, the tweens own the buttons' places, and laying them out here would
    // disturb the movement.
    if (!allowPanelToggling_)
        return;
    const Ref<ToolControls> controls = theHomePanel_->controls();
    const bool lying = isLying(panelLocation_);
    // Starts one gap into the bar. With the bar at 200, a gap of 5 and slots of 50, the slots land
    // at 205, 260 and 315.
    double along = (lying ? theHomePanel_->panel()->x() : theHomePanel_->panel()->y()) + spaceBetweenButtons_;
    for (const auto& slot : controls->panelButtons) {
        const double across = theHomePanel_->panelOpen() ? acrossWhenOpen(slot) : acrossWhenClosed();
        put(*slot, lying ? Point{along, across} : Point{across, along});
        theHomePanel_->addChild(slot);
        along += slotSize(*slot) + spaceBetweenButtons_;
        for (const ToolGroup* group : controls->groups()) {
            // Follows the placing of the slot, since the group copies the slot's position and
            // scale.
            if (group->slot() == slot)
                placeGroup(*group);
        }
    }
    keepFillPopUpOnStage();
}

void kyCanvas_panelButtonActions::placeGroup(const ToolGroup& group)
{
    const Ref<kyButtonSimple> slot = group.slot();
    const Point slotPlace{slot->x(), slot->y()};
    const double size = slotSize(*slot);
    // Rows grow away from the docked edge: down or right from the top and left, up or left from
    // the others.
    const double away = panelLocation_ == DockSide::Left || panelLocation_ == DockSide::Top ? 1 : -1;
    const Point outward = isLying(panelLocation_) ? Point{0, away} : Point{away, 0};

    double distance = isLying(panelLocation_) ? size : slot->width();
    for (const GroupTool& tool : group.tools) {
        // At the bottom, a slot at y 700 with size 50 puts its row at 650, 600 and so on.
        put(*tool.rowVersion, slotPlace + outward * distance);
        theHomePanel_->addChild(tool.rowVersion);
        distance += size;
    }
    for (const GroupTool& tool : group.tools) {
        put(*tool.slotVersion, slotPlace);
        // Copying the current scale keeps these flat too while the bar is folded.
        tool.slotVersion->setScaleX(slot->scaleX());
        tool.slotVersion->setScaleY(slot->scaleY());
        theHomePanel_->addChild(tool.slotVersion);
    }
}

void kyCanvas_panelButtonActions::keepFillPopUpOnStage()
{
    const Ref<Stage> stage = theHomePanel_->stage();
    if (!stage)
        return;
    const Ref<FillPickerButton> button = theHomePanel_->fillColourPicker();
    if (!button->myPicker()->allowChange())
        return;
    const Rectangle bounds = button->getBounds(stage);
    const double overhang = bounds.right() - stage->stageWidth();
    if (overhang > 0)
        button->myPicker()->panel()->setX(-overhang);
    // On a short window the side docks put the fill picker low, and its pop-up with the slider would hang below.
    const double below = bounds.bottom() - stage->stageHeight();
    const Ref<kyTable2Simple> popUp = button->myPicker()->panel();
    if (below > 0 && popUp->parent()) {
        const DisplayObjectContainer& space = *popUp->parent();
        // Turns a distance on the stage into the units of the pop-up's parent; subtracting the
        // converted origin removes the offset. An overhang of 30 under a scale of 0.6 is a lift of
        // 50.
        const double lift = space.globalToLocal({0, below}).y - space.globalToLocal({0, 0}).y;
        popUp->setY(popUp->y() - lift);
    }
}

double kyCanvas_panelButtonActions::acrossWhenOpen(const Ref<DrawnControl>& button) const
{
    const Ref<ToolPanel> panel = theHomePanel_->panel();
    const bool lying = isLying(panelLocation_);
    const double centreLine = (lying ? panel->y() : panel->x()) + panel->startWidth() * panel->myScale() / 2;
    // The pickers are less tall than a slot.
    if (lying && button == theHomePanel_->colourPicker())
        return centreLine - slotSize(*button) / 3;
    if (lying && button == theHomePanel_->fillColourPicker())
        return centreLine - slotSize(*button) / 2.5;
    // Centres the button: with the bar at 700, 60 thick, and a slot of 50, the centre line is 730
    // and the button goes to 705.
    return centreLine - slotSize(*button) / 2;
}

double kyCanvas_panelButtonActions::acrossWhenClosed() const
{
    const Ref<ToolPanel> panel = theHomePanel_->panel();
    // The offset is in the bar's own units, so it is scaled here for buttons lying outside the
    // bar; foldBar and fold use it unscaled inside the bar.
    return (isLying(panelLocation_) ? panel->y() : panel->x()) + panel->edgeOffset(panelLocation_) * panel->myScale();
}

void kyCanvas_panelButtonActions::showHidePanel()
{
    if (!allowPanelToggling_)
        return;
    // finishOpening can lift the lock while this timer still runs. Opened at 0 and folded at 350
    // ms, the old timer would fire at 500 and free the new lock in mid-fold.
    panelTogglingTimeout_.cancel();
    panelTogglingTimeout_ = delayedCall(TOGGLE_LOCK, this, &kyCanvas_panelButtonActions::allowToggling);
    allowPanelToggling_ = false;

    theHomePanel_->hideSelectorButtons();
    theHomePanel_->panelOpen_ = !theHomePanel_->panelOpen_;
    if (theHomePanel_->panelOpen_)
        unfold();
    else
        fold();
    theHomePanel_->placeShield();
}

// In both animations the tween that reports the end starts last, so that all the others have ended by then.

void kyCanvas_panelButtonActions::unfold()
{
    theHomePanel_->makeCorrectPanelButtonsVisible();
    // Docks the bar again, but the buttons are not placed because the lock is already on.
    theHomePanel_->highlightCorrectMode();
    const char* const place = acrossPlace(panelLocation_);
    const Ref<ToolControls> controls = theHomePanel_->controls();
    for (const auto& slot : controls->panelButtons) {
        const Bag grown{{place, acrossWhenOpen(slot)}, {"scaleX", slot->myScale()}, {"scaleY", slot->myScale()}};
        for (const auto& button : controls->withPeers(slot)) {
            // With the bar already marked open, docking has given the buttons their full scale, so
            // they are flattened again to grow out from the edge.
            button->set(acrossScale(panelLocation_), 0);
            animate(button, grown);
        }
    }
    theHomePanel_->panelMoving_ = true;

    const Ref<ToolPanel> panel = theHomePanel_->panel();
    animate(panel->miniPanelArrow(), {{"rotation", ToolPanel::ARROW_OPEN_ROTATION}});
    animate(panel->thePanel(), {{place, 0}, {"scaleX", 1}, {"scaleY", 1}});
    animate(panel->miniPanel(), {{place, panel->tabOffset(panelLocation_, true)}})
        ->addEventListener(kyEvent::TRANSFORM_COMPLETE, theHomePanel_, &kyCanvas_panel::finishOpening);
}

void kyCanvas_panelButtonActions::fold()
{
    const char* const place = acrossPlace(panelLocation_);
    const char* const scale = acrossScale(panelLocation_);
    const Ref<ToolPanel> panel = theHomePanel_->panel();
    animate(panel->miniPanel(), {{place, panel->tabOffset(panelLocation_, false)}});
    animate(panel->miniPanelArrow(), {{"rotation", ToolPanel::ARROW_CLOSED_ROTATION}});

    const Ref<ToolControls> controls = theHomePanel_->controls();
    for (const auto& slot : controls->panelButtons) {
        // Group versions move with their slot, so whichever one is showing folds along with the
        // bar.
        for (const auto& button : controls->withPeers(slot))
            animate(button, {{place, acrossWhenClosed()}, {scale, 0}});
    }
    // The end of this tween hides the buttons; the lock is left to the timer started in
    // showHidePanel.
    animate(panel->thePanel(), {{place, panel->edgeOffset(panelLocation_)}, {scale, 0}})
        ->addEventListener(kyEvent::TRANSFORM_COMPLETE, theHomePanel_, &kyCanvas_panel::hideAllButtons);
}

} // namespace velmora::older
