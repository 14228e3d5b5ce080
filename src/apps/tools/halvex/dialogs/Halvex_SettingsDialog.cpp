/*
 * Lays out the rows that a counting tool adds to its settings dialog and ties each control to the
 * app's `Halvex_Settings`. Drawing ends in `buildContentArea`, which puts the cursor `currentY` at
 * the top and calls the tool's `buildSpecificSettings`; each row builder places its controls at
 * the cursor and then moves it down. The row helpers create a control once and reuse it
 * afterwards, so the builders can run again. Values live in the settings alone: the `set...`
 * methods copy them into the controls, and the handlers write the user's changes back.
 */
#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"

#include "annotation/ui/pickers/kyColourPicker2.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "core/events/CheckBoxEvent.h"
#include "core/events/DialogEvent.h"
#include "core/older/events/kyEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/values/Slider1.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double CHECK_BOX_SIZE = 26;
// The mark takes two thirds of the box: 26 gives about 17.3.
constexpr double CHECK_MARK_SHARE = 2.0 / 3;
/// Slider values are taken to the nearest of this many steps between 0 and 1.
constexpr double SLIDER_STEPS = 20;
constexpr double SLIDER_LABEL_DROP = 10;
constexpr double SLIDER_ROW_EXTRA = 15;
// The row height is fixed, unlike that of a slider row: boxes of 26 in rows of 33 stand 7 apart.
constexpr double CHECK_BOX_LABEL_DROP = 5;
constexpr double CHECK_BOX_ROW_HEIGHT = 33;

} // namespace

DESCRIBE(Halvex_SettingsDialog)
{
    info.property("toolTarget", &Halvex_SettingsDialog::toolTarget, &Halvex_SettingsDialog::setToolTarget);
    info.property("useObjectAlpha", &Halvex_SettingsDialog::useObjectAlpha, &Halvex_SettingsDialog::setUseObjectAlpha);
}

void Halvex_SettingsDialog::construct()
{
    Super::construct();
    setDrawGreyLine(true);
}

// Requires an app target whose settings are a `Halvex_Settings`, since the result of the cast is
// dereferenced at once.
Halvex_Settings& Halvex_SettingsDialog::halvexSettings() const
{
    return *as<Halvex_Settings>(appTarget()->appSettings());
}

// Drawing

void Halvex_SettingsDialog::draw()
{
    // Off the desktop the listener is in place before the base draws, so a ready event raised
    // during that drawing is heard. On the desktop no event is awaited and the content follows
    // directly.
    const bool onDesktop = appTarget()->isDesktop();
    if (!onDesktop) {
        setDispatchReady(true);
        addEventListener(DialogEvent::DIALOG_READY, this, &Halvex_SettingsDialog::dialogAreaHandler);
    }
    Super::draw();
    if (onDesktop)
        buildContentArea();
}

void Halvex_SettingsDialog::dialogAreaHandler(DialogEvent& event)
{
    // A ready event that tells of another dialog must not build this one's rows.
    if (event.dialogBox.get() != this)
        return;
    buildCommonItems();
    buildContentArea();
}

void Halvex_SettingsDialog::buildContentArea()
{
    // Rows are stacked from the cursor, so a rebuild has to start again from the top padding.
    setCurrentY(VERTICAL_PADDING);
    buildSpecificSettings();
}

// The rows

Ref<TextField1> Halvex_SettingsDialog::rowLabel(Ref<TextField1>& label, const std::string& text, double topOffset)
{
    // `label` refers to the caller's field. An existing label keeps its place and only takes the
    // new text, which lets a rebuild pick up another language.
    if (label) {
        label->setText(text);
        return label;
    }
    label = addLabel(text);
    label->setY(currentY() + topOffset);
    return label;
}

Ref<Slider1> Halvex_SettingsDialog::rowSlider(Ref<Slider1>& slider, Opacity which, double wid)
{
    if (!slider) {
        slider = DisplayObject1::create<Slider1>(contentArea(), {{"drawWidth", wid}, {"y", currentY()}});
        // `which` is captured, so one handler serves both sliders. The listener is added only on
        // creation; a rebuild adds no second one.
        slider->addEventListener(older::kyEvent::SLIDER_CHANGE, this,
                                 [this, which](older::kyEvent& event) { sliderChange(which, event); });
    }
    // Aligned to the right on every call: a dialog width of 300, a margin of 10 and a slider of
    // 100 give 190.
    slider->setX(drawWidth() - ROW_MARGIN - slider->drawWidth());
    return slider;
}

// Sets only the vertical place; the caller sets x, because the rows align their boxes differently.
Ref<CheckBox1> Halvex_SettingsDialog::rowCheckBox(Ref<CheckBox1>& box,
                                                  void (Halvex_SettingsDialog::*handler)(CheckBoxEvent&))
{
    if (box)
        return box;
    const double markSize = CHECK_MARK_SHARE * CHECK_BOX_SIZE;
    box = DisplayObject1::create<CheckBox1>(
        contentArea(), {{"y", currentY()},
                        {"shapeInit", {{"drawWidth", CHECK_BOX_SIZE}, {"drawHeight", CHECK_BOX_SIZE}}},
                        {"checkInit", {{"drawWidth", markSize}, {"drawHeight", markSize}}}});
    box->addEventListener(CheckBoxEvent::CHECKMARK_CHANGE, this, handler);
    return box;
}

// The text argument is ignored: the label comes from the localized texts. With `useObjectAlpha`
// off the cursor stays put, so the next row takes this place.
void Halvex_SettingsDialog::buildObjectAlphaSetting(double wid, const std::string&)
{
    if (!useObjectAlpha_)
        return;
    const Ref<TextField1> label =
        rowLabel(objectAlphaLabel_, localized(texts().settings.objectTransparency), SLIDER_LABEL_DROP);
    rowSlider(objectAlphaSlider_, Opacity::Objects, wid);
    setObjectTransparencySlider();
    // The step follows the label's height, so a taller text pushes the next row down: a label of
    // 20 moves the cursor by 35.
    setCurrentY(currentY() + label->height() + SLIDER_ROW_EXTRA);
}

void Halvex_SettingsDialog::buildObjectOutlineThicknessSetting()
{
    rowLabel(objectOutlineThicknessLabel_, localized(texts().settings.outline), CHECK_BOX_LABEL_DROP);
    const Ref<CheckBox1> box =
        rowCheckBox(objectOutlineThicknessCheckBox_, &Halvex_SettingsDialog::outlineThicknessCheckBoxHandler);
    // With a background colour picker the box lines up with it: a picker at 200 with a padding of
    // 10 gives 205. Without one, the box ends `ROW_MARGIN` before the right edge.
    const auto& picker = backGroundColourPicker();
    box->setX(picker ? picker->x() + picker->panelPadding() / 2.0
                     : contentArea()->drawWidth() - ROW_MARGIN - CHECK_BOX_SIZE);
    setObjectOutlineThicknessCheckBox();
    setCurrentY(currentY() + CHECK_BOX_ROW_HEIGHT);
}

void Halvex_SettingsDialog::buildGridAlphaSetting(double wid)
{
    const Ref<TextField1> label =
        rowLabel(gridAlphaLabel_, localized(texts().settings.gridTransparency), SLIDER_LABEL_DROP);
    rowSlider(gridAlphaSlider_, Opacity::Grid, wid);
    setGridTransparencySlider();
    setCurrentY(currentY() + label->height() + SLIDER_ROW_EXTRA);
}

void Halvex_SettingsDialog::buildGridLabelSetting()
{
    rowLabel(gridLabelsLabel_, localized(texts().settings.gridLabels), CHECK_BOX_LABEL_DROP);
    const Ref<CheckBox1> box = rowCheckBox(gridLabelsCheckBox_, &Halvex_SettingsDialog::gridLabelsCheckBoxHandler);
    // Flush with the right edge of the content area, with no margin.
    box->setX(contentArea()->drawWidth() - CHECK_BOX_SIZE);
    setGridLabelsCheckBox();
    setCurrentY(currentY() + CHECK_BOX_ROW_HEIGHT);
}

// Showing the settings

void Halvex_SettingsDialog::show()
{
    Super::show();
    setDisplay();
}

// Can be called at any time, since a row that the tool didn't place has no control and is skipped.
void Halvex_SettingsDialog::setDisplay()
{
    setGridTransparencySlider();
    setObjectTransparencySlider();
    setObjectOutlineThicknessCheckBox();
    setGridLabelsCheckBox();
    setScaleAnnotationCheckBox();
}

void Halvex_SettingsDialog::setGridTransparencySlider()
{
    if (gridAlphaSlider_)
        gridAlphaSlider_->setValue(halvexSettings().gridAlpha());
}

void Halvex_SettingsDialog::setObjectTransparencySlider()
{
    if (objectAlphaSlider_)
        objectAlphaSlider_->setValue(halvexSettings().objectAlpha());
}

void Halvex_SettingsDialog::setObjectOutlineThicknessCheckBox()
{
    // NaN stands for no outline. Any number ticks the box, even 0.
    if (objectOutlineThicknessCheckBox_)
        objectOutlineThicknessCheckBox_->setIsSelected(!std::isnan(halvexSettings().objectOutlineThickness()));
}

void Halvex_SettingsDialog::setGridLabelsCheckBox()
{
    if (gridLabelsCheckBox_)
        gridLabelsCheckBox_->setIsSelected(halvexSettings().showGridLabels());
}

bool Halvex_SettingsDialog::restoreDefaults()
{
    // The base restores first, so that the controls then read the restored values; its answer is
    // passed on unchanged.
    const bool changed = Super::restoreDefaults();
    setDisplay();
    return changed;
}

// The controls' actions

void Halvex_SettingsDialog::sliderChange(Opacity which, older::kyEvent& event)
{
    const Value& change = event.parameter();
    // 0.37 becomes 7.4 steps, rounds to 7 and gives 0.35; 0.38 gives 0.4.
    const double newValue = round(change["value"].toNumber() * SLIDER_STEPS) / SLIDER_STEPS;
    Halvex_Settings& settings = halvexSettings();
    // Only the end of a drag goes through the `set...` calls. A change from any other source, or
    // with none given, goes through the `update...` calls.
    if (change["source"].to<older::SliderSource>(older::SliderSource::None) == older::SliderSource::EndDrag) {
        if (which == Opacity::Objects)
            settings.setObjectAlpha(newValue);
        else
            settings.setGridAlpha(newValue);
        return;
    }
    if (which == Opacity::Objects)
        settings.updateObjectAlpha(newValue);
    else
        settings.updateGridAlpha(newValue);
}

void Halvex_SettingsDialog::outlineThicknessCheckBoxHandler(CheckBoxEvent& event)
{
    Halvex_Settings& settings = halvexSettings();
    // NaN switches the outline off, the same mark that `setObjectOutlineThicknessCheckBox` reads
    // back.
    settings.setObjectOutlineThickness(event.isSelected ? settings.maximumObjectOutlineThickness() : NaN);
}

void Halvex_SettingsDialog::gridLabelsCheckBoxHandler(CheckBoxEvent& event)
{
    halvexSettings().setShowGridLabels(event.isSelected);
}

} // namespace velmora
