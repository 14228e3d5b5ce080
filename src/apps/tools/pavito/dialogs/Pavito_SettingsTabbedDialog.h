#pragma once

#include "apps/tools/pavito/dialogs/Pavito_SettingsDialog.h"

namespace velmora {

class Button1;
class TabContainer1;

/// The tile settings dialog that is shown: its controls stand in three tabbed folders, "Tiles", "Grid" and "File",
/// each with its own "Restore Defaults" button.
class Pavito_SettingsTabbedDialog : public Pavito_SettingsDialog {
    REFLECTED(Pavito_SettingsTabbedDialog, Pavito_SettingsDialog)

public:
    enum Folder { TILES = 0, GRID = 1, FILE = 2 };
    static constexpr double TAB_HEIGHT = 28;

    void construct() override;
    void draw() override;
    void resetConfirmed() override;

    /// A new set of folders with every control moved into its own.
    void createOrUpdateFolders();
    void showTileSettingsButtonOptions();
    void showGridSettingsButtonOptions();
    void showFileButtonOptions();

    const Ref<TabContainer1>& displayFolder() const { return displayFolder_; }
    const std::array<Ref<Button1>, 3>& restoreDefaultsButtons() const { return restoreDefaultsButtons_; }

protected:
    void setDrawHeight() override;
    void buildSpecificSettings() override;

private:
    /// Moves a row into a folder at that height, answering the height under it.
    double moveRow(Folder folder, double y, const Ref<DisplayObject>& label, const Ref<DisplayObject>& control,
                   double pitch);
    void addRestoreButton(Folder folder, double y);
    void selectFolder(Folder folder);

    Ref<TabContainer1> displayFolder_;
    std::array<Ref<Button1>, 3> restoreDefaultsButtons_;
};

} // namespace velmora
