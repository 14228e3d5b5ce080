/*
 * Adds the tile rows to the settings dialog and carries their changes to Pavito_Settings and the
 * workspace. buildSpecificSettings() lays the rows out from top to bottom along currentY(),
 * keeping most controls from one build to the next and moving them into place, and updateDisplay()
 * then sets them from the settings. In the other direction the handlers write to the settings; a
 * slider drag previews the shape first and stores it at the end. The dialog also remembers whether
 * the change-selected dialog was open when it was shown, so that it closes that one only if it
 * appeared later.
 */
#include "apps/tools/pavito/dialogs/Pavito_SettingsDialog.h"

#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "core/display/shapes/LineSegment1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonArrayEvent.h"
#include "core/events/CheckBoxEvent.h"
#include "core/older/events/kyEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/ButtonArray1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/values/Slider1.h"

namespace velmora {

namespace {

constexpr double TILE_ROWS_HEIGHT = 315;
constexpr double CONTROL_GAP = 4;
// The check mark's side as a share of its box: a box of 27 gets a mark of 18.
constexpr double CHECK_MARK_SHARE = 2.0 / 3;
constexpr double ROW_GAP = 8;
constexpr double COLOUR_CELL_HEIGHT = 30;
constexpr double COLOUR_CELL_GAP = 7.5;
constexpr double DIMMED_ALPHA = 0.3;
constexpr double HIGHLIGHT_ALPHA = 0.5;
// The slider snaps to ninths, so the shares it can give are 0, 1/9, 2/9 and so on up to 1, before
// the two ends are pulled in.
constexpr int ROUNDEDNESS_STEPS = 9;
// Together with MOST_ROUNDED this keeps a rounded share off exactly 0 and 1, which updateDisplay()
// reads as the other two shapes.
constexpr double LEAST_ROUNDED = 0.001;
constexpr double LABEL_ROOM_BEFORE_CHOICE = 8;
constexpr double SMALLEST_LABEL_FONT = 9;
constexpr double MOST_ROUNDED = 0.999;

} // namespace

DESCRIBE(Pavito_SettingsDialog) {}

void Pavito_SettingsDialog::construct()
{
    Super::construct();
    setDrawWidth(WIDTH);
}

// The result is used without a test throughout, so the tool target has to be a Pavito before the
// rows are built or the dialog is shown.
Ref<Pavito> Pavito_SettingsDialog::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

void Pavito_SettingsDialog::setDrawHeight()
{
    // The base class sets its height first and the tile rows come on top of it: a base height of
    // 300 becomes 615.
    Super::setDrawHeight();
    DialogBox1::setDrawHeight(drawHeight() + TILE_ROWS_HEIGHT);
}

// The label is passed as the member itself, so the first call fills it in and later builds reuse
// it with new text. currentY() is left alone: the control of the same row moves it on, which is
// why the label has to come first.
Ref<TextField1> Pavito_SettingsDialog::rowLabel(Ref<TextField1>& label, const std::string& text)
{
    if (!label)
        label = addLabel(text);
    label->setText(text);
    label->setY(currentY());
    return label;
}

void Pavito_SettingsDialog::buildSpecificSettings()
{
    const Ref<Pavito> root = tileRoot();
    const auto& texts = root->tileLocalization()->tileSettings;
    // Controls are smaller than the row step, which uses the full buttonSize_. With buttonSize_ at
    // 30 a control measures 26, and the row after the shapes starts 38 lower.
    const double size = buttonSize_ - CONTROL_GAP;
    const double right = contentArea()->drawWidth() - ROW_MARGIN;

    rowLabel(shapeText_, root->localized(texts.tileShape));
    // The shape picker has to exist before the rows below, since the slider and both alpha
    // settings take their width from it.
    buildShapePicker(size, right);
    rowLabel(applyWorkspaceText_, root->localized(texts.applyWorkspace));
    buildApplyWorkspaceCheckBox(size, right);
    addDividerLine();
    rowLabel(roundednessLabel_, root->localized(texts.roundedness));
    buildRoundednessSlider(right);

    buildObjectAlphaSetting(shapePicker_->drawWidth());
    buildObjectOutlineThicknessSetting();
    buildGridAlphaSetting(shapePicker_->drawWidth());
    buildGridLabelSetting();
    buildScaleAnnotationSetting();
    setCurrentY(currentY() + buttonSize_);

    rowLabel(colourOptionLabel_, root->localized(texts.coloursAvailable));
    // The label and the choice depend on each other: the label is fitted to the room the choice
    // leaves, and the choice takes its largest font from the label. So the choice is built, the
    // label fitted, and the choice built once more if the label shrank.
    buildColourOptionPicker();
    if (fitColourOptionLabel())
        buildColourOptionPicker();
    // Comes last, when the controls it sets are there.
    updateDisplay();
}

void Pavito_SettingsDialog::buildShapePicker(double size, double right)
{
    if (!shapePicker_) {
        shapePicker_ = DisplayObject1::create<Pavito_ShapeButtonArray1>(
            contentArea(), {{"buttonSize", size}, {"toggleButtons", true}, {"uniqueSelection", true}}, false);
        shapePicker_->setToolTarget(tileRoot());
        shapePicker_->setClickHandler({this, &Pavito_SettingsDialog::shapeHandler});
        shapePicker_->draw();
    }
    // Placed on each build, also when the picker is reused, because the content width and
    // currentY() may differ from the last time.
    shapePicker_->setX(right - shapePicker_->drawWidth());
    shapePicker_->setY(currentY());
    setCurrentY(currentY() + buttonSize_ + ROW_GAP);
}

void Pavito_SettingsDialog::buildApplyWorkspaceCheckBox(double size, double right)
{
    if (!applyWorkspaceCheckBox_) {
        applyWorkspaceCheckBox_ = DisplayObject1::create<CheckBox1>(
            contentArea(),
            {{"shapeInit", Bag{{"drawWidth", size}, {"drawHeight", size}}},
             {"checkInit", Bag{{"drawWidth", CHECK_MARK_SHARE * size}, {"drawHeight", CHECK_MARK_SHARE * size}}}});
        // Ticked before the listener is added, so that this first tick does not reach
        // reactToCheckBox() and reshape the tiles.
        applyWorkspaceCheckBox_->setIsSelected(true);
        applyWorkspaceCheckBox_->addEventListener(CheckBoxEvent::CHECKMARK_CHANGE, this,
                                                  &Pavito_SettingsDialog::reactToCheckBox);
    }
    applyWorkspaceCheckBox_->setX(right - size);
    applyWorkspaceCheckBox_->setY(currentY());
    setCurrentY(currentY() + buttonSize_ + ROW_GAP / 2);
}

void Pavito_SettingsDialog::addDividerLine()
{
    // Unlike the picker, the check box and the slider, the line is replaced on each build and
    // takes the content area's present width.
    if (settingsDividerLine1_)
        settingsDividerLine1_->removeFromParent();
    settingsDividerLine1_ =
        DisplayObject1::create<LineSegment1>(contentArea(), {{"y", currentY()},
                                                             {"drawWidth", contentArea()->drawWidth()},
                                                             {"drawHeight", 0},
                                                             {"outlineThickness", 0},
                                                             {"outlineColour", kyColour::LIGHTGREY}});
    setCurrentY(currentY() + ROW_GAP);
}

void Pavito_SettingsDialog::buildRoundednessSlider(double right)
{
    if (!roundednessSlider_) {
        roundednessSlider_ = DisplayObject1::create<Slider1>(contentArea(), {{"drawWidth", shapePicker_->drawWidth()}});
        roundednessSlider_->addEventListener(older::kyEvent::SLIDER_CHANGE, this,
                                             &Pavito_SettingsDialog::roundednessChange);
    }
    // The slider is as wide as the shape picker was when the slider was made, and both end at the
    // same right edge.
    roundednessSlider_->setX(right - roundednessSlider_->drawWidth());
    roundednessSlider_->setY(currentY());
    setCurrentY(currentY() + buttonSize_ + ROW_GAP);
}

/// The colours label takes the size of the other labels, smaller where its text would run under the choice (as
/// in French); the answer is whether it had to shrink, when the choice is built again with labels to match.
bool Pavito_SettingsDialog::fitColourOptionLabel()
{
    // The size comes from another row's label rather than from this one, which may have been
    // shrunk by an earlier build. So a shorter text after a language switch can grow back to full
    // size.
    const double size = shapeText_->defaultTextFormat()->size();
    if (!isfinite(size))
        return false;
    // The folders set the choice by its whole extent, highlight and shadow included, against the right margin.
    const double choiceX = contentArea()->drawWidth() - ROW_MARGIN - colourOptionPicker_->width();
    // A choice starting at 190 and a label at 10 leave 190 - 8 - 10 = 172 for the text.
    const double room = choiceX - LABEL_ROOM_BEFORE_CHOICE - colourOptionLabel_->x();
    double fitted = size;
    colourOptionLabel_->setTextFormatInit({{"size", fitted}});
    while (colourOptionLabel_->textWidth() > room && fitted > SMALLEST_LABEL_FONT) {
        fitted -= 1;
        colourOptionLabel_->setTextFormatInit({{"size", fitted}});
    }
    return fitted < size;
}

void Pavito_SettingsDialog::buildColourOptionPicker()
{
    const Ref<Pavito> root = tileRoot();
    const auto& texts = root->tileLocalization()->tileSettings;
    // Built afresh each time, because its label texts and largest font are given at creation.
    if (colourOptionPicker_)
        colourOptionPicker_->removeFromParent();
    // Three cells of equal width and the two gaps between them: with beadLabelWidth_ at 60 this is
    // 180 + 15 = 195.
    const double width = 3 * beadLabelWidth_ + 2 * COLOUR_CELL_GAP;
    colourOptionPicker_ = DisplayObject1::create<ButtonArray1>(
        contentArea(),
        {{"numRows", 1},
         {"numColumns", 3},
         {"spacing", COLOUR_CELL_GAP},
         {"drawWidth", width},
         {"drawHeight", COLOUR_CELL_HEIGHT},
         {"overrideDrawWidth", true},
         {"toggleButtons", true},
         {"uniqueSelection", true},
         {"buttonShapeInit", Bag{{"fillColour", kyColour::WHITE}, {"outlineThickness", 1}}},
         {"buttonSelectedShapeInit",
          Bag{{"fillColour", kyColour::LIME}, {"alpha", HIGHLIGHT_ALPHA}, {"outlineThickness", NaN}}},
         {"maximumFontSize", colourOptionLabel_->textHeight()},
         {"labelTextArray", ButtonArray1::Table<std::string>{{root->localized(texts.few), root->localized(texts.many),
                                                              root->localized(texts.bead)}}},
         {"defaultSelectionColumn",
          static_cast<int>(Pavito_Settings::paletteIndex(root->tileSettings()->colourPaletteType()))}});
    colourOptionPicker_->setX(contentArea()->drawWidth() - ROW_MARGIN - width);
    colourOptionPicker_->setY(currentY());
    colourOptionPicker_->addEventListener(ButtonArrayEvent::CLICK_END, this,
                                          &Pavito_SettingsDialog::colourOptionHandler);
    removeAtNextDraw(colourOptionPicker_);
}

// Showing the settings

void Pavito_SettingsDialog::show()
{
    // Noted before the base class shows the dialog, so that changeSelectedShowing_ tells how
    // things stood before it opened.
    const Ref<Halvex_SizingPanel>& sizing = tileRoot()->sizingPanel();
    if (sizing && sizing->selectedColourSettingDialog()) {
        selectedColourSettingDialog_ = sizing->selectedColourSettingDialog();
        changeSelectedShowing_ = sizing->selectedColourSettingDialog()->visible();
    }
    Super::show();
    updateDisplay();
}

void Pavito_SettingsDialog::updateDisplay()
{
    const Ref<Pavito_Settings> settings = tileRoot()->tileSettings();
    const double share = settings->tileEllipsePercent();
    // Exact comparison is enough here: the shape buttons store 0 and 1 as they are, and the
    // slider's shares stay between 0.001 and 0.999.
    if (shapePicker_)
        shapePicker_->setSelection(0, share == 0 ? 0 : share == 1 ? 1 : 2);
    // Has to follow the picker's selection, from which it reads the shape.
    updateRoundednessRow();
    if (colourOptionPicker_)
        colourOptionPicker_->setSelection(
            0, static_cast<int>(Pavito_Settings::paletteIndex(settings->colourPaletteType())));
    setScaleAnnotationCheckBox();
    setGridLabelsCheckBox();
}

void Pavito_SettingsDialog::updateRoundednessRow()
{
    if (!shapePicker_ || !roundednessSlider_)
        return;
    // Asks the picker, not the settings, so the picker has to show the right column before this is
    // called. For the other shapes the label stays, dimmed, and the slider is hidden.
    const bool rounded = shapePicker_->currentSelectionColumn() == Pavito_ShapeButtonArray1::ROUNDED;
    roundednessLabel_->setAlpha(rounded ? 1 : DIMMED_ALPHA);
    roundednessSlider_->setVisible(rounded);
    if (rounded)
        roundednessSlider_->setValue(tileRoot()->tileSettings()->roundedEllipsePercent());
}

void Pavito_SettingsDialog::closeChangeSelectedUnlessShowing()
{
    // The dialog is held weakly, so it may be gone by now, in which case nothing happens. One that
    // was already open when the settings were shown is left to the user.
    const Ref<Halvex_SelectedColourSettingDialog> dialog = selectedColourSettingDialog_.lock();
    if (dialog && dialog->visible() && !changeSelectedShowing_)
        dialog->close();
}

void Pavito_SettingsDialog::close(bool doBroadcast)
{
    Super::close(doBroadcast);
    closeChangeSelectedUnlessShowing();
}

// The controls

void Pavito_SettingsDialog::shapeHandler(int column)
{
    const Ref<Pavito_Settings> settings = tileRoot()->tileSettings();
    // For the first two columns the column number is itself the share, 0 or 1. The rounded shape
    // takes the share last stored by the slider.
    const double share = column == Pavito_ShapeButtonArray1::ROUNDED ? settings->roundedEllipsePercent() : column;
    // The flag is raised around this one change and dropped straight after, so that later changes
    // to the share are not taken for a click on a shape.
    settings->setChangeUsingApplyToWorkspace(true);
    settings->setTileEllipsePercent(share);
    settings->setChangeUsingApplyToWorkspace(false);
    closeChangeSelectedUnlessShowing();
    updateRoundednessRow();
}

void Pavito_SettingsDialog::roundednessChange(older::kyEvent& event)
{
    // A slider value of 0.4 gives 3.6, rounded to 4, so a share of 4/9. A value of 0.03 rounds to
    // 0 and is raised to 0.001; 0.97 rounds to 1 and is lowered to 0.999.
    const double share = clamp(round(event.parameter()["value"].toNumber() * ROUNDEDNESS_STEPS) / ROUNDEDNESS_STEPS,
                               LEAST_ROUNDED, MOST_ROUNDED);
    const Ref<Pavito_Settings> settings = tileRoot()->tileSettings();
    switch (event.source()) {
    case older::SliderSource::StartDrag:
        closeChangeSelectedUnlessShowing();
        // The drag starts from the share now in force, so a first preview that equals it draws
        // nothing.
        lastDrawnRoundedness_ = settings->tileEllipsePercent();
        previewRoundedness(share);
        break;
    case older::SliderSource::Drag:
        previewRoundedness(share);
        break;
    case older::SliderSource::EndDrag:
        // Up to here the drag has only been previewed. The rounded share is stored separately too,
        // so that shapeHandler() can bring it back after another shape was chosen.
        settings->setRoundedEllipsePercent(share);
        settings->setTileEllipsePercent(share);
        break;
    case older::SliderSource::None:
        break;
    }
}

void Pavito_SettingsDialog::previewRoundedness(double share)
{
    // Thanks to the snapping many steps of a drag give the very same share: 0.42 and 0.46 both end
    // at 4/9, and the second one redraws nothing.
    if (share == lastDrawnRoundedness_)
        return;
    tileRoot()->tileSettings()->updateTileShape(share, false);
    lastDrawnRoundedness_ = share;
}

void Pavito_SettingsDialog::reactToCheckBox(CheckBoxEvent& event)
{
    const Ref<Pavito> root = tileRoot();
    const Ref<Pavito_Settings> settings = root->tileSettings();
    // Stored for both states of the box, but only ticking it goes on to reshape the tiles already
    // in the workspace; clearing it leaves them as they are.
    settings->setApplyShapeChangesToWorkspace(event.isSelected);
    if (!event.isSelected || !root->tileWorkspace())
        return;
    // The entry lists the reshaped tiles, so that undoing it gives them their shapes back.
    std::vector<Ref<App_Element>> reshaped;
    for (const Ref<Pavito_Tile>& tile : root->tileWorkspace()->updateTileShape(settings->tileEllipsePercent(), true))
        reshaped.push_back(tile);
    // When no tile was reshaped there is no history entry, which spares the user an undo step
    // without effect.
    if (!reshaped.empty())
        root->addToHistory("changeWorkspaceShapes", reshaped, List{"rectEllipsePercent"});
}

void Pavito_SettingsDialog::colourOptionHandler(ButtonArrayEvent& event)
{
    const int column = toInt(event.clickColumn);
    // The column indexes the list of palette types below, so anything outside it is dropped. The
    // labels in buildColourOptionPicker() have to keep the order of that list.
    if (column < 0 || column >= static_cast<int>(Pavito_Settings::COLOUR_PALETTE_TYPES.size()))
        return;
    tileRoot()->tileSettings()->setColourPaletteType(
        std::string(Pavito_Settings::COLOUR_PALETTE_TYPES[static_cast<std::size_t>(column)]));
    // Adding the dialog to its own parent again moves it to the front of its siblings.
    if (parent())
        parent()->addChild(this);
    // The reference is taken again after the change of colour set, in case the panel now holds
    // another dialog; changeSelectedShowing_ keeps its value from show().
    const Ref<Halvex_SizingPanel>& sizing = tileRoot()->sizingPanel();
    if (sizing && sizing->selectedColourSettingDialog())
        selectedColourSettingDialog_ = sizing->selectedColourSettingDialog();
}

bool Pavito_SettingsDialog::restoreDefaults()
{
    // The box is ticked whatever the base class answers, and that answer is passed on unchanged.
    const bool answer = Super::restoreDefaults();
    if (applyWorkspaceCheckBox_)
        applyWorkspaceCheckBox_->setIsSelected(true);
    return answer;
}

void Pavito_SettingsDialog::resetConfirmed()
{
    // The box is made with the rows, so it may not exist yet when a reset arrives.
    if (applyWorkspaceCheckBox_)
        applyWorkspaceCheckBox_->setIsSelected(true);
}

} // namespace velmora
