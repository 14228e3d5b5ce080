/*
 * Turns the stage size, the panels and the screen density into a smallest and a largest bill width
 * in pixels, and those into whole size steps for the settings. The two width methods recompute on
 * every call and store their results in fields, which are NaN until then, so code that reads the
 * fields has to call the methods first. setDefaultZoomFactor refreshes both limits, picks a
 * starting width and hands it to setCurrencyZoomFactor, which converts it to a step and passes it
 * on to the selection and, during the first build, the defaults.
 */
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_CurrencyZoomFactorValue.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "platform/display/Stage.h"

// The range of bill widths that the stage allows, and the size the tool starts with.

namespace velmora {

namespace {

constexpr double SMALLEST_BILL_WIDTH = 60;
constexpr double SMALLEST_BILL_INCHES = 0.5;
/// A coin bin's border, as a share of the bill width, on each side.
constexpr double BIN_BORDER = 2 * 0.025;
constexpr double DEFAULT_BILL_CM = 2;
constexpr double BILLS_ACROSS_THE_SHORTER_SIDE = 5.5;
constexpr double HIGHLIGHTS_ACROSS = 10;

// Both members are bill widths, not stage measures: the widest bill that the stage's height
// allows, and the widest that its width allows. The smaller one decides.
struct Bounds {
    double height;
    double width;
};

} // namespace

// At 96 pixels per inch half an inch is 48, so the floor of 60 applies; at 133 it is 66.5, rounded
// up to 67.
double Corvano::minBillWidth()
{
    minBillWidth_ = max(SMALLEST_BILL_WIDTH, std::ceil(SMALLEST_BILL_INCHES * inch()));
    return minBillWidth_;
}

double Corvano::maxBillWidth()
{
    // The drawer stands in the left column between the top row with the lower panel under it and the count button's
    // row at the bottom; a panel not built yet counts as one button high.
    const auto rowHeight = [this](const Ref<App_Area>& panel) {
        return panel ? max(buttonSize(), panel->height()) : buttonSize();
    };
    const double column = rowHeight(sizingPanel()) + rowHeight(lowerSizingPanel()) + rowHeight(totalTallyButtonPanel());
    const double toggle = selectionPanel() && selectionPanel()->toggleWidth() > buttonSize()
                              ? selectionPanel()->toggleWidth()
                              : buttonSize();
    // The tallest drawer: a row of upright notes above two layers of coin bins, beside its tab.
    const auto bounds = [&](double stageWidth, double stageHeight) {
        // With a 1024 by 768 stage, a margin of 10 and 60 for every panel and the toggle, height
        // gives (768 - 240) / 2.366 = 223.2 and width gives (1024 - 120) / 2.79 = 324.0, so the
        // limit is 223.
        return Bounds{(stageHeight - (6 * margin() + column)) / (9 * BIN_BORDER + 1 + 2 * NOTE_RATIO),
                      (stageWidth - (6 * margin() + toggle)) / (10 * BIN_BORDER + 5 * NOTE_RATIO)};
    };
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    const Bounds upright = bounds(width, height);
    // The same panel sizes with the stage's sides swapped. In the example above this gives 331.4
    // and 232.3, so the limit in either orientation becomes 232.
    const Bounds turned = bounds(height, width);
    const double most = std::floor(min(upright.height, upright.width));
    const double mostTurned = std::floor(min(turned.height, turned.width));

    const double least = minBillWidth();
    // When the drawer cannot fit even at the smallest width, both stored limits fall back to that
    // minimum, which keeps the pixel range from turning upside down.
    if (most < least) {
        maxBillWidth_ = maxBillWidthInEitherOrientation_ = least;
        return maxBillWidth_;
    }
    maxBillWidth_ = most;
    maxBillWidthInEitherOrientation_ = max(most, mostTurned);
    return maxBillWidth_;
}

// The minimum step is rounded up and the maximum down, so that neither passes its pixel limit. A
// range narrower than one step can come out empty: quotients of 2.3 and 2.7 give a minimum of 3
// and a maximum of 2.
void Corvano::setMinBillWidth()
{
    currencySettings()->setSizeStepperMin(
        std::ceil((minBillWidth() - Corvano_Settings::BILL_WIDTH_ZERO) / Corvano_Settings::BILL_WIDTH_PER_STEP));
}

void Corvano::setMaxBillWidth()
{
    currencySettings()->setSizeStepperMax(
        std::floor((maxBillWidth() - Corvano_Settings::BILL_WIDTH_ZERO) / Corvano_Settings::BILL_WIDTH_PER_STEP));
}

double Corvano::minElementSize()
{
    return round(minBillWidth() / 4);
}

double Corvano::maxElementSize()
{
    return round(maxBillWidth() / 4);
}

double Corvano::smallestCellWidthAllowed() const
{
    // Reads the stored minimum step instead of computing it, so the result is as recent as the
    // last setMinBillWidth().
    const Ref<Corvano_Settings> settings = currencySettings();
    return round(Corvano_Settings::elementSizeAt(settings->sizeStepperMin()) / settings->gridDivisionsPerElementSize());
}

void Corvano::setDefaultZoomFactor()
{
    // These two calls come first because the next line reads the fields they fill.
    setMinBillWidth();
    setMaxBillWidth();
    const double candidate = max((minBillWidth_ + maxBillWidthInEitherOrientation_) / 2, round(DEFAULT_BILL_CM * cm()));
    double allowance = 2 * margin();
    if (multiSelector())
        allowance += HIGHLIGHTS_ACROSS * multiSelector()->highlightBoundsDifferential();
    const double shorter = min(stage()->stageWidth(), stage()->stageHeight());
    // Caps the default so that 5.5 bills fit across the shorter side. With limits of 60 and 232
    // the midpoint is 146, but a shorter side of 768 less an allowance of 20 gives 748 / 5.5 =
    // 136, which wins.
    const double largestDefault = max(std::floor((shorter - allowance) / BILLS_ACROSS_THE_SHORTER_SIDE), minBillWidth_);
    setCurrencyZoomFactor(min(candidate, largestDefault), true);
    setPanelXOffset();
}

void Corvano::setCurrencyZoomFactor(double newBillWidth, bool setDefaultOnly)
{
    const double starting =
        round((newBillWidth - Corvano_Settings::BILL_WIDTH_ZERO) / Corvano_Settings::BILL_WIDTH_PER_STEP);
    // The limits are refreshed again because this method can be called on its own, and the cap
    // below needs the current maximum step.
    setMinBillWidth();
    setMaxBillWidth();
    const Ref<Corvano_Settings> settings = currencySettings();
    const double step = min(starting, settings->sizeStepperMax());
    if (const auto selector = as<Halvex_MultiSelect>(multiSelector()))
        selector->updateObjectZoomFactor(step, settings->sizeStepperMax());
    // The defaults are written just during the first build and when asked for; at other times the
    // call updates the selection and the limits and leaves them alone.
    if (buildingForFirstTime() && setDefaultOnly) {
        settings->defaultSettings().set("currencyZoomFactor", step);
        settings->defaultSettings().set("objectZoomFactor", step);
    }
    settings->objectZoomFactorValue()->setMaxMinFromTool(this);
}

} // namespace velmora
