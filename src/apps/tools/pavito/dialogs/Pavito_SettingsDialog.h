#pragma once

#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"

namespace velmora {

class ButtonArray1;
class ButtonArrayEvent;
class CheckBox1;
class CheckBoxEvent;
class Halvex_SelectedColourSettingDialog;
class LineSegment1;
class Pavito;
class Pavito_ShapeButtonArray1;
class Slider1;
class TextField1;

namespace older {
class kyEvent;
}

/// The tile tool's settings: the shape of the tiles, whether a shape reaches the tiles already placed, the roundedness
/// of rounded tiles and the colour set, beside the framework's rows and the kit's items.
class Pavito_SettingsDialog : public Halvex_SettingsDialog {
    REFLECTED(Pavito_SettingsDialog, Halvex_SettingsDialog)

public:
    static constexpr double WIDTH = 350;

    void construct() override;
    void show() override;
    void close(bool doBroadcast = false) override;
    void resetConfirmed() override;

    /// Shows the settings in the tile rows and in the two framework boxes.
    void updateDisplay();
    /// The apply box's change.
    void reactToCheckBox(CheckBoxEvent& event);

    const Ref<Pavito_ShapeButtonArray1>& shapePicker() const { return shapePicker_; }
    const Ref<CheckBox1>& applyWorkspaceCheckBox() const { return applyWorkspaceCheckBox_; }
    const Ref<Slider1>& roundednessSlider() const { return roundednessSlider_; }
    const Ref<ButtonArray1>& colourOptionPicker() const { return colourOptionPicker_; }
    const Ref<TextField1>& shapeText() const { return shapeText_; }
    const Ref<TextField1>& colourOptionLabel() const { return colourOptionLabel_; }
    double beadLabelWidth() const { return beadLabelWidth_; }
    void setBeadLabelWidth(double width) { beadLabelWidth_ = width; }

protected:
    void setDrawHeight() override;
    void buildSpecificSettings() override;
    bool restoreDefaults() override;

    Ref<Pavito> tileRoot() const;
    const Ref<TextField1>& applyWorkspaceText() const { return applyWorkspaceText_; }
    const Ref<TextField1>& roundednessLabel() const { return roundednessLabel_; }
    const Ref<LineSegment1>& settingsDividerLine1() const { return settingsDividerLine1_; }

private:
    void shapeHandler(int column);
    void colourOptionHandler(ButtonArrayEvent& event);
    void roundednessChange(older::kyEvent& event);
    void previewRoundedness(double share);
    void updateRoundednessRow();
    void closeChangeSelectedUnlessShowing();
    Ref<TextField1> rowLabel(Ref<TextField1>& label, const std::string& text);
    // Each control of the tile rows, made once, then placed against the right margin on the present row.
    void buildShapePicker(double size, double right);
    void buildApplyWorkspaceCheckBox(double size, double right);
    void addDividerLine();
    void buildRoundednessSlider(double right);
    void buildColourOptionPicker();
    bool fitColourOptionLabel();

    Ref<Pavito_ShapeButtonArray1> shapePicker_;
    Ref<TextField1> shapeText_;
    Ref<TextField1> applyWorkspaceText_;
    Ref<CheckBox1> applyWorkspaceCheckBox_;
    Ref<LineSegment1> settingsDividerLine1_;
    Ref<TextField1> roundednessLabel_;
    Ref<Slider1> roundednessSlider_;
    double lastDrawnRoundedness_ = NaN;
    Ref<TextField1> colourOptionLabel_;
    Ref<ButtonArray1> colourOptionPicker_;
    double buttonSize_ = 30;
    double beadLabelWidth_ = 40;
    bool changeSelectedShowing_ = false;
    Weak<Halvex_SelectedColourSettingDialog> selectedColourSettingDialog_;
};

} // namespace velmora
