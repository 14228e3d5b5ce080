#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"

namespace velmora {

class App_MultiSelect;
class Button1;
class SelectionToolTips;
class ThumbReflecting1;
class ThumbRotating1;

/// The small movable dialog that stands in for the floating controls in compact mode. It blocks nothing.
class App_CompactCopyControlsDialog : public App_DialogBox1 {
    REFLECTED(App_CompactCopyControlsDialog, App_DialogBox1)

public:
    void construct() override;
    void draw() override;
    void show() override;
    void switchLanguage();
    /// Lets the dialog, which is shown already, grow out of the compact-mode button.
    void zoomOpen();

    // Those that the permissions leave out are empty.
    Ref<Button1> copyButton() const { return copyButton_; }
    Ref<ThumbReflecting1> reflectionHorizontalUpButton() const { return reflectionHorizontalUpButton_; }
    Ref<ThumbReflecting1> reflectionVerticalLeftButton() const { return reflectionVerticalLeftButton_; }
    Ref<ThumbReflecting1> reflectionVerticalRightButton() const { return reflectionVerticalRightButton_; }
    Ref<ThumbReflecting1> reflectionHorizontalDownButton() const { return reflectionHorizontalDownButton_; }
    Ref<ThumbRotating1> rotateButton() const { return rotateButton_; }

private:
    Ref<Button1> copyButton_;
    Ref<ThumbReflecting1> reflectionHorizontalUpButton_;
    Ref<ThumbReflecting1> reflectionVerticalLeftButton_;
    Ref<ThumbReflecting1> reflectionVerticalRightButton_;
    Ref<ThumbReflecting1> reflectionHorizontalDownButton_;
    Ref<ThumbRotating1> rotateButton_;
    Ref<SelectionToolTips> toolTips_;
};

} // namespace velmora
