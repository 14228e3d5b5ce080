/*
 * Keeps a vector of rows made from items, places them in bands and fits a frame behind them.
 * Adding or removing a row, or changing the direction or column count, ends in sortAllItems, which
 * places the rows first and then sizes the frame from their bounds. The selected flags live on the
 * rows themselves, and a press updates them before listeners hear of it. Items added before a row
 * class is set are dropped.
 */
#include "core/ui/lists/List1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/ListEvent.h"
#include "core/ui/lists/Backdrop.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

DESCRIBE(List1)
{
    info.field("cellRendererClass", &List1::cellRendererClass_);
    info.property("rowWidth", &List1::rowWidth, &List1::setRowWidth);
    info.property("rowHeight", &List1::rowHeight, &List1::setRowHeight);
    info.property("listDirection", &List1::listDirection, &List1::setListDirection);
    info.property("numberOfColumns", &List1::numberOfColumns, &List1::setNumberOfColumns);
    info.property("allowMultipleSelection", &List1::allowMultipleSelection, &List1::setAllowMultipleSelection);
    info.property("backgroundEnabled", &List1::backgroundEnabled, &List1::setBackgroundEnabled);
    info.property("backgroundImage", &List1::backgroundImage, &List1::setBackgroundImage);
    info.property("selectedIndices", &List1::selectedIndices, &List1::setSelectedIndices);
}

void List1::construct()
{
    Super::construct();
    setBackgroundImage(DisplayObject1::create<Rectangle1>(
        nullptr, {{"fillType", FillType::None}, {"outlineColour", kyColour::BLACK}, {"outlineThickness", 2}}, false));
}

// Rows

void List1::addItem(const Bag& item)
{
    const auto row = cellRendererClass_ ? cellRendererClass_->create<CustomImageRenderer>() : nullptr;
    if (!row)
        return;
    if (!item.has("rowHeight"))
        row->setRowHeight(rowHeight_);
    if (!item.has("rowWidth"))
        row->setRowWidth(rowWidth_);
    row->setAllowMultipleSelection(allowMultipleSelection_);
    row->setData(item);
    // Taken before the row is appended, so the count is the position it is about to get: the third
    // row gets 2.
    row->setIndex(rowCount());
    row->setButtonMode(true);
    row->addEventListener(MouseEvent::MOUSE_DOWN, this, &List1::handleRowPress);
    itemList_.push_back(row);
    addChild(row);
    sortAllItems();
}

bool List1::removeItem(const Ref<CustomImageRenderer>& row)
{
    const auto found = std::find(itemList_.begin(), itemList_.end(), row);
    const bool wasListed = found != itemList_.end();
    if (wasListed) {
        // Both calls must come before the erase: removeItemAt passes a reference to the vector's
        // own slot, which no longer holds this row afterwards.
        row->removeEventListeners(this);
        row->removeFromParent();
        itemList_.erase(found);
    }
    sortAllItems();
    return wasListed;
}

void List1::removeItemAt(int position)
{
    if (position >= 0 && position < rowCount())
        removeItem(itemList_[position]);
}

void List1::setRowWidth(double width)
{
    rowWidth_ = width;
    resizeRows();
}

void List1::setRowHeight(double height)
{
    rowHeight_ = height;
    resizeRows();
}

void List1::resizeRows()
{
    // Both sizes are written whichever one changed, so a new width also replaces a height that was
    // set on a single row.
    for (const auto& row : itemList_) {
        row->setRowWidth(rowWidth_);
        row->setRowHeight(rowHeight_);
    }
}

// Layout

void List1::setListDirection(ShapeDirection direction)
{
    listDirection_ = direction;
    sortAllItems();
}

bool List1::runsVertically() const
{
    return listDirection_ == ShapeDirection::Down || listDirection_ == ShapeDirection::Up;
}

int List1::numberOfColumns() const
{
    // The lower bound keeps the divisor in placeRows above zero, even for an empty list. With 3
    // columns asked for and 2 rows this answers 2, but the stored 3 applies again once a third row
    // arrives.
    return std::max(1, std::min(numberOfColumns_, rowCount()));
}

void List1::setNumberOfColumns(int count)
{
    numberOfColumns_ = count;
    sortAllItems();
}

void List1::sortAllItems()
{
    if (!itemList_.empty())
        placeRows();
    resizeBackground();
}

// Fills a band across the running direction, then moves on by one step. Five rows in two columns,
// running down and measuring exactly 120 by 30, land at (0, 0), (120, 0), (0, 30), (120, 30) and
// (0, 60). The list must not be empty, because its first row is measured.
void List1::placeRows()
{
    const bool vertical = runsVertically();
    const CustomImageRenderer& first = *itemList_.front();
    const double excess = vertical ? first.width() - rowWidth_ : first.height() - rowHeight_;
    // Half of what the first row measures beyond the nominal size: at 124 wide in a list of 120,
    // rows start 2 to the side.
    const double sideStart = backgroundEnabled_ ? excess / 2 : 0;
    const double sideStep = vertical ? first.rowWidth() : first.height();
    const double mainStep = vertical ? rowHeight_ : rowWidth_;
    const int columns = numberOfColumns();

    double along = 0;
    for (int position = 0; position < rowCount(); ++position) {
        CustomImageRenderer& row = *itemList_[position];
        const int column = position % columns;
        const double side = sideStart + column * sideStep;
        row.setVisible(true);
        row.setX(vertical ? side : along);
        row.setY(vertical ? along : side);
        // With a row size of zero, the band takes the measured size of its last row instead.
        if (column == columns - 1)
            along += mainStep != 0 ? mainStep : (vertical ? row.height() : row.width());
    }
}

// The frame

void List1::setBackgroundEnabled(bool enabled)
{
    backgroundEnabled_ = enabled;
    resizeBackground();
}

void List1::setBackgroundImage(const Ref<DisplayObject>& frame)
{
    // The old frame must leave the display list while the member still points to it.
    removeBackground();
    backgroundImage_ = frame;
    if (const auto interactive = as<InteractiveObject>(frame))
        interactive->setMouseEnabled(false);
    if (const auto container = as<DisplayObjectContainer>(frame))
        container->setMouseChildren(false);
    resizeBackground();
}

void List1::removeBackground()
{
    if (backgroundImage_)
        backgroundImage_->removeFromParent();
}

void List1::resizeBackground()
{
    // With the frame still attached, getBounds would measure it along with the rows, and it could
    // not shrink with them.
    removeBackground();
    if (!backgroundEnabled_ || !backgroundImage_)
        return;
    const Rectangle rows = getBounds(this);
    resizeBackdrop(backgroundImage_, rows.width, rows.height);
    addChildAt(backgroundImage_, 0);
}

// Selection

void List1::setAllowMultipleSelection(bool allow)
{
    allowMultipleSelection_ = allow;
    for (const auto& row : itemList_)
        row->setAllowMultipleSelection(allow);
}

std::vector<int> List1::selectedIndices() const
{
    std::vector<int> positions;
    for (int position = 0; position < rowCount(); ++position) {
        if (itemList_[position]->selected())
            positions.push_back(position);
    }
    return positions;
}

void List1::setSelectedIndices(const std::vector<int>& positions)
{
    // Positions outside the list match no row, and an empty vector clears the selection.
    for (int position = 0; position < rowCount(); ++position)
        itemList_[position]->setSelected(std::find(positions.begin(), positions.end(), position) != positions.end());
}

std::vector<Ref<CustomImageRenderer>> List1::selectedItems() const
{
    std::vector<Ref<CustomImageRenderer>> rows;
    for (const int position : selectedIndices())
        rows.push_back(itemList_[position]);
    return rows;
}

void List1::handleRowPress(MouseEvent& press)
{
    press.stopPropagation();
    press.preventDefault();
    const auto pressed = press.currentTarget<CustomImageRenderer>();
    if (allowMultipleSelection_) {
        pressed->setSelected(!pressed->selected());
    } else {
        // A press on the row already selected leaves it selected; pressing another moves the
        // selection there.
        for (const auto& row : itemList_)
            row->setSelected(row == pressed);
    }
    Event1::fire(this, ListEvent::ROW_CLICKED, {.rowTarget = pressed, .selected = pressed->selected()});
}

} // namespace velmora
