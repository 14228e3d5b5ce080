/*
 * Configures the framework for the tile tool and carries changes of shape and palette to the
 * tool's root object. Construction chooses the classes to instantiate, the permitted selection
 * features and the starting look. Later, a setter checks its value, stores it and passes it on to
 * the root, which may be absent, so the methods that use it test for it first. The defaults are
 * kept in a separate record, which loading adapts to the current palette so that a restore returns
 * to values that suit it. The colour sets and the per-palette defaults are found by one shared
 * index.
 */
#include "apps/tools/pavito/settings/Pavito_Settings.h"

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/settings/Hosts.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_CountDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_SelectedColourSettingDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsDialog.h"
#include "apps/tools/pavito/drawer/Pavito_Display.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/panels/Pavito_ButtonBarPanel.h"
#include "apps/tools/pavito/panels/Pavito_SizingPanel.h"
#include "apps/tools/pavito/panels/Pavito_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/root/Pavito_Keyboard.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelectBackground.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelectCopyButton1.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"

namespace velmora {

namespace {

// Fills the places of a row that has fewer colours than the others.
constexpr int E = Pavito_Settings::EMPTY_COLOUR;
constexpr std::size_t CLONER_COUNT = Halvex_Settings::STANDARD_COLOUR_COUNT;
// An index from 0, so this is the sixteenth background on offer.
constexpr std::size_t WORKSPACE_BACKGROUND_SLOT = 15;
constexpr Colour TILE_WORKSPACE_BACKGROUND = 0xFBFAF9;
constexpr double TILE_ALPHA = 0.8;

// The rows of the table below are picked by `paletteIndex`, so they must stand in the order of
// COLOUR_PALETTE_TYPES.
struct PaletteDefaults {
    std::string_view paletteType;
    double tileEllipsePercent;
    double objectOutlineThickness;
};

/// What each colour set makes of the tiles, and so what restoring the defaults returns to.
constexpr PaletteDefaults PALETTE_DEFAULTS[] = {
    {Pavito_Settings::FEW, 0, 1},
    {Pavito_Settings::MANY, 0.66, 1},
    {Pavito_Settings::BEAD, 1, NaN},
};

// Makes the conversion explicit, so that colours can share a row with the int filler `E`.
int c(Colour colour)
{
    return static_cast<int>(colour);
}

} // namespace

DESCRIBE(Pavito_Settings)
{
    using S = Pavito_Settings;
    // Properties registered with a setter pass through its checks and its updates of the workspace
    // when written by name; those registered as fields are plain members without such a step.
    info.property("colourPaletteType", &S::colourPaletteType, &S::setColourPaletteType);
    info.property("tileEllipsePercent", &S::tileEllipsePercent, &S::setTileEllipsePercent);
    info.field("roundedEllipsePercent", &S::roundedEllipsePercent_);
    info.field("applyShapeChangesToWorkspace", &S::applyShapeChangesToWorkspace_);
    info.property("clonerColoursArray", &S::clonerColoursArray, &S::setClonerColoursArray);
}

// Six rows of one colour each, where the other two sets have seven rows of six places.
const Pavito_Settings::ColourSet& Pavito_Settings::fewColourArray()
{
    static const ColourSet set{{c(kyColour::RED)},    {c(kyColour::LIME)},    {c(kyColour::BLUE)},
                               {c(kyColour::YELLOW)}, {c(kyColour::HOTPINK)}, {c(kyColour::BLACK)}};
    return set;
}

const Pavito_Settings::ColourSet& Pavito_Settings::manyColourArray()
{
    using K = kyColour;
    static const ColourSet set{
        {c(K::BLUE), c(K::NAVY), c(K::MEDIUMBLUE), c(K::CRAYOLA_Blue), c(K::CRAYOLA_Indigo), c(K::CRAYOLA_Blue_Violet)},
        {c(K::LIME), c(K::DARKGREEN), c(K::FORESTGREEN), c(K::CRAYOLA_Green), c(K::OLIVE), c(K::CRAYOLA_Yellow_Green)},
        {c(K::RED), c(K::MAROON), c(K::CRAYOLA_Red), c(K::CRAYOLA_Scarlet), c(K::CRAYOLA_Red_Orange),
         c(K::CRAYOLA_Violet_Red)},
        {c(K::YELLOW), c(K::CRAYOLA_Dandelion), c(K::CRAYOLA_Green_Yellow), c(K::CRAYOLA_Orange), c(K::ORANGE),
         c(K::CRAYOLA_Apricot)},
        {c(K::HOTPINK), c(K::PURPLE), c(K::FUCHSIA), c(K::DEEPPINK), c(K::CRAYOLA_Red_Violet),
         c(K::CRAYOLA_Carnation_Pink)},
        {c(K::BLACK), c(K::TEAL), c(K::CRAYOLA_Blue_Green), c(K::AQUA), c(K::CRAYOLA_Gray), c(K::SILVER)},
        {c(K::CRAYOLA_Raw_Umber), c(K::CRAYOLA_Brown), c(K::CHOCOLATE), c(K::TAN), c(K::CRAYOLA_Gold), c(K::WHITE)},
    };
    return set;
}

const Pavito_Settings::ColourSet& Pavito_Settings::beadColourArray()
{
    using K = kyColour;
    // The last row has only two colours, and four fillers bring it to the length of the others.
    static const ColourSet set{
        {c(K::CRAYOLA_Sky_Blue), c(K::LIGHTSTEELBLUE), c(K::DODGERBLUE), c(K::CRAYOLA_Blue), c(K::MEDIUMBLUE),
         c(K::BLUE)},
        {c(K::CRAYOLA_Electric_Lime), c(K::CRAYOLA_Yellow_Green), c(K::CRAYOLA_Inchworm), c(K::PALEGREEN),
         c(K::CRAYOLA_Screamin_Green), c(K::LIGHTGREY)},
        {c(K::CRAYOLA_Ultra_Yellow), c(K::SALMON), c(K::CRAYOLA_Mango_Tango), c(K::CRAYOLA_Outrageous_Orange),
         c(K::CRAYOLA_Sunglow), c(K::BURLYWOOD)},
        {c(K::CRAYOLA_Carnation_Pink), c(K::CRAYOLA_Magenta), c(K::CRAYOLA_Razzle_Dazzle_Rose), c(K::CRAYOLA_Brick_Red),
         c(K::DARKRED), c(K::BROWN)},
        {c(K::CRAYOLA_Plum), c(K::CRAYOLA_Violet), c(K::DARKVIOLET), c(K::MEDIUMSLATEBLUE), c(K::ROYALBLUE),
         c(K::DEEPSKYBLUE)},
        {c(K::MEDIUMSPRINGGREEN), c(K::OLIVE), c(K::FORESTGREEN), c(K::CRAYOLA_Tropical_Rain_Forest), c(K::DARKGREEN),
         c(K::SILVER)},
        {c(K::BLACK), c(K::WHITE), E, E, E, E},
    };
    return set;
}

// An unknown name gives 0, the first palette type, so callers can use the result as an index
// without a check of their own.
std::size_t Pavito_Settings::paletteIndex(std::string_view paletteType)
{
    const auto found = std::ranges::find(COLOUR_PALETTE_TYPES, paletteType);
    return found == COLOUR_PALETTE_TYPES.end() ? 0 : static_cast<std::size_t>(found - COLOUR_PALETTE_TYPES.begin());
}

const Pavito_Settings::ColourSet& Pavito_Settings::colourSetNamed(std::string_view paletteType)
{
    // The order must match COLOUR_PALETTE_TYPES. A new palette type needs an entry at the same
    // position both here and in PALETTE_DEFAULTS, because neither lookup checks the index against
    // its table.
    static const std::array<const ColourSet*, 3> sets{&fewColourArray(), &manyColourArray(), &beadColourArray()};
    return *sets[paletteIndex(paletteType)];
}

// The colours of `fewColourArray` as one flat list; `construct` and `setDefaults` both use it, so
// the starting colours and the default ones agree.
const std::vector<Colour>& Pavito_Settings::tileStandardColours()
{
    static const std::vector<Colour> colours{kyColour::RED,    kyColour::LIME,    kyColour::BLUE,
                                             kyColour::YELLOW, kyColour::HOTPINK, kyColour::BLACK};
    return colours;
}

void Pavito_Settings::construct()
{
    // The base class goes first, so that the choices below replace its own.
    Super::construct();
    setElementClass(classOf<Pavito_Tile>());
    setSelectionPanelClass(classOf<Pavito_SelectionPanel>());
    setDisplayClass(classOf<Pavito_Display>());
    setMultiSelectClass(classOf<Pavito_MultiSelect>());
    setKeyboardClass(classOf<Pavito_Keyboard>());
    setButtonBarPanelClass(classOf<Pavito_ButtonBarPanel>());
    setSizingPanelClass(classOf<Pavito_SizingPanel>());
    setSelectedSettingDialogClass(classOf<Pavito_SelectedColourSettingDialog>());
    setMultiSelectBackgroundClass(classOf<Pavito_MultiSelectBackground>());
    setMultiSelectCopyButtonClass(classOf<Pavito_MultiSelectCopyButton1>());
    setGridClass(classOf<Pavito_Grid>());
    setCountDialogClass(classOf<Pavito_CountDialog>());
    setTotalTallyButtonPanelClass(classOf<Pavito_TotalTallyButtonPanel>());

    setMultiSelectIndependentHighlight(true);
    setAllowMultiSelectReflectionVertical(true);
    setAllowMultiSelectReflectionHorizontal(true);
    setAllowMultiSelectRotationSingle(false);
    setAllowMultiSelectRotationMultiple(true);
    setAllowMultiSelectCompactCopyControlsDialog(true);
    setAllowMultiSelectGrouping(false);
    setRecordIndividualKeyboardMovesToHistory(false);
    setRecordRedundantKeyboardMovesToHistory(false);
    setDiscardMoveHistoryBasedOnDepth(false);
    setBaseAngleForSnap(90);
    setUseLanguageSwitchButton(true);
    setUseFileButtons(true);
    setFileTypeFilter({"Pavito File (*.pavito)", "*.pavito"});
    setFileFromWWWSuggestion(Hosts::home() + "/examples/Pavito.pavito");
    setScaleAnnotation(true);
    setLocalizationIndex(ENGLISH);

    // Works on a copy of the offered backgrounds and hands it back. A list of 15 entries or fewer
    // has no such slot and is returned unchanged, but the workspace still gets the tile background
    // as its current colour.
    std::vector<Colour> backgrounds = workspacesBackgroundColourSelections();
    if (backgrounds.size() > WORKSPACE_BACKGROUND_SLOT)
        backgrounds[WORKSPACE_BACKGROUND_SLOT] = TILE_WORKSPACE_BACKGROUND;
    setWorkspacesBackgroundColourSelections(backgrounds);
    setWorkspacesBackgroundColour(TILE_WORKSPACE_BACKGROUND);
    setBlockAlpha(TILE_ALPHA);
    setObjectOutlineThickness(0);
    setShowGridLabels(false);
    setShowPaintersPalette(true);
    setGridDivisionsPerElementSize(1);
    setIncludeMultiplier100(true);
    setClickSelectionToConfigure(true);
    setUseAreaUnderOpenPanelForObjectCopying(false);
    setSelectionPanelAlphaOnDrag(1);
    setStandardColourArray(tileStandardColours());
    // The name must be the one under which DESCRIBE registers the field.
    addUnHistoricalProperties({"applyShapeChangesToWorkspace"});
}

Ref<Pavito> Pavito_Settings::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

// A name that is not among COLOUR_PALETTE_TYPES is traced and leaves the current palette in place.
// A valid one goes through `change`, with the update of the root as its callback.
void Pavito_Settings::setColourPaletteType(const std::string& paletteType)
{
    if (std::ranges::find(COLOUR_PALETTE_TYPES, paletteType) == COLOUR_PALETTE_TYPES.end())
        return trace("Warning:sent an invalid colourPaletteType of ", paletteType);
    change("colourPaletteType", colourPaletteType_, paletteType, [&] { updateColourPaletteType(paletteType); });
}

// Tells whether the tiles already on the workspace would take on a new shape, which can be so even
// when the setting itself keeps its value. The answer is no when there is no root or workspace, or
// while `changeUsingApplyToWorkspace_` is off.
bool Pavito_Settings::workspaceTilesWouldChange(double share) const
{
    const Ref<Pavito> root = tileRoot();
    if (!root || !changeUsingApplyToWorkspace_ || !root->tileWorkspace())
        return false;
    return root->tileWorkspace()->existingTilesNeedingToChangeShape(share, applyShapeChangesToWorkspace_);
}

// A change is recorded only if there is a history, it is not being reverted at the moment, and
// additions are not being skipped. Without the second test, stepping back through the history
// would add entries to it.
bool Pavito_Settings::recordsSettingChanges() const
{
    const Ref<Pavito> root = tileRoot();
    return root && root->appHistory() && !root->appHistory()->currentlyRevertingToHistory() && !skipHistoryAddition();
}

void Pavito_Settings::setTileEllipsePercent(double share)
{
    const bool tilesWouldChange = workspaceTilesWouldChange(share);
    // NaN is a possible share and never equals itself, so without the second test setting NaN
    // twice would count as a change.
    const bool sameValue = share == tileEllipsePercent_ || (isnan(share) && isnan(tileEllipsePercent_));
    if (!tilesWouldChange && sameValue)
        return;
    // The value is stored before the root is looked for, so a share set without a root is kept,
    // though nothing is redrawn or broadcast.
    const double old = std::exchange(tileEllipsePercent_, share);
    const Ref<Pavito> root = tileRoot();
    if (!root)
        return;
    // The entry must list the tiles that the shape reaches, so it is made once they have changed.
    const bool record = recordsSettingChanges();
    const std::string description = "setting change tileEllipsePercent to " + Value(share).toText();
    // An empty description stands for no history entry. Tiles are reached only if both flags are
    // on.
    root->updateTileShape(share, applyShapeChangesToWorkspace_ && changeUsingApplyToWorkspace_,
                          record ? description : std::string());
    // When the entry has been made above, additions are skipped during the broadcast, so that one
    // change of shape does not leave a second entry.
    setSkipHistoryAddition(record);
    broadcast("tileEllipsePercent", old, share);
    setSkipHistoryAddition(false);
}

void Pavito_Settings::setClonerColoursArray(const ClonerColours& colours)
{
    // There must be one row for each palette type and CLONER_COUNT colours in each row. Anything
    // else is refused whole, and the colours held so far remain.
    const bool wellShaped = colours.size() == COLOUR_PALETTE_TYPES.size() &&
                            std::ranges::all_of(colours, [](const auto& row) { return row.size() == CLONER_COUNT; });
    if (!wellShaped)
        return warn("cloner colours of the wrong shape are ignored");
    // Has to be read before the assignment. Only the first accepted colours become the defaults;
    // later ones are the user's changes and must not move what a restore returns to.
    const bool first = clonerColoursArray_.empty();
    clonerColoursArray_ = colours;
    if (first)
        keepAsDefaults({"clonerColoursArray"});
}

// Starts the defaults from the FEW palette with a share of 0. The tool's values are written after
// the base class has set its own, so they win where both name the same setting.
void Pavito_Settings::setDefaults()
{
    Super::setDefaults();
    setStandardColourArray(tileStandardColours());
    Record& defaults = defaultSettings();
    defaults.set("standardColourArray", tileStandardColours());
    defaults.set("tileEllipsePercent", 0);
    defaults.set("roundedEllipsePercent", 0.66);
    defaults.set("colourPaletteType", std::string(FEW));
    defaults.set("objectOutlineThickness", 0);
    defaults.set("showGridLabels", false);
    defaults.set("applyShapeChangesToWorkspace", true);
    // Before any cloner colours have been accepted there is nothing to keep, and an empty array
    // would be a poor default.
    if (!clonerColoursArray_.empty())
        keepAsDefaults({"clonerColoursArray"});
    if (const Ref<Pavito> root = tileRoot(); root && root->tileWorkspace())
        root->tileWorkspace()->deleteAllHighlights();
}

// Fits the defaults to the palette now in use. With MANY, for example, a restore then returns to a
// share of 0.66 and an outline of 1 instead of the 0 and 0 that `setDefaults` records.
void Pavito_Settings::setDefaultsOnLoad()
{
    Record& defaults = defaultSettings();
    defaults.set("colourPaletteType", colourPaletteType_);
    const PaletteDefaults& fit = PALETTE_DEFAULTS[paletteIndex(colourPaletteType_)];
    defaults.set("tileEllipsePercent", fit.tileEllipsePercent);
    defaults.set("objectOutlineThickness", fit.objectOutlineThickness);
}

// Restores the settings and then the drawer's cloners, and reports whether either changed.
bool Pavito_Settings::restoreDefaultsAfterWait()
{
    const bool settingsChanged = Super::restoreDefaultsAfterWait();
    const Ref<Pavito> root = tileRoot();
    const auto drawer = root ? root->tileSelectionPanel() : nullptr;
    // Kept as a statement of its own: joined to `settingsChanged` with ||, it would be skipped
    // whenever a setting had changed, and the cloners would keep their colours.
    const bool clonersChanged = drawer && drawer->setColoursToStandard();
    const bool changed = settingsChanged || clonersChanged;
    if (changed && root) {
        if (const auto dialog = as<Pavito_SettingsDialog>(root->settingsDialog()))
            dialog->updateDisplay();
        // One entry, made after both parts are restored, covers the whole step; when nothing
        // changed, none is added.
        root->addToHistory("restoreDefaults");
    }
    return changed;
}

// Passes the shape straight to the root without storing it as the setting and without a
// description for the history, unlike `setTileEllipsePercent`.
void Pavito_Settings::updateTileShape(double share, bool applyToWorkspace)
{
    if (const Ref<Pavito> root = tileRoot())
        root->updateTileShape(share, applyToWorkspace);
}

// Called back from `setColourPaletteType`; without a root it does nothing.
void Pavito_Settings::updateColourPaletteType(const std::string& paletteType)
{
    if (const Ref<Pavito> root = tileRoot())
        root->updateColourPaletteType(paletteType);
}

} // namespace velmora
