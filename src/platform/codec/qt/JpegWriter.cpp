#include "platform/codec/qt/JpegWriter.h"

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

// libjpeg ends the program on a fault unless told otherwise; here it jumps back to where the writing began. Only the
// one function that writes sets that place, and it holds nothing that a jump would fail to release.

namespace velmora {
namespace {

constexpr int CHANNELS = 3;
/// How libjpeg reads a row of `QImage::Format_RGB32`, whose pixels are 32-bit words 0xffRRGGBB.
constexpr J_COLOR_SPACE RGB32_LAYOUT = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct Fault {
    jpeg_error_mgr manager;
    std::jmp_buf place;
};

[[noreturn]] void stopWriting(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Fault*>(info->err)->place, 1);
}

void ignoreMessage(j_common_ptr) {}

/// libjpeg's state for one file, and the memory that it writes the file into.
class Writing {
public:
    Writing()
    {
        info_.err = jpeg_std_error(&fault_.manager);
        fault_.manager.error_exit = stopWriting;
        fault_.manager.output_message = ignoreMessage;
    }
    ~Writing()
    {
        jpeg_destroy_compress(&info_);
        std::free(file_);
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

    /// False if libjpeg gave up.
    bool compress(const QImage& image, int quality, bool colourAtEveryPixel)
    {
        if (setjmp(fault_.place))
            return false;
        jpeg_create_compress(&info_);
        jpeg_mem_dest(&info_, &file_, &size_);
        info_.image_width = static_cast<JDIMENSION>(image.width());
        info_.image_height = static_cast<JDIMENSION>(image.height());
        info_.input_components = CHANNELS + 1;
        info_.in_color_space = RGB32_LAYOUT;
        jpeg_set_defaults(&info_);
        jpeg_set_quality(&info_, quality, TRUE);
        info_.optimize_coding = TRUE;
        if (colourAtEveryPixel) {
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

    Bytes file() const { return {file_, file_ + size_}; }

private:
    jpeg_compress_struct info_{};
    Fault fault_{};
    unsigned char* file_ = nullptr;
    unsigned long size_ = 0;
};

} // namespace

Bytes JpegWriter::write(const QImage& image, int quality, bool colourAtEveryPixel)
{
    const QImage rows = image.convertToFormat(QImage::Format_RGB32);
    if (rows.isNull())
        return {};
    Writing writing;
    return writing.compress(rows, quality, colourAtEveryPixel) ? writing.file() : Bytes();
}

} // namespace velmora
