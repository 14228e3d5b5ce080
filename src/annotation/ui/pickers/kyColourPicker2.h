#pragma once

#include "annotation/ui/pickers/SwatchPicker.h"
#include <stdexcept>

namespace velmora::older {

/// The swatch picker whose panel may open inside a container, and which reports only changes.
class kyColourPicker2 : public SwatchPicker {
    REFLECTED(kyColourPicker2, SwatchPicker)

public:
    /// Thrown when a colour is asked for that the picker does not have.
    struct ColourNotFound : std::invalid_argument {
        ColourNotFound() : std::invalid_argument("Colour not found") {}
    };

    void setSelectedIndex(int index) override;
    bool hasColour(Colour colour) const { return indexOf(colour).has_value(); }
    /// Throws `ColourNotFound`, and changes nothing, unless it `hasColour`.
    void setSelectedColour(Colour colour);
    /// Shows a colour that is not among the swatches, and leaves none of them selected.
    void showUnlistedColour(Colour colour);

    Ref<DisplayObjectContainer> panelTarget() const { return panelTarget_; }
    /// The panel moves into the container at once, and opens there wherever the owner has placed it.
    void setPanelTarget(const Ref<DisplayObjectContainer>& target);

private:
    void placePanel() override;
    bool showsHandCursor() const override { return true; }

    Weak<DisplayObjectContainer> panelTarget_;
};

} // namespace velmora::older
