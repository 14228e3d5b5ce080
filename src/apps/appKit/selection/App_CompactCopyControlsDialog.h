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

protected:
    void dispatchDialogEvent(bool isVisible, DialogReason reason) override;

private:
    /// The window's position and scale.
    struct Pose {
        Point position;
        Point scale;
    };

    Ref<App_MultiSelect> selector() const;
    void buildContent();
    void addCopyButton();
    Ref<ThumbReflecting1> addReflectButton(double iconRotation, Align align, VAlign vAlign,
                                           void (App_MultiSelect::*action)());
    void addRotateButton();
    void addToolTips();
    void placeRotateButton();
    void turnByAQuarter();
    Pose pose() const;
    Pose poseOnCompactButton() const;
    void setPose(const Pose& pose);
    void zoomTo(const Pose& goal, const Callback<>& whenThere);
    void zoomClosed();

    Ref<Button1> copyButton_;
    Ref<ThumbReflecting1> reflectionHorizontalUpButton_;
    Ref<ThumbReflecting1> reflectionVerticalLeftButton_;
    Ref<ThumbReflecting1> reflectionVerticalRightButton_;
    Ref<ThumbReflecting1> reflectionHorizontalDownButton_;
    Ref<ThumbRotating1> rotateButton_;
    Ref<SelectionToolTips> toolTips_;
};

} // namespace velmora
