/*
 * Fills in the tile tool's English and French texts and finds the name of a tile colour. The
 * constructor writes each text as a pair, English first, over what the base class has set up and
 * into the tool's own groups. Colour names live apart in a table shared by all instances, and a
 * lookup that finds nothing there falls back on one of the constructor's texts.
 */
#include "apps/tools/pavito/settings/Pavito_Localization.h"

#include "core/utils/kyColour.h"

namespace velmora {

namespace {

// One row of the name table: the exact colour value and its two names.
struct ColourName {
    Colour colour;
    TextPair name;
};

// The table is built on the first call and then shared, so the reference handed out stays valid
// until the program ends.
const std::vector<ColourName>& colourNames()
{
    static const std::vector<ColourName> names{
        {kyColour::RED, {"Red", "Rouge"}},           {kyColour::GREEN, {"Green", "Vert"}},
        {kyColour::BLUE, {"Blue", "Bleu"}},          {kyColour::YELLOW, {"Yellow", "Jaune"}},
        {kyColour::PURPLE, {"Purple", "Violet"}},    {kyColour::ORANGE, {"Orange", "Orange"}},
        {kyColour::WHITE, {"White", "Blanc"}},       {kyColour::SILVER, {"Silver", "Argent"}},
        {kyColour::GRAY, {"Gray", "Gris"}},          {kyColour::BLACK, {"Black", "Noir"}},
        {kyColour::NAVY, {"Navy", "Bleu marin"}},    {kyColour::AQUA, {"Aqua", "Turquoise"}},
        {kyColour::TEAL, {"Teal", "Bleu sarcelle"}}, {kyColour::OLIVE, {"Olive", "Olive"}},
        {kyColour::LIME, {"Lime", "Vert citron"}},   {kyColour::MAROON, {"Maroon", "Marron"}},
        {kyColour::FUCHSIA, {"Fuchsia", "Fuchsia"}}, {kyColour::HOTPINK, {"Pink", "Rose"}},
    };
    return names;
}

} // namespace

DESCRIBE(Pavito_Localization) {}

// The base constructor has already run when this body starts, so an assignment to an inherited
// text replaces it, and an inherited text not mentioned here keeps the base class's wording.
Pavito_Localization::Pavito_Localization()
{
    appName = {"Pavito", "Pavito"};
    appVersion = {"2.0.2", "2.0.2"};
    buttonBar.resetWarning = {"The Pavito Tool will be reset to its starting state.",
                              "L'outil Pavito sera remise à son état de départ."};
    recycle.warning = {"All the tiles in the workspace will be deleted.\n\nDo you wish to continue?",
                       "Toutes les tuiles sur l'espace de travail seront supprimées.\n\nVoulez-vous continuer?"};
    sizing.tooltips.decrease = {"Decrease Tile Size\n(-)", "Diminuer la taille de la tuile\n(-)"};
    sizing.tooltips.increase = {"Increase Tile Size\n(+)", "Augmenter la taille de la tuile\n(+)"};
    sizing.tooltips.changeColour = {"Change Selected Tiles", "Modifier les tuiles sélectionnées"};
    information.supportWikiAvailable = {true, true};
    information.supportWikiPage = {"Pavito.html", "Pavito.html"};
    settings.gridTransparency = {"Transparency:", "Transparence\u00A0:"};
    file.openFile = {"Open:", "Ouvrir\u00A0:"};
    file.importFile = {"Import:", "Importer\u00A0:"};
    file.saveFile = {"Save:", "Enregistrer\u00A0:"};
    file.counted.elements = {"tiles", "tuiles"};
    file.causeTooCostlyElements = {
        "This lesson has too many tiles: opening it would take more than the {mebibytes}\u202FMiB "
        "of memory allowed. Remove some tiles, or carry on in a new lesson.",
        "Cette leçon a trop de tuiles\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio "
        "de mémoire permis. Retirez des tuiles ou poursuivez dans une nouvelle leçon."};
    selectionPanel.tooltips.show = {"Show Tiles", "Montrer les tuiles"};
    selectionPanel.tooltips.hide = {"Hide Tiles", "Cacher les tuiles"};
    total.tooltips.objectCount = {"Tile Count", "Nombre de tuiles"};
    total.block = {"Colour", "Couleur"};

    openingDialog.tilesSelect = {"Choose the initial colours and shape:",
                                 "Choisir les couleurs et la forme initiale\u00A0:"};
    openingDialog.original = {"Few", "Peu"};
    openingDialog.multi = {"Many", "Beaucoup"};
    openingDialog.beading = {"Bead", "Perles"};

    tileSettings.tileShape = {"Shape:", "Formes\u00A0:"};
    tileSettings.applyWorkspace = {"Apply to workspace:", "Appliquer sur l'espace de travail\u00A0:"};
    tileSettings.roundedness = {"Roundedness:", "Rondeur\u00A0:"};
    tileSettings.coloursAvailable = {"Colours:", "Couleurs\u00A0:"};
    tileSettings.few = {"Few", "Peu"};
    tileSettings.many = {"Many", "Beaucoup"};
    tileSettings.bead = {"Bead", "Perles"};
    tileSettings.gridLabels = {"Labels:", "Étiquettes\u00A0:"};
    tileSettings.grid = {"Grid", "Quadrillage"};
    tileSettings.tile = {"Tiles", "Tuiles"};

    changeSelected.colour = {"Colour", "Couleurs"};
    changeSelected.shape = {"Shape", "Formes"};
    changeSelected.title = {"Change Selected", "Modifier les tuiles sélectionnées"};
    changeSelected.controls = {"Controls", "Les contrôles"};
    // Takes its text from `changeSelected.controls`, so it has to come after that assignment;
    // earlier, it would pick up a text not yet filled in.
    compactControlsTitle = changeSelected.controls;

    clonerTooltips.tiles = {"Drag to Workspace", "Glisser vers l'espace de travail"};
    clonerTooltips.clonerHint = {"Drag to Workspace or\nClick to Change Colour",
                                 "Glisser vers l'espace de travail ou\ncliquer pour modifier la couleur"};
    tileTotal.other = {"Other", "Autre"};
}

TextPair Pavito_Localization::getColourDescription(Colour colour) const
{
    const auto& names = colourNames();
    // The match is on the whole value: HOTPINK gives "Pink", while a shade that differs by a
    // single unit from every row gives "Other". If two rows had the same colour, the first would
    // win.
    const auto found = std::ranges::find(names, colour, &ColourName::colour);
    return found == names.end() ? tileTotal.other : found->name;
}

} // namespace velmora
