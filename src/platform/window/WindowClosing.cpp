/*
 * Puts a request to close before the answerer, if one still lives, and ends the window at most
 * once for the run.
 */
#include "platform/window/WindowClosing.h"

#include "platform/object/RunState.h"

namespace velmora {

namespace {

/// The answerer, which the run does not own, and what ends the window.
struct Closing {
    Weak<Object> keeper;
    CloseRequestAnswerer* answerer = nullptr;
    std::function<void()> closer;
    bool closed = false;
};

} // namespace

void WindowClosing::setAnswerer(Weak<Object> keeper, CloseRequestAnswerer* answerer)
{
    Closing& closing = runState<Closing>();
    closing.keeper = std::move(keeper);
    closing.answerer = answerer;
}

void WindowClosing::request()
{
    Closing& closing = runState<Closing>();
    // This strong reference keeps the answerer alive during `mayCloseNow`. The plain pointer
    // `answerer` may be used only while it is held.
    const Ref<Object> keeper = closing.keeper;
    if (closing.closed || !keeper || closing.answerer->mayCloseNow())
        close();
}

void WindowClosing::close()
{
    Closing& closing = runState<Closing>();
    // Set before the closer runs, so that a closer which leads back here does not run twice.
    if (std::exchange(closing.closed, true))
        return;
    if (closing.closer)
        closing.closer();
}

bool WindowClosing::isClosed()
{
    return runState<Closing>().closed;
}

void WindowClosing::setCloser(std::function<void()> closer)
{
    runState<Closing>().closer = std::move(closer);
}

} // namespace velmora
