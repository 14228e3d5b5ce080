#pragma once

#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/catalog/PictureRecords.h"

#include <span>

namespace velmora {

/// The saved form of picture records, steps and files. What is read from a document is checked: a value that steps
/// and records never write is refused, and nothing is sized from a number in the document.
struct PictureCoding {
    /// The most that a stored picture file may inflate to.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;

    static Record writeRecord(const PictureRecord& record);
    /// Takes `ID` from its place in the document. None when a value is missing or out of its range.
    static std::optional<PictureRecord> readRecord(const Value& saved, int ID);

    static Record writeStep(const PictureStep& step);
    /// Keeps the entries of known pictures, and of those the changes of known properties; none when it is no step.
    static std::optional<PictureStep> readStep(const Value& saved, int recordCount);

    /// The inset between a picture's frame and its content that the saving screen had; none when it is no inset.
    static std::optional<double> readInset(const Value& saved);

    static Record writeFile(const PictureFile& file, int imageFileID);
    static std::optional<PictureFile> readFile(const Value& saved);

    /// Each byte, signed, plus 128, as two lower-case base-36 digits.
    static std::string toByteText(std::span<const std::uint8_t> bytes);
    /// None for a text that no bytes give.
    static std::optional<Bytes> fromByteText(std::string_view text);

    /// PNG with transparency up to `ImageFileCatalog::MAX_PNG_SIDE` on both sides, otherwise JPEG, which keeps
    /// pictures up to that size, and larger drawings, more closely than larger photos; compressed.
    static std::string encodePicture(const BitmapData& bitmap);
    /// Empty when the text is no picture, inflates to more than `MAX_FILE_BYTES`, or is too large to decode.
    static Ref<BitmapData> decodePicture(std::string_view text);
};

} // namespace velmora
