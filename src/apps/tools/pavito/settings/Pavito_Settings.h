#pragma once

#include "apps/tools/halvex/settings/Halvex_Settings.h"

namespace velmora {

class Pavito;

/// The tile tool's settings: its class slots and switches, the three colour sets, the tile shape, and the colours
/// of the drawer's six cloners for each set. Its defaults follow the colour set chosen at the start or in a document.
class Pavito_Settings : public Halvex_Settings {
    REFLECTED(Pavito_Settings, Halvex_Settings)

public:
    /// A place of a colour set that holds no colour.
    static constexpr int EMPTY_COLOUR = -1;
    /// Row r holds the colours offered for cloner r; column 0 is its colour when the set is chosen.
    using ColourSet = std::vector<std::vector<int>>;
    /// For each set, "Few", "Many", "Bead" in that order, the colour of each of the six cloners.
    using ClonerColours = std::vector<std::vector<Colour>>;

    static constexpr std::string_view FEW = "Few";
    static constexpr std::string_view MANY = "Many";
    static constexpr std::string_view BEAD = "Bead";
    static constexpr std::array<std::string_view, 3> COLOUR_PALETTE_TYPES{FEW, MANY, BEAD};
    /// The row of `clonerColoursArray` that belongs to a set; 0 for an unknown name.
    static std::size_t paletteIndex(std::string_view paletteType);

    static const ColourSet& fewColourArray();
    static const ColourSet& manyColourArray();
    static const ColourSet& beadColourArray();
    static const ColourSet& colourSetNamed(std::string_view paletteType);
    /// The tile tool's six standard colours.
    static const std::vector<Colour>& tileStandardColours();

    void construct() override;

    // Settings of the tile tool

    const std::string& colourPaletteType() const { return colourPaletteType_; }
    /// Refuses a name other than "Few", "Many" and "Bead".
    void setColourPaletteType(const std::string& paletteType);
    /// The present colour set.
    const ColourSet& colourArray() const { return colourSetNamed(colourPaletteType_); }
    double tileEllipsePercent() const { return tileEllipsePercent_; }
    /// Also acts when only tiles on the workspace still need the shape, through `changeUsingApplyToWorkspace`.
    void setTileEllipsePercent(double share);
    PLAIN_PROPERTY(double, roundedEllipsePercent, setRoundedEllipsePercent, 0.66);
    PLAIN_PROPERTY(bool, applyShapeChangesToWorkspace, setApplyShapeChangesToWorkspace, true);
    /// Raised by the settings dialog only while it assigns a shape chosen with its shape buttons.
    PLAIN_PROPERTY(bool, changeUsingApplyToWorkspace, setChangeUsingApplyToWorkspace, false);
    const ClonerColours& clonerColoursArray() const { return clonerColoursArray_; }
    /// Keeps a copy; the first table given also becomes the default. A table that is not 3 × 6 is refused.
    void setClonerColoursArray(const ClonerColours& colours);
    /// Whether the tile shape is a rounded square, neither square nor round.
    bool usingRoundedRectangle() const { return tileEllipsePercent_ > 0 && tileEllipsePercent_ < 1; }

    // Defaults and history

    void setDefaults() override;
    /// Fits the defaults to the present colour set.
    void setDefaultsOnLoad() override;

    // Relays to the root

    void updateTileShape(double share, bool applyToWorkspace);
    void updateColourPaletteType(const std::string& paletteType);

protected:
    bool restoreDefaultsAfterWait() override;
    /// The framework's restore records nothing; the tile tool records once at the end.
    void addHalvexSettingToHistory() override {}

private:
    Ref<Pavito> tileRoot() const;
    bool workspaceTilesWouldChange(double share) const;
    /// Whether a setting change is recorded now, as the kit would.
    bool recordsSettingChanges() const;

    std::string colourPaletteType_{FEW};
    double tileEllipsePercent_ = 0;
    ClonerColours clonerColoursArray_;
};

} // namespace velmora
