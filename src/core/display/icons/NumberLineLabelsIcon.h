#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Pen;

/// What the number-line label icons share. Hidden strokes are drawn transparent, so that the bounds stay.
class NumberLineLabelsIcon : public DrawPrimitive1 {
    REFLECTED(NumberLineLabelsIcon, DrawPrimitive1)

public:
    void construct() override;

    /// The width of every stroke but the line itself.
    double outlineThinness() const { return outlineThinness_; }
    void setOutlineThinness(double value) { outlineThinness_ = value; }
    Colour objectColour() const { return objectColour_; }
    void setObjectColour(Colour value) { objectColour_ = value; }
    bool showNumLineLabels() const { return showNumLineLabels_; }
    void setShowNumLineLabels(bool value) { showNumLineLabels_ = value; }
    bool showObjectPlusSign() const { return showObjectPlusSign_; }
    void setShowObjectPlusSign(bool value) { showObjectPlusSign_ = value; }
    bool showNumberlinePlusSign() const { return showNumberlinePlusSign_; }
    void setShowNumberlinePlusSign(bool value) { showNumberlinePlusSign_ = value; }
    /// Two ticks labelled 1 and 2 in place of three.
    bool useOnlyOnesAndTwo() const { return useOnlyOnesAndTwo_; }
    void setUseOnlyOnesAndTwo(bool value) { useOnlyOnesAndTwo_ = value; }
    bool useVector() const { return useVector_; }
    void setUseVector(bool value) { useVector_ = value; }
    bool neverDrawTheTwo() const { return neverDrawTheTwo_; }
    void setNeverDrawTheTwo(bool value) { neverDrawTheTwo_ = value; }
    int numMinorTicks() const { return numMinorTicks_; }
    void setNumMinorTicks(int value) { numMinorTicks_ = value; }

protected:
    enum class Glyph { Zero, One, Two, Three, Four, Plus };

    /// The size of one step of the design grid.
    double unit() const;
    /// A pen on the design grid, with the thin line style.
    Pen thinPen(Colour colour, bool shown, Point anchor = {});
    void drawLineAndTicks(bool shown);
    void drawNumberLabels();
    void drawGlyph(Glyph glyph, Point anchor, Colour colour, bool shown);

private:
    double outlineThinness_ = 1;
    Colour objectColour_ = 0xFF00FF;
    bool showNumLineLabels_ = true;
    bool showObjectPlusSign_ = false;
    bool showNumberlinePlusSign_ = false;
    bool useOnlyOnesAndTwo_ = false;
    bool useVector_ = true;
    bool neverDrawTheTwo_ = false;
    int numMinorTicks_ = 3;
};

} // namespace velmora
