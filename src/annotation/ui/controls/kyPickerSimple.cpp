/*
 * Turns clicks on two tables into one stored row and column and into events. A click on the
 * display table toggles the pop-up; one in the pop-up goes through setSelection, which stores the
 * choice, shows the matching display cell and closes the pop-up unless it is set to stay open. A
 * press elsewhere on the stage closes it likewise. Creation must store the parameters and find the
 * parts before the first selection, which reads both.
 */
#include "annotation/ui/controls/kyPickerSimple.h"

#include "core/older/container/kyContainerSimple.h"
#include "core/older/events/kyEvent.h"
#include "core/older/util/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

// These index the composite that the caller's maker returns, so it must hold its shapes in this
// order.
enum PickerPart : std::size_t { DISPLAY, TRIANGLE, POP_UP };

/// How far the pop-up lies from the display, in heights of what lies above.
constexpr double POP_UP_DISTANCE = 1.5;

} // namespace

DESCRIBE(kyPickerSimple) {}

Ref<kyPickerSimple> kyPickerSimple::create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                           const PickerParameters& parameters, const ShapeMaker& parts)
{
    const auto picker = make<kyPickerSimple>();
    kyContainerSimple::create(parent, mcProps, {}, {}, picker);
    picker->parameters_ = parameters;
    picker->thePicker_ = as<kyCompositeSimple>(parts(picker));
    picker->arrangeParts();
    picker->listen();
    picker->resetToInitial();
    return picker;
}

Colour kyPickerSimple::getCurrentValue() const
{
    return parameters_.returnArray.at(currentRowSelection_).at(currentColSelection_);
}

void kyPickerSimple::setSelection(int row, int col, bool doBroadcast)
{
    if (!allowChange_) {
        warn("takes no choice at present");
        return;
    }
    // Looked up first, so that an address outside the table throws before anything has changed.
    const Ref<kyCompositeSimple> shown = picker_->cellLocation(row, col);
    panel_->setVisible(parameters_.alwaysOpen);
    for (const auto& cell : picker_->objects())
        cell->setVisible(cell == shown);
    currentRowSelection_ = row;
    currentColSelection_ = col;
    picker_->setVisible(parameters_.showPicker);
    floating_->setVisible(parameters_.showPicker);
    if (!doBroadcast)
        return;

    // The row and column are stored by now, so a listener that calls getCurrentValue gets the new
    // colour. Listeners hear of the pop-up's state before they hear of the choice.
    reportPopUp();
    kyEvent::fire(this, kyEvent::PICKER_CHANGE,
                  {{"what", Ref<Object>(this)},
                   {"choice", panel_->cellLocation(row, col)},
                   {"row", row},
                   {"col", col},
                   {"returnValue", parameters_.returnArray[row][col]}});
}

void kyPickerSimple::setSelectionByColour(Colour theColour, bool doBroadcast)
{
    // The search goes row by row and the first match wins: a colour at both (0, 3) and (1, 0)
    // selects row 0, column 3.
    for (int row = 0; row < std::ssize(parameters_.returnArray); ++row) {
        const std::vector<Colour>& values = parameters_.returnArray[row];
        if (const auto found = std::find(values.begin(), values.end(), theColour); found != values.end()) {
            setSelection(row, static_cast<int>(found - values.begin()), doBroadcast);
            return;
        }
    }
    warn("has no colour ", kyColour::toHexString(theColour));
}

void kyPickerSimple::resetToInitial()
{
    // Silent, so neither creation nor a reset fires an event. It is refused like any other choice
    // while allowChange_ is false.
    setSelection(parameters_.initialRowDefault, parameters_.initialColumnDefault, false);
}

void kyPickerSimple::arrangeParts()
{
    picker_ = thePicker_->shape<kyTable2Simple>(DISPLAY);
    floating_ = thePicker_->shape<Sprite>(TRIANGLE);
    panel_ = thePicker_->shape<kyTable2Simple>(POP_UP);

    // The display cells are stacked on one spot, as only the chosen one is shown. This must
    // precede the placing of the triangle, whose corner comes from the table's size: with equal
    // cells, that of one cell instead of the whole grid.
    const Ref<kyCompositeSimple> first = picker_->cellLocation(0, 0);
    for (const auto& cell : picker_->objects()) {
        cell->setX(first->x());
        cell->setY(first->y());
    }

    panel_->setX(picker_->x());
    panel_->setY(picker_->y() + POP_UP_DISTANCE * first->height());
    // With the display at y 0, cells 20 high and a pop-up 60 high, the low place is 1.5 * 20 = 30
    // and the high one -1.5 * 60 = -90.
    panelHome_ = {panel_->x(), panel_->y(), panel_->y(), -POP_UP_DISTANCE * panel_->height()};

    floating_->setX(picker_->width() - floating_->width());
    floating_->setY(picker_->height() - floating_->height());
    // Lets a press on the triangle reach the display cell under it.
    floating_->setMouseEnabled(false);
    floating_->setMouseChildren(false);
}

void kyPickerSimple::listen()
{
    // Clicks on the same cell alternate between select and deselect, so both types must count, or
    // every second click would be lost.
    for (const EventType<kyEvent> type : {kyEvent::TABLE_CELL_SELECT, kyEvent::TABLE_CELL_DESELECT}) {
        picker_->addEventListener(type, this, &kyPickerSimple::togglePopUp);
        panel_->addEventListener(type, this, &kyPickerSimple::handleChoice);
    }
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { haveFocus_ = true; });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { haveFocus_ = false; });
    // Until the picker is on a stage there is none to listen to, so the wait is for its arrival.
    if (stage())
        listenOnStage();
    else
        addEventListener(Event::ADDED_TO_STAGE, this, &kyPickerSimple::listenOnStage);
}

void kyPickerSimple::listenOnStage()
{
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyPickerSimple::handleStagePress);
}

void kyPickerSimple::togglePopUp()
{
    panel_->setVisible(parameters_.alwaysOpen || !panel_->visible());
    reportPopUp();
}

void kyPickerSimple::handleChoice(const kyEvent& event)
{
    setSelection(event.row(), event.col());
}

void kyPickerSimple::handleStagePress(const MouseEvent& event)
{
    // Presses inside are left to the tables, which act at the release; closing here would hide the
    // pop-up before a choice could be made.
    if (contains(event.target<DisplayObject>()))
        return;
    // Read before the pop-up closes. The event fires even if it was shut already, and this flag
    // tells the two cases apart.
    const bool wasOpen = panel_->visible();
    panel_->setVisible(parameters_.alwaysOpen);
    kyEvent::fire(this, kyEvent::PICKER_PANEL_LOST_FOCUS, {{"what", Ref<Object>(this)}, {"wasOpen", wasOpen}});
}

void kyPickerSimple::reportPopUp()
{
    // The state is read from the panel's visibility, so callers must set that first.
    kyEvent::fire(this, kyEvent::PICKER_PANEL_CHANGE, this, panel_->visible() ? kyState::Open : kyState::Close);
}

} // namespace velmora::older
