/*
 * Puts the system's clipboard behind the `Clipboard` interface by way of Qt, converting between
 * UTF-8 strings and Qt's own.
 */
#include "platform/text/Clipboard.h"

#include "platform/system/qt/QtApplication.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

namespace {

class SystemClipboard : public Clipboard {
public:
    std::string heldText() const override { return clipboard().text().toStdString(); }
    void hold(const std::string& text) override { clipboard().setText(QString::fromStdString(text)); }

private:
    static QClipboard& clipboard()
    {
        // Qt's clipboard belongs to the application object, which therefore has to exist before
        // each access.
        ensureQtApplication();
        return *QGuiApplication::clipboard();
    }
};

} // namespace

std::shared_ptr<Clipboard> Clipboard::standard()
{
    return std::make_shared<SystemClipboard>();
}

} // namespace velmora
