#pragma once

#include "annotation/money/MoneyDisplay.h"

namespace velmora::older {

/// Shows money in a table, filled column by column.
class MoneyArray : public MoneyDisplay {
    REFLECTED(MoneyArray, MoneyDisplay)

public:
    void draw() override;

private:
    unsigned numRows_ = 5;
    unsigned numCols_ = 2;
};

} // namespace velmora::older
