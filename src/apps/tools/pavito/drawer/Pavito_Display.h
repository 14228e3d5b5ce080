#pragma once

#include "apps/tools/halvex/drawer/Halvex_Display.h"

#include <map>

namespace velmora {

class App_ToolTip1;
class Pavito;
class Pavito_Tile;
class ToolTipEvent;

/// The drawer's column of six cloner tiles, one for each row of the present colour set.
class Pavito_Display : public Halvex_Display {
    REFLECTED(Pavito_Display, Halvex_Display)

public:
    /// A new frame with a cloner for each standard colour, at the present element size.
    void draw() override;

    /// Puts the cloner under a cloner controller; answers true.
    bool addCloning(const Ref<Pavito_Tile>& cloner);
    /// The cloner at that index, counted from 0; empty beyond the last.
    Ref<Pavito_Tile> getElement(int index = 0) const;
    Ref<Halvex_Element> getCloneAtPosition(unsigned position) override;
    void updateTileShape(double share);
    /// Gives each cloner its colour from the six, redrawing those that change.
    void updateColourPaletteType(const std::vector<Colour>& colours);

    /// The sixth cloner, under which the multiplier stands.
    const Ref<Pavito_Tile>& lastElement() const { return lastElement_; }
    const std::vector<Ref<App_ToolTip1>>& cloneElementToolTipArray() const { return cloneElementToolTipArray_; }
    /// The tooltips' texts in the present language and colour set.
    void retextToolTips();

private:
    Ref<Pavito> tileRoot() const;
    /// "tiles" for the set "Few", "clonerHint" for the others.
    std::string toolTipKey() const;
    void addToolTip(const Ref<Pavito_Tile>& cloner);
    /// A press on a cloner opens the colour panel beside it while the pointer still rests on the cloner, and the
    /// tooltip would then cover the colours.
    void hideToolTipOverColours(ToolTipEvent& event);

    std::vector<Ref<App_ToolTip1>> cloneElementToolTipArray_;
    Ref<Pavito_Tile> lastElement_;
    std::map<std::string, double> offsetYLookup_;
};

} // namespace velmora
