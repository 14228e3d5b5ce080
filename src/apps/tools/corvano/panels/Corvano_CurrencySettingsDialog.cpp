/*
 * Builds the check list of denominations once and brings it up to date each time the dialog is
 * shown. The first draw creates the rows, each carrying its value in cents as customValue. From
 * then on show() carries the settings into the rows as labels and ticks, and a click carries a
 * row's value back into the settings. The settings are looked up through the root when needed, not
 * kept here.
 */
#include "apps/tools/corvano/panels/Corvano_CurrencySettingsDialog.h"

#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ListEvent.h"
#include "core/images/money/Currency.h"
#include "core/images/money/Denominations.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/TitleBar1.h"
#include "core/ui/lists/CustomCheckboxRenderer.h"
#include "core/ui/lists/List1.h"

namespace velmora {

namespace {

constexpr double ROW_INSET = 10;
/// The label starts after the check box.
constexpr double TEXT_MARGIN = 0.2;

} // namespace

DESCRIBE(Corvano_CurrencySettingsDialog) {}

void Corvano_CurrencySettingsDialog::construct()
{
    Super::construct();
    setDrawWidth(WIDTH);
    // Room for every row under the title bar, within the frame's margins, so the last row shows whole.
    const double frame = titleBar()->drawHeight() + 2 * margin();
    // With twelve values the rows take 12 * 27 = 324, and the frame comes on top of that.
    setDrawHeight(ROW_HEIGHT * static_cast<double>(Denominations::validValuesArray.size()) + frame);
}

Ref<Corvano_Settings> Corvano_CurrencySettingsDialog::toolSettings() const
{
    // Null when the target is not a currency tool, so callers test the result before using it.
    const auto root = as<Corvano>(appTarget());
    return root ? root->currencySettings() : nullptr;
}

void Corvano_CurrencySettingsDialog::draw()
{
    Super::draw();
    showTitle();
    // draw() can run again, and this guard keeps the rows and the click listener from being made
    // twice.
    if (!currencyList_)
        buildList();
}

void Corvano_CurrencySettingsDialog::showTitle()
{
    const auto root = as<Corvano>(appTarget());
    if (!root)
        return;
    setTitle(root->localized(
        static_cast<const Corvano_Localization&>(*root->localization()).currencySettingsDialog.chooseCurrency));
    // The dialog keeps its width, so the title bar shrinks a long title clear of the close button.
    titleBar()->drawLabel();
}

void Corvano_CurrencySettingsDialog::buildList()
{
    currencyList_ = DisplayObject1::create<List1>(contentArea(), {{"allowMultipleSelection", true},
                                                                  {"backgroundEnabled", false},
                                                                  {"rowWidth", WIDTH - ROW_INSET},
                                                                  {"rowHeight", ROW_HEIGHT}});
    currencyList_->setCellRendererClass(classOf<CustomCheckboxRenderer>());
    for (const unsigned value : Denominations::validValuesArray) {
        const auto picture = DisplayObject1::create<Currency>(
            nullptr, {{"valueInCents", value}, {"billWidth", PICTURE_BILL_WIDTH}, {"useEffectiveScaleFactor", false}});
        // The label is provisional, since show() rewrites it in the current language and units.
        // customValue is the row's lasting identity: both show() and settingsChange() read it,
        // never the label text.
        currencyList_->addItem({{"label", formatter_.formatCurrency(value)},
                                {"customValue", value},
                                {"displayImage", picture},
                                {"autoScaleImage", false},
                                {"leftCellMargin", TEXT_MARGIN},
                                {"textHorizontalAlignment", "left"},
                                {"imageHorizontalAlignment", "right"},
                                {"imageVerticalAlignment", "middle"}});
    }
    // Sorting may leave the rows in another order than the array, which is why show() asks each
    // row for its index instead of counting.
    currencyList_->sortAllItems();
    currencyList_->addEventListener(ListEvent::ROW_CLICKED, this, &Corvano_CurrencySettingsDialog::settingsChange);
}

void Corvano_CurrencySettingsDialog::show()
{
    const Ref<Corvano_Settings> settings = toolSettings();
    // The loop below needs the list, so a dialog shown before its first draw is drawn here.
    if (!currencyList_)
        draw();
    if (settings) {
        showTitle();
        // Language and units have to reach the formatter before the loop, which formats every
        // label anew with them.
        formatter_.setLanguageQuickSet(settings->languageQuickSet());
        formatter_.setCurrencyLabelType(settings->currencyLabelType());
        std::vector<int> ticked;
        for (const Ref<CustomImageRenderer>& row : currencyList_->itemList()) {
            const int value = row->customValue().to<int>(0);
            row->setLabelText(formatter_.formatCurrency(static_cast<unsigned>(value)));
            // A row is ticked when its value is among those the settings display. The indices are
            // gathered first and applied in one call, so a value no longer displayed is simply
            // missing from the new selection.
            if (std::ranges::find(settings->currencyValuesToDisplay(), value) !=
                settings->currencyValuesToDisplay().end())
                ticked.push_back(row->index());
        }
        currencyList_->setSelectedIndices(ticked);
    }
    // Comes last so that the rows are already up to date when the dialog appears.
    Super::show();
}

void Corvano_CurrencySettingsDialog::settingsChange(ListEvent& event)
{
    const auto row = as<CustomCheckboxRenderer>(event.rowTarget);
    const Ref<Corvano_Settings> settings = toolSettings();
    if (!row || !settings)
        return;
    // The value in cents is passed on, not the row's position, so the sort order has no bearing on
    // the settings.
    settings->changeValueDisplay(row->customValue().to<int>(0), event.selected);
    if (const auto root = as<Corvano>(appTarget()))
        root->autoFirefoxRefresh();
}

} // namespace velmora
