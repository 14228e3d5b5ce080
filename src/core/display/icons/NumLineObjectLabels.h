#pragma once

#include "core/display/icons/IconParts.h"
#include "core/display/icons/NumberLineLabelsIcon.h"

namespace velmora {

/// A labelled number line with a labelled arrow above it.
class NumLineObjectLabels : public NumberLineLabelsIcon {
    REFLECTED(NumLineObjectLabels, NumberLineLabelsIcon)

public:
    void draw() override;

    bool showObjectLabels() const { return showObjectLabels_; }
    void setShowObjectLabels(bool value) { showObjectLabels_ = value; }

private:
    void drawObjectArrow();
    void drawObjectLabel();

    bool showObjectLabels_ = true;
    IconParts parts_;
};

} // namespace velmora
