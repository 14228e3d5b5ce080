/*
 * Sets up the tile tool: its measurements, its own settings, texts, workspace and history, and the
 * last step of its start-up. The framework's base class drives the order, and the overrides here
 * supply the tile versions of the parts or adjust what the base has just made. The build ends in
 * resizeTimerHandler, which waits for the drawer, chooses the first tile size and shows the
 * opening dialog.
 */
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/root/PavitoVersion.h"

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/areas/App_AreaParameters.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/history/Pavito_History.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "platform/system/Sound.h"

// Construction, the parts of the tile tool and the start-up.

namespace velmora {

namespace {

constexpr double DESIGN_PIXELS_PER_INCH = 72;
constexpr double BUTTON_INCHES = 0.5;
constexpr int BUTTONS_IN_SIZING_PANEL = 4;
constexpr int BUTTONS_ACROSS = 13;
constexpr double WARNING_WIDTH = 500;
constexpr double WARNING_HEIGHT = 450;
constexpr double TILE_HIGHLIGHT_OFFSET = 3;
constexpr double DRAWER_TOP_MARGINS = 3.65;
constexpr Milliseconds RESIZE_RETRY = 1000ms;

} // namespace

DESCRIBE(Pavito) {}

void Pavito::construct()
{
    Super::construct();
    setVersionString(std::string("Version ") + PAVITO_VERSION);
    setDesignPixelsPerInch(DESIGN_PIXELS_PER_INCH);
    setStandardButtonInchesWidth(BUTTON_INCHES);
    setNumberOfButtonsInSizingPanel(BUTTONS_IN_SIZING_PANEL);
    setNumberOfButtonsAcross(BUTTONS_ACROSS);
    setMinimumStageWidthForWindowSizeWarning(WARNING_WIDTH);
    setMinimumStageHeightForWindowSizeWarning(WARNING_HEIGHT);
}

// The typed accessors cast what the base class stores. Callers test those for the workspace and
// the drawer for null, because both can be asked for before they are made.
Ref<Pavito_Settings> Pavito::tileSettings() const
{
    return as<Pavito_Settings>(toolSettings());
}

Ref<Pavito_Localization> Pavito::tileLocalization() const
{
    return as<Pavito_Localization>(localization());
}

Ref<Pavito_Workspace> Pavito::tileWorkspace() const
{
    return as<Pavito_Workspace>(workspace());
}

Ref<Pavito_SelectionPanel> Pavito::tileSelectionPanel() const
{
    return as<Pavito_SelectionPanel>(selectionPanel());
}

void Pavito::instantiateSettings()
{
    setLocalization(make<Pavito_Localization>());
    setToolSettings(make<Pavito_Settings>());
}

void Pavito::createWorkspace()
{
    addToolWorkspace(classOf<Pavito_Workspace>());
}

void Pavito::createAppHistory()
{
    setAppHistory(make<Pavito_History>());
}

void Pavito::init(const Ref<Event>& event)
{
    Super::init(event);
    // The base init may leave no selector, so the offset is set just when there is one.
    if (multiSelector())
        multiSelector()->setHighlightOffset(TILE_HIGHLIGHT_OFFSET);
}

void Pavito::initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                                 const Ref<DisplayObjectContainer>& objectLayer)
{
    Super::initiateMultiSelect(multiSelectClass, backgroundLayer, objectLayer);
    // This follows the base call because the selector it is set on must exist by then.
    multiSelector()->setObjectActiveComponent(Pavito_Tile::BLOCK_CONTAINER);
}

// The caller's arguments are ignored: the tile drawer has a fixed place at the top left, with its
// own margins.
void Pavito::addSelectionPanelArea(Align, VAlign, RelativeSlot, double, double)
{
    Super::addSelectionPanelArea(Align::Left, VAlign::Top, RelativeSlot::LeftTop, 1, DRAWER_TOP_MARGINS);
}

void Pavito::shieldsDown()
{
    Super::shieldsDown();
    // Lowering the shields must not leave the shortcuts active behind an opening dialog that is
    // still showing.
    if (isOpeningDialogVisible())
        setKeyboardShortcutsEnabled(false);
}

void Pavito::resizeTimerHandler(Event& tick)
{
    // The steps below use the drawer without further checks, so the timer is set to 1000 ms and
    // tried again until the drawer exists.
    if (!selectionPanel()) {
        warn("the resize timer expired before the drawer was made");
        resizeTimer()->setDelay(RESIZE_RETRY);
        resizeTimer()->restart();
        return;
    }
    // The size is chosen before the base handler runs, so that the first layout already uses it.
    // NaN is the fallback when the default settings yield no number.
    if (buildingForFirstTime()) {
        setDefaultZoomFactor();
        toolSettings()->setObjectZoomFactor(toolSettings()->defaultSettings()["objectZoomFactor"].to<double>(NaN));
        selectionPanel()->updateObjectZoomFactor(toolSettings()->objectZoomFactor(), 0);
    }
    Super::resizeTimerHandler(tick);
    // The flag has to stay set until here, since the block above and this one both test it. The
    // dialog is shown before the shields go down because shieldsDown asks whether it is visible.
    if (buildingForFirstTime()) {
        showOpeningDialog();
        shieldsDown();
        setBuildingForFirstTime(false);
        return;
    }
    shieldsDown();
    // A layer that already holds annotations is left at its present scale.
    if (annotationLayer() && annotationLayer()->isAnnotationEmpty())
        scaleAnnotationLayer(1);
}

} // namespace velmora
