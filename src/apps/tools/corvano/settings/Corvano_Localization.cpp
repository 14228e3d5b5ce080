/*
 * Fills the text pairs of the currency tool in one constructor, English first and French second.
 * By the time its body runs, the base class has been built, so an assignment to an inherited
 * member such as recycle or file replaces what the base put there, while the currency groups are
 * members of this class. Texts not assigned here stay as the base left them.
 */
#include "apps/tools/corvano/settings/Corvano_Localization.h"

#include "apps/appKit/settings/Hosts.h"

namespace velmora {

DESCRIBE(Corvano_Localization) {}

Corvano_Localization::Corvano_Localization()
{
    appName = {"Corvano", "Corvano"};
    appVersion = {"3.0.1", "3.0.1"};
    // The line breaks are part of the text: the blank line parts the warning from the question, in
    // both languages.
    recycle.warning = {"All the money in the workspace will be deleted.\n\nDo you wish to continue?",
                       "Tous les billets et les pièces de monnaie seront supprimés.\n\n Voulez-vous continuer?"};
    buttonBar.resetWarning = {"The Corvano will be reset to its starting state.",
                              "L'outil Corvano sera remis à son état de départ."};
    file.counted.elements = {"coins and notes", "pièces et billets"};
    // Each language is two adjacent literals joined into one, so the comma between the languages
    // is what parts them, and the space before a closing quote keeps "memory" and "allowed" from
    // running together. Both languages carry the same {mebibytes} marker, followed by a narrow
    // no-break space that holds the figure and its unit on one line.
    file.causeTooCostlyElements = {
        "This lesson has too many coins and notes: opening it would take more than the {mebibytes}\u202FMiB of memory "
        "allowed. Remove some coins and notes, or carry on in a new lesson.",
        "Cette leçon a trop de pièces et de billets\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio de "
        "mémoire permis. Retirez des pièces et des billets ou poursuivez dans une nouvelle leçon."};

    currencySizing.tooltips.decrease = {"Decrease Currency Size\n(-)", "Diminuer la taille\n(-)"};
    currencySizing.tooltips.increase = {"Increase Currency Size\n(+)", "Augmenter la taille\n(+)"};

    selectionConfig.tooltips.showLabels = {"Show Labels", "Montrer les étiquettes"};
    selectionConfig.tooltips.hideLabels = {"Hide Labels", "Cacher les étiquettes"};
    selectionConfig.tooltips.changeUnits = {"Change Units", "Changer les unités"};
    selectionConfig.tooltips.changeUnitsMixed = {"Change Units to $ and ¢", "Changer les unités à $ et ¢"};
    selectionConfig.tooltips.changeUnitsDollars = {"Change Units to $", "Changer les unités à $"};
    selectionConfig.tooltips.changeUnitsCents = {"Change Units to ¢", "Changer les unités à ¢"};
    selectionConfig.tooltips.chooseCurrency = {"Choose Currency", "Sélectionner les pièces de monnaie ou les billets"};
    currencySettingsDialog.chooseCurrency = {"Choose Currency", "Sélectionner"};

    selectionPanel.tooltips.show = {"Show Cash Drawer", "Montrer le tiroir-caisse"};
    selectionPanel.tooltips.hide = {"Hide Cash Drawer", "Cacher le tiroir-caisse"};
    total.tooltips.objectCount = {"Currency Count", "Comptage de Monnaie"};
    // The French heading carries its own line break, so it takes two lines where the English takes
    // one.
    totalCurrency = {"Currency", "Argent\ncomptant"};

    informationPermission = {
        "The coins and bank notes are play money drawn for this program; they are not pictures of real money.\n"
        "They may be used freely with this program, in class and at home.",
        "Les pièces et les billets sont de l'argent fictif dessiné pour ce programme\u202F; ce ne sont pas des images "
        "de vraie monnaie.\nOn peut s'en servir librement avec ce programme, en classe et à la maison."};
    // The address is put together when the object is built; a later change in what Hosts::video()
    // returns does not reach it.
    information.howToVideoURL = {Hosts::video() + "/corvano", ""};
    information.supportWikiPage = {"Corvano.html", "Corvano.html"};
    information.supportWikiAvailable = {true, true};
}

} // namespace velmora
