#pragma once

#include "core/ui/values/RoundingType.h"
#include "core/utils/PropertyNames.h"
#include "platform/object/Class.h"

namespace velmora {

/// A number held between two bounds, with a step and the way it is to be shown.
class BoundedValue1 : public Object {
    REFLECTED(BoundedValue1, Object)

public:
    void init(double minValue, double maxValue, double value);
    static const PropertyNames& instanceProperties();

    double value() const { return value_; }
    /// Clamps; the minimum wins when the bounds cross. Stepping and the bounds move the value through here.
    virtual void setValue(double value);
    double minValue() const { return minValue_; }
    virtual void setMinValue(double minValue);
    double maxValue() const { return maxValue_; }
    virtual void setMaxValue(double maxValue);

    double stepSize() const { return stepSize_; }
    void setStepSize(double size) { stepSize_ = size; }
    void incrementValue() { setValue(value_ + stepSize_); }
    void decrementValue() { setValue(value_ - stepSize_); }

    unsigned numDecimals() const { return numDecimals_; }
    void setNumDecimals(unsigned count) { numDecimals_ = count; }
    RoundingType displayRoundingType() const { return displayRoundingType_; }
    void setDisplayRoundingType(RoundingType type) { displayRoundingType_ = type; }

private:
    double value_ = 0;
    double minValue_ = -Infinity;
    double maxValue_ = std::numeric_limits<double>::max();
    double stepSize_ = 1;
    unsigned numDecimals_ = 0;
    RoundingType displayRoundingType_ = RoundingType::Floor;
};

} // namespace velmora
