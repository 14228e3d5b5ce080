#include "platform/system/qt/QtApplication.h"

#include <QApplication>

#include <cerrno>
#include <clocale>

namespace velmora {

QApplication& ensureQtApplication(QtPlatform platform)
{
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *running;

    // Qt keeps these for good. It is not shown the real command line, which is the program's own business.
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {program_invocation_short_name, platformOption, offscreen, nullptr};
    static int count = platform == QtPlatform::Offscreen ? 3 : 1;
    arguments[count] = nullptr;

    // Never destroyed, so that fonts and pictures held by static objects stay valid to the end.
    auto* application = new QApplication(count, arguments);
    // Qt has just adopted the user's locale, but documents hold numbers with a decimal point in every language.
    std::setlocale(LC_NUMERIC, "C");
    return *application;
}

} // namespace velmora
