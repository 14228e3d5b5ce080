#pragma once

#include "core/text/FittedText.h"
#include "core/text/TextField1.h"

namespace velmora {

/// A text field that scales its font to fill a given box, closes the box's other side around the text and aligns
/// itself again, whenever its text changes.
class TextFieldFitted1 : public FittedText<TextField1> {
    REFLECTED(TextFieldFitted1, FittedText<TextField1>)

public:
    const PropertyNames& instanceProperties() const override;

    /// When off, a fit leaves the box as it was given.
    bool resetDimensionsOnFit() const { return resetDimensionsOnFit_; }
    void setResetDimensionsOnFit(bool reset) { resetDimensionsOnFit_ = reset; }
    bool fixedWidth() const { return fixedWidth_; }
    void setFixedWidth(bool fixedWidth) { fixedWidth_ = fixedWidth; }

    /// Fits as if `resetDimensionsOnFit` were on, and scrolls to the start of the text.
    void refit();
    /// Goes back to the given box.
    void restoreDimensions() { fit_.restoreBox(*this); }

protected:
    void fitAndPlace() override;
    const Class* recreatedClass() const override { return classOf<TextFieldFitted1>(); }

private:
    bool resetDimensionsOnFit_ = true;
    bool fixedWidth_ = false;
};

} // namespace velmora
