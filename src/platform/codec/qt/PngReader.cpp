#include "platform/codec/qt/PngReader.h"

#include <QColorSpace>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

// libpng reports a fault by a long jump back to where the reading began. Only the two functions that begin a
// reading set that place, and they hold nothing that a jump would fail to release.

namespace velmora {
namespace {

constexpr std::size_t SIGNATURE_SIZE = 8;
constexpr png_byte OPAQUE = 0xFF;
/// The chunks of text, which a picture is shown without. libpng would keep a thousand of them, each inflated to
/// megabytes, so a small file could cost gigabytes.
constexpr png_byte TEXT_CHUNKS[] = {'t', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0', 'i', 'T', 'X', 't', '\0'};
constexpr int TEXT_CHUNK_COUNT = 3;

/// The file as libpng reads it, a piece at a time.
struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset = 0;
};

void readFromSource(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->offset)
        png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

[[noreturn]] void stopReading(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

/// A damaged chunk that the picture can do without is passed over in silence, as libpng advises.
void ignoreWarning(png_structp, png_const_charp) {}

/// What the file says of itself before its rows are read.
struct Header {
    bool transparent = false;
};

/// Reads what comes before the rows, and asks for the rows as 8-bit RGBA in sRGB. False if libpng refuses the file.
bool prepare(png_structp png, png_infop info, png_uint_32 maxSide, Header* header)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, maxSide, maxSide);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, TEXT_CHUNKS, TEXT_CHUNK_COUNT);
    png_read_info(png, info);
    header->transparent =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // A colour profile says more than a gamma; the caller converts by it.
    if (png_get_valid(png, info, PNG_INFO_iCCP) == 0)
        png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, OPAQUE, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

/// Reads every row, and the chunks after them up to the end of the file.
bool readRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

/// libpng's state for one file.
class Reading {
public:
    explicit Reading(std::span<const std::uint8_t> file) : source_{file.data(), file.size()}
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
        if (png_)
            info_ = png_create_info_struct(png_);
        if (info_)
            png_set_read_fn(png_, &source_, readFromSource);
    }
    ~Reading() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

    /// The profile that the file names for its colours; invalid if it has none.
    QColorSpace colourSpace() const
    {
        png_charp name = nullptr;
        int compression = 0;
        png_bytep profile = nullptr;
        png_uint_32 length = 0;
        if (png_get_iCCP(png_, info_, &name, &compression, &profile, &length) == 0)
            return {};
        return QColorSpace::fromIccProfile(QByteArray(reinterpret_cast<const char*>(profile), length));
    }

private:
    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

} // namespace

QImage PngReader::read(std::span<const std::uint8_t> file, int maxSide, std::int64_t maxPixels)
{
    if (file.size() < SIGNATURE_SIZE || png_sig_cmp(file.data(), 0, SIGNATURE_SIZE) != 0)
        return {};
    Reading reading(file);
    Header header;
    if (!reading.info() || !prepare(reading.png(), reading.info(), static_cast<png_uint_32>(maxSide), &header))
        return {};
    const png_uint_32 width = png_get_image_width(reading.png(), reading.info());
    const png_uint_32 height = png_get_image_height(reading.png(), reading.info());
    if (std::int64_t{width} * height > maxPixels || png_get_rowbytes(reading.png(), reading.info()) != width * 4)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 header.transparent ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (image.isNull())
        return {};
    std::vector<png_bytep> rows(height);
    for (png_uint_32 row = 0; row < height; ++row)
        rows[row] = image.scanLine(static_cast<int>(row));
    if (!readRows(reading.png(), rows.data()))
        return {};
    image.setColorSpace(reading.colourSpace());
    return image;
}

} // namespace velmora
