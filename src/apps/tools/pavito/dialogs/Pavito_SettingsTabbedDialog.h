#pragma once

#include "apps/tools/pavito/dialogs/Pavito_SettingsDialog.h"

namespace velmora {

class Button1;
class CheckBox1;
class LineSegment1;
class Pavito_SettingsDisplayFolder;

/// The tile settings dialog that is shown: its controls stand in three tabbed folders, "Tiles", "Grid" and "File",
/// each with its own "Restore Defaults" button.
class Pavito_SettingsTabbedDialog : public Pavito_SettingsDialog {
    REFLECTED(Pavito_SettingsTabbedDialog, Pavito_SettingsDialog)

public:
    static constexpr double TAB_HEIGHT = 28;

    void construct() override;
    void draw() override;
    void resetConfirmed() override;

    /// A new set of folders with every control moved into its own.
    void createOrUpdateFolders();
    void showTileSettingsButtonOptions();
    void showGridSettingsButtonOptions();
    void showFileButtonOptions();

    const Ref<Pavito_SettingsDisplayFolder>& displayFolder() const { return displayFolder_; }
    const Ref<Button1>& restoreDefaultsButton1() const { return restoreDefaultsButton1_; }
    const Ref<Button1>& restoreDefaultsButton2() const { return restoreDefaultsButton2_; }
    const Ref<Button1>& restoreDefaultsButton3() const { return restoreDefaultsButton3_; }

protected:
    void setDrawHeight() override;
    void buildSpecificSettings() override;

private:
    /// Moves a row into a folder at that height, answering the height under it.
    enum Folder { TILES = 0, GRID = 1, FILE = 2 };

    double moveRow(Folder folder, double y, const Ref<DisplayObject>& label, const Ref<DisplayObject>& control,
                   double pitch);
    Ref<Button1> addRestoreButton(Folder folder, double y);
    Ref<LineSegment1> addGreyLine(Folder folder, double y);
    /// A new folder of three tabs in place of the last one.
    void makeDisplayFolder();
    /// The rows of the Tiles folder; answers the height of the restore button, which the other folders share.
    double layOutTilesFolder();
    void layOutGridFolder(double restoreY);
    void layOutFileFolder(double restoreY);
    /// Moves a file row into the File folder at that height, answering the height of the next row.
    double moveFileRow(const FileRow& row, double y);
    /// Ends a check box where the shape picker's last cell ends: the one column of the check boxes of every folder, so
    /// that it stands still when the tabs are switched.
    void lineUpWithShapes(const Ref<CheckBox1>& box);
    /// Opens the background swatches in the Grid folder, centred across it, just below their picker.
    void placeSwatchPanel();

    Ref<Pavito_SettingsDisplayFolder> displayFolder_;
    Ref<Button1> restoreDefaultsButton1_;
    Ref<Button1> restoreDefaultsButton2_;
    Ref<Button1> restoreDefaultsButton3_;
    Ref<LineSegment1> horizLine2_;
    Ref<LineSegment1> horizLine3_;
};

} // namespace velmora
