/*
 * Gets a picture from an address, from bytes or from a promised file, decodes it and shows it as a
 * child bitmap. Each way in starts with `beginLoad`, which drops the earlier load and makes a new
 * `currentLoad_` to tie the callbacks to. All end in `show` and then `reportEnd`, unless fetching
 * the data fails first.
 */
#include "platform/display/Loader.h"

#include "platform/codec/PictureCodec.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/files/PhotoLibrary.h"
#include "platform/net/URLLoader.h"

namespace velmora {

DESCRIBE(Loader) {}

void Loader::load(const std::string& url)
{
    beginLoad(url);
    source_ = make<URLLoader>();
    source_->addEventListener(ProgressEvent::PROGRESS, currentLoad_, [this](const ProgressEvent& event) {
        dispatchEvent(make<ProgressEvent>(event.bytesLoaded, event.bytesTotal));
    });
    source_->addEventListener(Event::COMPLETE, currentLoad_, [this] { decode(source_->takeData()); });
    for (const auto failure : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
        source_->addEventListener(failure, currentLoad_, [this](const ErrorEvent& event) {
            // Both kinds of failure leave as the same event type, with the original text kept.
            dispatchEvent(make<ErrorEvent>(ErrorEvent::IO_ERROR, event.text));
        });
    }
    source_->load(url_);
}

void Loader::loadBytes(Bytes file)
{
    beginLoad({});
    decode(std::move(file));
}

void Loader::loadFilePromise(const MediaPromise& promise)
{
    if (promise.isAsync)
        return load(promise.file.url());
    beginLoad(promise.file.url());
    // A file that cannot be read is decoded as empty bytes, so it ends up as a bad picture and is
    // reported below in a later turn.
    show(PictureCodec::decode(promise.file.readBytes().value_or(Bytes())));
    delayedCall(0ms, currentLoad_, [this] { reportEnd(); });
}

void Loader::unload()
{
    // Given up before the source is closed, so that closing cannot set off callbacks of the old
    // load.
    currentLoad_ = nullptr;
    if (source_)
        source_->close();
    // A bitmap that has since been moved to another parent stays there.
    if (content_ && content_->parent() == this)
        removeChild(content_);
    content_ = nullptr;
    url_.clear();
}

void Loader::beginLoad(std::string url)
{
    unload();
    url_ = std::move(url);
    currentLoad_ = make<Object>();
}

void Loader::decode(Bytes file)
{
    const auto finish = [this](const Ref<BitmapData>& picture) {
        show(picture);
        reportEnd();
    };
    PictureCodec::decodeAsync(std::move(file), {currentLoad_, finish});
}

void Loader::show(const Ref<BitmapData>& picture)
{
    // `content_` then stays null, which `reportEnd` takes as failure.
    if (!picture)
        return;
    content_ = make<Bitmap>(picture, PixelSnapping::Auto, true);
    addChild(content_);
}

void Loader::reportEnd()
{
    if (content_)
        dispatchEvent(Event::COMPLETE);
    else
        dispatchEvent(make<ErrorEvent>(ErrorEvent::IO_ERROR, "Not a picture that can be read"));
}

} // namespace velmora
