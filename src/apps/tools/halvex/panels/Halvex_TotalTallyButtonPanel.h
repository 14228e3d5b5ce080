#pragma once

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

class App_Button1;
class App_ToolTip1;
class Halvex;
class Halvex_CountDialog;

/// The "#" button at the bottom left, which opens the count of the workspace's objects.
class Halvex_TotalTallyButtonPanel : public App_Area {
    REFLECTED(Halvex_TotalTallyButtonPanel, App_Area)

public:
    void construct() override;
    void draw() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    double buttonSize() const { return buttonSize_; }
    void setButtonSize(double size) { buttonSize_ = size; }
    const Ref<App_Button1>& totalTallyButton() const { return totalTallyButton_; }
    /// Made by the first showing, then kept.
    const Ref<Halvex_CountDialog>& countDialog() const { return countDialog_; }

    /// Counts afresh and shows the dialog; the first call makes it.
    void displayCountDialog(Event* event = nullptr);
    void switchLanguage();
    void resetConfirmed();

protected:
    void createTotalTallyButton();
    /// Makes the dialog of the settings' class and puts it at the bottom left.
    virtual Ref<Halvex_CountDialog> addCountDialog();
    const Ref<App_ToolTip1>& buttonToolTip() const { return buttonToolTip_; }

private:
    Weak<Halvex> toolTarget_;
    double buttonSize_ = 40;
    Ref<App_Button1> totalTallyButton_;
    Ref<Halvex_CountDialog> countDialog_;
    Ref<App_ToolTip1> buttonToolTip_;
};

} // namespace velmora
