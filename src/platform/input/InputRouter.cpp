/*
 * Carries dragged files from hovering to dropping, with the object that accepted them remembered
 * in between, and lets go of touches and pointer together.
 */
#include "platform/input/InputRouter.h"

#include "platform/display/InteractiveObject.h"
#include "platform/events/NativeDragEvent.h"

namespace velmora {

namespace {

Ref<NativeDragEvent> sendFiles(InteractiveObject& target, EventType<NativeDragEvent> type,
                               const std::vector<std::string>& files)
{
    const auto event = make<NativeDragEvent>(type, true);
    event->files = files;
    target.dispatchEvent(event);
    return event;
}

} // namespace

bool InputRouter::dragFilesOver(Point point, const std::vector<std::string>& files)
{
    // Forgetting the earlier receiver here means that a later drop reaches nobody.
    if (files.empty()) {
        dropReceiver_ = nullptr;
        return false;
    }
    // Each call asks afresh and replaces the answer, so moving on to something that refuses clears
    // the receiver.
    dropReceiver_ = sendFiles(*pointer.targetAt(point), NativeDragEvent::NATIVE_DRAG_ENTER, files)->acceptedBy;
    return static_cast<bool>(dropReceiver_);
}

bool InputRouter::dropFiles(const std::vector<std::string>& files)
{
    // The receiver is cleared before the event goes out, so one acceptance serves one drop; a
    // second returns false.
    const Ref<InteractiveObject> receiver = std::exchange(dropReceiver_, nullptr);
    if (receiver)
        sendFiles(*receiver, NativeDragEvent::NATIVE_DRAG_DROP, files);
    return static_cast<bool>(receiver);
}

void InputRouter::losePointer()
{
    touch.cancel();
    pointer.losePointer();
}

} // namespace velmora
