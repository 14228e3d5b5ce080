#pragma once

#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "platform/system/Sound.h"

namespace velmora {

class Pavito;
class Pavito_Tile;

/// The tile tool's selection: each tile's highlight is a square on the workspace's top layer, so a selected tile
/// under a stack still shows; a group of tiles turns on the wheel as a rigid figure whose tiles stay upright; the
/// selection can be recoloured, reshaped and extended to every tile of its colours; the copy button keeps clear of
/// the annotation buttons.
class Pavito_MultiSelect : public Halvex_MultiSelect {
    REFLECTED(Pavito_MultiSelect, Halvex_MultiSelect)

public:
    /// Where a tile stood when the wheel was placed, seen from the wheel's centre.
    struct InitialPosition {
        double x = 0;
        double y = 0;
        double distance = 0;
        double angle = 0;
    };

    void construct() override;

    void drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight = nullptr) override;
    void positionHighlight(const Ref<App_Element>& element) override;
    void placeHighlightsTogether(const std::function<void()>& placing) override;
    void showRotationWheel(bool visible) override;
    void rotateSelected(double angle, bool atEnd) override;
    void placeRotationWheel() override;
    void matchSelected() override;

    /// Gives every selected tile the colour, behind the busy indicator when many are selected.
    void changeSelectedColourTo(Colour colour);
    void changeSelectedColourToAfterWait();
    /// Gives every selected tile the shape, behind the busy indicator when many are selected.
    void changeSelectedShape(double share);
    void changeSelectedShapeAfterWait();

    const std::vector<InitialPosition>& initialPositions() const { return initialPositions_; }
    Point wheelCentre() const { return wheelCentre_; }

protected:
    /// Off the annotation buttons, to the side of their middle on which it lies, and then past the up button.
    void moveCopyButtonOffToolPanels() override;

private:
    Ref<Pavito> tileRoot() const;
    std::vector<Ref<Pavito_Tile>> selectedTiles() const;
    void runSelectively(void (Pavito_MultiSelect::*work)());
    /// Applies `change` to each selected tile and redraws those it changed, which it gives back; a boing when none
    /// is selected.
    Elements changeSelectedTiles(const std::function<bool(Pavito_Tile&)>& change);
    static double innerOutline(const Pavito_Tile& tile);
    void placeHighlightContainer(const Pavito_Tile& tile, const Ref<Sprite>& container);

    std::vector<InitialPosition> initialPositions_;
    /// While highlights are placed together, those placed so far, in turn, to be raised at the end.
    std::optional<std::vector<Ref<DisplayObject>>> raisedTogether_;
    Point wheelCentre_;
    Sound boing_{"FunnyReverbBoing"};
    Colour pendingColour_ = 0;
    double pendingShape_ = NaN;
};

} // namespace velmora
