/*
 * Extends the picture row with a check box, overriding the row's setters so that a change to the
 * row reaches the box as well.
 */
#pragma once

#include "core/ui/lists/CustomImageRenderer.h"

namespace velmora {

class CheckBox;

/// A row with a check box whose tick mirrors the row's selection.
class CustomCheckboxRenderer : public CustomImageRenderer {
    REFLECTED(CustomCheckboxRenderer, CustomImageRenderer)

public:
    void construct() override;
    void setRowHeight(double height) override;
    void setSelected(bool selected) override;
    void positionText() override;
    void setLabelText(const std::string& text) override;

    const Ref<CheckBox>& theCheckBox() const { return theCheckBox_; }
    void checkBoxVisibility(bool show);
    double checkBoxHeight() const;
    // Fixed; the property has no setter.
    CellAlign checkBoxHorizontalAlignment() const { return CellAlign::Right; }

private:
    // Empty until construct has run.
    Ref<CheckBox> theCheckBox_;
};

} // namespace velmora
