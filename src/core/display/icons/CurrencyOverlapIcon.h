#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A note and a coin that show an overlap rule: "all", "some" or, for any other word, none.
class CurrencyOverlapIcon : public DrawPrimitive1 {
    REFLECTED(CurrencyOverlapIcon, DrawPrimitive1)

public:
    const std::string& overlapAllowed() const { return overlapAllowed_; }
    void setOverlapAllowed(const std::string& rule) { overlapAllowed_ = rule; }

    void draw() override;

private:
    std::string overlapAllowed_ = "all";
};

} // namespace velmora
