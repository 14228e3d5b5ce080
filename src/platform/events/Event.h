#pragma once

#include "platform/object/Class.h"

namespace velmora {

class EventDispatcher;

/// The text of an event type, and the class of the events that carry it. Types are matched by their texts.
template <class E>
struct EventType {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
    friend constexpr bool operator==(EventType type, std::string_view other) { return type.text == other; }
};

template <class E>
struct ValueTraits<EventType<E>> {
    static Value write(EventType<E> type) { return type.text; }
};

/// Something that happened, on its way to the listeners.
class Event : public Object {
    REFLECTED(Event, Object)

public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> ADDED{"added"};
    static constexpr EventType<Event> REMOVED{"removed"};
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> CANCEL{"cancel"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> FULL_SCREEN{"fullScreen"};
    static constexpr EventType<Event> MOUSE_LEAVE{"mouseLeave"};
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> SCROLL{"scroll"};

    explicit Event(std::string_view type = {}, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return type_; }
    void setType(std::string_view type) { type_ = type; }
    bool bubbles() const { return bubbles_; }
    void setBubbles(bool bubbles) { bubbles_ = bubbles; }
    bool cancelable() const { return cancelable_; }
    void setCancelable(bool cancelable) { cancelable_ = cancelable; }

    /// The object the event was dispatched on; empty when that is no `T`.
    template <class T = EventDispatcher>
    Ref<T> target() const
    {
        return as<T>(target_);
    }
    /// The object whose listeners are running.
    template <class T = EventDispatcher>
    Ref<T> currentTarget() const
    {
        return as<T>(currentTarget_);
    }

    /// The event goes to no further object; the present object's other listeners still hear it.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    void preventDefault() { defaultPrevented_ = cancelable_; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    Weak<Object> target_;
    Weak<Object> currentTarget_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool defaultPrevented_ = false;
    bool dispatching_ = false;
};

} // namespace velmora
