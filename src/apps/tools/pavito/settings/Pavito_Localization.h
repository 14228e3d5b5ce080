#pragma once

#include "apps/tools/halvex/settings/Halvex_Localization.h"

namespace velmora {

namespace pavitoTexts {

struct OpeningDialog {
    TextPair tilesSelect;
    TextPair original;
    TextPair multi;
    TextPair beading;
};

struct ChangeSelected {
    TextPair colour;
    TextPair shape;
    TextPair title;
    TextPair controls;
};

/// The tile tool's additions to the settings texts.
struct TileSettings {
    TextPair tileShape;
    TextPair applyWorkspace;
    TextPair roundedness;
    TextPair coloursAvailable;
    TextPair few;
    TextPair many;
    TextPair bead;
    TextPair gridLabels;
    TextPair grid;
    TextPair tile;
};

/// The tooltips of the drawer's cloners.
struct ClonerTooltips {
    TextPair tiles;
    TextPair clonerHint;
};

/// The tile tool's additions to the count texts.
struct TileTotal {
    TextPair other;
};

} // namespace pavitoTexts

/// The tile tool's texts, in English and French: it replaces some of the framework's and the kit's, adds its own
/// groups, and names the tile colours.
class Pavito_Localization : public Halvex_Localization {
    REFLECTED(Pavito_Localization, Halvex_Localization)

public:
    Pavito_Localization();

    /// The name of exactly that colour; "Other" for a colour without one.
    TextPair getColourDescription(Colour colour) const override;

    pavitoTexts::OpeningDialog openingDialog;
    pavitoTexts::ChangeSelected changeSelected;
    pavitoTexts::TileSettings tileSettings;
    pavitoTexts::ClonerTooltips clonerTooltips;
    pavitoTexts::TileTotal tileTotal;
};

} // namespace velmora
