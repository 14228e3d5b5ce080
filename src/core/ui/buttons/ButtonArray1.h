/*
 * Declares a composite that owns a table of buttons and the settings they are built from. The
 * plain setters only store a value; `draw` reads the settings and rebuilds the table, so changes
 * to the layout or look wait for the next drawing. `toggleButtons` and `uniqueSelection` together
 * choose between plain buttons, independent toggles and a radio group. After drawing, clicks and
 * `setSelection` move the current selection and the highlights together.
 */
#pragma once

#include "core/display/DrawComposite1.h"

namespace velmora {

class Button1;
class ButtonEvent;

/// A grid of plain buttons, toggles or radio buttons whose clicks become one `ButtonArrayEvent` naming the cell.
class ButtonArray1 : public DrawComposite1 {
    REFLECTED(ButtonArray1, DrawComposite1)

public:
    /// Indexed `[row][column]`.
    template <class T>
    using Table = std::vector<std::vector<T>>;

    void construct() override;
    const PropertyNames& instanceProperties() const override;
    /// Replaces every cell.
    void draw() override;

    int numRows() const { return numRows_; }
    void setNumRows(int count) { numRows_ = count; }
    int numColumns() const { return numColumns_; }
    void setNumColumns(int count) { numColumns_ = count; }
    double spacing() const { return spacing_; }
    void setSpacing(double spacing) { spacing_ = spacing; }
    const Class* shapeCreatorClass() const { return shapeCreatorClass_; }
    void setShapeCreatorClass(const Class* shapeClass) { shapeCreatorClass_ = shapeClass; }
    const Bag& buttonShapeInit() const { return buttonShapeInit_; }
    void setButtonShapeInit(const Bag& bag) { buttonShapeInit_ = bag; }
    /// A cell's own bag takes the place of `buttonShapeInit`; one with "visible" false makes a gap.
    const Table<Bag>& buttonShapeInitArray() const { return buttonShapeInitArray_; }
    // Rows may be short or absent; a cell without an entry falls back to `buttonShapeInit`.
    void setButtonShapeInitArray(const Table<Bag>& bags) { buttonShapeInitArray_ = bags; }
    /// How a lit cell's highlight looks.
    const Bag& buttonSelectedShapeInit() const { return buttonSelectedShapeInit_; }
    void setButtonSelectedShapeInit(const Bag& bag) { buttonSelectedShapeInit_ = bag; }
    const Bag& buttonLabelInit() const { return buttonLabelInit_; }
    void setButtonLabelInit(const Bag& bag) { buttonLabelInit_ = bag; }
    const Table<std::string>& labelTextArray() const { return labelTextArray_; }
    // A cell without an entry gets an empty label.
    void setLabelTextArray(const Table<std::string>& texts) { labelTextArray_ = texts; }
    double maximumFontSize() const { return maximumFontSize_; }
    void setMaximumFontSize(double size) { maximumFontSize_ = size; }
    /// When false each cell keeps the width of its own bag.
    bool overrideDrawWidth() const { return overrideDrawWidth_; }
    void setOverrideDrawWidth(bool shareWidth) { overrideDrawWidth_ = shareWidth; }
    bool toggleButtons() const { return toggleButtons_; }
    void setToggleButtons(bool toggle) { toggleButtons_ = toggle; }
    /// With `toggleButtons`: exactly one cell is lit.
    bool uniqueSelection() const { return uniqueSelection_; }
    void setUniqueSelection(bool unique) { uniqueSelection_ = unique; }
    int defaultSelectionRow() const { return defaultSelection_.row; }
    // In a radio group this takes effect at the next drawing, which makes the default cell the
    // current one.
    void setDefaultSelectionRow(int row) { defaultSelection_.row = row; }
    int defaultSelectionColumn() const { return defaultSelection_.column; }
    void setDefaultSelectionColumn(int column) { defaultSelection_.column = column; }
    int currentSelectionRow() const { return currentSelection_.row; }
    // Stores the index without touching any highlight; `setSelection` changes both.
    void setCurrentSelectionRow(int row) { currentSelection_.row = row; }
    int currentSelectionColumn() const { return currentSelection_.column; }
    void setCurrentSelectionColumn(int column) { currentSelection_.column = column; }
    // Empty until the first drawing. Each drawing fills it with new buttons, so references taken
    // from it earlier point to detached ones.
    const Table<Ref<Button1>>& table() const { return table_; }

    /// Lights a cell without an event.
    void setSelection(int row, int column);

protected:
    virtual void buttonClickHandler(ButtonEvent& event);

private:
    /// The place of one button in the array.
    struct Cell {
        int row = 0;
        int column = 0;

        // Compares both row and column, which is how the default cell and a repeated selection are
        // recognised.
        bool operator==(const Cell&) const = default;
    };

    // `uniqueSelection_` has no effect on its own, since both flags must be set.
    bool isRadioGroup() const { return toggleButtons_ && uniqueSelection_; }
    void removeCells();
    // The bag holds the final "drawHeight", which `addCell` also uses to work out the y position.
    Bag shapeBagOf(Cell cell) const;
    // `x` comes from the caller because it depends on the widths of the cells to the left.
    Ref<Button1> addCell(Cell cell, double x);
    void equaliseLabels();
    void light(Cell cell, bool lit);

    int numRows_ = 1;
    int numColumns_ = 1;
    double spacing_ = 2;
    // Null only until `construct` sets the rectangle class.
    const Class* shapeCreatorClass_ = nullptr;
    Bag buttonShapeInit_;
    Table<Bag> buttonShapeInitArray_;
    Bag buttonSelectedShapeInit_;
    Bag buttonLabelInit_;
    Table<std::string> labelTextArray_;
    // Infinity means that no upper limit is put on the common font size.
    double maximumFontSize_ = Infinity;
    bool overrideDrawWidth_ = true;
    bool toggleButtons_ = false;
    bool uniqueSelection_ = false;
    Cell defaultSelection_;
    Cell currentSelection_;
    Table<Ref<Button1>> table_;
};

} // namespace velmora
