#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"

#include "annotation/events/kyEvent.h"
#include "core/events/CheckBoxEvent.h"
#include "core/events/DialogEvent.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/values/Slider1.h"

namespace velmora {

DESCRIBE(Halvex_SettingsDialog) {}

void Halvex_SettingsDialog::construct()
{
    Super::construct();
    setDrawGreyLine(true);
}

void Halvex_SettingsDialog::draw()
{
    Super::draw();
}

void Halvex_SettingsDialog::show()
{
    Super::show();
}

void Halvex_SettingsDialog::buildObjectAlphaSetting(double, const std::string&) {}
void Halvex_SettingsDialog::buildObjectOutlineThicknessSetting() {}
void Halvex_SettingsDialog::buildGridAlphaSetting(double) {}
void Halvex_SettingsDialog::buildGridLabelSetting() {}
void Halvex_SettingsDialog::setGridTransparencySlider() {}
void Halvex_SettingsDialog::setObjectTransparencySlider() {}
void Halvex_SettingsDialog::setObjectOutlineThicknessCheckBox() {}
void Halvex_SettingsDialog::setGridLabelsCheckBox() {}
void Halvex_SettingsDialog::outlineThicknessCheckBoxHandler(CheckBoxEvent&) {}
void Halvex_SettingsDialog::gridLabelsCheckBoxHandler(CheckBoxEvent&) {}
void Halvex_SettingsDialog::dialogAreaHandler(DialogEvent&) {}
void Halvex_SettingsDialog::buildContentArea() {}
void Halvex_SettingsDialog::setDisplay() {}

bool Halvex_SettingsDialog::restoreDefaults()
{
    return Super::restoreDefaults();
}

void Halvex_SettingsDialog::scaleAnnotationChanged()
{
    Super::scaleAnnotationChanged();
}

void Halvex_SettingsDialog::sliderChange(Opacity, older::kyEvent&) {}

} // namespace velmora
