/*
 * Lays out a grid of buttons and turns their clicks into one event that names the cell. Drawing
 * discards the old cells, builds each button from a shape bag, a label text and the shared
 * settings, then evens out the label sizes. A button carries its row and column in `customInfo`,
 * from which the click handler finds the cell again. The selection lives in two places,
 * `currentSelection_` and the buttons' highlights; `light` changes only a highlight, so its
 * callers update `currentSelection_` themselves.
 */
#include "core/ui/buttons/ButtonArray1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonArrayEvent.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

/// Null when the table has no such entry.
template <class T>
const T* entryAt(const ButtonArray1::Table<T>& table, int row, int column)
{
    // A negative index becomes a huge unsigned number, so the one upper bound check also turns it
    // away.
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    return r < table.size() && c < table[r].size() ? &table[r][c] : nullptr;
}

// Spacing lies only between cells, so three cells in 100 with spacing 2 get (100 - 4) / 3 = 32
// each.
double cellLength(double total, int count, double spacing)
{
    return (total - spacing * (count - 1)) / count;
}

} // namespace

DESCRIBE(ButtonArray1)
{
    using Self = ButtonArray1;
    info.field("numRows", &Self::numRows_);
    info.field("numColumns", &Self::numColumns_);
    info.field("spacing", &Self::spacing_);
    info.field("shapeCreatorClass", &Self::shapeCreatorClass_);
    info.field("buttonShapeInit", &Self::buttonShapeInit_);
    info.field("buttonShapeInitArray", &Self::buttonShapeInitArray_);
    info.field("buttonSelectedShapeInit", &Self::buttonSelectedShapeInit_);
    info.field("buttonLabelInit", &Self::buttonLabelInit_);
    info.field("labelTextArray", &Self::labelTextArray_);
    info.field("maximumFontSize", &Self::maximumFontSize_);
    info.field("overrideDrawWidth", &Self::overrideDrawWidth_);
    info.field("toggleButtons", &Self::toggleButtons_);
    info.field("uniqueSelection", &Self::uniqueSelection_);
    info.property("defaultSelectionRow", &Self::defaultSelectionRow, &Self::setDefaultSelectionRow);
    info.property("defaultSelectionColumn", &Self::defaultSelectionColumn, &Self::setDefaultSelectionColumn);
    info.property("currentSelectionRow", &Self::currentSelectionRow, &Self::setCurrentSelectionRow);
    info.property("currentSelectionColumn", &Self::currentSelectionColumn, &Self::setCurrentSelectionColumn);
}

INSTANCE_PROPERTIES(ButtonArray1, "numRows", "numColumns", "spacing", "shapeCreatorClass", "buttonShapeInit",
                    "buttonShapeInitArray", "buttonSelectedShapeInit", "buttonLabelInit", "labelTextArray",
                    "maximumFontSize", "overrideDrawWidth", "toggleButtons", "uniqueSelection")

void ButtonArray1::construct()
{
    Super::construct();
    shapeCreatorClass_ = classOf<Rectangle1>();
    setShapeInit({{"fillType", FillType::Solid}, {"fillColour", kyColour::GREY}, {"alpha", 0}});
}

void ButtonArray1::draw()
{
    addChild(shape());
    shape()->setProps(shapeInit(), false);
    // The loop below appends to `table_`, so rows left from an earlier drawing would shift every
    // lookup by row.
    removeCells();
    // Matches the highlight that `addCell` gives the default cell. Without a radio group the last
    // selection is kept.
    if (isRadioGroup())
        currentSelection_ = defaultSelection_;

    for (int row = 0; row < numRows_; ++row) {
        table_.emplace_back();
        double x = 0;
        for (int column = 0; column < numColumns_; ++column) {
            const Ref<Button1> button = addCell({row, column}, x);
            table_.back().push_back(button);
            // Advances by the button's own width, because cells may differ when
            // `overrideDrawWidth_` is false: widths 40 and 60 with spacing 2 put the next cells at
            // 42 and 104.
            x += button->drawWidth() + spacing_;
        }
    }
    // Needs the finished table, since the common font size depends on all the labels.
    equaliseLabels();
}

void ButtonArray1::removeCells()
{
    for (const auto& row : table_) {
        for (const Ref<Button1>& button : row) {
            button->removeEventListeners(this);
            button->removeFromParent();
        }
    }
    table_.clear();
}

Bag ButtonArray1::shapeBagOf(Cell cell) const
{
    const Bag* own = entryAt(buttonShapeInitArray_, cell.row, cell.column);
    // Works on a copy because the sizes written below belong to this cell alone. A cell's own bag
    // is not merged with `buttonShapeInit_`, so it must be complete in itself.
    Bag bag = (own ? *own : buttonShapeInit_).copy();
    if (overrideDrawWidth_)
        bag.set("drawWidth", cellLength(drawWidth(), numColumns_, spacing_));
    bag.set("drawHeight", cellLength(drawHeight(), numRows_, spacing_));
    return bag;
}

Ref<Button1> ButtonArray1::addCell(Cell cell, double x)
{
    Bag bag = shapeBagOf(cell);
    // A gap is still a button with a table entry and a width, so the cells after it keep their
    // places. "visible" leaves the bag because it is applied to the whole button, not to its
    // shape.
    const bool isGap = bag.has("visible") && !bag["visible"].toBoolean();
    bag.erase("visible");
    const std::string* label = entryAt(labelTextArray_, cell.row, cell.column);

    // In a radio group only the default cell starts lit; independent toggles all start lit, and
    // plain buttons start unlit.
    const auto button = DisplayObject1::create<Button1>(
        this, {{"x", x},
               {"y", cell.row * (bag["drawHeight"].toNumber() + spacing_)},
               {"shapeCreatorClass", shapeCreatorClass_},
               {"showHighlight", isRadioGroup() ? cell == defaultSelection_ : toggleButtons_},
               {"labelText", label ? *label : ""},
               {"visible", !isGap},
               {"shapeInit", bag},
               {"highlightShapeInit", buttonSelectedShapeInit_},
               {"labelInit", buttonLabelInit_},
               {"customInfo", {{"row", cell.row}, {"column", cell.column}}}});
    button->highlightShape()->setProps({{"outlineColour", kyColour::BLACK}});
    button->addEventListener(ButtonEvent::CLICK_END, this, &ButtonArray1::buttonClickHandler);
    return button;
}

void ButtonArray1::equaliseLabels()
{
    std::vector<Ref<Button1>> buttons;
    bool labelled = false;
    for (const auto& row : table_) {
        for (const Ref<Button1>& button : row) {
            buttons.push_back(button);
            labelled = labelled || !button->labelText().empty();
        }
    }
    // A grid without any text skips the fitting; one labelled cell is enough to pass all the
    // buttons on.
    if (labelled)
        Button1::makeFontSizesSame(buttons, maximumFontSize_);
}

void ButtonArray1::light(Cell cell, bool lit)
{
    // Does nothing for a cell outside the table, for instance before the first drawing.
    if (const Ref<Button1>* button = entryAt(table_, cell.row, cell.column))
        (*button)->setShowHighlight(lit);
}

void ButtonArray1::setSelection(int row, int column)
{
    if (!toggleButtons_) {
        trace("Warning: call to setSelection ignored - toggleButtons is false");
        return;
    }
    if (row < 0 || row >= numRows_ || column < 0 || column >= numColumns_) {
        trace("Warning:  setSelection sent indices that are out of bounds");
        return;
    }
    const Cell cell{row, column};
    if (cell == currentSelection_)
        return;
    // The old cell goes dark only when the selection is unique; independent toggles leave it lit.
    if (uniqueSelection_)
        light(currentSelection_, false);
    light(cell, true);
    currentSelection_ = cell;
}

void ButtonArray1::buttonClickHandler(ButtonEvent& event)
{
    const auto button = event.target<Button1>();
    const Cell cell{button->customInfo()["row"].toInt(), button->customInfo()["column"].toInt()};
    // Updated before the event goes out, so a listener that asks for the current selection gets
    // the clicked cell.
    const Cell previous = std::exchange(currentSelection_, cell);
    const bool wasLit = button->showHighlight();
    if (isRadioGroup()) {
        // Clicking the lit radio button changes nothing and fires nothing, which keeps one cell
        // lit. If column 1 of row 0 is lit and column 2 is clicked, column 1 goes dark, column 2
        // lights up and the event carries row 0, column 2.
        if (wasLit)
            return;
        light(previous, false);
    }
    if (toggleButtons_)
        button->setShowHighlight(!wasLit);
    Event1::fire(this, ButtonArrayEvent::CLICK_END,
                 {.clickRow = static_cast<double>(cell.row), .clickColumn = static_cast<double>(cell.column)});
}

} // namespace velmora
