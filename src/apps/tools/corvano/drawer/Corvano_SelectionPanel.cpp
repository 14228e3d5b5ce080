/*
 * Runs the sliding drawer panel: it configures and draws the display, sets the multiplier picker
 * into it and then lays out the content. That sequence runs at the first draw, on a zoom change,
 * when new values are shown and after the tab length has settled; built_ holds it back until
 * display and settings exist. A currency dragged out is multiplied, selected and confined to the
 * grid in startObjectDrag, and goes to the workspace in handleLanding or handleDrop.
 */
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "core/display/grids/GridRectangular1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"

namespace velmora {

namespace {

constexpr Colour BLACK = 0x000000;
constexpr double INNER_MARGIN = 1;
constexpr double PICKER_SHARE_OF_DISPLAY = 1.0 / 8;
constexpr double PICKER_TEXT_SHARE = 0.45;
constexpr double TOOLTIP_RISE = 1.5;
constexpr const char* THIN_SPACE = "\u2009";

// Pads one-digit factors with a thin space on both sides to bring them nearer the width of
// two-digit ones: 5 gives "×5" between thin spaces, 10 gives plain "×10".
std::string multiplierLabel(int copies)
{
    const std::string times = "×" + std::to_string(copies);
    return copies < 10 ? THIN_SPACE + times + THIN_SPACE : times;
}

// A slot counts as filled when one of the drawer's currencies has it as its direct parent; null
// entries are passed over.
bool holdsMoney(const Corvano_CashDrawer& drawer, const Rectangle1& slot)
{
    const std::vector<Ref<StyledSprite>>& currencies = drawer.currencyReferenceArray();
    return std::ranges::any_of(
        currencies, [&](const Ref<StyledSprite>& currency) { return currency && currency->parent() == &slot; });
}

/// Where the multiplier button goes: into the till's last slot, its lower right corner on the slot's, while that slot
/// is empty (the spare coin bin); under the till at the slot's right edge when money lies there (the $100 note of a
/// till of notes alone), so that it covers no value.
struct PickerPlace {
    Ref<DisplayObjectContainer> parent;
    Point at;
};

PickerPlace pickerPlace(const Corvano_CashDrawer& drawer, const Ref<Rectangle1>& slot, double side)
{
    // Measured in the slot's own coordinates: with a slot 60 wide and 40 high and a side of 20,
    // the button goes to (40, 20).
    const double x = slot->drawWidth() - side;
    if (!holdsMoney(drawer, *slot))
        return {slot, {x, slot->drawHeight() - side}};
    const Ref<DisplayObjectContainer> till = slot->parent();
    // The parent is now the till, so the slot's own x is added, and y is the bottom of the till's
    // bounds in the till's coordinates.
    return {till, {slot->x() + x, till->getBounds(till.get()).bottom()}};
}

} // namespace

DESCRIBE(Corvano_SelectionPanel)
{
    info.property("toggleHeight", &Corvano_SelectionPanel::toggleHeight, &Corvano_SelectionPanel::setToggleHeight);
}

void Corvano_SelectionPanel::construct()
{
    Super::construct();
    setName("Corvano_SelectionPanel_mc");
}

Ref<Corvano> Corvano_SelectionPanel::currencyRoot() const
{
    return as<Corvano>(toolTarget());
}

Ref<Corvano_Display> Corvano_SelectionPanel::currencyDisplay() const
{
    return as<Corvano_Display>(halvexDisplay());
}

// Building

void Corvano_SelectionPanel::draw()
{
    const Ref<Corvano> root = currencyRoot();
    toolSettings_ = root ? root->currencySettings() : nullptr;
    setFillColour(BLACK);
    setHPadding(INNER_MARGIN);
    setVPadding(INNER_MARGIN);
    Super::draw();
    if (!currencyDisplay() || !toolSettings_)
        return;
    // Past the check above, toolSettings_ is set, which implies a root. The redraw methods return
    // at once while this flag is false, as timers and length changes may reach them before the
    // first complete draw.
    built_ = true;
    const auto& texts = static_cast<const Corvano_Localization&>(*root->localization());
    setOpenToggleText(root->localized(texts.selectionPanel.tooltips.show));
    setCloseToggleText(root->localized(texts.selectionPanel.tooltips.hide));
    updateCurrencyZoomFactor();
}

// Needs a display, a root and toolSettings_, none of which it checks. It must run before
// display->draw(), which passes the clone targets on to the drawer.
void Corvano_SelectionPanel::configureDisplay()
{
    const Ref<Corvano_Display> display = currencyDisplay();
    const Ref<Corvano> root = currencyRoot();
    display->setToolTarget(root);
    if (const auto area = root->currencyWorkspace())
        display->setCloneTarget(area->objectLayer());
    display->setCloneDraggingTarget(root);
    display->setLanguageQuickSet(toolSettings_->languageQuickSet());
    display->setBillWidth(toolSettings_->billWidth());
}

void Corvano_SelectionPanel::enforceLabels()
{
    // Labels are only switched off here, not on: when the setting shows them, the drawer stays as
    // drawn. The label type is applied in both cases, so it is right when labels are shown later.
    const Ref<Corvano_Display> display = currencyDisplay();
    if (!toolSettings_->showCurrencyLabels())
        display->showLabels(false);
    display->updateLabelType(toolSettings_->currencyLabelType());
}

void Corvano_SelectionPanel::updateCurrencyZoomFactor()
{
    if (!built_)
        return;
    const Ref<Corvano_Display> display = currencyDisplay();
    configureDisplay();
    display->draw();
    addMultiplierPickerToDisplay();
    clearAll();
    addChildObject(display);
    enforceLabels();
    resize();
    placeToggle();
    // Noted last, after placeToggle, so that the length this redraw itself leaves behind does not
    // call for another one.
    toggleHeightDrawn_ = toggleHeight();
}

void Corvano_SelectionPanel::addMultiplierPickerToDisplay(double /*topButtonWidth*/)
{
    const Ref<Corvano_Display> display = currencyDisplay();
    if (!built_ || !display || !display->cashDrawer())
        return;
    // The old picker goes before anything is measured; left under the till, it would count in the
    // bounds that pickerPlace reads and push the new one further down. While no picker has been
    // made yet, a second full redraw is scheduled 2000 ms later.
    if (multiplierPicker_)
        multiplierPicker_->removeFromParent();
    else
        firstPickerTimer_ =
            delayedCall(Milliseconds(toInt(FIRST_PICKER_DELAY_MS)), this, &Corvano_SelectionPanel::placeMultiplier);

    const Ref<Corvano> root = currencyRoot();
    // An eighth of the display's width, but no wider than the labels button: a display 240 wide
    // gives 30, and a labels button 25 wide brings that down to 25. The text size is then 0.45 *
    // 25 = 11.25, floored to 11.
    double side = display->width() * PICKER_SHARE_OF_DISPLAY;
    if (const auto config = root->selectionConfigPanel(); config && config->labelsButton())
        side = min(side, config->labelsButton()->width());
    const Ref<Rectangle1> slot = display->cashDrawer()->lastCoinSlot();
    if (!slot || !slot->parent())
        return;
    const PickerPlace place = pickerPlace(*display->cashDrawer(), slot, side);

    std::vector<std::string> labels;
    for (const int copies : multiplierArray())
        labels.push_back(multiplierLabel(copies));
    multiplierPicker_ = DisplayObject1::create<DropDown1>(place.parent,
                                                          {{"buttonWidth", side},
                                                           {"buttonHeight", side},
                                                           {"textArray", labels},
                                                           {"dropDownTextSize", std::floor(PICKER_TEXT_SHARE * side)},
                                                           {"dropDownListFlyoutDirection", "left"},
                                                           {"x", place.at.x},
                                                           {"y", place.at.y}},
                                                          false);
    multiplierPicker_->setReactToChangeFunction({this, &Corvano_SelectionPanel::reactToMultiplierChange});
    multiplierPicker_->draw();
    // The base keeps its own reference to the list, so it gets the new one before updateMultiplier
    // runs; otherwise it would still hold the list of the removed picker.
    setMultiplierDropDown(multiplierPicker_->dropDownList());
    updateMultiplier();

    // The tooltip is bound to the old picker's list, so it is replaced along with the picker. With
    // tooltips turned off it is only removed.
    if (multiplierToolTip())
        multiplierToolTip()->removeFromParent();
    if (root->showToolTips()) {
        const auto& texts = static_cast<const Corvano_Localization&>(*root->localization());
        setMultiplierToolTip(
            App_ToolTip1::createToolTip(root,
                                        {{"buttonTarget", multiplierPicker_->dropDownList()},
                                         {"text", root->localized(texts.selectionPanel.tooltips.multiplier)},
                                         {"offsetX", root->buttonSize()},
                                         {"offsetY", -TOOLTIP_RISE * root->buttonSize()}},
                                        Align::Right, VAlign::Top));
    }
}

void Corvano_SelectionPanel::updateObjectZoomFactor(double, double)
{
    // Both arguments are ignored: the size comes from the bill width in the settings, which
    // configureDisplay and the drawer's draw read.
    updateCurrencyZoomFactor();
}

void Corvano_SelectionPanel::setToggleHeight(double length)
{
    // Setting the same length again must not restart the timer, or repeated layouts could put the
    // redraw off without end.
    if (length == toggleHeight())
        return;
    Super::setToggleHeight(length);
    // The sliding area passes through other lengths while it lays the tab out, each redraw included; only the length
    // it settles on calls for a redraw, or the drawer would rebuild itself, and its open picker, every second.
    redrawTimer_.cancel();
    redrawTimer_ =
        delayedCall(Milliseconds(toInt(REDRAW_DELAY_MS)), this, &Corvano_SelectionPanel::redrawForNewToggleHeight);
}

void Corvano_SelectionPanel::redrawForNewToggleHeight()
{
    // toggleHeightDrawn_ starts as NaN, which is unequal to every number, so before the first
    // redraw this test passes and built_ alone decides.
    if (toggleHeight() != toggleHeightDrawn_)
        updateCurrencyZoomFactor();
}

void Corvano_SelectionPanel::displayValues(const std::vector<int>& values)
{
    const Ref<Corvano_Display> display = currencyDisplay();
    if (!built_ || !display)
        return;
    // The values go in before the display is drawn, since that draw fills the slots. Unlike the
    // full redraw, this path takes out only the display and leaves the tab and toggleHeightDrawn_
    // as they are.
    display->setCurrencyValuesToDisplay(values);
    removeChildObject(display, false);
    configureDisplay();
    display->draw();
    addMultiplierPickerToDisplay();
    addChildObject(display);
    enforceLabels();
    resize();
}

// Labels and language

void Corvano_SelectionPanel::showLabels(bool show)
{
    if (const auto display = currencyDisplay())
        display->showLabels(show);
}

void Corvano_SelectionPanel::updateLabelType(CurrencyLabelType type)
{
    if (const auto display = currencyDisplay())
        display->updateLabelType(type);
}

void Corvano_SelectionPanel::updateLanguageQuickSet(LanguageQuickSet code)
{
    if (const auto display = currencyDisplay()) {
        // The first call sets the code that makeCurrency reads for elements made later; the second
        // passes it to those already in the drawer.
        display->setLanguageQuickSet(code);
        display->updateLanguageQuickSet(code);
    }
}

void Corvano_SelectionPanel::switchLanguage()
{
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return;
    // Any index other than FRENCH gives C.
    if (const auto display = currencyDisplay())
        display->setLanguageQuickSet(root->localizationIndex() == FRENCH ? LanguageQuickSet::F : LanguageQuickSet::C);
    const auto& texts = static_cast<const Corvano_Localization&>(*root->localization());
    setOpenToggleText(root->localized(texts.selectionPanel.tooltips.show));
    setCloseToggleText(root->localized(texts.selectionPanel.tooltips.hide));
    if (multiplierToolTip())
        multiplierToolTip()->setText(root->localized(texts.selectionPanel.tooltips.multiplier));
}

// Dragging copies out

void Corvano_SelectionPanel::cloneDragHandler(CloneEvent& event)
{
    startObjectDrag(&event);
    // handleLanding takes this listener off again.
    if (event.draggableInteractiveObject)
        event.draggableInteractiveObject->addEventListener(DragEvent::DRAG_MOVE, this,
                                                           &Corvano_SelectionPanel::dragMoveHandler);
}

void Corvano_SelectionPanel::startObjectDrag(CloneEvent* event)
{
    const Ref<Corvano> root = currencyRoot();
    const auto copy = event ? as<Corvano_CurrencyLabelled>(event->clonedObject) : nullptr;
    if (!root || !copy) {
        Super::startObjectDrag(event);
        return;
    }
    const Ref<Corvano_Workspace> area = root->currencyWorkspace();
    // The copies are made before the bounds are measured below, so that whatever they add to the
    // box is kept inside the grid too.
    area->makeMultipleCopies(copy);
    const auto highlight = make<Sprite>();
    // With an alpha of 0, the highlight given to the base stays unseen.
    highlight->setAlpha(0);
    setDraggerHighlight(highlight);
    if (root->multiSelector())
        root->multiSelector()->appMultiSelectObjects()->addToSelection(copy);

    // Pulled inside the grid's right and bottom edges.
    if (const auto* cells = dynamic_cast<const GridRectangular1*>(area->grid().get())) {
        // The grid's corner is converted through global coordinates into those of the copy's
        // parent, where the box is measured. If the grid ends at 800 and the box at 850, x moves
        // by -50; if the box ends at 750, the shift would be +50 and min keeps the old x. So a
        // copy is moved left or up, but not right or down.
        const Rectangle box = copy->getBounds(copy->parent());
        const Point gridCorner = area->objectLayer()->localToGlobal(
            {area->gridXOffset() + cells->effectiveWidth(), area->gridYOffset() + cells->effectiveHeight()});
        const Point corner = copy->parent()->globalToLocal(gridCorner);
        copy->setX(min(copy->x(), copy->x() + corner.x - (box.x + box.width)));
        copy->setY(min(copy->y(), copy->y() + corner.y - (box.y + box.height)));
    }
    if (const Ref<DraggableInteractiveObject> controller = event->draggableInteractiveObject) {
        // The limits and the objects to avoid are set before the base is called, so that they are
        // in place when it takes the drag over.
        controller->setRestrictDragging(true);
        area->setDragGlobalExtrema(controller, true);
        if (root->multiSelector())
            controller->setAvoidTheseObjectsArray(root->multiSelector()->avoidTheseObjectsArray());
    }
    Super::startObjectDrag(event);
}

void Corvano_SelectionPanel::handleLanding(CloneEvent& event)
{
    if (event.draggableInteractiveObject)
        event.draggableInteractiveObject->removeEventListener(DragEvent::DRAG_MOVE, this,
                                                              &Corvano_SelectionPanel::dragMoveHandler);
    // The base handler is not called: the workspace deals with the landing alone.
    if (const Ref<Corvano> root = currencyRoot())
        root->currencyWorkspace()->handleLanding(event);
}

void Corvano_SelectionPanel::handleDrop(CloneEvent& event)
{
    fadeMe(false);
    const Ref<Corvano> root = currencyRoot();
    const auto copy = as<Corvano_CurrencyLabelled>(event.clonedObject);
    if (root && copy) {
        // The panel's old position is turned into global coordinates, because the workspace does
        // not share the panel's own. The copy is handed over before the base handles the drop.
        const Point start = localToGlobal({oldX(), oldY()});
        root->currencyWorkspace()->addCurrency(copy, start.x, start.y);
    }
    Super::handleDrop(event);
}

void Corvano_SelectionPanel::slidHandler(App_Event& event)
{
    Super::slidHandler(event);
    // Asked after the base has dealt with the slide, so that the copy button is judged by the
    // panel's new state.
    if (const Ref<Corvano> root = currencyRoot(); root && root->multiSelector())
        root->multiSelector()->showCopyButtonIfNeeded();
}

} // namespace velmora
