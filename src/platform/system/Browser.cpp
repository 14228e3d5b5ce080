/*
 * Passes web addresses to the current `Browser` service and encodes text for use in them. The
 * address is checked in `navigateToURL`, before the service is reached, so the check holds for
 * whichever service is in place.
 */
#include "platform/system/Browser.h"

#include "platform/net/qt/WebAddress.h"
#include "platform/system/qt/QtApplication.h"

#include <QDesktopServices>

namespace velmora {
namespace {

/// Opens addresses in the desktop's browser.
class SystemBrowser : public Browser {
public:
    void open(const std::string& url) override
    {
        ensureQtApplication();
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }
};

} // namespace

std::shared_ptr<Browser> Browser::standard()
{
    return std::make_shared<SystemBrowser>();
}

bool navigateToURL(const std::string& url)
{
    if (!isWebAddress(QUrl(QString::fromStdString(url))))
        return false;
    // True means that the address was handed over; `open` reports nothing back.
    Browser::current().open(url);
    return true;
}

// Works on the UTF-8 bytes: "a b&c" becomes "a%20b%26c".
std::string encodeURIComponent(const std::string& text)
{
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

} // namespace velmora
