/*
 * Decoding picks a reader by the file's first bytes, checks the picture's size before its pixels
 * are unpacked, and brings the result to a 32-bit layout before it becomes a bitmap. The
 * synchronous and asynchronous ways share `readImage`, and both call `prepareReaders` on the
 * calling thread before it runs. Encoding goes the other way, PNG through Qt and JPEG through
 * `JpegWriter`. A file that cannot be read gives an empty result, while a picture that cannot be
 * written throws.
 */
#include "platform/codec/PictureCodec.h"

#include "platform/codec/Utf8Bytes.h"
#include "platform/codec/qt/JpegWriter.h"
#include "platform/codec/qt/PngReader.h"
#include "platform/display/BitmapData.h"
#include "platform/display/qt/Pixels.h"
#include "platform/system/BackgroundWorker.h"
#include "platform/system/qt/QtApplication.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>

namespace velmora {
namespace {

/// Four bytes a pixel, in mebibytes.
constexpr int MAX_ALLOCATION = PictureCodec::MAX_PIXELS * 4 >> 20;

/// Told by the first bytes, so that none of Qt's other readers ever sees the file.
const char* formatOf(std::span<const std::uint8_t> file)
{
    const std::string_view start = textOfBytes(file);
    if (start.starts_with("\x89PNG"))
        return "png";
    if (start.starts_with("\xFF\xD8\xFF"))
        return "jpeg";
    return start.starts_with("GIF8") ? "gif" : nullptr;
}

bool isAcceptable(QSize size)
{
    // An empty size also covers a header that Qt could not read. Both limits count: 32767 x 4096
    // is 134,213,632 pixels and passes, but 32767 x 4097 is over the 134,217,728 allowed, though
    // neither side is too long.
    return !size.isEmpty() && std::max(size.width(), size.height()) <= PictureCodec::MAX_SIDE &&
           std::int64_t{size.width()} * size.height() <= PictureCodec::MAX_PIXELS;
}

void prepareReaders()
{
    ensureQtApplication();
    // Qt counts this limit in mebibytes: 128 Mi pixels of four bytes come to 512.
    QImageReader::setAllocationLimit(MAX_ALLOCATION);
}

/// JPEG and GIF; PNG is libpng's, since Qt's reader gives wrong pixels for some kinds of it.
QImage readWithQt(std::span<const std::uint8_t> file, const char* format)
{
    // `fromRawData` copies nothing, so the file's bytes must outlive the reader; they do, as the
    // read ends within this call.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // The size comes from the header, so a huge picture is turned away before its pixels are
    // decoded.
    if (!isAcceptable(reader.size()))
        return {};
    return reader.read();
}

/// Safe on any thread.
QImage readImage(std::span<const std::uint8_t> file)
{
    const char* format = formatOf(file);
    if (!format)
        return {};
    QImage image = std::string_view(format) == "png"
                       ? PngReader::read(file, PictureCodec::MAX_SIDE, PictureCodec::MAX_PIXELS)
                       : readWithQt(file, format);
    if (image.isNull())
        return {};
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Phones take photos in a wider colour space, which would look dull if it were taken for the screen's.
    if (image.colorSpace().isValid())
        image.convertToColorSpace(QColorSpace::SRgb);
    image.setColorSpace({});
    return image;
}

Ref<BitmapData> bitmapOrNone(QImage image)
{
    return image.isNull() ? nullptr : toBitmapData(std::move(image));
}

Bytes writeImage(const QImage& image, const char* format, int quality)
{
    ensureQtApplication();
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(std::string("Cannot encode a picture as ") + format);
    return {buffer.data().begin(), buffer.data().end()};
}

// `JpegWriter` turns its input into RGB32, which cannot hold transparency, so the blending must
// come first. Black at half opacity comes out as a middle grey.
QImage overWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it has let go of `opaque`
    // before the image is returned.
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque;
}

} // namespace

Ref<BitmapData> PictureCodec::decode(std::span<const std::uint8_t> file)
{
    prepareReaders();
    return bitmapOrNone(readImage(file));
}

void PictureCodec::decodeAsync(Bytes file, Callback<const Ref<BitmapData>&> done)
{
    prepareReaders();
    // Both closures share this image: the worker fills it, then the completion moves it out and
    // makes the bitmap. If reading fails it stays null, and `done` still gets its call, with an
    // empty reference.
    const auto image = std::make_shared<QImage>();
    BackgroundWorker::current().run([image, file = std::move(file)] { *image = readImage(file); },
                                    {wholeRun(), [image, done] { done(bitmapOrNone(std::move(*image))); }});
}

Bytes PictureCodec::encodePng(const BitmapData& bitmap)
{
    constexpr int DEFAULT_COMPRESSION = -1;
    return writeImage(toQImage(bitmap), "png", DEFAULT_COMPRESSION);
}

Bytes PictureCodec::encodeJpeg(const BitmapData& bitmap, JpegOptions options)
{
    ensureQtApplication();
    Bytes file = JpegWriter::write(overWhite(toQImage(bitmap)), options);
    if (file.empty())
        throw std::runtime_error("Cannot encode a picture as jpeg");
    return file;
}

} // namespace velmora
