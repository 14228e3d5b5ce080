#pragma once

#include "platform/files/FailureCause.h"
#include "platform/system/PendingWork.h"
#include "platform/time/Scheduler.h"

#include <QNetworkAccessManager>

namespace velmora {

/// One http or https download of at most `File::MAX_SIZE` bytes.
class WebTransfer {
public:
    enum class State { running, complete, failed, refused };

    /// `onChange` is called in a turn of its own whenever bytes have come in or the state has changed.
    WebTransfer(const QUrl& url, Callback<> onChange);
    ~WebTransfer();

    State state() const { return state_; }
    const std::string& failure() const { return failure_; }
    /// What lies behind a failure, where it is known.
    const FailureCause& cause() const { return cause_; }
    Bytes& content() { return content_; }
    /// 0 if the server has not said.
    qint64 expectedSize() const;

private:
    void takeBytes();
    void takeEnd();
    void end(State state, std::string failure = {}, FailureCause cause = {});
    void announce();

    Callback<> onChange_;
    DelayedCall announcement_;
    State state_ = State::running;
    std::string failure_;
    FailureCause cause_;
    Bytes content_;
    std::optional<PendingWork> pending_{std::in_place};
    QNetworkAccessManager network_;
    std::unique_ptr<QNetworkReply> reply_;
};

} // namespace velmora
