#pragma once

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

class App_Button1;
class App_ButtonFiring1;
class App_ToolTip1;
class Halvex;
class Halvex_SelectedColourSettingDialog;

/// The row of buttons at the top left: one size step down, one up (both repeat while held and grey out at the
/// bounds), and on request the painter's palette for the change-selected dialog and the extension of the selection.
/// The keyboard's size keys and the pinch on the workspace ask for size steps here too.
class Halvex_SizingPanel : public App_Area {
    REFLECTED(Halvex_SizingPanel, App_Area)

public:
    /// The opacity of a size button at its bound.
    static constexpr double DISABLE_ALPHA = 0.4;

    void construct() override;
    void draw() override;
    /// The area's own drawing alone, for a tool's panel that lays out a row of its own.
    void superDraw();

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    double buttonSize() const { return buttonSize_; }
    void setButtonSize(double size) { buttonSize_ = size; }

    // Each is empty until built, the tooltips on the desktop only.
    const Ref<App_ButtonFiring1>& decreaseButton() const { return decreaseButton_; }
    const Ref<App_ButtonFiring1>& increaseButton() const { return increaseButton_; }
    const Ref<App_Button1>& paletteButton() const { return paletteButton_; }
    const Ref<App_Button1>& extendSelectionButton() const { return extendSelectionButton_; }
    const Ref<App_ToolTip1>& decreaseButtonToolTip() const { return decreaseButtonToolTip_; }
    const Ref<App_ToolTip1>& increaseButtonToolTip() const { return increaseButtonToolTip_; }
    const Ref<App_ToolTip1>& changeColourButtonToolTip() const { return changeColourButtonToolTip_; }
    const Ref<App_ToolTip1>& extendSelectionButtonToolTip() const { return extendSelectionButtonToolTip_; }
    /// Made on the first press of the palette, then kept.
    const Ref<Halvex_SelectedColourSettingDialog>& selectedColourSettingDialog() const
    {
        return selectedColourSettingDialog_;
    }

    /// Asks for one step; a step at the bound, or while the busy indicator shows, is dropped. With fewer objects
    /// than the threshold (by default three quarters of the root's) the step runs at once.
    void decreaseSizeHandler(Event* event = nullptr, double temporaryThreshold = NaN);
    void increaseSizeHandler(Event* event = nullptr, double temporaryThreshold = NaN);
    virtual void decreaseSizeAfterWait();
    virtual void increaseSizeAfterWait();

    /// Enables each size button while there is room in its direction.
    void updateButtonAppearance();
    void updateColourPaletteType(const std::string& newValue);
    virtual void switchLanguage();

protected:
    virtual void createAdditionalButtons();
    virtual void showSelectedColourDialog();
    /// Stores a new dialog of the tool's class in `selectedColourSettingDialog`.
    virtual void newSelectedColourSettingsDialog();
    void setSelectedColourSettingDialog(const Ref<Halvex_SelectedColourSettingDialog>& dialog)
    {
        selectedColourSettingDialog_ = dialog;
    }

private:
    enum class Step { Down, Up };

    Ref<App_ButtonFiring1> addSizeButton(Step step);
    Ref<App_Button1> addRoundButton();
    Ref<App_ToolTip1> addToolTip(const Ref<App_Button1>& button, double offsetY);
    void requestStep(Step step, double temporaryThreshold);
    void performStep(Step step);
    static void showEnabled(App_Button1& button, bool enabled);

    Weak<Halvex> toolTarget_;
    double buttonSize_ = 40;
    Ref<App_ButtonFiring1> decreaseButton_;
    Ref<App_ButtonFiring1> increaseButton_;
    Ref<App_Button1> paletteButton_;
    Ref<App_Button1> extendSelectionButton_;
    Ref<App_ToolTip1> decreaseButtonToolTip_;
    Ref<App_ToolTip1> increaseButtonToolTip_;
    Ref<App_ToolTip1> changeColourButtonToolTip_;
    Ref<App_ToolTip1> extendSelectionButtonToolTip_;
    Ref<Halvex_SelectedColourSettingDialog> selectedColourSettingDialog_;
};

} // namespace velmora
