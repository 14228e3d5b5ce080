#pragma once

#include "apps/tools/corvano/settings/OverlapRule.h"
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"
#include "core/utils/CurrencyFormatter1.h"
#include "platform/geom/Rectangle.h"

namespace velmora {

class Corvano;
class Corvano_CurrencyLabelled;
class Corvano_Settings;

/// The grid on which coins and notes are laid out. The wheel changes the currency size by one step, the multiplier
/// lays copies out in rows of five, footprints are measured on the drawn pictures, and one of three overlap rules is
/// kept, with a depth ordering that keeps value labels readable.
class Corvano_Workspace : public Halvex_WorkspaceFolding {
    REFLECTED(Corvano_Workspace, Halvex_WorkspaceFolding)

public:
    /// Copies of the multiplier stand in rows of this many, this many cells apart.
    static constexpr int COPIES_PER_ROW = 5;
    static constexpr double CELLS_BETWEEN_COPIES = 4;

    void calculateGridOffsets() override;
    void reactToWheel(MouseEvent& event) override;
    Elements makeMultipleCopies(const Ref<Halvex_Element>& baseElement,
                                const Ref<DisplayObjectContainer>& container = nullptr) override;
    void resizeTimerHandler() override;
    void updateObjectZoomFactor(double newElementSize, double newZoomFactor, double oldZoomFactor = Infinity) override;
    /// Folds and bumps, but never shrinks the currency: its size follows the bill-width range alone.
    bool placeObjectsProportionally(bool forcePlacement = true, double overrideAvailableWidth = NaN,
                                    double overrideAvailableHeight = NaN, bool allowObjectResize = false) override;
    double getGridWidth(const Ref<Halvex_Element>& element) const override;
    double getGridHeight(const Ref<Halvex_Element>& element) const override;

    /// A currency released over the workspace after a drag out of the drawer.
    void addCurrency(const Ref<Corvano_CurrencyLabelled>& currency, double startX = 0, double startY = 0);

    void showLabels(bool show);
    /// Whether the layout now breaks the overlap rule.
    bool updateLabelType(CurrencyLabelType type);
    void updateLanguageQuickSet(LanguageQuickSet code);
    /// Whether the layout breaks the new rule.
    bool updateOverlapAllowed(OverlapRule newRule, OverlapRule oldRule);
    /// Whether the layout breaks the rule in force.
    bool checkAllOverlap() const;
    /// Shows the relax message for the rule in force and makes the rule "all".
    void relaxOverlapRule();

    /// The currencies on the object layer, bottom first.
    std::vector<Ref<Corvano_CurrencyLabelled>> currencies() const;

protected:
    Elements disaggregateObject(const Ref<Halvex_Element>& element) override;
    bool takeCurrentSize(const Ref<Halvex_Element>& element) override;
    ObjectAdjustment currentObjectAdjustmentArrayObject(const Ref<Halvex_Element>& element) const override;

private:
    /// A currency's picture and, while its label shows, its plate, on the stage.
    struct Boxes {
        Rectangle image;
        std::optional<Rectangle> plate;
    };

    Ref<Corvano> currencyRoot() const;
    Ref<Corvano_Settings> currencySettings() const;
    double cellWidth() const;
    Boxes boxesOf(const Corvano_CurrencyLabelled& currency) const;
    static bool breaks(OverlapRule rule, const Boxes& one, const Boxes& other);
    bool anyBreaks(OverlapRule rule) const;
    /// Under "some", raises each currency whose plate a picture covers; relaxes the rule when there is no such order.
    void checkDepths();
};

} // namespace velmora
