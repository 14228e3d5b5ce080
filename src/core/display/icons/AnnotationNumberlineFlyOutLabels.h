#pragma once

#include "core/display/icons/NumberLineLabelsIcon.h"

namespace velmora {

/// A number line with its labels, either of which can be hidden.
class AnnotationNumberlineFlyOutLabels : public NumberLineLabelsIcon {
    REFLECTED(AnnotationNumberlineFlyOutLabels, NumberLineLabelsIcon)

public:
    void draw() override;

    bool showNumLine() const { return showNumLine_; }
    void setShowNumLine(bool value) { showNumLine_ = value; }

private:
    bool showNumLine_ = true;
};

} // namespace velmora
