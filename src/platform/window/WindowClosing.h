#pragma once

#include "platform/object/Ref.h"

#include <functional>

namespace velmora {

/// What the program says when the user asks to close its window. The root answers it, since only the root knows
/// whether work would be lost.
class CloseRequestAnswerer {
public:
    /// True lets the window close at once. False keeps it open: the answerer then ends it with `WindowClosing::close`
    /// once the work is safe, or leaves it open when the user changes their mind.
    virtual bool mayCloseNow() = 0;

protected:
    ~CloseRequestAnswerer() = default;
};

/// The requests to close the run's window, from the window system's close button or from the test stage, and the
/// program's ending of it. Held for the run.
class WindowClosing {
public:
    /// The object that answers the requests, for as long as it lives.
    template <class Answerer>
    requires std::is_base_of_v<Object, Answerer> && std::is_base_of_v<CloseRequestAnswerer, Answerer>
    static void setAnswerer(const Ref<Answerer>& answerer) { setAnswerer(Weak<Object>(answerer), answerer.get()); }

    /// The user asks to close the window. With no answerer, or once it is closed, it closes at once.
    static void request();
    /// Ends the window now, whatever the answerer would say.
    static void close();
    /// Whether the window has been closed in this run.
    static bool isClosed();
    /// For the window system's side: what ends the window. Without it closing only notes that it has, as on the test
    /// stage.
    static void setCloser(std::function<void()> closer);

private:
    static void setAnswerer(Weak<Object> keeper, CloseRequestAnswerer* answerer);
};

} // namespace velmora
