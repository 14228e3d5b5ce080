/*
 * Holds back a key release for 30 ms and drops it if the press that follows proves it part of a
 * repeat.
 */
#include "platform/window/qt/KeyFeed.h"

#include "platform/time/Scheduler.h"
#include "platform/window/qt/KeyTranslation.h"

namespace velmora {

KeyFeed::KeyFeed(KeyRouter& keys, std::function<void()> afterWaiting) : keys_(keys)
{
    wait_.setSingleShot(true);
    wait_.setInterval(30ms);
    wait_.callOnTimeout([this, afterWaiting = std::move(afterWaiting)] {
        flush();
        afterWaiting();
    });
}

void KeyFeed::take(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        // A repeat has the release's key and time stamp. A quick second tap has a later stamp, so
        // its release still goes out before the press.
        if (waiting_ && waiting_->scanCode == event.nativeScanCode() && waiting_->time == event.timestamp())
            waiting_.reset();
        flush();
        keys_.press(keyStrokeOf(event));
    } else if (!event.isAutoRepeat()) {
        // Only one release can wait, so an earlier key's goes out before this one takes its place.
        flush();
        waiting_ = Release{keyStrokeOf(event), event.nativeScanCode(), event.timestamp()};
        wait_.start();
    }
}

void KeyFeed::flush()
{
    wait_.stop();
    if (const auto release = std::exchange(waiting_, std::nullopt))
        keys_.release(release->stroke);
}

} // namespace velmora
