#pragma once

#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "core/utils/CurrencyFormatter1.h"

#include <map>

namespace velmora {

class Corvano;
class Corvano_Settings;
class Sprite;

/// The deposit slip: how many of each coin and note lie on the workspace, largest first, in the present units and
/// language. It covers nothing, so the user keeps working while it is open, and it has no total.
class Corvano_DepositSlipDialog : public Halvex_CountDialog {
    REFLECTED(Corvano_DepositSlipDialog, Halvex_CountDialog)

public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 370;
    /// The name of the two column headings on the slip.
    static constexpr std::string_view HEADING_NAME = "slipHeading";
    static constexpr std::array<unsigned, 12> ROW_VALUES{10000, 5000, 2000, 1000, 500, 200, 100, 50, 25, 10, 5, 1};

    void construct() override;
    void draw() override;
    void createCount(bool showZeroAmounts, bool demandRecount = true) override;

    /// The rows of the last count, as shown: the count and the denomination.
    struct Row {
        std::string count;
        std::string currency;
        Colour background;
    };
    const std::vector<Row>& rows() const { return rows_; }

protected:
    void buildContentArea() override;

private:
    Ref<Corvano_Settings> toolSettings() const;
    /// The title and the check box for zero amounts, in the present language.
    void labelControls(const Corvano& root, bool showZeroAmounts);
    /// An empty slip in place of the last one.
    Ref<Sprite> makeSlipLayer();
    /// The two column headings; answers where the rows begin.
    double addHeadings(const Ref<Sprite>& slip, const Corvano& root) const;
    /// A row for every value on the workspace, and with zero amounts for every value the drawer offers.
    void addRows(const Ref<Sprite>& slip, double y, std::map<unsigned, double> counts, const Corvano_Settings& settings,
                 bool showZeroAmounts);

    CurrencyFormatter1 formatter_;
    std::vector<Row> rows_;
};

} // namespace velmora
