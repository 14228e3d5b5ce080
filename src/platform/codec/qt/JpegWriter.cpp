#include "platform/codec/qt/JpegWriter.h"

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <new>

// libjpeg ends the program on a fault unless told otherwise; here it jumps back to where the writing began. Only the
// one function that writes sets that place, and no frame between it and libjpeg's callbacks holds anything that a
// jump would fail to release: the file's bytes belong to the object that outlives the jump.

namespace velmora {
namespace {

constexpr int CHANNELS = 3;
/// How libjpeg reads a row of `QImage::Format_RGB32`, whose pixels are 32-bit words 0xffRRGGBB.
constexpr J_COLOR_SPACE RGB32_LAYOUT = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
/// Room for the file at first; it doubles whenever libjpeg fills it.
constexpr std::size_t FIRST_ROOM = 64 << 10;
/// The quantisation table that libjpeg's defaults give both colour planes.
constexpr int COLOUR_TABLE = 1;
/// The scale, in per cent, at which libjpeg takes a table as it is given.
constexpr int AS_GIVEN = 100;

struct Fault {
    jpeg_error_mgr manager;
    std::jmp_buf place;
};

[[noreturn]] void stopWriting(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Fault*>(info->err)->place, 1);
}

void ignoreMessage(j_common_ptr) {}

/// Where libjpeg writes the file: straight into bytes that grow as it needs, so that no copy is made at the end.
/// A failure to grow is reported to libjpeg as its own lack of memory, which ends the writing.
struct Destination {
    jpeg_destination_mgr manager{};
    Bytes file;

    static Destination& of(j_compress_ptr info) { return *static_cast<Destination*>(info->client_data); }

    /// Makes the bytes `size` long and lets libjpeg write from `written` on; false if there was no memory for it.
    bool resizeFrom(std::size_t written, std::size_t size)
    {
        try {
            file.resize(size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        manager.next_output_byte = file.data() + written;
        manager.free_in_buffer = size - written;
        return true;
    }

    static void start(j_compress_ptr info)
    {
        if (!of(info).resizeFrom(0, FIRST_ROOM))
            ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    }

    static boolean grow(j_compress_ptr info)
    {
        Destination& destination = of(info);
        const std::size_t written = destination.file.size();
        if (!destination.resizeFrom(written, 2 * written))
            ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
        return TRUE;
    }

    static void finish(j_compress_ptr info)
    {
        Destination& destination = of(info);
        destination.file.resize(destination.file.size() - destination.manager.free_in_buffer);
    }
};

/// libjpeg's state for one file, and the bytes that it writes the file into.
class Writing {
public:
    Writing()
    {
        info_.err = jpeg_std_error(&fault_.manager);
        fault_.manager.error_exit = stopWriting;
        fault_.manager.output_message = ignoreMessage;
        destination_.manager.init_destination = Destination::start;
        destination_.manager.empty_output_buffer = Destination::grow;
        destination_.manager.term_destination = Destination::finish;
    }
    ~Writing() { jpeg_destroy_compress(&info_); }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

    /// False if libjpeg gave up.
    bool compress(const QImage& image, JpegOptions options)
    {
        if (setjmp(fault_.place))
            return false;
        jpeg_create_compress(&info_);
        info_.client_data = &destination_;
        info_.dest = &destination_.manager;
        info_.image_width = static_cast<JDIMENSION>(image.width());
        info_.image_height = static_cast<JDIMENSION>(image.height());
        info_.input_components = CHANNELS + 1;
        info_.in_color_space = RGB32_LAYOUT;
        jpeg_set_defaults(&info_);
        setQuality(options);
        info_.optimize_coding = options.fittedCodes ? TRUE : FALSE;
        if (options.colourAtEveryPixel) {
            for (int component = 0; component < CHANNELS; ++component) {
                info_.comp_info[component].h_samp_factor = 1;
                info_.comp_info[component].v_samp_factor = 1;
            }
        }
        jpeg_start_compress(&info_, TRUE);
        while (info_.next_scanline < info_.image_height) {
            // libjpeg only reads the rows it is given.
            auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info_.next_scanline)));
            jpeg_write_scanlines(&info_, &row, 1);
        }
        jpeg_finish_compress(&info_);
        return true;
    }

    Bytes takeFile() { return std::move(destination_.file); }

private:
    /// libjpeg scales one table for brightness and one for colour from a single quality; the colour table of the
    /// colour quality is taken from it and set in place of the one that the quality gives.
    void setQuality(JpegOptions options)
    {
        if (!options.colourQuality || *options.colourQuality == options.quality) {
            jpeg_set_quality(&info_, options.quality, TRUE);
            return;
        }
        jpeg_set_quality(&info_, *options.colourQuality, TRUE);
        std::array<unsigned int, DCTSIZE2> colourTable{};
        std::ranges::copy(info_.quant_tbl_ptrs[COLOUR_TABLE]->quantval, colourTable.begin());
        jpeg_set_quality(&info_, options.quality, TRUE);
        jpeg_add_quant_table(&info_, COLOUR_TABLE, colourTable.data(), AS_GIVEN, TRUE);
    }

    jpeg_compress_struct info_{};
    Fault fault_{};
    Destination destination_;
};

} // namespace

Bytes JpegWriter::write(const QImage& image, JpegOptions options)
{
    const QImage rows = image.convertToFormat(QImage::Format_RGB32);
    if (rows.isNull())
        return {};
    Writing writing;
    return writing.compress(rows, options) ? writing.takeFile() : Bytes();
}

} // namespace velmora
