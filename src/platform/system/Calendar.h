#pragma once

#include "platform/system/Service.h"

#include <string>

namespace velmora {

/// A local date and time of day.
struct Date {
    int year = 1970;
    int month = 1; ///< 1 to 12.
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static Date now();

    /// By a pattern such as "yyMMMdd_" (y, M, d, H, m, s), with the month names of the device's locale.
    std::string format(const std::string& pattern) const;
};

/// The device's date, time of day and locale.
class Calendar : public Service<Calendar> {
public:
    static std::shared_ptr<Calendar> standard();

    virtual Date now() const = 0;
    /// Such as "fr_CA".
    virtual std::string locale() const = 0;
};

} // namespace velmora
