#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Button1;
class Pavito;
class Rectangle1;
class TabFolderIcon1;

/// The three tabbed folders of the tile settings dialog, "Tiles", "Grid" and "File", with their tab buttons. Only the
/// selected folder shows its content.
class Pavito_SettingsDisplayFolder : public DrawPrimitive1 {
    REFLECTED(Pavito_SettingsDisplayFolder, DrawPrimitive1)

public:
    enum Folder { TILES = 0, GRID = 1, FILE = 2 };

    void draw() override;

    Ref<Pavito> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Pavito>& root) { toolTarget_ = root; }
    /// 0 stands for the screen-size button size.
    double tabHeight() const { return tabHeight_; }
    void setTabHeight(double height) { tabHeight_ = height; }

    void showTileSettingsButtonOptions();
    void showGridSettingsButtonOptions();
    void showFileButtonOptions();
    Folder selectedFolder() const { return selected_; }

    const Ref<TabFolderIcon1>& tileSettingsFolder() const { return folders_[TILES]; }
    const Ref<TabFolderIcon1>& gridSettingsFolder() const { return folders_[GRID]; }
    const Ref<TabFolderIcon1>& fileFolder() const { return folders_[FILE]; }
    const Ref<Button1>& tileSettingsButton() const { return buttons_[TILES]; }
    const Ref<Button1>& gridSettingsButton() const { return buttons_[GRID]; }
    const Ref<Button1>& fileButton() const { return buttons_[FILE]; }
    /// Where each folder's controls go.
    Ref<Sprite> contentLayer(Folder folder) const;

private:
    Ref<TabFolderIcon1> addFolder(Folder folder, const Bag& look);
    void addTab(Folder folder, const std::string& label);
    void selectFolder(Folder folder);

    Weak<Pavito> toolTarget_;
    double tabHeight_ = 0;
    Folder selected_ = TILES;
    std::array<Ref<TabFolderIcon1>, 3> folders_;
    std::array<Ref<TabFolderIcon1>, 3> maskFolders_;
    std::array<Ref<TabFolderIcon1>, 3> outlineFolders_;
    std::array<Ref<Button1>, 3> buttons_;
    Ref<Rectangle1> inactiveMask_;
};

} // namespace velmora
