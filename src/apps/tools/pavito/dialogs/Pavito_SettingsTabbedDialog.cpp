/*
 * Rearranges the controls that the base dialog builds in a single column into three tabbed
 * folders. Each layout pass makes a fresh folder set, moves the existing labels and controls into
 * its content layers, and adds new restore buttons and grey lines. The Tiles folder has to be laid
 * out first, because the height at which its rows end places the restore buttons of all three. A
 * pass runs on each draw once the shape picker exists, and off the desktop also right after the
 * controls are built.
 */
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"

#include "annotation/ui/pickers/kyColourPicker2.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsDisplayFolder.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "core/display/shapes/LineSegment1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/ButtonArray1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/values/Slider1.h"
#include "core/utils/kyColour.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

/// What the folders take away from the single column and give back.
constexpr double HEIGHT_CHANGE = -52 - 315 + 135;
constexpr double FOLDER_WIDTH = 340;
constexpr double FOLDER_HEIGHT = 430;
constexpr double FOLDER_TOP = 5;
// Rows start 38 below the folder's top edge, clear of the tabs.
constexpr double CONTENT_TOP = Pavito_SettingsTabbedDialog::TAB_HEIGHT + 10;
constexpr double ROW_GAP = 8;
constexpr double ROW_PITCH = 30;
constexpr double SLIDER_PITCH = 34;
constexpr double SECTION_GAP = 15;
constexpr double RESTORE_WIDTH = 150;
constexpr double RESTORE_HEIGHT = 30;
constexpr double TILE_BEAD_LABEL_WIDTH = 70;
constexpr double SWATCH_PANEL_GAP = 2;
constexpr double FILE_ROWS_TOP = 7;

} // namespace

DESCRIBE(Pavito_SettingsTabbedDialog) {}

void Pavito_SettingsTabbedDialog::construct()
{
    Super::construct();
    setBeadLabelWidth(TILE_BEAD_LABEL_WIDTH);
    setShowImportButtons(true);
}

// Takes the base dialog's height and lowers it by 232, the sum of HEIGHT_CHANGE, because tabs
// share the space that the single column would fill.
void Pavito_SettingsTabbedDialog::setDrawHeight()
{
    Super::setDrawHeight();
    DialogBox1::setDrawHeight(drawHeight() + HEIGHT_CHANGE);
}

void Pavito_SettingsTabbedDialog::draw()
{
    Super::draw();
    // Without a shape picker the tile rows have not been built, so there is nothing to move yet.
    if (shapePicker())
        createOrUpdateFolders();
}

void Pavito_SettingsTabbedDialog::buildSpecificSettings()
{
    Super::buildSpecificSettings();
    // Off the desktop the folders are made as soon as the controls exist; on the desktop, or with
    // no app target, they wait for draw.
    if (appTarget() && !appTarget()->isDesktop())
        createOrUpdateFolders();
}

// Places the label at the left margin and ends the control at the right margin. Either may be null
// and is then skipped, yet the pitch is still added, so an absent row leaves its gap and the rows
// below keep their heights.
double Pavito_SettingsTabbedDialog::moveRow(Folder folder, double y, const Ref<DisplayObject>& label,
                                            const Ref<DisplayObject>& control, double pitch)
{
    const Ref<Sprite> layer = displayFolder_->contentLayer(static_cast<Pavito_SettingsDisplayFolder::Folder>(folder));
    if (label) {
        layer->addChild(label);
        label->setX(ROW_MARGIN);
        label->setY(y);
    }
    if (control) {
        layer->addChild(control);
        control->setX(FOLDER_WIDTH - ROW_MARGIN - control->width());
        control->setY(y);
    }
    return y + pitch;
}

Ref<Button1> Pavito_SettingsTabbedDialog::addRestoreButton(Folder folder, double y)
{
    const auto button = DisplayObject1::create<Button1>(
        displayFolder_->contentLayer(static_cast<Pavito_SettingsDisplayFolder::Folder>(folder)),
        buttonInit(RESTORE_WIDTH, RESTORE_HEIGHT, localized(texts().settings.restoreDefaults))
            .with({{"x", (FOLDER_WIDTH - RESTORE_WIDTH) / 2}, {"y", y}}));
    // All three restore buttons call the same restoreDefaults, which is not told from which folder
    // the press came.
    button->addEventListener(MouseEvent::CLICK, this, &Pavito_SettingsTabbedDialog::restoreDefaults);
    return button;
}

Ref<LineSegment1> Pavito_SettingsTabbedDialog::addGreyLine(Folder folder, double y)
{
    return DisplayObject1::create<LineSegment1>(
        displayFolder_->contentLayer(static_cast<Pavito_SettingsDisplayFolder::Folder>(folder)),
        {{"y", y},
         {"drawWidth", FOLDER_WIDTH},
         {"drawHeight", 0},
         {"outlineThickness", 0},
         {"outlineColour", kyColour::LIGHTGREY}});
}

// Reads the picker's position and height, so the picker's own row must be placed first.
void Pavito_SettingsTabbedDialog::placeSwatchPanel()
{
    const Ref<older::kyColourPicker2>& picker = backGroundColourPicker();
    if (!picker)
        return;
    picker->setPanelTarget(displayFolder_->contentLayer(Pavito_SettingsDisplayFolder::GRID));
    const Ref<Sprite> swatches = picker->swatchPanel();
    swatches->setX((FOLDER_WIDTH - swatches->getRect(swatches).width) / 2);
    swatches->setY(picker->y() + picker->height() + SWATCH_PANEL_GAP);
}

// Safe to repeat only as a whole: the new folders start empty, and the three layout steps fill
// them again. Drawing the new set also selects Tiles, so a rebuild does not keep the tab that was
// open.
void Pavito_SettingsTabbedDialog::createOrUpdateFolders()
{
    makeDisplayFolder();
    const double restoreY = layOutTilesFolder();
    layOutGridFolder(restoreY);
    layOutFileFolder(restoreY);
}

void Pavito_SettingsTabbedDialog::makeDisplayFolder()
{
    // Takes the old set off the dialog; the controls still inside it are moved over by the layout
    // steps that follow.
    if (displayFolder_)
        displayFolder_->removeFromParent();
    const Ref<Pavito> root = tileRoot();
    displayFolder_ =
        DisplayObject1::create<Pavito_SettingsDisplayFolder>(contentArea(),
                                                             {{"x", (contentArea()->drawWidth() - FOLDER_WIDTH) / 2},
                                                              {"y", FOLDER_TOP},
                                                              {"drawWidth", FOLDER_WIDTH},
                                                              {"drawHeight", FOLDER_HEIGHT},
                                                              {"tabHeight", TAB_HEIGHT}},
                                                             false);
    // The target has to be in place before draw, which takes the tab names from it, and draw has
    // to run before any content layer is asked for.
    displayFolder_->setToolTarget(root);
    displayFolder_->draw();
}

// With the present constants the rows stand at 38 (shapes), 68 (apply box), 110 (roundedness), 144
// (alpha), 178 (outline) and 215.5 (colours), which puts the restore button at 260.5.
double Pavito_SettingsTabbedDialog::layOutTilesFolder()
{
    double y = CONTENT_TOP;
    y = moveRow(TILES, y, shapeText(), shapePicker(), ROW_PITCH);
    y = moveRow(TILES, y, applyWorkspaceText(), applyWorkspaceCheckBox(), ROW_PITCH + ROW_GAP);
    if (settingsDividerLine1()) {
        displayFolder_->contentLayer(Pavito_SettingsDisplayFolder::TILES)->addChild(settingsDividerLine1());
        // The row above ended at 106, so the line lies at 102 and the next row starts at 110, with
        // the line halfway through the gap.
        settingsDividerLine1()->setX(0);
        settingsDividerLine1()->setY(y - ROW_GAP / 2);
    }
    y = moveRow(TILES, y + ROW_GAP / 2, roundednessLabel(), roundednessSlider(), SLIDER_PITCH);
    y = moveRow(TILES, y, objectAlphaLabel(), objectAlphaSlider(), SLIDER_PITCH);
    y = moveRow(TILES, y, objectOutlineThicknessLabel(), objectOutlineThicknessCheckBox(), ROW_PITCH + SECTION_GAP / 2);
    // Must follow moveRow, which sets x from the box's full width and would undo this alignment.
    lineUpWithShapes(applyWorkspaceCheckBox());
    lineUpWithShapes(objectOutlineThicknessCheckBox());
    y = moveRow(TILES, y, colourOptionLabel(), colourOptionPicker(), ROW_PITCH + SECTION_GAP);
    const double restoreY = y;
    if (horizLine()) {
        displayFolder_->contentLayer(Pavito_SettingsDisplayFolder::TILES)->addChild(horizLine());
        horizLine()->setY(restoreY - SECTION_GAP / 3);
    }
    restoreDefaultsButton1_ = addRestoreButton(TILES, restoreY);
    // The base dialog's single button gives way to the one in each folder.
    if (restoreDefaultsButton())
        restoreDefaultsButton()->setVisible(false);
    return restoreY;
}

void Pavito_SettingsTabbedDialog::layOutGridFolder(double restoreY)
{
    double gridY = CONTENT_TOP + FOLDER_TOP;
    gridY = moveRow(GRID, gridY, gridAlphaLabel(), gridAlphaSlider(), SLIDER_PITCH + SECTION_GAP);
    gridY = moveRow(GRID, gridY, gridLabelsLabel(), gridLabelsCheckBox(), ROW_PITCH + SECTION_GAP);
    gridY = moveRow(GRID, gridY, scaleAnnotationText(), scaleAnnotationCheckBox(), 2 * ROW_PITCH);
    lineUpWithShapes(gridLabelsCheckBox());
    lineUpWithShapes(scaleAnnotationCheckBox());
    // Keeps the background row near the bottom without letting it overlap the row above: here the
    // rows end at 197 and 260.5 - 60 gives 200.5, so 200.5 is used.
    moveRow(GRID, max(gridY, restoreY - 2 * RESTORE_HEIGHT), backGroundText(), backGroundColourPicker(), ROW_PITCH);
    placeSwatchPanel();
    horizLine2_ = addGreyLine(GRID, restoreY - SECTION_GAP / 3);
    restoreDefaultsButton2_ = addRestoreButton(GRID, restoreY);
    const Ref<Pavito> root = tileRoot();
    if (gridLabelsLabel())
        gridLabelsLabel()->setText(root->localized(root->tileLocalization()->tileSettings.gridLabels));
}

void Pavito_SettingsTabbedDialog::layOutFileFolder(double restoreY)
{
    const Ref<Pavito> root = tileRoot();
    double fileY = CONTENT_TOP + FILE_ROWS_TOP;
    for (const FileRow* row : {&openRow(), &importRow(), &saveRow()}) {
        // A row without a label is skipped and takes no height, so the rows after it move up,
        // unlike in moveRow.
        if (row->label)
            fileY = moveFileRow(*row, fileY);
    }
    const auto& file = root->tileLocalization()->file;
    if (openRow().label)
        openRow().label->setText(root->localized(file.openFile));
    if (importRow().label)
        importRow().label->setText(root->localized(file.importFile));
    if (saveRow().label)
        saveRow().label->setText(root->localized(file.saveFile));
    // The band belongs to the single column and is hidden once the file rows stand in their own
    // folder.
    if (fileBand())
        fileBand()->setVisible(false);
    horizLine3_ = addGreyLine(FILE, restoreY - SECTION_GAP / 3);
    restoreDefaultsButton3_ = addRestoreButton(FILE, restoreY);
}

// The local button must exist, while the web button is optional. The next row starts below the
// local button's drawn height plus the padding.
double Pavito_SettingsTabbedDialog::moveFileRow(const FileRow& row, double y)
{
    const Ref<Sprite> layer = displayFolder_->contentLayer(Pavito_SettingsDisplayFolder::FILE);
    // The columns of the kit's single dialog, measured in the folder.
    const auto place = [&](const Ref<Button1>& button, FileColumn column) {
        layer->addChild(button);
        button->setX(fileColumnLeft(FOLDER_WIDTH, column));
        button->setY(y);
    };
    place(row.button, FileColumn::Local);
    if (row.wwwButton)
        place(row.wwwButton, FileColumn::Web);
    layer->addChild(row.label);
    row.label->setX(ROW_MARGIN);
    // The file buttons stand taller than a text line: their labels sit level with their middles.
    row.label->setY(y + (row.button->displayLayer()->height() - row.label->textHeight()) / 2);
    return y + row.button->drawHeight() + VERTICAL_PADDING;
}

void Pavito_SettingsTabbedDialog::lineUpWithShapes(const Ref<CheckBox1>& box)
{
    const Ref<Pavito_ShapeButtonArray1>& shapes = shapePicker();
    // With no shape cell to measure against, the box keeps the x that moveRow gave it.
    if (!box || !shapes || shapes->table().empty() || shapes->table().front().empty())
        return;
    // The box's press circle reaches beyond it, so its width is no measure of where the box ends.
    const Ref<Button1>& last = shapes->table().front().back();
    // The cell's right edge is measured inside the picker, so the picker's own x is added; the
    // picker must therefore be placed before any box is lined up.
    box->setX(shapes->x() + last->displayLayer()->getRect(shapes).right() - box->drawWidth());
}

// Does nothing until the folders have been made, as do the two methods below.
void Pavito_SettingsTabbedDialog::showTileSettingsButtonOptions()
{
    if (displayFolder_)
        displayFolder_->showTileSettingsButtonOptions();
}

void Pavito_SettingsTabbedDialog::showGridSettingsButtonOptions()
{
    if (displayFolder_)
        displayFolder_->showGridSettingsButtonOptions();
}

void Pavito_SettingsTabbedDialog::showFileButtonOptions()
{
    if (displayFolder_)
        displayFolder_->showFileButtonOptions();
}

void Pavito_SettingsTabbedDialog::resetConfirmed()
{
    Super::resetConfirmed();
    // A reset during a load lands on the File folder, any other reset on Tiles.
    if (tileRoot()->loadInProgress())
        showFileButtonOptions();
    else
        showTileSettingsButtonOptions();
}

} // namespace velmora
