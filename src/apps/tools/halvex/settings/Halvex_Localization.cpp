/*
 * Fills in the English and French texts of the tools' panels, tooltips and settings when the
 * object is made. The groups declared by this class and those inherited from the kit are filled
 * alike, with English first in each pair and French second.
 */
#include "apps/tools/halvex/settings/Halvex_Localization.h"

namespace velmora {

DESCRIBE(Halvex_Localization) {}

// The kit's constructor has already run here, so the assignments to inherited groups replace its
// texts. A subclass's constructor body runs later still and can replace these in turn.
Halvex_Localization::Halvex_Localization()
{
    recycle.warning = {"All the blocks in the workspace will be deleted.\n\nDo you wish to continue?",
                       "Tous les blocs sur l'espace de travail seront supprimés.\n\n Voulez-vous continuer?"};

    sizing.tooltips.decrease = {"Decrease Block Size\n(-)", "Diminuer la taille\n(-)"};
    sizing.tooltips.increase = {"Increase Block Size\n(+)", "Augmenter la taille\n(+)"};
    sizing.tooltips.changeColour = {"Change Selected Tiles", "Changer les blocs choisis"};
    sizing.tooltips.extendSelection = {"Extend Selection by Colours\n(SPACE+E)",
                                       "Augmenter la sélection selon les couleurs\n(ESPACE+E)"};

    selectionPanel.tooltips.show = {"Show Blocks", "Montrer les blocs"};
    selectionPanel.tooltips.hide = {"Hide Blocks", "Cacher les blocs"};
    selectionPanel.tooltips.multiplier = {"Number of Copies to Drag\n(1, 2, 5, 0 for 10)",
                                          "Nombre de copies à glisser\n(1, 2, 5, 0 pour 10)"};
    // This variant also names the shortcut for 100 copies. It must agree with the keyboard, where
    // Shift with 0 chooses 100 and 0 alone chooses 10.
    selectionPanel.tooltips.multiplierWith100 = {"Number of Copies to Drag\n(1, 2, 5, 0 for 10, SHIFT + 0 for 100)",
                                                 "Nombre de copies à glisser\n(1, 2, 5, 0 pour 10, MAJ + 0 pour 100)"};

    total.tooltips.objectCount = {"Block Count", "Nombre de blocs"};
    total.block = {"Block", "Bloc"};
    total.count = {"Count", "L'effectif"};
    total.includeZero = {"Include zero amounts", "Incorporer les zéros"};

    // The French colon follows a no-break space, written as an escape, so that a line break cannot
    // part it from its word.
    settings.outline = {"Outline:", "Contour\u00A0:"};
    settings.gridTransparency = {"Grid Transparency:", "Transparence du quadrillage\u00A0:"};
    settings.objectTransparency = {"Object Transparency:", "Transparence des objets\u00A0:"};
}

} // namespace velmora
