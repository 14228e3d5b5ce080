#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"

namespace velmora {

class Bitmap;
class BitmapData;
class URLLoader;
struct MediaPromise;

/// Loads a PNG, JPEG or GIF picture and holds it as its child. In later turns it dispatches, on itself,
/// `ProgressEvent::PROGRESS` any number of times and then `Event::COMPLETE` or `ErrorEvent::IO_ERROR`, which stands
/// for every failure. Hold on to it: the load ends when the loader goes. A new load gives up the earlier one.
class Loader : public DisplayObjectContainer {
    REFLECTED(Loader, DisplayObjectContainer)

public:
    /// From an http, https or file address, or a plain path.
    void load(const std::string& url);
    void loadBytes(Bytes file);
    /// With a promise that is not asynchronous, `content` is there on return unless the picture is bad; the event
    /// still comes later.
    void loadFilePromise(const MediaPromise& promise);
    /// Gives up the load and takes the picture off.
    void unload();

    /// Empty until the load is complete.
    const Ref<Bitmap>& content() const { return content_; }
    /// Where the picture came from; empty for bytes.
    const std::string& url() const { return url_; }

private:
    void beginLoad(std::string url);
    void decode(Bytes file);
    void show(const Ref<BitmapData>& picture);
    void reportEnd();

    Ref<Bitmap> content_;
    std::string url_;
    Ref<URLLoader> source_;
    Ref<Object> currentLoad_; ///< The receiver of the load's callbacks, which therefore lapse when it is given up.
};

} // namespace velmora
