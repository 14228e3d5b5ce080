/*
 * Builds a grid from cell descriptions and turns mouse releases into select and deselect events. A
 * cell has two alternative shapes, and a release on one of them makes flip show the other and
 * report the change. Cells are independent of each other, so several can be highlighted at once;
 * an owner that wants a single choice must see to that itself.
 */
#include "annotation/ui/controls/kyTable2Simple.h"

#include "core/older/container/kyContainerSimple.h"
#include "core/older/events/kyEvent.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

// The order in which a cell's maker must put its shapes into the composite.
enum CellPart : std::size_t { NORMAL, HIGHLIGHT, CONTENTS };

} // namespace

DESCRIBE(kyTable2Simple) {}

Ref<kyTable2Simple> kyTable2Simple::create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                           const std::vector<TableCell>& cells, TableParameters parameters,
                                           const ShapeMaker& background)
{
    const auto table = make<kyTable2Simple>();
    kyContainerSimple::create(parent, mcProps, {}, {}, table);
    for (const TableCell& cell : cells)
        table->addCell(cell, parameters);
    if (background)
        table->backgroundShape_ = background(table);
    return table;
}

ShapeMaker kyTable2Simple::pair(const Bag& mcProps, const std::vector<TableCell>& cells, TableParameters parameters,
                                const ShapeMaker& background)
{
    // Captures copies, so the maker can be called after the arguments are gone; each call makes a
    // separate table.
    return [=](const Ref<DisplayObjectContainer>& parent) {
        return create(parent, mcProps, cells, parameters, background);
    };
}

Ref<kyCompositeSimple> kyTable2Simple::cellLocation(int row, int col) const
{
    return cellLocation_.at(row).at(col);
}

void kyTable2Simple::addCell(const TableCell& cell, TableParameters parameters)
{
    const int row = cell.row;
    const int col = cell.col;
    const auto made = as<kyCompositeSimple>(cell.maker(this));
    made->setName("cell_row_" + std::to_string(row) + "_col_" + std::to_string(col) + "_");
    objects_.push_back(made);
    // Rows grow only as far as needed and may differ in length: a first cell at row 2, column 3
    // gives three rows, the first two without columns and the last with four.
    if (row >= std::ssize(cellLocation_))
        cellLocation_.resize(row + 1);
    if (col >= std::ssize(cellLocation_[row]))
        cellLocation_[row].resize(col + 1);
    // If two cells share an address, the later one is found here, while objects_ keeps both.
    cellLocation_[row][col] = made;

    // By default the contents ignore the pointer, so that a release over them goes to the shape
    // behind, which has the listeners.
    if (const auto contents = made->shape<Sprite>(CONTENTS)) {
        contents->setMouseEnabled(parameters.makeContentClickable);
        contents->setMouseChildren(parameters.makeContentClickable);
    }
    if (!parameters.makeClickable)
        return;
    for (const CellPart part : {NORMAL, HIGHLIGHT}) {
        const auto shape = made->shape<Sprite>(part);
        shape->setButtonMode(true);
        shape->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                [=, this] { report(kyEvent::TABLE_CELL_PRESS, row, col); });
        shape->addEventListener(MouseEvent::MOUSE_UP, this, [=, this] { flip(row, col, part == NORMAL); });
    }
}

void kyTable2Simple::report(EventType<kyEvent> type, int row, int col)
{
    kyEvent::fire(this, type, {{"where", Ref<Object>(this)}, {"row", row}, {"col", col}});
}

void kyTable2Simple::flip(int row, int col, bool selected)
{
    // The shapes are swapped before the report, so listeners find the cell in its new look.
    const Ref<kyCompositeSimple> cell = cellLocation(row, col);
    cell->shape(NORMAL)->setVisible(!selected);
    cell->shape(HIGHLIGHT)->setVisible(selected);
    report(selected ? kyEvent::TABLE_CELL_SELECT : kyEvent::TABLE_CELL_DESELECT, row, col);
}

} // namespace velmora::older
