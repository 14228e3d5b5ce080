/*
 * Lays the money out in two passes: the first makes the pieces column by column and sets each x,
 * the second sets each y once the tallest piece is known.
 */
#include "annotation/money/MoneyArray.h"

#include "annotation/money/CurrencyLabelled.h"

namespace velmora::older {
namespace {

constexpr double GAP = 10;

} // namespace

DESCRIBE(MoneyArray)
{
    info.field("numRows", &MoneyArray::numRows_);
    info.field("numCols", &MoneyArray::numCols_);
}

void MoneyArray::draw()
{
    clearCurrencies();
    double left = 0;
    double rowHeight = 0;
    for (unsigned column = 0; column < numCols_; ++column) {
        double columnWidth = 0;
        for (unsigned row = 0; row < numRows_; ++row) {
            // With 5 rows, column 1 and row 2 give position 7.
            const Ref<CurrencyLabelled> currency = addCurrency(row + column * numRows_);
            // The list has ended. This leaves only the current column; a later one stops at its
            // first row.
            if (!currency)
                break;
            currency->setX(left);
            columnWidth = max(columnWidth, currency->actualWidth());
            rowHeight = max(rowHeight, std::trunc(currency->actualHeight()));
        }
        left += columnWidth + GAP;
    }

    // All rows share one height: with 40 and the gap of 10, position 7 goes to y 100.
    for (unsigned position = 0; position < currencyReferenceArray().size(); ++position)
        currencyReferenceArray()[position]->setY((rowHeight + GAP) * (position % numRows_));
    addChild(container());
}

} // namespace velmora::older
