#pragma once

#include "apps/appKit/dialogs/App_SettingsDialog.h"

namespace velmora {

class CheckBox1;
class CheckBoxEvent;
class DialogEvent;
class Halvex;
class Halvex_Settings;
class Slider1;

namespace older {
class kyEvent;
}

/// The settings dialog of a counting tool: the kit's, with four rows that a tool places in its own part: object
/// transparency, outline, grid transparency and grid labels. The sliders preview while dragged and set the setting on
/// release; the rows show the settings whenever the dialog shows or the defaults come back.
class Halvex_SettingsDialog : public App_SettingsDialog {
    REFLECTED(Halvex_SettingsDialog, App_SettingsDialog)

public:
    void construct() override;
    void draw() override;
    void show() override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    bool useObjectAlpha() const { return useObjectAlpha_; }
    void setUseObjectAlpha(bool use) { useObjectAlpha_ = use; }

    // The rows, meant to be called from a tool's `buildSpecificSettings`, top to bottom.

    void buildObjectAlphaSetting(double wid = 100, const std::string& txt = "Object Transparency:");
    void buildObjectOutlineThicknessSetting();
    void buildGridAlphaSetting(double wid = 100);
    void buildGridLabelSetting();

    // Each shows its setting in its control when the control exists.

    void setGridTransparencySlider();
    void setObjectTransparencySlider();
    void setObjectOutlineThicknessCheckBox();
    void setGridLabelsCheckBox();

    void outlineThicknessCheckBoxHandler(CheckBoxEvent& event);
    void gridLabelsCheckBoxHandler(CheckBoxEvent& event);
    /// A language change shows at the next showing.
    virtual void switchLanguage() {}

protected:
    void dialogAreaHandler(DialogEvent& event);
    virtual void buildContentArea();
    /// Shows the present settings in every row that exists.
    void setDisplay();
    bool restoreDefaults() override;

    const Ref<TextField1>& objectAlphaLabel() const { return objectAlphaLabel_; }
    const Ref<Slider1>& objectAlphaSlider() const { return objectAlphaSlider_; }
    const Ref<TextField1>& objectOutlineThicknessLabel() const { return objectOutlineThicknessLabel_; }
    const Ref<CheckBox1>& objectOutlineThicknessCheckBox() const { return objectOutlineThicknessCheckBox_; }
    const Ref<TextField1>& gridAlphaLabel() const { return gridAlphaLabel_; }
    const Ref<Slider1>& gridAlphaSlider() const { return gridAlphaSlider_; }
    const Ref<TextField1>& gridLabelsLabel() const { return gridLabelsLabel_; }
    const Ref<CheckBox1>& gridLabelsCheckBox() const { return gridLabelsCheckBox_; }

private:
    enum class Opacity { Objects, Grid };

    Halvex_Settings& halvexSettings() const;
    void sliderChange(Opacity which, older::kyEvent& event);
    Ref<TextField1> rowLabel(Ref<TextField1>& label, const std::string& text, double topOffset);
    Ref<Slider1> rowSlider(Ref<Slider1>& slider, Opacity which, double wid);
    Ref<CheckBox1> rowCheckBox(Ref<CheckBox1>& box, void (Halvex_SettingsDialog::*handler)(CheckBoxEvent&));

    Weak<Halvex> toolTarget_;
    bool useObjectAlpha_ = true;
    Ref<TextField1> objectAlphaLabel_;
    Ref<Slider1> objectAlphaSlider_;
    Ref<TextField1> objectOutlineThicknessLabel_;
    Ref<CheckBox1> objectOutlineThicknessCheckBox_;
    Ref<TextField1> gridAlphaLabel_;
    Ref<Slider1> gridAlphaSlider_;
    Ref<TextField1> gridLabelsLabel_;
    Ref<CheckBox1> gridLabelsCheckBox_;
};

} // namespace velmora
