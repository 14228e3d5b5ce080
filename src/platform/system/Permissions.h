#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/system/Service.h"

namespace velmora {

enum class PermissionKind { fileSystem, photoLibrary };
enum class PermissionStatus { unknown, granted, denied };

/// What the device lets the program reach. The desktop grants everything.
class Permissions : public Service<Permissions> {
public:
    static std::shared_ptr<Permissions> standard();

    virtual PermissionStatus status(PermissionKind) const { return PermissionStatus::granted; }
    /// Asks the user; `status` has the answer afterwards.
    virtual void ask(PermissionKind) {}
};

/// The answer to a request for a permission.
class PermissionEvent : public Event {
public:
    static constexpr EventType<PermissionEvent> PERMISSION_STATUS{"permissionStatus"};

    explicit PermissionEvent(PermissionStatus answer) : Event(PERMISSION_STATUS), status(answer) {}

    PermissionStatus status;
};

/// Something that needs a permission: `make<PermissionTarget>(PermissionKind::fileSystem)`, or a `PhotoLibrary`.
class PermissionTarget : public EventDispatcher {
public:
    explicit PermissionTarget(PermissionKind kind) : kind_(kind) {}

    PermissionKind permissionKind() const { return kind_; }
    PermissionStatus permissionStatus() const;
    /// The answer comes in a later turn, as `PermissionEvent::PERMISSION_STATUS` on this object.
    void requestPermission();

private:
    PermissionKind kind_;
};

} // namespace velmora
