#pragma once

#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"

namespace velmora {

class Pavito;
class Pavito_ColourButtonArrayPanel1;
class Pavito_Display;
class Pavito_Tile;

/// The tile tool's drawer: a column of six cloner tiles, one for each row of the colour set, with the multiplier
/// under the last. A cloner pressed and not dragged offers the whole colour set to take another colour from; the
/// cloner colours of every set are kept in the settings, so history entries and documents carry them.
class Pavito_SelectionPanel : public Halvex_SelectionPanel {
    REFLECTED(Pavito_SelectionPanel, Halvex_SelectionPanel)

public:
    void draw() override;
    void setToggleHeight(double length) override;

    Ref<Pavito_Display> tileDisplay() const;
    /// The largest tile whose column of cloners fits the stage height less 2.2 times the drawer's distance from
    /// the top.
    int scaleBasedMaxElementSize() const;

    /// The standard cloner colours anew; true when a palette existed and any colour differs from it.
    bool resetPaletteArray();
    /// Takes the cloner colours that undo, redo or a document restored.
    void redrawCloners();
    bool setColoursToStandard() override;
    void updateTileShape(double share);
    void updateColourPaletteType(const std::string& paletteType) override;
    void updateObjectOutlineThickness(double thickness) override;
    void updateObjectZoomFactor(double newZoomFactor, double newStepperValue) override;
    void switchLanguage() override;

    void cloneDragHandler(CloneEvent& event) override;
    void startObjectDrag(CloneEvent* event = nullptr) override;
    void handleLanding(CloneEvent& event) override;
    void handleDrop(CloneEvent& event) override;

    const Pavito_Settings::ClonerColours& paletteArray() const { return paletteArray_; }
    /// True while the drawer hands the end of a drag to the workspace.
    bool isHandlingInitialDrop() const { return isHandlingInitialDrop_; }
    const Ref<Pavito_ColourButtonArrayPanel1>& colourButtonArrayPanel() const { return colourButtonArrayPanel_; }
    const Ref<Pavito_Tile>& currentBlockForConfiguration() const { return currentBlockForConfiguration_; }
    const Ref<Pavito_Tile>& dragger() const { return dragger_; }

private:
    Ref<Pavito> tileRoot() const;
    void addMultiplierPickerToTileDisplay();
    /// The picker built anew under the cloners as they are drawn now, and the drawer measured around them.
    void layOutAroundCloners();
    void showCurrentRow();
    void showColourButtonArrayPanel();
    void changeClonerHandler(Colour colour);

    Pavito_Settings::ClonerColours paletteArray_;
    Ref<Pavito_ColourButtonArrayPanel1> colourButtonArrayPanel_;
    Ref<Pavito_Tile> currentBlockForConfiguration_;
    int colourPickerIndex_ = 0;
    bool isHandlingInitialDrop_ = false;
    Ref<Pavito_Tile> dragger_;
};

} // namespace velmora
