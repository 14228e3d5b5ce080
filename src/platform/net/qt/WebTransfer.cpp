/*
 * Runs one download through Qt and gathers its bytes until it completes, fails or is refused. Qt's
 * signals lead to takeBytes and takeEnd, and end settles the final state, after which both do
 * nothing. Changes are announced through the scheduler, so the owner's callback does not run
 * inside a Qt signal.
 */
#include "platform/net/qt/WebTransfer.h"

#include "platform/files/File.h"

#include <QNetworkReply>

namespace velmora {
namespace {

constexpr int MAX_REDIRECTS = 10;
/// Qt stops reading from the server while it holds this much that we have not taken.
constexpr qint64 READ_BUFFER_SIZE = 8 << 20;

bool isRefusal(QNetworkReply::NetworkError error)
{
    // URLLoader reports these two as security errors, other failures as I/O errors.
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
}

} // namespace

WebTransfer::WebTransfer(const QUrl& url, Callback<> onChange) : onChange_(std::move(onChange))
{
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    // With this Qt unpacks nothing behind our back, so the size limit holds for what is in memory.
    request.setRawHeader("Accept-Encoding", "identity");
    reply_.reset(network_.get(request));
    reply_->setReadBufferSize(READ_BUFFER_SIZE);
    QObject::connect(reply_.get(), &QNetworkReply::readyRead, &network_, [this] { takeBytes(); });
    QObject::connect(reply_.get(), &QNetworkReply::finished, &network_, [this] { takeEnd(); });
}

WebTransfer::~WebTransfer()
{
    // Disconnected first, because abort emits finished, which would call takeEnd during
    // destruction.
    reply_->disconnect(&network_);
    reply_->abort();
}

qint64 WebTransfer::expectedSize() const
{
    return std::max<qint64>(0, reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void WebTransfer::takeBytes()
{
    if (state_ != State::running)
        return;
    const QByteArray bytes = reply_->readAll();
    // Taking the larger size fails an oversized download on its first bytes if the server
    // announced it, and otherwise once the received bytes pass the limit.
    const std::size_t size = std::max<std::size_t>(expectedSize(), content_.size() + bytes.size());
    if (size > File::MAX_SIZE)
        return end(State::failed, "The content is too large",
                   {.kind = FailureCause::Kind::TooLarge, .count = size, .most = File::MAX_SIZE});
    content_.insert(content_.end(), bytes.begin(), bytes.end());
    announce();
}

void WebTransfer::takeEnd()
{
    // Collects what is still in the buffer. This may itself end the transfer as too large, hence
    // the test that follows.
    takeBytes();
    if (state_ != State::running)
        return;
    const QNetworkReply::NetworkError error = reply_->error();
    if (error == QNetworkReply::NoError)
        end(State::complete);
    else if (error == QNetworkReply::ContentNotFoundError)
        end(State::failed, reply_->errorString().toStdString(),
            {.kind = FailureCause::Kind::NotFound, .name = reply_->url().fileName().toStdString()});
    else
        end(isRefusal(error) ? State::refused : State::failed, reply_->errorString().toStdString());
}

void WebTransfer::end(State state, std::string failure, FailureCause cause)
{
    state_ = state;
    failure_ = std::move(failure);
    cause_ = std::move(cause);
    pending_.reset();
    announce();
}

void WebTransfer::announce()
{
    // One waiting call covers all changes until it runs, since the owner reads the state only
    // then.
    if (!announcement_.pending())
        announcement_ = Scheduler::instance().schedule(0ms, onChange_);
}

} // namespace velmora
