#pragma once

#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"

namespace velmora {

/// The count of the tiles by colour: one row per colour present, largest count first, at most seven rows, the
/// smallest counts gathered into "Other". It leaves the screen usable beside it.
class Pavito_CountDialog : public Halvex_CountDialog {
    REFLECTED(Pavito_CountDialog, Halvex_CountDialog)

public:
    static constexpr std::size_t MOST_ROWS = 7;

    /// One colour and how many tiles have it; "Other" carries the colours folded into it instead.
    struct Tally {
        Colour colour = 0;
        int count = 0;
        std::vector<std::pair<Colour, int>> folded;
    };

    /// The rows of a count of the layer's tiles, with the smallest counts folded into the last beyond seven.
    static std::vector<Tally> tallyTiles(const Ref<DisplayObjectContainer>& objectLayer);

    void construct() override;
    void switchLanguage() override;

protected:
    void buildContentArea() override;
    void createCountFields(const Ref<DisplayObjectContainer>& objectLayer, bool showZeroAmounts,
                           bool demandRecount = true) override;

private:
    void addColourRow(const Tally& tally, std::size_t rowNumber);
    void addOtherCell(const Tally& tally);
};

} // namespace velmora
