#pragma once

#include "apps/appKit/settings/App_Localization.h"

namespace velmora {

namespace halvexTexts {

struct Sizing {
    struct {
        TextPair decrease;
        TextPair increase;
        TextPair changeColour;
        TextPair extendSelection;
    } tooltips;
};

struct SelectionPanel {
    struct {
        TextPair show;
        TextPair hide;
        TextPair multiplier;
        TextPair multiplierWith100;
    } tooltips;
};

struct Total {
    struct {
        TextPair objectCount;
    } tooltips;
    TextPair block;
    TextPair count;
    TextPair includeZero;
};

} // namespace halvexTexts

/// The texts of the counting-tool framework's panels and dialogs, in English and French, beside the kit's. A tool's
/// subclass replaces texts in its constructor and adds its own.
class Halvex_Localization : public App_Localization {
    REFLECTED(Halvex_Localization, App_Localization)

public:
    Halvex_Localization();

    halvexTexts::Sizing sizing;
    halvexTexts::SelectionPanel selectionPanel;
    halvexTexts::Total total;
};

} // namespace velmora
