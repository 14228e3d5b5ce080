#pragma once

#include "core/display/Draw1.h"
#include "core/images/money/CurrencyDrawing.h"

namespace velmora {

/// The picture of one coin or bank note.
class Currency : public CurrencyDrawing<Draw1> {
    REFLECTED(Currency, CurrencyDrawing<Draw1>)

public:
    Currency() : Super(ImageSize::Tiny) {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
