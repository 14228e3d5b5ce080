/*
 * Keeps one application object for the run, made when it is first asked for, and hands argument
 * lists to its listeners as events.
 */
#include "platform/window/NativeApplication.h"

namespace velmora {

Ref<NativeApplication> NativeApplication::instance()
{
    auto& application = runState<Ref<NativeApplication>>();
    if (!application)
        application = make<NativeApplication>();
    return application;
}

void NativeApplication::invoke(std::vector<std::string> arguments)
{
    const auto event = make<InvokeEvent>(InvokeEvent::INVOKE);
    event->arguments = std::move(arguments);
    dispatchEvent(event);
}

} // namespace velmora
