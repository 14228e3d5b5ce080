/*
 * Holds the currency tool's settings and passes each change on to the workspace, the cash drawer
 * and the panels, which it reaches through the tool's root. A setter stores the new value first
 * and then runs an update method that reads the stored field, so calling an update method alone
 * reapplies the present state. With no root the fields still change and just the visible parts are
 * skipped. The overlap rule is the exception to plain storing: the workspace can refuse it, and
 * then the old rule is put back. The size lives in a stepper that construct creates, not in a
 * field here.
 */
#include "apps/tools/corvano/settings/Corvano_Settings.h"

#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/settings/Hosts.h"
#include "apps/tools/corvano/dialogs/Corvano_DepositSlipDialog.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/panels/Corvano_ButtonBarPanel.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/corvano/panels/Corvano_TotalTallyButtonPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/root/Corvano_Keyboard.h"
#include "apps/tools/corvano/selection/Corvano_MultiSelect.h"
#include "apps/tools/corvano/selection/Corvano_MultiSelectCopyButton1.h"
#include "apps/tools/corvano/selection/Corvano_OverlapWarningDialog.h"
#include "apps/tools/corvano/settings/Corvano_CurrencyZoomFactorValue.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "core/images/money/Denominations.h"
#include "core/images/money/MoneyCashDrawer.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double INITIAL_STEP = 0;
constexpr double INITIAL_LOWEST_STEP = -5;
constexpr double INITIAL_HIGHEST_STEP = 16;
/// A list longer than the denominations has repeats, which go first.
constexpr std::size_t MOST_VALUES_WITHOUT_REPEATS = 13;
constexpr double OVERLAP_DIALOG_INCHES = 5;
constexpr double DESKTOP_OVERLAP_DIALOG_HEIGHT = 5 * 4.0 / 3;

// Walks the valid denominations instead of the input, which drops unknown values and repeats in
// one go and gives the result the order of validValuesArray. For example {500, 5, 5, 3} becomes
// {5, 500}.
std::vector<int> denominationsAmong(const std::vector<int>& values)
{
    std::vector<int> kept;
    for (const unsigned value : Denominations::validValuesArray) {
        if (std::ranges::find(values, static_cast<int>(value)) != values.end())
            kept.push_back(static_cast<int>(value));
    }
    return kept;
}

} // namespace

DESCRIBE(Corvano_Settings)
{
    using S = Corvano_Settings;
    // These names are also the ones used in the broadcasts and in setDefaults, so a renamed
    // property has to be renamed there too.
    info.property("currencyValuesToDisplay", &S::currencyValuesToDisplay, &S::setCurrencyValuesToDisplay);
    info.property("showCurrencyLabels", &S::showCurrencyLabels, &S::setShowCurrencyLabels);
    info.property("currencyLabelType", &S::currencyLabelType, &S::setCurrencyLabelType);
    info.property("overlapAllowed", &S::overlapAllowed, &S::setOverlapAllowed);
    info.property("moneyDisplayClass", &S::moneyDisplayClass, &S::setMoneyDisplayClass);
    info.property("currencyZoomFactor", &S::currencyZoomFactor, &S::setCurrencyZoomFactor);
    // Has a getter and no setter, because the width is derived from the size step: step 2 gives
    // 100 + 10 × 2 = 120.
    info.property("billWidth", &S::billWidth);
}

const std::vector<int>& Corvano_Settings::standardValues()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The field currencyValuesToDisplay_ starts as a copy of it.
    static const std::vector<int> values{1, 5, 10, 25, 100, 200, 500, 1000, 2000, 5000, 10000};
    return values;
}

void Corvano_Settings::construct()
{
    Super::construct();
    const auto stepper = make<Corvano_CurrencyZoomFactorValue>();
    // Steps from -5 to 16 give bill widths from 100 - 50 = 50 to 100 + 160 = 260, starting at 100.
    stepper->init(INITIAL_LOWEST_STEP, INITIAL_HIGHEST_STEP, INITIAL_STEP);
    // currencyZoomFactor, billWidth and elementSize use this stepper without testing for null, so
    // it has to be in place before anything asks for a size.
    setObjectZoomFactorValue(stepper);
    // Written straight to the field, which skips the trace in updateMoneyDisplayClass. From here
    // on the field is not null, since the setter turns null away.
    moneyDisplayClass_ = classOf<MoneyCashDrawer>();

    setDisplayClass(classOf<Corvano_Display>());
    setMultiSelectClass(classOf<Corvano_MultiSelect>());
    setCountDialogClass(classOf<Corvano_DepositSlipDialog>());
    setSelectionPanelClass(classOf<Corvano_SelectionPanel>());
    setButtonBarPanelClass(classOf<Corvano_ButtonBarPanel>());
    setSizingPanelClass(classOf<Corvano_SelectionConfigPanel>());
    setTotalTallyButtonPanelClass(classOf<Corvano_TotalTallyButtonPanel>());
    setMultiSelectCopyButtonClass(classOf<Corvano_MultiSelectCopyButton1>());
    setElementClass(classOf<Corvano_CurrencyLabelled>());
    setKeyboardClass(classOf<Corvano_Keyboard>());
    setGridClass(classOf<Halvex_Grid>());
    setSelectedSettingDialogClass(classOf<Halvex_SelectedColourSettingDialog>());
    setMultiSelectObjectsArrayClass(classOf<Halvex_MultiSelectObjectsArray>());
    setMultiSelectBackgroundClass(classOf<App_MultiSelectBackground>());

    setObjectAlpha(1);
    setGridAlpha(0);
    setGridDivisionsPerElementSize(2);
    setUseLowerSizingPanel(true);
    setRecordIndividualKeyboardMovesToHistory(false);
    setRecordRedundantKeyboardMovesToHistory(false);
    setScaleAnnotation(true);
    setLocalizationIndex(ENGLISH);
    setUseLanguageSwitchButton(true);
    setUseFileButtons(true);
    setFileTypeFilter({"Corvano File (*.corvano)", "*.corvano"});
    setFileFromWWWSuggestion(Hosts::home() + "/examples/corvano/ShoppingTotal.corvano");
    setWorkspacesBackgroundColour(kyColour::LIGHTBLUE);
}

Ref<Corvano> Corvano_Settings::currencyRoot() const
{
    // Null when there is no tool target or it is of another class; the update methods test for
    // that before they use it.
    return as<Corvano>(toolTarget());
}

LanguageQuickSet Corvano_Settings::languageQuickSet() const
{
    // Derived from the language at each call and not stored. Any language other than French gets
    // the C format.
    return localizationIndex() == FRENCH ? LanguageQuickSet::F : LanguageQuickSet::C;
}

// The denominations

void Corvano_Settings::setCurrencyValuesToDisplay(const std::vector<int>& values)
{
    // The flag is set while fromObject runs, so a stored empty drawer can be restored although a
    // direct call with an empty list is turned away.
    if (values.empty() && !applyingRecord_) {
        trace("WARNING: an empty currencyValuesToDisplay is refused");
        return;
    }
    if (values == currencyValuesToDisplay_)
        return;
    const std::vector<int> kept = denominationsAmong(values);
    if (kept.empty())
        trace("WARNING: currencyValuesToDisplay holds no denomination");
    // A second comparison is needed after filtering: with {5, 500} in place, the list {500, 5}
    // differs from the field but filters to the same values, and nothing should be announced.
    if (kept == currencyValuesToDisplay_)
        return;
    // The exchange is evaluated before the call, so updateCurrencyValues finds the new list in the
    // field and receives the old one as its argument.
    updateCurrencyValues(std::exchange(currencyValuesToDisplay_, kept));
}

// Works on a copy and stores it only when a denomination was really added or removed. It goes to
// updateCurrencyValues directly, past the setter's refusal of an empty list, so the last
// denomination can be removed.
void Corvano_Settings::changeValueDisplay(int currentValue, bool includeValue)
{
    std::vector<int> values = currencyValuesToDisplay_;
    if (values.size() > MOST_VALUES_WITHOUT_REPEATS) {
        std::vector<int> firsts;
        for (const int value : values) {
            if (std::ranges::find(firsts, value) == firsts.end())
                firsts.push_back(value);
        }
        values = firsts;
    }
    if (!Denominations::valueIndex(currentValue)) {
        trace("WARNING: changeValueDisplay ignores ", currentValue);
        return;
    }
    const auto present = std::ranges::find(values, currentValue);
    if (includeValue && present == values.end()) {
        values.push_back(currentValue);
        // The new value was put at the end, so the list has to be sorted again: adding 10 to {1,
        // 5, 25} gives {1, 5, 25, 10} and then {1, 5, 10, 25}.
        std::ranges::sort(values);
    } else if (!includeValue && present != values.end()) {
        values.erase(present);
    } else {
        // Adding a value that is there or removing one that is not changes nothing, so the drawer
        // is left alone and no broadcast goes out.
        return;
    }
    updateCurrencyValues(std::exchange(currencyValuesToDisplay_, values));
}

// Expects the field to hold the new list already. The drawer gets it before the broadcast, and the
// broadcast goes out even when there is no root or drawer.
void Corvano_Settings::updateCurrencyValues(const std::vector<int>& oldValue)
{
    if (const Ref<Corvano> root = currencyRoot()) {
        if (const auto drawer = root->cashDrawerPanel())
            drawer->displayValues(currencyValuesToDisplay_);
    }
    broadcast("currencyValuesToDisplay", oldValue, currencyValuesToDisplay_);
}

// Labels

void Corvano_Settings::setShowCurrencyLabels(bool show)
{
    // updateLabels takes no argument and reads the field, so it has to run after the new value is
    // stored.
    change("showCurrencyLabels", showCurrencyLabels_, show, [this] { updateLabels(); });
}

void Corvano_Settings::updateLabels()
{
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return;
    if (const auto area = root->currencyWorkspace())
        area->showLabels(showCurrencyLabels_);
    if (const auto drawer = root->cashDrawerPanel())
        drawer->showLabels(showCurrencyLabels_);
    if (const auto panel = root->selectionConfigPanel())
        panel->setButtonProperties(showCurrencyLabels_);
}

void Corvano_Settings::setCurrencyLabelType(CurrencyLabelType type)
{
    change("currencyLabelType", currencyLabelType_, type, [this] { updateLabelType(); });
}

void Corvano_Settings::updateLabelType()
{
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return;
    const auto area = root->currencyWorkspace();
    // The workspace relabels its currencies and then reports whether the new labels break the
    // overlap rule. It leaves the rule itself alone; relaxing it is done below.
    const bool broken = area && area->updateLabelType(currencyLabelType_);
    if (const auto drawer = root->cashDrawerPanel())
        drawer->updateLabelType(currencyLabelType_);
    if (broken) {
        // The dialog comes before the setter because it needs the rule being given up, which the
        // next call overwrites. That call cannot be refused: under All the workspace finds no pair
        // in conflict.
        showCorvano_OverlapWarningDialog(false, overlapAllowed_);
        setOverlapAllowed(OverlapRule::All);
    }
    if (const auto panel = root->selectionConfigPanel())
        panel->updateLabelType(currencyLabelType_);
}

void Corvano_Settings::updateLanguageQuickSet(LanguageQuickSet code)
{
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return;
    if (const auto area = root->currencyWorkspace())
        area->updateLanguageQuickSet(code);
    if (const auto drawer = root->cashDrawerPanel())
        drawer->updateLanguageQuickSet(code);
}

// Display class

void Corvano_Settings::setMoneyDisplayClass(const Class* type)
{
    // Null is turned away because updateMoneyDisplayClass asks the stored class for its name.
    if (!type || type == moneyDisplayClass_)
        return;
    moneyDisplayClass_ = type;
    updateMoneyDisplayClass();
}

void Corvano_Settings::updateMoneyDisplayClass()
{
    // The drawer keeps the display it was built with: no control of the tool changes the class.
    trace("moneyDisplayClass is now ", moneyDisplayClass_->name());
}

// Overlap

void Corvano_Settings::setOverlapAllowed(OverlapRule rule)
{
    if (rule == overlapAllowed_)
        return;
    // The new rule is stored before it is tested. If the workspace refuses it,
    // updateOverlapAllowed restores the old rule and makes its own broadcast, so the ordinary one
    // is left out.
    const OverlapRule old = std::exchange(overlapAllowed_, rule);
    if (!updateOverlapAllowed(old))
        broadcast("overlapAllowed", toText(old), toText(rule));
}

// Call it with the new rule already in the field and the former one as the argument. Without a
// root or a workspace there is no layout to test, and the rule stands.
bool Corvano_Settings::updateOverlapAllowed(OverlapRule oldValue)
{
    const Ref<Corvano> root = currencyRoot();
    const auto area = root ? root->currencyWorkspace() : nullptr;
    if (!area || !area->updateOverlapAllowed(overlapAllowed_, oldValue))
        return false;
    // Suppose None is asked for while two coins touch under All: the field goes None, then back to
    // All, and the broadcast runs from "none" to "all". The refused rule was not announced on its
    // way in, so this is the one message listeners get.
    const OverlapRule refused = std::exchange(overlapAllowed_, oldValue);
    broadcast("overlapAllowed", toText(refused), toText(oldValue));
    showCorvano_OverlapWarningDialog(true);
    return true;
}

void Corvano_Settings::showCorvano_OverlapWarningDialog(bool isOverlapChange, OverlapRule oldValue)
{
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return;
    // The dialog is made at the first warning and used again for later ones; its place and size
    // are therefore settled once. On the desktop it is 5 wide and 5 × 4 / 3, about 6.67, high;
    // elsewhere it is 5 by 5.
    if (!overlapWarningDialog_) {
        overlapWarningDialog_ = DisplayObject1::create<Corvano_OverlapWarningDialog>(nullptr, {{"appTarget", root}});
        const double height = root->isDesktop() ? DESKTOP_OVERLAP_DIALOG_HEIGHT : OVERLAP_DIALOG_INCHES;
        root->addToDialogArea(overlapWarningDialog_, DialogAlign::Centre, DialogVAlign::Top, OVERLAP_DIALOG_INCHES,
                              height, !root->isDesktop());
    }
    overlapWarningDialog_->showOverlapWarning(isOverlapChange, oldValue);
}

// Size

Ref<Corvano_CurrencyZoomFactorValue> Corvano_Settings::currencyZoomFactorValue() const
{
    return as<Corvano_CurrencyZoomFactorValue>(objectZoomFactorValue());
}

double Corvano_Settings::currencyZoomFactor() const
{
    return objectZoomFactorValue()->value();
}

void Corvano_Settings::setCurrencyZoomFactor(double step)
{
    // NaN equals nothing, itself included, so it would slip past the comparison below and reach
    // the stepper.
    if (isnan(step)) {
        trace("WARNING: a currencyZoomFactor that is not a number is ignored");
        return;
    }
    const double old = currencyZoomFactor();
    if (step == old)
        return;
    objectZoomFactorValue()->setValue(step);
    // The stepper may clamp the step, so the result is read back. At step 16 a request for 20
    // leaves 16, and no broadcast is made; from 15 the same request broadcasts 15 to 16.
    if (currencyZoomFactor() != old)
        broadcast("currencyZoomFactor", old, currencyZoomFactor());
}

// Defaults and history

void Corvano_Settings::setDefaults()
{
    Super::setDefaults();
    // currencyZoomFactor and objectZoomFactor are two names for the same step, and both are
    // listed.
    keepAsDefaults({"currencyValuesToDisplay", "showCurrencyLabels", "currencyLabelType", "moneyDisplayClass",
                    "overlapAllowed", "currencyZoomFactor", "objectZoomFactor", "gridAlpha"});
}

bool Corvano_Settings::fromObject(const Record& settings)
{
    // Raised just for the call below, in which the property setters run. It must drop again
    // afterwards, or later empty lists would be accepted too.
    applyingRecord_ = true;
    const bool changed = Super::fromObject(settings);
    applyingRecord_ = false;
    return changed;
}

} // namespace velmora
