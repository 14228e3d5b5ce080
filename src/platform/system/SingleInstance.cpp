#include "platform/system/SingleInstance.h"

#include "platform/system/LocalSocket.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/time/Scheduler.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace velmora {
namespace {

// A hand-over is the argument and a zero byte. The answer is any one byte.
constexpr char END_OF_MESSAGE = '\0';
constexpr qint64 MAX_MESSAGE_SIZE = 64 * 1024;
/// After this the new process takes the running one to have hung, and opens a window of its own.
constexpr std::chrono::seconds PATIENCE = 5s;

} // namespace

/// Hears the documents that programs started later hand to the running one.
struct SingleInstance::Listener {
    void accept()
    {
        while (QLocalSocket* caller = server.nextPendingConnection()) {
            caller->setReadBufferSize(MAX_MESSAGE_SIZE);
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, &server, [this, caller] { read(*caller); });
        }
    }

    void read(QLocalSocket& caller) const
    {
        const QByteArray received = caller.peek(MAX_MESSAGE_SIZE);
        const qsizetype end = received.indexOf(END_OF_MESSAGE);
        if (end < 0 && received.size() < MAX_MESSAGE_SIZE)
            return;
        // A caller that can no longer be answered has opened the document itself.
        if (end >= 0 && caller.putChar(END_OF_MESSAGE) && caller.flush())
            delayedCall(0ms, wholeRun(), [call = onHandOver, text = received.left(end).toStdString()] { call(text); });
        caller.close();
    }

    Callback<const std::string&> onHandOver;
    QLocalServer server;
};

bool SingleInstance::passToRunningProgram(const std::string& toolName, const std::string& argument)
{
    const LocalSocket socket(toolName, LocalSocket::Kind::stream, PATIENCE);
    return socket.send(argument + END_OF_MESSAGE) && socket.awaitAnswer();
}

SingleInstance::SingleInstance(const std::string& toolName, Callback<const std::string&> onHandOver)
{
    const QString path = QString::fromStdString(LocalSocket::pathOf(toolName));
    if (path.isEmpty() || LocalSocket(toolName, LocalSocket::Kind::stream).isConnected())
        return;

    ensureQtApplication();
    listener_ = std::make_unique<Listener>();
    listener_->onHandOver = std::move(onHandOver);
    QObject::connect(&listener_->server, &QLocalServer::newConnection, [this] { listener_->accept(); });
    QLocalServer::removeServer(path); // Left by a process that was killed.
    listener_->server.listen(path);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isListening() const
{
    return listener_ && listener_->server.isListening();
}

} // namespace velmora
