#pragma once

#include "apps/tools/halvex/workspace/Halvex_Grid.h"

namespace velmora {

class Halvex;
class TextField1;

/// The tile workspace's grid: the framework's lined grid with its columns numbered along the top and its rows down
/// the left side, so that pupils can read off the sides of an arrangement. The numbers show with `showGridLabels`.
class Pavito_Grid : public Halvex_Grid {
    REFLECTED(Pavito_Grid, Halvex_Grid)

public:
    /// Finishes the drawing and numbers the whole columns and rows anew.
    void endDraw() override;
    void updateGridLabels(bool show) override;

    /// The font size of the numbers.
    double labelFontSize() const;
    /// The font size of the numbers on a grid of those cells.
    static double labelFontSize(const Halvex& root, double cellWidth, double cellHeight);
    /// How wide a number is as the grid writes it.
    static double labelWidth(int number, double size);

private:
    static Ref<TextField1> makeLabel(const Ref<DisplayObjectContainer>& layer, int number, double size);
    Ref<TextField1> addLabel(int number, double size);
    void numberColumns(double size);
    void numberRows(double size);
};

} // namespace velmora
