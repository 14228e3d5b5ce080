#pragma once

#include "platform/input/KeyRouter.h"

#include <QKeyEvent>
#include <QTimer>
#include <optional>

namespace velmora {

/// Passes the window's keys on, without the releases that X11 puts between the repeats of a held key. Qt marks only
/// some of those, so each release waits a moment to see whether a press with the same time stamp follows.
class KeyFeed {
public:
    /// `afterWaiting` follows a release that was passed on at the end of its wait.
    KeyFeed(KeyRouter& keys, std::function<void()> afterWaiting);

    void take(const QKeyEvent& event);
    /// Passes on a waiting release at once, so that it comes before other input.
    void flush();

private:
    /// A release that waits to see whether a repeat follows it.
    struct Release {
        KeyStroke stroke;
        quint32 scanCode;
        quint64 time;
    };

    KeyRouter& keys_;
    std::optional<Release> waiting_;
    QTimer wait_;
};

} // namespace velmora
