#pragma once

#include "core/display/shapes/ShapeDirection.h"
#include "core/ui/lists/CustomImageRenderer.h"

namespace velmora {

class MouseEvent;

/// Rows laid out in one direction, optionally several side by side, with single or multiple selection. Dispatches
/// `ListEvent::ROW_CLICKED`.
class List1 : public Sprite {
    REFLECTED(List1, Sprite)

public:
    void construct() override;

    /// Appends a row made from the item; does nothing while `cellRendererClass` is unset.
    void addItem(const Bag& item);
    /// Answers whether the row was in the list. The rows behind it keep their `index`.
    bool removeItem(const Ref<CustomImageRenderer>& row);
    void removeItemAt(int position);
    /// Lays the rows out and redraws the frame.
    void sortAllItems();
    void resizeBackground();
    /// Takes the frame off until it is next redrawn.
    void removeBackground();

    const std::vector<Ref<CustomImageRenderer>>& itemList() const { return itemList_; }
    int rowCount() const { return static_cast<int>(itemList_.size()); }
    std::vector<int> selectedIndices() const;
    /// Selects exactly those rows, without an event.
    void setSelectedIndices(const std::vector<int>& positions);
    std::vector<Ref<CustomImageRenderer>> selectedItems() const;

    const Class* cellRendererClass() const { return cellRendererClass_; }
    void setCellRendererClass(const Class* rowClass) { cellRendererClass_ = rowClass; }
    /// Writing either gives every row the list's row size, without a new layout.
    double rowWidth() const { return rowWidth_; }
    void setRowWidth(double width);
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    /// Rows always advance downwards or rightwards; the four directions differ in how a drop-down slides the list.
    ShapeDirection listDirection() const { return listDirection_; }
    void setListDirection(ShapeDirection direction);
    bool runsVertically() const;
    /// How many rows stand side by side: at least 1, and no more than there are.
    int numberOfColumns() const;
    void setNumberOfColumns(int count);
    bool allowMultipleSelection() const { return allowMultipleSelection_; }
    void setAllowMultipleSelection(bool allow);
    bool backgroundEnabled() const { return backgroundEnabled_; }
    void setBackgroundEnabled(bool enabled);
    /// The frame.
    const Ref<DisplayObject>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const Ref<DisplayObject>& frame);

private:
    void resizeRows();
    void placeRows();
    void handleRowPress(MouseEvent& press);

    const Class* cellRendererClass_ = nullptr;
    std::vector<Ref<CustomImageRenderer>> itemList_;
    double rowWidth_ = 120;
    double rowHeight_ = 30;
    ShapeDirection listDirection_ = ShapeDirection::Down;
    int numberOfColumns_ = 1;
    bool allowMultipleSelection_ = false;
    bool backgroundEnabled_ = true;
    Ref<DisplayObject> backgroundImage_;
};

} // namespace velmora
