#pragma once

#include "platform/events/ErrorEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ProgressEvent.h"
#include "platform/time/Scheduler.h"

#include <memory>

namespace velmora {

class File;
class WebTransfer;

/// Loads the content of an http, https or file address, or of a plain path. In later turns it dispatches
/// `ProgressEvent::PROGRESS` any number of times and then one of `Event::COMPLETE`, `ErrorEvent::IO_ERROR` and
/// `ErrorEvent::SECURITY_ERROR`. Hold on to it: the load ends when the loader goes.
class URLLoader : public EventDispatcher {
public:
    /// A server that is silent for this long has failed.
    static constexpr Milliseconds SILENCE_LIMIT = 30s;
    /// A download that has not finished in this time has failed, however steadily its bytes come: a lesson with all
    /// its photos comes well within it on a slow school connection, and a server that trickles must not keep the
    /// window waiting for good.
    static constexpr Milliseconds DOWNLOAD_LIMIT = 5min;

    URLLoader();
    ~URLLoader() override;

    /// Gives up any earlier load.
    void load(const std::string& url);
    /// Gives up the load, with no further event.
    void close();

    /// What was loaded, once it is complete.
    const Bytes& data() const { return data_; }
    Bytes takeData() { return std::move(data_); }
    /// The same as UTF-8 text, valid as long as the data.
    std::string_view text() const;

private:
    void readFile(const File& file);
    void download(const std::string& url);
    void followTransfer();
    void restartSilenceTimer();
    void complete(Bytes data);
    void fail(EventType<ErrorEvent> type, std::string reason, FailureCause cause = {});

    Bytes data_;
    Ref<Object> currentLoad_; ///< The receiver of the load's callbacks, which therefore lapse when it is given up.
    std::unique_ptr<WebTransfer> transfer_;
    DelayedCall silenceTimer_;
    DelayedCall downloadTimer_;
};

} // namespace velmora
