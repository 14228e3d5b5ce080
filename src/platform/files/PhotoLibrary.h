#pragma once

#include "platform/events/ErrorEvent.h"
#include "platform/files/File.h"
#include "platform/system/Permissions.h"

namespace velmora {

/// A chosen photo, which `Loader::loadFilePromise` decodes.
struct MediaPromise {
    File file;
    /// If not, the picture is there as soon as `loadFilePromise` returns.
    bool isAsync = true;
};

/// The user has chosen a photo.
class MediaEvent : public Event {
public:
    static constexpr EventType<MediaEvent> SELECT{"select"};

    explicit MediaEvent(MediaPromise promise) : Event(SELECT), data(std::move(promise)) {}

    MediaPromise data;
};

/// The device's photos; on the desktop, the picture files.
class PhotoLibrary : public PermissionTarget {
public:
    PhotoLibrary() : PermissionTarget(PermissionKind::photoLibrary) {}

    /// Opens the chooser, speaking that language ("fr"), and returns. `MediaEvent::SELECT`, `Event::CANCEL` or
    /// `ErrorEvent::ERROR` follows.
    void browseForImage(const std::string& language);

private:
    void reportChoice(const std::vector<File>& files);
};

} // namespace velmora
