#pragma once

#include "core/ui/buttons/Button1.h"

namespace velmora {

/// A large button whose label stands centred at its top, above what the button shows.
class Pavito_ButtonTitleAndIcon1 : public Button1 {
    REFLECTED(Pavito_ButtonTitleAndIcon1, Button1)

public:
    /// Between the button's top edge and its label.
    static constexpr double LABEL_TOP = 15;

    void positionLabel() override;
    /// Places the label again after its text has changed.
    void positionLabelOnly() { positionLabel(); }
};

} // namespace velmora
