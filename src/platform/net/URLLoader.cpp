/*
 * Loads bytes from the web through WebTransfer or from a file on a background worker, and finishes
 * through complete or fail. Giving up runs through close, which drops currentLoad_, the transfer
 * and both timers. Both endings call it before their last event, so a listener may start another
 * load at once.
 */
#include "platform/net/URLLoader.h"

#include "platform/codec/Utf8Bytes.h"
#include "platform/files/File.h"
#include "platform/net/qt/WebAddress.h"
#include "platform/net/qt/WebTransfer.h"
#include "platform/system/BackgroundWorker.h"
#include "platform/system/qt/QtApplication.h"

namespace velmora {

URLLoader::URLLoader() = default;
URLLoader::~URLLoader() = default;

void URLLoader::load(const std::string& url)
{
    close();
    data_ = {};
    // A new object for each load, so that callbacks bound to an earlier one cannot reach this
    // load.
    currentLoad_ = make<Object>();

    const QUrl address(QString::fromStdString(url).trimmed());
    // Anything without a scheme that is not a file address is read as a plain path. The two
    // failures are delayed so that load returns before listeners hear of them.
    if (isWebAddress(address))
        download(url);
    else if (const auto file = File::fromUrl(url))
        readFile(*file);
    else if (address.scheme().isEmpty())
        readFile(File(url));
    else if (address.scheme().startsWith("http"))
        delayedCall(0ms, currentLoad_, [this] { fail(ErrorEvent::IO_ERROR, "Not a valid address"); });
    else
        delayedCall(0ms, currentLoad_, [this] { fail(ErrorEvent::SECURITY_ERROR, "Not a web or file address"); });
}

void URLLoader::close()
{
    currentLoad_ = nullptr;
    transfer_.reset();
    silenceTimer_.cancel();
    downloadTimer_.cancel();
}

std::string_view URLLoader::text() const
{
    return textOfBytes(data_);
}

void URLLoader::readFile(const File& file)
{
    // Shared by the worker and the delivery, so the worker writes here and not into the loader,
    // which may go while it reads.
    const auto content = std::make_shared<std::optional<Bytes>>();
    const auto deliver = [this, file, content] {
        if (*content)
            complete(std::move(**content));
        else
            fail(ErrorEvent::IO_ERROR, "Cannot read " + file.nativePath(), file.readFailure());
    };
    BackgroundWorker::current().run([file, content] { *content = file.readBytes(); }, {currentLoad_, deliver});
}

void URLLoader::download(const std::string& url)
{
    ensureQtApplication();
    transfer_ = std::make_unique<WebTransfer>(QUrl(QString::fromStdString(url).trimmed()),
                                              Callback<>(currentLoad_, [this] { followTransfer(); }));
    restartSilenceTimer();
    // Set once for the whole download; progress restarts only the silence timer.
    downloadTimer_ =
        delayedCall(DOWNLOAD_LIMIT, this, [this] { fail(ErrorEvent::IO_ERROR, "The download takes too long"); });
}

void URLLoader::followTransfer()
{
    switch (transfer_->state()) {
    case WebTransfer::State::running:
        restartSilenceTimer();
        dispatchEvent(make<ProgressEvent>(transfer_->content().size(), transfer_->expectedSize()));
        return;
    case WebTransfer::State::complete:
        return complete(std::move(transfer_->content()));
    case WebTransfer::State::failed:
        return fail(ErrorEvent::IO_ERROR, transfer_->failure(), transfer_->cause());
    case WebTransfer::State::refused:
        return fail(ErrorEvent::SECURITY_ERROR, transfer_->failure());
    }
}

void URLLoader::restartSilenceTimer()
{
    silenceTimer_.cancel();
    silenceTimer_ = delayedCall(SILENCE_LIMIT, this, [this] { fail(ErrorEvent::IO_ERROR, "The server is silent"); });
}

void URLLoader::complete(Bytes data)
{
    // A listener may drop this loader, close it or start another load.
    keepUntilTurnEnds(this);
    // A changed currentLoad_ after the event means that a listener closed or restarted the loader,
    // and this data is dropped. Holding the old object keeps a new one from getting its address
    // and passing for it.
    const Ref<Object> load = currentLoad_;
    dispatchEvent(make<ProgressEvent>(data.size(), data.size()));
    if (currentLoad_ != load)
        return;
    close();
    data_ = std::move(data);
    dispatchEvent(Event::COMPLETE);
}

void URLLoader::fail(EventType<ErrorEvent> type, std::string reason, FailureCause cause)
{
    // The reason and cause were passed by value, so they outlive the transfer that close destroys.
    close();
    dispatchEvent(make<ErrorEvent>(type, std::move(reason), std::move(cause)));
}

} // namespace velmora
