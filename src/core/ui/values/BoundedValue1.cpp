/*
 * Holds a number between two bounds and pulls it back inside whenever the number or a bound
 * changes. It does not round to stepSize_ or numDecimals_ here.
 */
#include "core/ui/values/BoundedValue1.h"

namespace velmora {

DESCRIBE(BoundedValue1)
{
    info.property("minValue", &BoundedValue1::minValue, &BoundedValue1::setMinValue);
    info.property("maxValue", &BoundedValue1::maxValue, &BoundedValue1::setMaxValue);
    info.property("value", &BoundedValue1::value, &BoundedValue1::setValue);
    info.field("stepSize", &BoundedValue1::stepSize_);
    info.field("numDecimals", &BoundedValue1::numDecimals_);
    describeRoundingType(info);
}

const PropertyNames& BoundedValue1::instanceProperties()
{
    static const PropertyNames names{"minValue", "maxValue", "value", "stepSize", "numDecimals"};
    return names;
}

void BoundedValue1::init(double minValue, double maxValue, double value)
{
    // The bounds go first, so that the new value is not held to the old ones.
    setMinValue(minValue);
    setMaxValue(maxValue);
    setValue(value);
}

void BoundedValue1::setValue(double value)
{
    // Not `clamp`: a bound that is unset must not unset the value.
    value_ = value > maxValue_ ? maxValue_ : value;
    // Tested last, so the minimum wins over a lower maximum: with bounds 10 and 5, a value of 7
    // becomes 5 and then 10.
    if (value_ < minValue_)
        value_ = minValue_;
}

void BoundedValue1::setMinValue(double minValue)
{
    minValue_ = minValue;
    if (value_ < minValue)
        setValue(minValue);
}

void BoundedValue1::setMaxValue(double maxValue)
{
    maxValue_ = maxValue;
    if (value_ > maxValue)
        setValue(maxValue);
}

} // namespace velmora
