#pragma once

#include "core/display/Creatable.h"

namespace velmora {

class StandardTextField;

/// The box that a fitted text field was given and the rule that scales its font to it, for both libraries.
class TextFit {
public:
    /// The sides of the box that may close around the text after a fit.
    struct Closing {
        bool width = true;
        bool height = true;
    };

    /// Keeps the parts of the box that the bag gives, and writes "autoSize" "none" into a bag that gives none.
    void takeBox(const Bag& bag);
    /// Notes that the field has been configured; an alignment given as `None` leaves the remembered one.
    void noteSetUp(Align newAlign, VAlign newVAlign);
    bool isSetUp() const { return isSetUp_; }
    /// Takes from the field what no bag has given.
    void completeBox(const StandardTextField& field);
    void restoreBox(StandardTextField& field) const;

    /// Restores the box and scales the font to it in one step. Answers whether a size limit was enforced.
    bool fit(StandardTextField& field, Closing closing) const;

    bool doFit = true;
    double minimumFontSize = 6;
    double maximumFontSize = 144;
    Align align = Align::None;
    VAlign vAlign = VAlign::None;

private:
    double x_ = NaN;
    double y_ = NaN;
    double width_ = NaN;
    double height_ = NaN;
    bool isSetUp_ = false;
};

} // namespace velmora
