/*
 * Fills a dialog with a two-column slip that lists how many pieces of each currency value lie on
 * the workspace. Building the content area starts a count, which sets up the formatter, labels the
 * controls, replaces the slip layer, adds the headings and then the rows. The headings return the
 * height at which the rows start, so they have to come first. The language, the label type and the
 * offered values come from the tool's settings, and without the tool or its settings no count is
 * made.
 */
#include "apps/tools/corvano/dialogs/Corvano_DepositSlipDialog.h"

#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextField1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/text/TextFormat1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/utils/NumberFormatter1.h"

#include <map>

namespace velmora {

namespace {

constexpr double PADDING = 10;
constexpr double ROW_HEIGHT = 20;
// Four paddings are taken off the width before it is halved, though only two of them lie left of
// and between the columns. With a WIDTH of 240, for example, each column would be 100 wide, the
// cells would span 10 to 110 and 120 to 220, and 20 would stay free on the right.
constexpr double COLUMN_WIDTH = (Corvano_DepositSlipDialog::WIDTH - 4 * PADDING) / 2;
constexpr double COUNT_X = PADDING;
constexpr double CURRENCY_X = PADDING + COLUMN_WIDTH + PADDING;
constexpr double FONT_SIZE = 14;
constexpr std::array<Colour, 2> ROW_COLOURS{0xADD8E6, 0xFFFFFF};

// The cast is unchecked, so the root has to carry a Corvano_Localization, and its localization
// must not be null.
const Corvano_Localization& textsOf(const App& root)
{
    return static_cast<const Corvano_Localization&>(*root.localization());
}

// The search starts at index 1, so a line break at the very start does not count: "A\nB" gives
// true, "\nAB" and an empty text give false.
bool breaksAfterFirstCharacter(const std::string& text)
{
    return text.find('\n', 1) != std::string::npos;
}

/// How many of each value, in cents, lie on the workspace.
std::map<unsigned, double> countByValue(const Corvano& root)
{
    // Only values that are present get an entry, so the map is empty when there is no workspace or
    // nothing lies on it.
    std::map<unsigned, double> counts;
    if (const auto area = root.currencyWorkspace()) {
        for (const auto& currency : area->currencies())
            ++counts[currency->valueInCents()];
    }
    return counts;
}

/// A cell of a row: a coloured box with the text on its right, shrunk to fit.
void addSlipCell(const Ref<Sprite>& slip, double x, double y, const std::string& text, Colour background)
{
    // The box is created before the text so that the text lies over it.
    DisplayObject1::create<Rectangle1>(slip, {{"x", x},
                                              {"y", y},
                                              {"drawWidth", COLUMN_WIDTH},
                                              {"drawHeight", ROW_HEIGHT},
                                              {"fillColour", background},
                                              {"outlineAlpha", 0}});
    DisplayObject1::create<TextFieldFitted1>(slip, {{"x", x},
                                                    {"y", y},
                                                    {"width", COLUMN_WIDTH},
                                                    {"height", ROW_HEIGHT},
                                                    {"multiline", true},
                                                    {"resetDimensionsOnFit", false},
                                                    {"textFormatInit", {{"size", FONT_SIZE}, {"align", "right"}}},
                                                    {"text", text}});
}

/// A column heading at the top of the slip. The headings keep the standard size: a two-line heading is not shrunk,
/// nor a one-line one blown up beside it. The field keeps its column's width, so that it ends where the cells end.
void addSlipHeading(const Ref<Sprite>& slip, double x, double height, const std::string& text,
                    const Ref<TextFormat1>& format)
{
    DisplayObject1::create<TextField1>(slip, {{"name", std::string(Corvano_DepositSlipDialog::HEADING_NAME)},
                                              {"x", x},
                                              {"y", PADDING},
                                              {"width", COLUMN_WIDTH},
                                              {"height", height},
                                              {"autoSize", AutoSize::None},
                                              {"multiline", true},
                                              {"selectable", false},
                                              {"mouseEnabled", false},
                                              {"defaultTextFormat", format},
                                              {"text", text}});
}

} // namespace

DESCRIBE(Corvano_DepositSlipDialog) {}

void Corvano_DepositSlipDialog::construct()
{
    Super::construct();
    setDrawWidth(WIDTH);
    setDrawHeight(HEIGHT);
}

// Gives null when the dialog's target is not a Corvano, so callers have to test the result.
Ref<Corvano_Settings> Corvano_DepositSlipDialog::toolSettings() const
{
    const auto root = as<Corvano>(toolTarget());
    return root ? root->currencySettings() : nullptr;
}

void Corvano_DepositSlipDialog::draw()
{
    // The language is set again ahead of the base class's drawing, as it may have changed since
    // the last count.
    if (const auto settings = toolSettings())
        formatter_.setLanguageQuickSet(settings->languageQuickSet());
    Super::draw();
}

void Corvano_DepositSlipDialog::buildContentArea()
{
    // The workspace stays usable beside the slip.
    if (noHitRectangle())
        noHitRectangle()->setVisible(false);
    const auto settings = toolSettings();
    createCount(settings && settings->showZeroAmounts());
    Super::buildContentArea();
}

// Counts afresh at each call, whatever the second argument says. If the tool or its settings are
// missing, it returns before touching anything, and an earlier slip and its rows stay as they are.
void Corvano_DepositSlipDialog::createCount(bool showZeroAmounts, bool /*demandRecount*/)
{
    const auto root = as<Corvano>(toolTarget());
    const auto settings = toolSettings();
    if (!root || !settings)
        return;
    // Both formatter settings have to be in place before addRows, which stores finished text.
    formatter_.setLanguageQuickSet(settings->languageQuickSet());
    formatter_.setCurrencyLabelType(settings->currencyLabelType());
    labelControls(*root, showZeroAmounts);
    const Ref<Sprite> slip = makeSlipLayer();
    const double rowsTop = addHeadings(slip, *root);
    addRows(slip, rowsTop, countByValue(*root), *settings, showZeroAmounts);
}

void Corvano_DepositSlipDialog::labelControls(const Corvano& root, bool showZeroAmounts)
{
    const auto& texts = textsOf(root);
    setTitle(root.localized(texts.total.tooltips.objectCount));
    if (zeroAmountText())
        zeroAmountText()->setText(root.localized(texts.total.includeZero));
    // The box shows the value passed in for this count, not the one stored in the settings.
    if (zeroAmountsCheckBox())
        zeroAmountsCheckBox()->setIsSelected(showZeroAmounts);
}

Ref<Sprite> Corvano_DepositSlipDialog::makeSlipLayer()
{
    // The slip is made anew at every count.
    static constexpr std::string_view SLIP_NAME = "depositSlip";
    // The name is the only link to the slip of the count before; without this removal the old
    // cells would stay beneath the new ones.
    if (const auto previous = contentArea()->getChildByName(SLIP_NAME))
        previous->removeFromParent();
    return DisplayObject1::create<Sprite>(contentArea(), {{"name", std::string(SLIP_NAME)}});
}

double Corvano_DepositSlipDialog::addHeadings(const Ref<Sprite>& slip, const Corvano& root) const
{
    const auto& texts = textsOf(root);
    const std::string countHeader = root.localized(texts.total.count);
    const std::string currencyHeader = root.localized(texts.totalCurrency);
    // One heading with two lines makes both headings two rows high, so that the columns start
    // level. The rows then begin at 10 + 40 = 50 instead of 10 + 20 = 30.
    const double height = breaksAfterFirstCharacter(countHeader) || breaksAfterFirstCharacter(currencyHeader)
                              ? 2 * ROW_HEIGHT
                              : ROW_HEIGHT;
    addSlipHeading(slip, COUNT_X, height, countHeader, textFormatLabelBold());
    addSlipHeading(slip, CURRENCY_X, height, currencyHeader, textFormatLabelBold());
    return PADDING + height;
}

// The map is taken by value because looking up a value that is not on the workspace inserts a zero
// entry. Rows follow the order of ROW_VALUES, and a counted value missing from that list gets no
// row.
void Corvano_DepositSlipDialog::addRows(const Ref<Sprite>& slip, double y, std::map<unsigned, double> counts,
                                        const Corvano_Settings& settings, bool showZeroAmounts)
{
    NumberFormatter1 numbers(settings.languageQuickSet());
    // Clearing also restarts the colours, which depend on the number of rows so far.
    rows_.clear();
    const auto& offered = settings.currencyValuesToDisplay();
    for (const unsigned value : ROW_VALUES) {
        const double count = counts[value];
        const bool isOffered = std::ranges::find(offered, static_cast<int>(value)) != offered.end();
        // A value that is present is listed even if the settings do not offer it. A zero row needs
        // both the option and an offered value: with zeros switched on, a value with count 0 that
        // is not offered is still left out.
        if (count == 0 && !(showZeroAmounts && isOffered))
            continue;
        // Read before the row is stored, so the first row takes colour 0, the second colour 1 and
        // the third colour 0 again. Skipped values do not disturb the alternation.
        const Colour background = ROW_COLOURS[rows_.size() % 2];
        rows_.push_back({numbers.formatNumber(count), formatter_.formatCurrency(value), background});
        addSlipCell(slip, COUNT_X, y, rows_.back().count, background);
        addSlipCell(slip, CURRENCY_X, y, rows_.back().currency, background);
        y += ROW_HEIGHT;
    }
}

} // namespace velmora
