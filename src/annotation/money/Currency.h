#pragma once

#include "core/images/money/CurrencyDrawing.h"
#include "core/older/draw/Draw1.h"

namespace velmora::older {

/// The older library's coin or bank note, whose small coins take the smallest pictures.
class Currency : public CurrencyDrawing<Draw1> {
    REFLECTED(Currency, CurrencyDrawing<Draw1>)

public:
    Currency() : Super(ImageSize::Nano) {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora::older
