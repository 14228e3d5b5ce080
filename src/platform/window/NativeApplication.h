#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/InvokeEvent.h"

namespace velmora {

/// The program as the operating system sees it. Dispatches `InvokeEvent::INVOKE`, `Event::ACTIVATE` and
/// `Event::DEACTIVATE`.
class NativeApplication : public EventDispatcher {
public:
    static Ref<NativeApplication> instance();

    /// The texts the program was started with, by name: `--openFilePath=…` on the command line, for instance.
    const Record& startParameters() const { return startParameters_; }
    void setStartParameters(const Record& parameters) { startParameters_ = parameters; }

    /// Announces a start or a hand-over with those arguments.
    void invoke(std::vector<std::string> arguments);

private:
    Record startParameters_;
};

} // namespace velmora
