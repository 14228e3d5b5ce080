#pragma once

#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "platform/time/Easing.h"

namespace velmora {

class Halvex_SelectionPanel;
class Pavito;
class Pavito_Grid;
class Pavito_Tile;

/// The tile tool's workspace: every tile covers one grid cell. The grid leaves room for its numbers and keeps clear
/// of the drawer; multiplier copies are laid in rows of five or ten; a key adds a cloner's tiles at the top-left
/// cell; a new shape reaches the tiles already placed; each tile's highlight follows it on the top layer, and tiles
/// fly into the recycle bin with three full turns.
class Pavito_Workspace : public Halvex_WorkspaceFolding {
    REFLECTED(Pavito_Workspace, Halvex_WorkspaceFolding)

public:
    using Tiles = std::vector<Ref<Pavito_Tile>>;

    /// Empty until the first grid is drawn.
    const Ref<Pavito_Grid>& ctGrid() const { return ctGrid_; }

    void drawGrid() override;
    void calculateGridOffsets() override;
    /// Copies of the base tile in rows of five, or of ten for ×10 and ×100.
    Elements makeMultipleCopies(const Ref<Halvex_Element>& baseElement,
                                const Ref<DisplayObjectContainer>& container = nullptr) override;
    void animateGroupRemoval(const std::vector<Ref<App_Element>>& elements, bool doAddToHistory) override;
    void animatedRemoval(const Ref<Halvex_Element>& element, bool doAddToHistory) override;
    void afterSnap(const Elements& elements) override;
    /// The last whole cell is the limit; nothing is clamped while a document loads.
    bool enforceMaxGrid(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid) override;
    void removeElement(const Ref<App_Element>& element) override;
    double getGridWidth(const Ref<Halvex_Element>& element) const override;
    double getGridHeight(const Ref<Halvex_Element>& element) const override;

    /// Adds a tile of the drawer's cloner at that place, counted from 1, with its multiplier copies, at the top-left.
    void addTileFromPosition(unsigned position);
    /// Takes every highlight off the top layer.
    void deleteAllHighlights();
    /// Whether any tile would follow that shape.
    bool existingTilesNeedingToChangeShape(double share, bool applyToWorkspace = true) const;
    /// Gives the shape to every tile that follows it; answers the tiles that changed.
    Tiles updateTileShape(double share, bool applyToWorkspace = true);

protected:
    void addElement(const Ref<App_Element>& element) override;

private:
    Ref<Pavito> tileRoot() const;
    /// How far from the left the grid must start for its row numbers to show beside the open drawer's tab.
    double roomBesideTab(const Halvex_SelectionPanel& drawer, double yOffset) const;
    Tiles tilesOnLayer() const;
    static bool followsShape(const Pavito_Tile& tile, double share, bool applyToWorkspace);
    void removeHighlight(const Ref<App_Element>& element) const;
    void prepareForFlight(const Ref<Halvex_Element>& element);
    void fly(const std::vector<Ref<DisplayObject>>& targets, Point target, Easing easing, bool doAddToHistory,
             bool playPoof);

    Ref<Pavito_Grid> ctGrid_;
};

} // namespace velmora
