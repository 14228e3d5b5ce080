#include "platform/system/Calendar.h"

#include <QDateTime>
#include <QLocale>

namespace velmora {
namespace {

/// The date, time and locale of the computer.
class SystemCalendar : public Calendar {
public:
    Date now() const override
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate date = now.date();
        const QTime time = now.time();
        return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    }

    std::string locale() const override { return QLocale::system().name().toStdString(); }
};

} // namespace

std::shared_ptr<Calendar> Calendar::standard()
{
    return std::make_shared<SystemCalendar>();
}

Date Date::now()
{
    return Calendar::current().now();
}

std::string Date::format(const std::string& pattern) const
{
    // UTC only keeps daylight saving from shifting the fields; nothing is converted.
    const QDateTime moment(QDate(year, month, day), QTime(hours, minutes, seconds), Qt::UTC);
    const QLocale locale(QString::fromStdString(Calendar::current().locale()));
    return locale.toString(moment, QString::fromStdString(pattern)).toStdString();
}

} // namespace velmora
