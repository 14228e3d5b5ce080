/*
 * Runs the drawer around the cloner column: it holds one row of cloner colours for each palette
 * type, places the multiplier picker under the last cloner and decides what the end of a press
 * means. A cloned tile passes through cloneDragHandler(), startObjectDrag(), handleLanding() and
 * handleDrop(); if it moved it goes to the workspace, otherwise it is dropped and may open the
 * colour panel. A colour chosen there goes to the tile, then to paletteArray_, then to the
 * settings and last into the history. Undo and loading go the other way, with redrawCloners()
 * copying the settings back into paletteArray_.
 */
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/drawer/Pavito_ColourButtonArrayPanel1.h"
#include "apps/tools/pavito/drawer/Pavito_Display.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double PADDING_PER_BUTTON = 0.2;
constexpr double DRAWER_TOPS_LEFT_FREE = 2.2;
/// From one cloner to the next, per tile side.
constexpr double CLONER_STEP = 1.3;
constexpr double PICKER_TEXT_SHARE = 0.75;
constexpr double TOOL_TIP_DROP = 1.5;
constexpr double PANEL_ROWS_THAT_MUST_FIT = 8;
constexpr double PANEL_SWATCH_WITH_GAP = 36;
constexpr double SMALLEST_MARGIN_SHARE = 1.2;

} // namespace

DESCRIBE(Pavito_SelectionPanel) {}

Ref<Pavito> Pavito_SelectionPanel::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

Ref<Pavito_Display> Pavito_SelectionPanel::tileDisplay() const
{
    return as<Pavito_Display>(halvexDisplay());
}

// Drawing

void Pavito_SelectionPanel::draw()
{
    // Runs before the base class draws, because the display reads its cloner colours from the
    // settings and would otherwise find no rows and paint white tiles. Once a display exists the
    // step is skipped, so a redraw keeps the colours the user chose.
    if (!halvexDisplay()) {
        resetPaletteArray();
        tileRoot()->tileSettings()->setClonerColoursArray(paletteArray_);
    }
    Super::draw();
    setVPadding(PADDING_PER_BUTTON * SystemUtil::getButtonSize());
    addMultiplierPickerToTileDisplay();
}

void Pavito_SelectionPanel::setToggleHeight(double length)
{
    Super::setToggleHeight(length);
    placeToggle();
}

void Pavito_SelectionPanel::addMultiplierPickerToTileDisplay()
{
    // Without a display or a drawn cloner there is nothing to hang the picker on, so the call does
    // nothing.
    const Ref<Pavito_Display> display = tileDisplay();
    const Ref<Pavito_Tile>& last = display ? display->lastElement() : nullptr;
    if (!last)
        return;
    if (const Ref<DropDownList1>& old = multiplierDropDown())
        old->removeFromParent();
    if (const Ref<App_ToolTip1>& oldTip = multiplierToolTip())
        oldTip->removeFromParent();

    const Ref<Pavito> root = tileRoot();
    double width = display->width() / 2;
    // This width sets the text size alone. With half the display at 44 and the increase button at
    // 30, the text becomes floor(0.75 * 30) = 22.
    if (const Ref<Halvex_SizingPanel> sizing = root->sizingPanel(); sizing && sizing->increaseButton())
        width = min(sizing->increaseButton()->width(), width);
    const auto builder = DisplayObject1::create<DropDown1>(display,
                                                           {{"buttonWidth", last->width()},
                                                            {"buttonHeight", last->height()},
                                                            {"textArray", pickerArray()},
                                                            {"dropDownTextSize", std::floor(PICKER_TEXT_SHARE * width)},
                                                            {"dropDownListFlyoutDirection", "right"}},
                                                           false);
    // The change handler and the list target are set before draw(), which is why the builder is
    // created undrawn.
    builder->setReactToChangeFunction({this, &Pavito_SelectionPanel::reactToMultiplierChange});
    builder->setAlternateListTarget(root->openingDialogLayer());
    builder->draw();
    // The builder has done its work once the list exists. The list itself moves in beside the last
    // cloner, so its x and y share that tile's coordinates.
    builder->removeFromParent();
    const Ref<DropDownList1> list = builder->dropDownList();
    last->parent()->addChild(list);
    list->setX(last->x());
    // One cloner step below the last tile: a tile at y 325 with height 50 puts the picker at 390.
    list->setY(last->y() + CLONER_STEP * last->height());
    setMultiplierDropDown(list);
    updateMultiplier();

    // Cleared before the early return, so that with tooltips switched off no reference to the
    // removed tooltip stays behind for switchLanguage() to write to.
    setMultiplierToolTip(nullptr);
    if (!root->showToolTips())
        return;
    const auto& texts = root->tileLocalization()->selectionPanel.tooltips;
    setMultiplierToolTip(App_ToolTip1::createToolTip(root,
                                                     {{"buttonTarget", list->dropDownButton()},
                                                      {"text", root->localized(texts.multiplierWith100)},
                                                      {"offsetY", TOOL_TIP_DROP * root->buttonSize()}},
                                                     Align::Left, VAlign::Bottom));
}

int Pavito_SelectionPanel::scaleBasedMaxElementSize() const
{
    const Ref<Pavito> root = tileRoot();
    const double colours = static_cast<double>(root->toolSettings()->standardColourArray().size());
    // Solves the column height for the tile side, with one extra step for the picker. At a height
    // of 768, y of 50 and six colours this is (768 - 110) / (7 * 1.3) = 72.3, so 72; rounding down
    // keeps the column within the room.
    return toInt(std::floor((root->appHeight() - DRAWER_TOPS_LEFT_FREE * y()) / ((colours + 1) * CLONER_STEP)));
}

// Neither argument is used: display->draw() takes the element size from the settings, which must
// therefore hold the new size already.
void Pavito_SelectionPanel::updateObjectZoomFactor(double, double)
{
    const Ref<Pavito_Display> display = tileDisplay();
    if (!display)
        return;
    display->draw();
    layOutAroundCloners();
}

void Pavito_SelectionPanel::layOutAroundCloners()
{
    const Ref<Pavito_Display> display = tileDisplay();
    // The picker comes first because draw() has replaced the cloners it was placed by, and its
    // bottom edge is needed for the centring below.
    addMultiplierPickerToTileDisplay();
    // Emptied and filled again, then measured once: measured empty, the drawer would move the grid and every element
    // on it away and back.
    const bool resizing = autoResize();
    setAutoResize(false);
    clearAll();
    addChildObject(display);
    // The earlier value is put back, not simply true, so a caller that had resizing switched off
    // keeps it off. The explicit resize() is the single measurement.
    setAutoResize(resizing);
    resize();
    placeToggle();
    const Ref<DropDownList1>& list = multiplierDropDown();
    const double listBottom = list ? list->y() + list->height() : display->height();
    // Moves the display up by half of what the picker reaches beyond its height: with a height of
    // 400 and a list bottom of 460 it rises by 30. Without a list the shift is 0.
    display->setY(display->y() + (display->height() - listBottom) / 2);
}

// Cloner colours

bool Pavito_SelectionPanel::resetPaletteArray()
{
    Pavito_Settings::ClonerColours palette;
    for (const std::string_view type : Pavito_Settings::COLOUR_PALETTE_TYPES) {
        const Pavito_Settings::ColourSet& set = Pavito_Settings::colourSetNamed(type);
        std::vector<Colour> row;
        // Each cloner takes the first colour of its row in the set. A set with fewer rows is
        // filled up with white, so each palette row has the same length.
        for (std::size_t i = 0; i < Halvex_Settings::STANDARD_COLOUR_COUNT; ++i)
            row.push_back(i < set.size() ? static_cast<Colour>(set[i].front()) : kyColour::WHITE);
        palette.push_back(row);
    }
    // Compared before the assignment below. The first fill reports false, because there was no
    // palette to differ from.
    const bool changed = !paletteArray_.empty() && palette != paletteArray_;
    paletteArray_ = palette;
    return changed;
}

// Takes the row from the palette type in the settings, so callers have to store a new type first.
// A row outside the palette leaves the cloners as they are.
void Pavito_SelectionPanel::showCurrentRow()
{
    const std::size_t row = Pavito_Settings::paletteIndex(tileRoot()->tileSettings()->colourPaletteType());
    if (const Ref<Pavito_Display> display = tileDisplay(); display && row < paletteArray_.size())
        display->updateColourPaletteType(paletteArray_[row]);
}

void Pavito_SelectionPanel::redrawCloners()
{
    const Pavito_Settings::ClonerColours& kept = tileRoot()->tileSettings()->clonerColoursArray();
    // A stored array with another number of rows is ignored and the present colours stay. An equal
    // one needs no redraw.
    if (kept.size() != paletteArray_.size() || kept == paletteArray_)
        return;
    paletteArray_ = kept;
    showCurrentRow();
}

bool Pavito_SelectionPanel::setColoursToStandard()
{
    const bool changed = resetPaletteArray();
    showCurrentRow();
    return changed;
}

// The argument is not used; the type is read from the settings by showCurrentRow().
void Pavito_SelectionPanel::updateColourPaletteType(const std::string&)
{
    showCurrentRow();
}

void Pavito_SelectionPanel::updateTileShape(double share)
{
    if (const Ref<Pavito_Display> display = tileDisplay())
        display->updateTileShape(share);
}

void Pavito_SelectionPanel::updateObjectOutlineThickness(double thickness)
{
    const Ref<Pavito_Display> display = tileDisplay();
    if (!display)
        return;
    const bool changes =
        std::ranges::any_of(display->cloneElementArray(), [thickness](const Ref<Halvex_Element>& cloner) {
            const double current = cloner->elementOutlineThickness();
            // NaN is unequal even to itself, so without the second test a thickness of NaN would
            // count as a change at each call and rebuild the whole drawer.
            return current != thickness && !(isnan(current) && isnan(thickness));
        });
    if (!changes)
        return;
    // The outline is part of a cloner's size, from which the cloners are spaced and the picker and the drawer are
    // measured: drawn again whole, the drawer has the size of its settings, whatever order a lesson's settings came in.
    display->draw();
    layOutAroundCloners();
}

void Pavito_SelectionPanel::switchLanguage()
{
    Super::switchLanguage();
    const Ref<Pavito> root = tileRoot();
    if (!root->showToolTips())
        return;
    if (const Ref<Pavito_Display> display = tileDisplay())
        display->retextToolTips();
    if (const Ref<App_ToolTip1>& tip = multiplierToolTip())
        tip->setText(root->localized(root->tileLocalization()->selectionPanel.tooltips.multiplierWith100));
}

// Drags

void Pavito_SelectionPanel::cloneDragHandler(CloneEvent& event)
{
    // The move listener added here is taken off again in handleLanding(), so the two have to stay
    // paired.
    startObjectDrag(&event);
    event.draggableInteractiveObject->addEventListener(DragEvent::DRAG_MOVE, this,
                                                       &Pavito_SelectionPanel::dragMoveHandler);
}

void Pavito_SelectionPanel::startObjectDrag(CloneEvent* event)
{
    if (event) {
        const Ref<Pavito> root = tileRoot();
        dragger_ = as<Pavito_Tile>(event->clonedObject);
        const Ref<Pavito_Workspace> tiles = root->tileWorkspace();
        // Stays out of the setup when the cloned object is not a tile; dragger_ is then null, and
        // the base class still starts its drag.
        if (dragger_) {
            tiles->makeMultipleCopies(dragger_);
            const auto highlight = make<Sprite>();
            // The highlight is fully transparent: it gives the selector something to draw on
            // without showing on screen.
            highlight->setAlpha(0);
            setDraggerHighlight(highlight);
            const Ref<App_MultiSelect> selector = root->multiSelector();
            selector->drawHighlight(dragger_, highlight);
            selector->appMultiSelectObjects()->addToSelection(dragger_);
            const Ref<DraggableInteractiveObject>& controller = event->draggableInteractiveObject;
            controller->setRestrictDragging(true);
            tiles->setDragGlobalExtrema(controller, true);
            // Read after addToSelection(), so the list handed to the controller is the selector's
            // state with the dragged tile already selected.
            controller->setAvoidTheseObjectsArray(selector->avoidTheseObjectsArray());
        }
    }
    Super::startObjectDrag(event);
}

void Pavito_SelectionPanel::handleLanding(CloneEvent& event)
{
    if (event.draggableInteractiveObject)
        event.draggableInteractiveObject->removeEventListener(DragEvent::DRAG_MOVE, this,
                                                              &Pavito_SelectionPanel::dragMoveHandler);
    toolTarget()->workspace()->handleLanding(event);
}

void Pavito_SelectionPanel::handleDrop(CloneEvent& event)
{
    setAlpha(1);
    // Stays set until the base class has finished as well, so code called from either step can
    // tell this drop from others.
    isHandlingInitialDrop_ = true;
    const Ref<Pavito> root = tileRoot();
    const auto clone = as<Pavito_Tile>(event.clonedObject);
    if (clone && !hasDraggerMoved()) {
        // A press without movement leaves no tile behind. The spot is given up while the tile is
        // still in place, then the tile is removed.
        clone->freeLastSpot();
        clone->removeFromParent();
        const Ref<Pavito_Settings> settings = root->tileSettings();
        if (settings->clickSelectionToConfigure() && settings->colourPaletteType() != Pavito_Settings::FEW) {
            // The index is kept beside the tile because changeClonerHandler() needs it as the
            // column in the palette row.
            colourPickerIndex_ = tileDisplay()->currentDraggerIndex();
            currentBlockForConfiguration_ = tileDisplay()->getElement(colourPickerIndex_);
            showColourButtonArrayPanel();
        }
    } else if (clone) {
        // The workspace gets the point where the drag began, or 0, 0 when the drop carries no drag
        // event.
        const Ref<DragEvent>& drag = event.dragEvent;
        root->workspace()->addSelectionToWorkspace(clone, drag ? drag->startDragObjectGlobalX : 0,
                                                   drag ? drag->startDragObjectGlobalY : 0);
    }
    Super::handleDrop(event);
    isHandlingInitialDrop_ = false;
}

// The colour panel

void Pavito_SelectionPanel::showColourButtonArrayPanel()
{
    const Ref<Pavito> root = tileRoot();
    if (!currentBlockForConfiguration_)
        return;
    const std::string& type = root->tileSettings()->colourPaletteType();
    if (!colourButtonArrayPanel_) {
        colourButtonArrayPanel_ = DisplayObject1::create<Pavito_ColourButtonArrayPanel1>(this, {}, false);
        colourButtonArrayPanel_->setToolTarget(root);
        colourButtonArrayPanel_->setChooseHandler({this, &Pavito_SelectionPanel::changeClonerHandler});
        colourButtonArrayPanel_->draw();
    } else if (colourButtonArrayPanel_->colourPaletteType() != type) {
        // The panel is kept between uses and drawn again only when its colours belong to another
        // palette type.
        colourButtonArrayPanel_->draw();
    }
    const double room =
        root->appHeight() - y() - root->margin() * max(SMALLEST_MARGIN_SHARE, root->appAreaScaleFactor());
    // The scale makes a swatch with its gap one button high, or less where eight rows would not
    // fit. A button of 45 and room of 600 give min(45, 75) / 36 = 1.25; room of 240 gives 30 / 36
    // = 0.83.
    const double scale = min(root->buttonSize(), room / PANEL_ROWS_THAT_MUST_FIT) / PANEL_SWATCH_WITH_GAP;
    colourButtonArrayPanel_->setScaleX(scale);
    colourButtonArrayPanel_->setScaleY(scale);

    const Ref<Pavito_Display> display = tileDisplay();
    addChild(colourButtonArrayPanel_);
    double panelY = currentBlockForConfiguration_->y() + display->y();
    // Measured after scaling. A panel 300 high at y 400 with room of 600 is lifted to 300; one
    // taller than the room starts at 0.
    if (panelY + colourButtonArrayPanel_->height() > room)
        panelY = max(0.0, room - colourButtonArrayPanel_->height());
    colourButtonArrayPanel_->setX(currentBlockForConfiguration_->x() + drawWidth() + toggleWidth());
    colourButtonArrayPanel_->setY(panelY);
    colourButtonArrayPanel_->setVisible(true);

    // The position was worked out in the drawer's coordinates, so it goes through stage
    // coordinates into those of the dialog layer. Without this the panel would jump wherever the
    // two origins or scales differ.
    const Point onStage = localToGlobal({colourButtonArrayPanel_->x(), colourButtonArrayPanel_->y()});
    const Ref<Sprite>& layer = root->openingDialogLayer();
    layer->addChild(colourButtonArrayPanel_);
    const Point inLayer = layer->globalToLocal(onStage);
    colourButtonArrayPanel_->setX(inLayer.x);
    colourButtonArrayPanel_->setY(inLayer.y);
}

void Pavito_SelectionPanel::changeClonerHandler(Colour colour)
{
    // Choosing the colour a cloner already has ends here, so it adds no history entry.
    if (!currentBlockForConfiguration_ || currentBlockForConfiguration_->elementColour() == colour)
        return;
    currentBlockForConfiguration_->setElementColour(colour);
    currentBlockForConfiguration_->draw();
    const Ref<Pavito> root = tileRoot();
    const std::size_t row = Pavito_Settings::paletteIndex(root->tileSettings()->colourPaletteType());
    if (row < paletteArray_.size() && colourPickerIndex_ >= 0 &&
        colourPickerIndex_ < static_cast<int>(paletteArray_[row].size()))
        paletteArray_[row][static_cast<std::size_t>(colourPickerIndex_)] = colour;
    // The settings must be written before addToHistory(), since history entries carry the cloner
    // colours from there.
    root->tileSettings()->setClonerColoursArray(paletteArray_);
    root->addToHistory("changeClonerColour");
}

} // namespace velmora
