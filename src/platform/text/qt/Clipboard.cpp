#include "platform/text/Clipboard.h"

#include "platform/system/qt/QtApplication.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

namespace {

QClipboard& systemClipboard()
{
    ensureQtApplication();
    return *QGuiApplication::clipboard();
}

} // namespace

std::string Clipboard::text()
{
    return systemClipboard().text().toStdString();
}

void Clipboard::setText(const std::string& text)
{
    systemClipboard().setText(QString::fromStdString(text));
}

} // namespace velmora
