/*
 * Plugs the currency tool's own settings, localization, workspace, history and lower panel into
 * the base tool through overridden hooks, and adapts selection and language switching to them. The
 * accessors fetch parts from the base class and cast them to the currency types on demand, so
 * callers test for an empty reference while the tool is still being built. The config panel and
 * the information dialog are held in fields of this class instead. A change of language passes
 * through the base class first, then the panels, and ends in the settings.
 */
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/root/CorvanoVersion.h"

#include "apps/appKit/areas/App_AreaParameters.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/corvano/dialogs/Corvano_InfoDialog.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/history/Corvano_History.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/corvano/panels/Corvano_TotalTallyButtonPanel.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "core/display/grids/GridRectangular1.h"

// Construction, the framework's hooks, the selection, the language and the information dialog. The sizes and the
// start-up are in the Corvano*.cpp beside this.

namespace velmora {

namespace {

constexpr double DESIGN_PIXELS_PER_INCH = 72;
constexpr double BUTTON_INCHES = 0.5;
constexpr double WARNING_WIDTH = 600;
constexpr double WARNING_HEIGHT = 450;
constexpr int BUTTONS_IN_SIZING_PANEL = 3;
constexpr double INFO_DIALOG_INCHES = 5;
constexpr double INFO_DIALOG_INCHES_ON_DESKTOP = 10;

} // namespace

DESCRIBE(Corvano) {}

// The base class constructs first, so that the values set here replace whatever it put in place.
void Corvano::construct()
{
    Super::construct();
    setVersionString(std::string("Version ") + CORVANO_VERSION);
    setDesignPixelsPerInch(DESIGN_PIXELS_PER_INCH);
    setStandardButtonInchesWidth(BUTTON_INCHES);
    setMinimumStageWidthForWindowSizeWarning(WARNING_WIDTH);
    setMinimumStageHeightForWindowSizeWarning(WARNING_HEIGHT);
    setNumberOfButtonsInSizingPanel(BUTTONS_IN_SIZING_PANEL);
}

Ref<Corvano_Settings> Corvano::currencySettings() const
{
    return as<Corvano_Settings>(toolSettings());
}

Ref<Corvano_Workspace> Corvano::currencyWorkspace() const
{
    return as<Corvano_Workspace>(workspace());
}

Ref<Corvano_SelectionPanel> Corvano::cashDrawerPanel() const
{
    return as<Corvano_SelectionPanel>(selectionPanel());
}

Ref<Corvano_CurrencySizingPanel> Corvano::currencySizingPanel() const
{
    return as<Corvano_CurrencySizingPanel>(lowerSizingPanel());
}

// The framework's hooks

void Corvano::instantiateSettings()
{
    setLocalization(make<Corvano_Localization>());
    setToolSettings(make<Corvano_Settings>());
}

void Corvano::createWorkspace()
{
    addToolWorkspace(classOf<Corvano_Workspace>());
}

void Corvano::createAppHistory()
{
    setAppHistory(make<Corvano_History>());
}

void Corvano::createLowerSizingPanel()
{
    constexpr double LOWER_PANEL_WIDTH_SHARE = 3.0 / 12;
    // Passed as both the minimum and the maximum height, which pins the panel to half of the
    // button row's limit: a row limit of 0.2 gives 0.1 for both.
    const double heightShare = buttonRowMaxHeight() / 2;
    const auto panel =
        DisplayObject1::create<Corvano_CurrencySizingPanel>(this, {{"toolTarget", this},
                                                                   {"appTarget", this},
                                                                   {"vPadding", std::floor(buttonSize() / 12)},
                                                                   {"hPadding", margin()},
                                                                   {"orientation", "horizontal"},
                                                                   {"align", "left"},
                                                                   {"vAlign", "middle"},
                                                                   {"scaleable", "Y"},
                                                                   {"maxStageWidthPercent", LOWER_PANEL_WIDTH_SHARE},
                                                                   {"minStageHeightPercent", heightShare},
                                                                   {"maxStageHeightPercent", heightShare},
                                                                   {"backgroundAlpha", 0}});
    setLowerSizingPanel(panel);
    addArea(panel, {.relative = RelativeSlot::LeftTop,
                    .align = Align::Left,
                    .vAlign = VAlign::Top,
                    .xOffset = margin(),
                    .yOffset = 0});
    // The field is filled here, not when the sizing panel is made, so that panel has to exist
    // before this hook runs. Until then selectionConfigPanel() returns an empty reference and a
    // change of language skips the panel.
    selectionConfigPanel_ = as<Corvano_SelectionConfigPanel>(sizingPanel());
}

// Selection

void Corvano::initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                                  const Ref<DisplayObjectContainer>& objectLayer)
{
    // The selector is fetched after this call and used without a test, so the base class must have
    // set one by the time it returns.
    Super::initiateMultiSelect(multiSelectClass, backgroundLayer, objectLayer);
    const Ref<App_MultiSelect> selector = multiSelector();
    std::vector<Ref<DisplayObject>> keepClear;
    if (lowerSizingPanel())
        keepClear.push_back(lowerSizingPanel());
    if (totalTallyButtonPanel())
        keepClear.push_back(totalTallyButtonPanel());
    selector->setAvoidTheseObjectsArray(keepClear);
    // The recycle area joins the list after the first setter has been called, so it counts as an
    // obstacle for copying but is not in the list given to setAvoidTheseObjectsArray.
    if (recycleArea())
        keepClear.push_back(recycleArea());
    selector->setAvoidCopyingOntoTheseObjectsArray(keepClear);
    // A reference to the selector's own list, so the push below changes the selector directly. The
    // search beforehand keeps the lower panel from being entered twice if the list already holds
    // it.
    auto& atTop = selector->avoidCopyButtonPlacementAtTopArray();
    if (lowerSizingPanel() && std::ranges::find(atTop, Ref<DisplayObject>(lowerSizingPanel())) == atTop.end())
        atTop.push_back(lowerSizingPanel());
    selector->setObjectActiveComponent("currencyLabelled");
}

// Leaves the margins as they are until the selector, the workspace and its grid all exist.
void Corvano::recalculateMultiSelectorMargins()
{
    const Ref<App_MultiSelect> selector = multiSelector();
    const Ref<Halvex_Workspace> area = workspace();
    if (!selector || !area || !area->grid())
        return;
    // Another kind of grid makes this cast null, and the half cell is then left out of the margins
    // below.
    const auto* cells = dynamic_cast<const GridRectangular1*>(area->grid().get());
    const double overhang = selector->highlightBoundsDifferential();
    selector->setMoveTopMargin(area->gridYOffset());
    selector->setMoveLeftMargin(area->gridXOffset());
    // Half a cell is added to the margin and the highlight's overhang: a margin of 10, an overhang
    // of 4 and cells 40 high give 10 + 4 + 20 = 34. The top and left margins use the grid's
    // offsets alone.
    selector->setMoveBottomMargin(margin() + overhang + (cells ? cells->cellHeight() / 2 : 0));
    selector->setMoveRightMargin(margin() + overhang + (cells ? cells->cellWidth() / 2 : 0));
}

// Language

void Corvano::changeLocalization(int language)
{
    Super::changeLocalization(language);
    // Without the button bar the panels are not addressed, and the quick set at the end is not
    // updated either.
    if (!halvexButtonBarPanel())
        return;
    if (const auto drawer = cashDrawerPanel())
        drawer->switchLanguage();
    if (selectionConfigPanel_)
        selectionConfigPanel_->switchLanguage();
    if (const auto lower = currencySizingPanel())
        lower->switchLanguage();
    if (const auto tally = as<Corvano_TotalTallyButtonPanel>(totalTallyButtonPanel()))
        tally->switchLanguage();
    // French selects F, and every other language falls to C. The settings are used without a test,
    // so they must be in place once the button bar exists.
    currencySettings()->updateLanguageQuickSet(language == FRENCH ? LanguageQuickSet::F : LanguageQuickSet::C);
}

// Information

void Corvano::showInfoDialog()
{
    // The dialog is built on the first request and kept. Its size is therefore chosen once, from
    // isDesktop() at that moment, and later calls just show it again.
    if (!corvanoInfoDialog_) {
        corvanoInfoDialog_ =
            DisplayObject1::create<Corvano_InfoDialog>(nullptr, {{"toolTarget", this}, {"appTarget", this}});
        const double inches = isDesktop() ? INFO_DIALOG_INCHES_ON_DESKTOP : INFO_DIALOG_INCHES;
        addToDialogArea(corvanoInfoDialog_, DialogAlign::Centre, DialogVAlign::WindowTop, inches, inches, true);
        setInfoDialog(corvanoInfoDialog_);
    }
    corvanoInfoDialog_->show();
}

} // namespace velmora
