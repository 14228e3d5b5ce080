/*
 * Builds three tabbed folders stacked in one place and keeps the selected one in front. Drawing
 * makes a folder, a mask copy, an outline copy and a button for each tab, then selects the Tiles
 * tab; a click on a button runs the same selection step, which restacks, recolours and redraws the
 * whole set. The tool target must be set before drawing, because the tab names are read from it.
 * Dialog controls belong in the content layers, which can be had only once the folders are drawn.
 */
#include "apps/tools/pavito/dialogs/Pavito_SettingsDisplayFolder.h"

#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "core/display/icons/TabFolderIcon1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr Colour ACTIVE_FILL = 0xFFFFFF;
constexpr Colour INACTIVE_FILL = 0xA9A9A9;
constexpr double FOLDER_OUTLINE = 2;
constexpr double SELECTED_OUTLINE = 3;
constexpr int TABS = 3;
constexpr double BUTTON_GAP = 2;

} // namespace

DESCRIBE(Pavito_SettingsDisplayFolder)
{
    info.property("tabHeight", &Pavito_SettingsDisplayFolder::tabHeight, &Pavito_SettingsDisplayFolder::setTabHeight);
}

// Answers null until draw has made the folder. After that the layers of unselected folders can be
// filled too, since selection changes only their visibility.
Ref<Sprite> Pavito_SettingsDisplayFolder::contentLayer(Folder folder) const
{
    return folders_[folder] ? folders_[folder]->contentLayer() : nullptr;
}

Ref<TabFolderIcon1> Pavito_SettingsDisplayFolder::addFolder(Folder folder, const Bag& look)
{
    return DisplayObject1::create<TabFolderIcon1>(this, look.with({{"drawWidth", drawWidth()},
                                                                   {"drawHeight", drawHeight()},
                                                                   {"tabHeight", toUint(tabHeight_)},
                                                                   {"whichTab", static_cast<double>(folder)},
                                                                   {"numTabs", TABS},
                                                                   {"outlineColour", Pavito::QUORLBLUE}}));
}

void Pavito_SettingsDisplayFolder::addTab(Folder folder, const std::string& label)
{
    folders_[folder] = addFolder(folder, {{"outlineThickness", FOLDER_OUTLINE}, {"fillColour", INACTIVE_FILL}});
    maskFolders_[folder] = addFolder(folder, {{"outlineThickness", FOLDER_OUTLINE}, {"fillColour", INACTIVE_FILL}});
    // The outline copy has a transparent fill, so it can lie over the folder and the buttons
    // without hiding them.
    outlineFolders_[folder] = addFolder(folder, {{"outlineThickness", SELECTED_OUTLINE}, {"solidFillAlpha", 0}});

    const double width = std::floor(drawWidth() / TABS - BUTTON_GAP);
    // The tab centres lie at 1/6, 3/6 and 5/6 of the width. At a width of 340 a button is
    // floor(113.3 - 2) = 111 wide, and the Grid button, centred on 170, starts at x 114.5.
    const double centre = drawWidth() * (2 * folder + 1) / (2.0 * TABS);
    Ref<Button1>& button = buttons_[folder];
    button = DisplayObject1::create<Button1>(
        this, {{"shapeCreatorClass", classOf<Rectangle1>()},
               {"shapeInit", Bag{{"drawWidth", width}, {"drawHeight", tabHeight_}, {"outlineThickness", NaN}}},
               {"labelText", label},
               {"x", centre - width / 2}});
    // The mask copy has the same geometry as the folder, so the button is cut to the outline of
    // its tab.
    button->setMask(maskFolders_[folder]);
    // Indexed by folder, so the order must follow the Folder enum.
    static constexpr std::array<void (Pavito_SettingsDisplayFolder::*)(), TABS> handlers{
        &Pavito_SettingsDisplayFolder::showTileSettingsButtonOptions,
        &Pavito_SettingsDisplayFolder::showGridSettingsButtonOptions,
        &Pavito_SettingsDisplayFolder::showFileButtonOptions};
    button->addEventListener(MouseEvent::CLICK, this, handlers[folder]);
}

void Pavito_SettingsDisplayFolder::draw()
{
    if (tabHeight_ == 0)
        tabHeight_ = SystemUtil::getButtonSize();
    const Ref<Pavito> root = toolTarget();
    const auto& tile = root->tileLocalization()->tileSettings;
    addTab(TILES, root->localized(tile.tile));
    addTab(GRID, root->localized(tile.grid));
    addTab(FILE, root->localized(root->localization()->file.file));
    inactiveMask_ = DisplayObject1::create<Rectangle1>(
        this, {{"drawWidth", drawWidth()}, {"drawHeight", drawHeight()}, {"visible", false}});
    selectFolder(TILES);
}

void Pavito_SettingsDisplayFolder::selectFolder(Folder folder)
{
    selected_ = folder;
    // The order of these calls sets the stacking: the chosen folder, then all the buttons so that
    // the other tabs can still be pressed, then the thick outline on top.
    addChild(folders_[folder]);
    for (const Ref<Button1>& button : buttons_)
        addChild(button);
    addChild(outlineFolders_[folder]);
    for (int index = 0; index < TABS; ++index) {
        const bool active = index == folder;
        TabFolderIcon1& each = *folders_[index];
        each.contentLayer()->setVisible(active);
        outlineFolders_[index]->setVisible(active);
        each.setFillColour(active ? ACTIVE_FILL : INACTIVE_FILL);
        each.draw();
        // Both inactive folders share the one full-size rectangle as mask; the active folder is
        // shown unmasked.
        each.setMask(active ? nullptr : inactiveMask_);
        buttons_[index]->setColourScheme(ColourScheme1::createScheme(active ? Pavito::QUORLBLUE : INACTIVE_FILL));
        buttons_[index]->draw();
    }
    // Runs after the loop, once all three buttons have been redrawn in their new colours.
    Button1::makeFontSizesSame({buttons_.begin(), buttons_.end()});
}

void Pavito_SettingsDisplayFolder::showTileSettingsButtonOptions()
{
    selectFolder(TILES);
}

void Pavito_SettingsDisplayFolder::showGridSettingsButtonOptions()
{
    selectFolder(GRID);
}

void Pavito_SettingsDisplayFolder::showFileButtonOptions()
{
    selectFolder(FILE);
}

} // namespace velmora
