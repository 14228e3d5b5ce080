/*
 * Holds the settings of a counting tool, checks new values and passes changes on to the tool. The
 * size is kept as a step in a bounded value object, and the element size is worked out from it. A
 * step set by the user moves in whole strides from the present one, while a step from a load, an
 * undo or a redo is restored as recorded, as far as the window allows. Restoring a record first
 * caps its size steps and afterwards tells the history whether the entry changed nothing visible.
 * Most relays to the tool pass quietly when there is none yet.
 */
#include "apps/tools/halvex/settings/Halvex_Settings.h"

#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/root/Halvex_Keyboard.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "core/utils/kyColour.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double INITIAL_STEP = 0;
constexpr double INITIAL_LOWEST_STEP = -5;
constexpr double INITIAL_HIGHEST_STEP = 16;
constexpr double HUNDREDTHS = 100;
/// How many steps a restored size may lie beyond what the grid of the present size allows.
constexpr double MOST_STEPS_BEYOND_PRESENT_GRID = 10;
/// How the history describes the change of a setting, the setting's name following.
constexpr std::string_view SETTING_CHANGE = "setting change ";

const std::vector<Colour>& frameworkStandardColours()
{
    static const std::vector<Colour> colours{kyColour::GREEN,  kyColour::BLUE, kyColour::RED,
                                             kyColour::YELLOW, kyColour::TAN,  kyColour::ORANGE};
    return colours;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

DESCRIBE(Halvex_Settings)
{
    using S = Halvex_Settings;
    // The target can be set but not read by name, and the element size can be read but not set, as
    // it follows from the step.
    info.property("toolTarget", &S::setToolTarget);
    info.property("objectZoomFactor", &S::objectZoomFactor, &S::setObjectZoomFactor);
    info.property("elementSize", &S::elementSize);
    info.property("objectOutlineThickness", &S::objectOutlineThickness, &S::setObjectOutlineThickness);
    info.property("showGridLabels", &S::showGridLabels, &S::setShowGridLabels);
    info.property("gridAlpha", &S::gridAlpha, &S::setGridAlpha);
    info.property("multiplier", &S::multiplier, &S::setMultiplier);
    info.property("blockAlpha", &S::setBlockAlpha);
    info.property("standardColourArray", &S::standardColourArray, &S::setStandardColourArray);
    info.property("showZeroAmounts", &S::showZeroAmounts, &S::setShowZeroAmounts);
    info.property("sizeStepperMin", &S::sizeStepperMin, &S::setSizeStepperMin);
    info.property("sizeStepperMax", &S::sizeStepperMax, &S::setSizeStepperMax);
    info.property("maximumHistoryObjectZoomFactor", &S::maximumHistoryObjectZoomFactor,
                  &S::setMaximumHistoryObjectZoomFactor);
}

void Halvex_Settings::construct()
{
    Super::construct();
    // The value object must exist before anything reads or sets the size, since the step and both
    // its bounds live there and not in this class.
    objectZoomFactorValue_ = make<Halvex_ZoomFactorValue>();
    objectZoomFactorValue_->init(INITIAL_LOWEST_STEP, INITIAL_HIGHEST_STEP, INITIAL_STEP);
    standardColourArray_ = frameworkStandardColours();
    fillClassSlots();
    setLocalizationIndex(ENGLISH);
    setWorkspacesBackgroundColour(kyColour::LIGHTBLUE);
    addUnHistoricalProperties({"showZeroAmounts", "sizeStepperMin", "sizeStepperMax"});
}

void Halvex_Settings::fillClassSlots()
{
    setDisplayClass(classOf<Halvex_Display>());
    setMultiSelectClass(classOf<Halvex_MultiSelect>());
    setGridClass(classOf<Halvex_Grid>());
    setCountDialogClass(classOf<Halvex_CountDialog>());
    setSelectionPanelClass(classOf<Halvex_SelectionPanel>());
    setSizingPanelClass(classOf<Halvex_SizingPanel>());
    setButtonBarPanelClass(classOf<Halvex_ButtonBarPanel>());
    setSelectedSettingDialogClass(classOf<Halvex_SelectedColourSettingDialog>());
    setTotalTallyButtonPanelClass(classOf<Halvex_TotalTallyButtonPanel>());
    setKeyboardClass(classOf<Halvex_Keyboard>());
    setMultiSelectObjectsArrayClass(classOf<Halvex_MultiSelectObjectsArray>());
    setMultiSelectCopyButtonClass(classOf<Halvex_MultiSelectCopyButton1>());
}

// The target must not be null here. The kit's target, the tool's link back to these settings and
// the value object's target are set together, so that they all speak of the same tool.
void Halvex_Settings::setToolTarget(const Ref<Halvex>& root)
{
    setAppTarget(root);
    root->setAppSettings(this);
    toolTarget_ = root;
    objectZoomFactorValue_->setToolTarget(root);
}

// Observable settings

double Halvex_Settings::objectZoomFactor() const
{
    return objectZoomFactorValue_->value();
}

void Halvex_Settings::setObjectZoomFactor(double step)
{
    const double old = objectZoomFactor();
    // NaN is turned away here, because it would pass through the arithmetic below and become the
    // step.
    if (step == old || isnan(step))
        return;
    if (isRestoringRecordedStep()) {
        restoreRecordedStep(step);
    } else {
        // The distance is rounded down to whole strides from the present step. With the present
        // step 2 and a stride of 2, a wish for 5 gives 2 + floor(1.5) * 2 = 4, and a wish for 1
        // gives 2 + floor(-0.5) * 2 = 0. A stride of zero or less leaves the wish as it is.
        if (const double size = objectZoomFactorValue_->stepSize(); size > 0)
            step = old + std::floor((step - old) / size) * size;
        objectZoomFactorValue_->setValue(step);
    }
    // The step is read back and not taken from the argument, since the bounds may have held it.
    // Listeners hear nothing if it ended where it began.
    if (objectZoomFactor() != old)
        broadcast("objectZoomFactor", old, objectZoomFactor());
}

bool Halvex_Settings::isRestoringRecordedStep() const
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<App_History> history = root ? root->appHistory() : nullptr;
    // Without a tool or a history nothing can be under restoration, so the step is treated as an
    // ordinary change.
    return history && (root->loadInProgress() || history->undoInProgress() || history->redoInProgress());
}

// A step that a document or a history entry holds was shown once; counted in whole steps from the present one it
// could land elsewhere, so it is taken within the window's bounds as it stands, and the steps are aligned on it.
// Only whole steps are ever shown: a damaged document's fraction goes to the nearest one.
void Halvex_Settings::restoreRecordedStep(double step)
{
    const Ref<Halvex> root = toolTarget_;
    const double wanted = std::round(step);
    // The tool's size limits are brought up to date before the step is set, so that it is held by
    // the present window's bounds and not by earlier ones.
    root->setMaxElementSize();
    root->setMinElementSize();
    objectZoomFactorValue_->setValue(wanted);
    if (const double shown = largestStepShownBeyond(objectZoomFactor(), wanted); shown > objectZoomFactor()) {
        // The maximum is raised before the value, because the old maximum has just held the same
        // step back.
        objectZoomFactorValue_->setMaxValue(shown);
        objectZoomFactorValue_->setValue(shown);
    }
    // The raised maximum was a means to let the step in. The bounds are now taken from the tool
    // again, at the size that was reached.
    objectZoomFactorValue_->setMaxMinFromTool(root);
}

// A tool whose largest size follows its grid measures it on the grid of the present size, which can allow less
// than the grid drawn for a larger one: a step that a smaller one held back would then never come back in a window
// that shows it. So each larger step is measured as its own grid would allow it, from the one wanted down; the grid
// of the present size misses by less than a few steps, so a step beyond those is not measured.
double Halvex_Settings::largestStepShownBeyond(double reached, double wanted) const
{
    const Ref<Halvex> root = toolTarget_;
    const double zero = root->zoomFactorZero();
    const double increment = root->zoomFactorIncrement();
    // From a reached step of 4 and a wanted 20, the search starts at min(20, 14) = 14 and goes
    // down to 5. The first step that fits is the largest, so it can return at once. A wanted step
    // no larger than the reached one skips the loop.
    for (double trying = min(wanted, reached + MOST_STEPS_BEYOND_PRESENT_GRID); trying > reached; --trying) {
        // With a zero size of 25 and an increment of 5, step 8 means size 65. If the tool allows
        // 68 on that grid, floor(43 / 5) = 8 and the step fits. If it allows 64, floor(39 / 5) = 7
        // and the next smaller step is tried.
        if (std::floor((root->maxElementSizeWith(zero + increment * trying) - zero) / increment) >= trying)
            return trying;
    }
    return reached;
}

double Halvex_Settings::elementSize() const
{
    const Ref<Halvex> root = toolTarget_;
    // Before the tool is set, a base of 25 and an increment of 1 stand in, so step 3 gives 28. The
    // tool's own figures take over afterwards.
    const double zero = root ? root->zoomFactorZero() : 25;
    const double increment = root ? root->zoomFactorIncrement() : 1;
    return zero + increment * objectZoomFactor();
}

void Halvex_Settings::setObjectOutlineThickness(double thickness)
{
    change("objectOutlineThickness", objectOutlineThickness_, thickness,
           [&] { updateObjectOutlineThickness(thickness); });
}

void Halvex_Settings::setShowGridLabels(bool show)
{
    change("showGridLabels", showGridLabels_, show, [&] { updateGridLabels(show); });
}

void Halvex_Settings::setGridAlpha(double alpha)
{
    if (isnan(alpha))
        return;
    // The value is rounded to hundredths, so 0.336 is kept as 0.34, and the same rounded number
    // goes to the field and the tool.
    const double nearest = round(alpha * HUNDREDTHS) / HUNDREDTHS;
    change("gridAlpha", gridAlpha_, nearest, [&] { updateGridAlpha(nearest); });
}

void Halvex_Settings::setMultiplier(double copies)
{
    // A number that is not offered leaves the multiplier as it was. NaN is refused too, because it
    // equals nothing in the list.
    if (std::ranges::find(OFFERED_MULTIPLIERS, copies) == OFFERED_MULTIPLIERS.end())
        return;
    change("multiplier", multiplier_, copies, [&] { updateMultiplier(); });
}

void Halvex_Settings::setStandardColourArray(const std::vector<Colour>& colours)
{
    // A list of any other length is ignored and the present colours stay, so the array keeps its
    // fixed length for those who index it.
    if (colours.size() == STANDARD_COLOUR_COUNT)
        standardColourArray_ = colours;
}

double Halvex_Settings::sizeStepperMin() const
{
    return objectZoomFactorValue_->minValue();
}

void Halvex_Settings::setSizeStepperMin(double step)
{
    objectZoomFactorValue_->setMinValue(step);
}

double Halvex_Settings::sizeStepperMax() const
{
    return objectZoomFactorValue_->maxValue();
}

void Halvex_Settings::setSizeStepperMax(double step)
{
    objectZoomFactorValue_->setMaxValue(step);
}

// Defaults and history

void Halvex_Settings::setDefaults()
{
    Super::setDefaults();
    keepAsDefaults(
        {"objectZoomFactor", "multiplier", "showZeroAmounts", "objectOutlineThickness", "gridAlpha", "showGridLabels"});
    // The multiplier is also in the list above, so this line must come after it: the default is
    // then 1, whatever the multiplier is at present.
    defaultSettings().set("multiplier", 1);
    defaultSettings().set("standardColourArray", frameworkStandardColours());
}

// The work runs in a callback behind the busy indicator, so the answer here is false even when the
// defaults are going to be restored. Whether anything changed is known only to the callback.
bool Halvex_Settings::restoreDefaults()
{
    const Ref<Halvex> root = toolTarget_;
    if (!root || !root->halvexStatusArea())
        return false;
    statusArea_ = root->halvexStatusArea();
    // An indicator that already shows means other work is waiting, so the request is dropped.
    // During a load the indicator may be the load's own, and the request goes ahead.
    if (root->halvexStatusArea()->visible() && !root->loadInProgress()) {
        trace("skipping restoreDefaults");
        return false;
    }
    root->halvexStatusArea()->showSelectively({this, [this] { restoreDefaultsAfterWait(); }});
    return false;
}

bool Halvex_Settings::restoreDefaultsAfterWait()
{
    const bool changed = Super::restoreDefaults();
    const Ref<Halvex> root = toolTarget_;
    root->halvexStatusArea()->hideSelectively();
    // The restored size may allow other limits, so the bounds are taken from the tool once the
    // defaults are in place.
    objectZoomFactorValue_->setMaxMinFromTool(root);
    // Restoring defaults that were already in force adds no entry, so an undo does not land on a
    // step without effect.
    if (changed)
        addHalvexSettingToHistory();
    return changed;
}

void Halvex_Settings::addHalvexSettingToHistory()
{
    Ref<Halvex>(toolTarget_)->addToHistory("restoreDefaults");
}

bool Halvex_Settings::fromObject(const Record& settings)
{
    // The step must be read before the record is applied, as it is later compared with the step
    // that results.
    const double stepBefore = objectZoomFactor();
    const bool zoomStep = isZoomStepOfEntry();
    // The cap has to be laid on the record before the kit reads it.
    holdRecordToStep(settings, maximumHistoryObjectZoomFactor());
    const bool changed = Super::fromObject(settings);
    noteExtraRevert(stepBefore, zoomStep);
    return changed;
}

void Halvex_Settings::holdRecordToStep(Record settings, double step)
{
    if (isnan(step))
        return;
    for (const char* key : ZOOM_STEP_KEYS) {
        // With a cap of 8, a recorded step of 12 becomes 8 and a recorded 5 stays. A key that the
        // record lacks is not added, and a cap of NaN means no cap.
        if (settings.has(key) && settings[key].toNumber() > step)
            settings.set(key, step);
    }
}

// The currency tool records its size steps under its own setting's name.
bool Halvex_Settings::isZoomStepDescription(const std::string& description)
{
    // The prefix and the key are looked for together, so a description that mentions the key in
    // another connection does not match. The text may stand anywhere in the description.
    return std::ranges::any_of(
        ZOOM_STEP_KEYS, [&](const char* key) { return contains(description, std::string(SETTING_CHANGE) + key); });
}

bool Halvex_Settings::isZoomStepOfEntry() const
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<App_History> history = root ? root->appHistory() : nullptr;
    if (!history || root->loadInProgress())
        return false;
    // An undo takes back the change named by the old description, and a redo carries out the one
    // named by the new description. A load is neither, even when a history exists.
    if (history->undoInProgress())
        return isZoomStepDescription(history->oldDescription());
    if (history->redoInProgress())
        return isZoomStepDescription(history->newDescription());
    return false;
}

void Halvex_Settings::holdRestoredStepsTo(double step)
{
    // The cap can only go down: at 8, a step of 10 changes nothing and a step of 6 lowers it to 6.
    // The negated comparison is deliberate in its effect, for while the cap is still NaN it holds
    // true and lets the first step in, where step < cap would not.
    if (!isnan(step) && !(step >= maximumHistoryObjectZoomFactor()))
        setMaximumHistoryObjectZoomFactor(step);
}

void Halvex_Settings::noteExtraRevert(double stepBefore, bool zoomStep)
{
    const Ref<Halvex> root = toolTarget_;
    const Ref<App_History> history = root ? root->appHistory() : nullptr;
    if (!history)
        return;
    const Ref<HistoryEntry> reached = history->historyEntry();
    // A redo has nothing left when its stack is empty, and an undo when the entry reached points
    // to no earlier one. Asking for a further revert there would lead nowhere.
    const bool nothingLeft = (history->redoInProgress() && history->redoStack().empty()) ||
                             (history->undoInProgress() && reached && reached->undoToIndex == HistoryEntry::NO_ENTRY);
    // With the present step and the cap both at 8, undoing to a recorded 12 gives 8 again and the
    // user would see no change. The flag then asks the history to go one entry further. It is
    // written on every restoration, so an earlier true does not linger.
    history->setNeedAnExtraRevert(!root->loadInProgress() && zoomStep && objectZoomFactor() == stepBefore &&
                                  !nothingLeft);
}

// Relays

void Halvex_Settings::updateMultiplier()
{
    const Ref<Halvex> root = toolTarget_;
    // The tool may exist before its drawer does, so both are tested. The setting itself is already
    // stored and can be read later.
    if (const Ref<Halvex_SelectionPanel> drawer = root ? root->selectionPanel() : nullptr)
        drawer->updateMultiplier();
}

void Halvex_Settings::updateGridAlpha(double alpha)
{
    if (const Ref<Halvex> root = toolTarget_)
        root->updateGridAlpha(alpha);
}

void Halvex_Settings::updateObjectAlpha(double alpha)
{
    if (const Ref<Halvex> root = toolTarget_)
        root->updateObjectAlpha(alpha);
}

void Halvex_Settings::updateObjectOutlineThickness(double thickness)
{
    if (const Ref<Halvex> root = toolTarget_)
        root->updateObjectOutlineThickness(thickness);
}

void Halvex_Settings::updateGridLabels(bool show)
{
    if (const Ref<Halvex> root = toolTarget_)
        root->updateGridLabels(show);
}

void Halvex_Settings::relayObjectAlpha()
{
    // Sends the present transparency to the tool again without changing the setting.
    updateObjectAlpha(objectAlpha());
}

} // namespace velmora
