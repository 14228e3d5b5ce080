#include "core/ui/pictures/catalog/PictureCoding.h"

#include "platform/codec/Deflate.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"

namespace velmora {
namespace {

constexpr int BASE = 36;
constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
/// The flip of the top bit that turns a byte, read as signed, into that value plus 128.
constexpr std::uint8_t SIGN_BIT = 0x80;

/// No picture lies or reaches this far, in pixels or in cells; a stored value beyond it is damage.
constexpr double FARTHEST = 1e7;
/// The finest step that a saved document keeps: a smaller size would be saved as none.
constexpr double SMALLEST_SIZE = 0.001;

/// A small picture is mostly a drawing, a diagram or a page of text, shown near its own size, where colour that is
/// shared between neighbouring pixels blurs every coloured edge: each pixel keeps its own, and the quality keeps it
/// within a level or two of what was inserted. Codes fitted to the picture make its file smaller for little memory.
constexpr JpegOptions SMALL_PICTURE{.quality = 95, .colourAtEveryPixel = true, .fittedCodes = true};
/// A larger drawing, such as a screenshot of a whole screen, is kept as sharply; it is mostly flat colour, which
/// costs little whatever the quality.
constexpr JpegOptions LARGE_DRAWING{.quality = 95, .colourAtEveryPixel = true};
/// A larger photo keeps a colour at every pixel too, or fine coloured detail, such as the stripes of a shirt, comes
/// back as their blend. Its brightness keeps a phone's quality and its colour a little less, where the eye does not
/// see it, since five photos are a document's bulk and colour at every pixel would otherwise double their grain's
/// cost. It keeps the standard codes, since fitted ones would hold all of its coefficients in memory while written.
constexpr JpegOptions LARGE_PHOTO{.colourQuality = 78, .colourAtEveryPixel = true};

/// A drawing repeats the colour of the pixel to its left in at least this share of its pixels; a photo's grain leaves
/// few such pixels. A photo taken for a drawing is only stored larger than it need be.
constexpr double DRAWING_FLAT_SHARE = 0.5;
/// Every so many rows are looked at, which is plenty to tell a drawing from a photo.
constexpr int ROWS_LOOKED_AT = 8;

/// NaN and the infinities lie beyond too.
std::optional<double> finiteNumber(const Value& value)
{
    if (!value.isNumber() || !(std::abs(value.toNumber()) <= FARTHEST))
        return std::nullopt;
    return value.toNumber();
}

std::optional<double> positiveNumber(const Value& value)
{
    const std::optional<double> number = finiteNumber(value);
    return number && *number >= SMALLEST_SIZE ? number : std::nullopt;
}

/// A whole number from 0 to `limit`, inclusive.
std::optional<int> index(const Value& value, int limit)
{
    if (!value.isNumber())
        return std::nullopt;
    const double number = value.toNumber();
    if (!(number >= 0 && number <= limit) || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<bool> flag(const Value& value)
{
    if (value.isBoolean())
        return value.toBoolean();
    if (value.isNumber() && (value.toNumber() == 0 || value.toNumber() == 1))
        return value.toNumber() == 1;
    return std::nullopt;
}

bool isFlag(PictureProperty property)
{
    return property == PictureProperty::HasParent || property == PictureProperty::IsSelected;
}

std::optional<PictureBox> readBox(const Record& saved)
{
    const std::optional<double> x = finiteNumber(saved["x"]);
    const std::optional<double> y = finiteNumber(saved["y"]);
    const std::optional<double> width = positiveNumber(saved["drawWidth"]);
    const std::optional<double> height = positiveNumber(saved["drawHeight"]);
    if (!x || !y || !width || !height)
        return std::nullopt;
    return PictureBox{*x, *y, *width, *height};
}

/// The grid values, when all four are there and sound.
PictureBox readCells(const Record& saved)
{
    const std::optional<double> x = finiteNumber(saved["gridX"]);
    const std::optional<double> y = finiteNumber(saved["gridY"]);
    const std::optional<double> width = positiveNumber(saved["gridDrawWidth"]);
    const std::optional<double> height = positiveNumber(saved["gridDrawHeight"]);
    if (!x || !y || !width || !height)
        return {};
    return {*x, *y, *width, *height};
}

Value writeValue(PictureProperty property, double value)
{
    if (isFlag(property))
        return Value::ofBoolean(value != 0);
    return toSaved(value);
}

std::optional<double> readValue(PictureProperty property, const Value& value)
{
    if (isFlag(property)) {
        const std::optional<bool> set = flag(value);
        return set ? std::optional<double>(*set ? 1 : 0) : std::nullopt;
    }
    if (property == PictureProperty::ChildIndex) {
        const std::optional<int> depth = index(value, std::numeric_limits<int>::max());
        return depth ? std::optional<double>(*depth) : std::nullopt;
    }
    const bool isSize = property == PictureProperty::DrawWidth || property == PictureProperty::DrawHeight ||
                        property == PictureProperty::GridDrawWidth || property == PictureProperty::GridDrawHeight;
    return isSize ? positiveNumber(value) : finiteNumber(value);
}

std::optional<PictureChange> readChange(const Value& saved)
{
    const List change = saved.list();
    if (change.size() != 3 || !change[0].isText())
        return std::nullopt;
    const std::optional<PictureProperty> property = fromText<PictureProperty>(change[0].text());
    if (!property)
        return std::nullopt;
    const std::optional<double> before = readValue(*property, change[1]);
    const std::optional<double> after = readValue(*property, change[2]);
    if (!before || !after)
        return std::nullopt;
    return PictureChange{*property, *before, *after};
}

std::optional<PictureStepEntry> readEntry(const Value& saved, int recordCount)
{
    const Record entry = saved.record();
    const std::optional<int> ID = index(entry["objectChanged"], recordCount - 1);
    if (!ID)
        return std::nullopt;
    PictureStepEntry result{.objectChanged = *ID};
    for (const Value& change : entry["propertiesChanged"].list()) {
        if (const std::optional<PictureChange> read = readChange(change))
            result.propertiesChanged.push_back(*read);
    }
    if (entry.has("childIndex"))
        result.childIndex = index(entry["childIndex"], std::numeric_limits<int>::max());
    if (entry.has("selectPrevious"))
        result.selectPrevious = flag(entry["selectPrevious"]);
    if (entry["initialValues"].isRecord())
        result.initialValues = PictureCoding::readRecord(entry["initialValues"], *ID);
    return result;
}

/// Whether the picture is mostly flat colour, as drawings, diagrams, text and screenshots are.
bool isDrawing(const BitmapData& bitmap)
{
    std::int64_t looked = 0;
    std::int64_t repeated = 0;
    for (int y = 0; y < bitmap.height(); y += ROWS_LOOKED_AT) {
        std::uint32_t left = bitmap.getPixel32(0, y);
        for (int x = 1; x < bitmap.width(); ++x) {
            const std::uint32_t pixel = bitmap.getPixel32(x, y);
            repeated += pixel == left ? 1 : 0;
            left = pixel;
            ++looked;
        }
    }
    return looked > 0 && static_cast<double>(repeated) >= DRAWING_FLAT_SHARE * static_cast<double>(looked);
}

JpegOptions jpegOptionsFor(const BitmapData& bitmap, bool small)
{
    if (small)
        return SMALL_PICTURE;
    return isDrawing(bitmap) ? LARGE_DRAWING : LARGE_PHOTO;
}

} // namespace

Record PictureCoding::writeRecord(const PictureRecord& record)
{
    const PictureBox box = record.box.saved();
    Record saved{{"imageFileID", record.imageFileID},
                 {"ID", record.ID},
                 {"x", box.x},
                 {"y", box.y},
                 {"rotationAngle", toSaved(record.rotationAngle)},
                 {"hasParent", record.hasParent},
                 {"isSelected", record.isSelected},
                 {"drawWidth", box.drawWidth},
                 {"drawHeight", box.drawHeight},
                 {"childIndex", record.childIndex}};
    if (record.cells.isSet()) {
        const PictureBox cells = record.cells.saved();
        for (const BoxMeasure& measure : BOX_MEASURES)
            saved.set(toText(measure.inCells), cells.*measure.member);
    }
    return saved;
}

std::optional<PictureRecord> PictureCoding::readRecord(const Value& saved, int ID)
{
    const Record fields = saved.record();
    const std::optional<PictureBox> box = readBox(fields);
    const std::optional<int> fileID = index(fields["imageFileID"], std::numeric_limits<int>::max());
    const std::optional<double> angle =
        fields.has("rotationAngle") ? finiteNumber(fields["rotationAngle"]) : std::optional<double>(0);
    if (!box || !fileID || !angle)
        return std::nullopt;
    return PictureRecord{.ID = ID,
                         .imageFileID = *fileID,
                         .box = *box,
                         .cells = readCells(fields),
                         .rotationAngle = *angle,
                         .hasParent = flag(fields["hasParent"]).value_or(false),
                         .isSelected = flag(fields["isSelected"]).value_or(false),
                         .childIndex = index(fields["childIndex"], std::numeric_limits<int>::max()).value_or(0)};
}

Record PictureCoding::writeStep(const PictureStep& step)
{
    List entries;
    for (const PictureStepEntry& entry : step.objectsChanged) {
        List changes;
        for (const PictureChange& change : entry.propertiesChanged)
            changes.push(List{toText(change.property), writeValue(change.property, change.before),
                              writeValue(change.property, change.after)});
        Record saved{{"objectChanged", entry.objectChanged}, {"propertiesChanged", changes}};
        if (entry.childIndex)
            saved.set("childIndex", *entry.childIndex);
        if (entry.selectPrevious)
            saved.set("selectPrevious", *entry.selectPrevious);
        if (entry.initialValues)
            saved.set("initialValues", writeRecord(*entry.initialValues));
        entries.push(saved);
    }
    Record saved{{"objectsChanged", entries}, {"description", step.description}};
    if (step.previousID)
        saved.set("previousID", *step.previousID == NO_INDEX ? NaN : static_cast<double>(*step.previousID));
    return saved;
}

std::optional<PictureStep> PictureCoding::readStep(const Value& saved, int recordCount)
{
    if (!saved.isRecord())
        return std::nullopt;
    const Record fields = saved.record();
    PictureStep step{.description = fields["description"].text()};
    for (const Value& entry : fields["objectsChanged"].list()) {
        if (std::optional<PictureStepEntry> read = readEntry(entry, recordCount))
            step.objectsChanged.push_back(std::move(*read));
    }
    if (fields.has("previousID")) {
        const std::optional<int> ID = index(fields["previousID"], recordCount - 1);
        step.previousID = ID.value_or(NO_INDEX);
    }
    return step;
}

std::optional<double> PictureCoding::readInset(const Value& saved)
{
    const std::optional<double> inset = finiteNumber(saved);
    return inset && *inset >= 0 ? inset : std::nullopt;
}

Record PictureCoding::writeFile(const PictureFile& file, int imageFileID)
{
    return {{"imageFileID", imageFileID},
            {"width", file.width},
            {"height", file.height},
            {"filename", file.filename},
            {"encodedByteArray", file.encodedByteArray}};
}

std::optional<PictureFile> PictureCoding::readFile(const Value& saved)
{
    const Record fields = saved.record();
    const std::optional<int> width = index(fields["width"], PictureCodec::MAX_SIDE);
    const std::optional<int> height = index(fields["height"], PictureCodec::MAX_SIDE);
    if (!width || !height || *width == 0 || *height == 0 || !fields["encodedByteArray"].isText())
        return std::nullopt;
    return PictureFile{.width = static_cast<double>(*width),
                       .height = static_cast<double>(*height),
                       .filename = fields["filename"].text(),
                       .encodedByteArray = fields["encodedByteArray"]};
}

std::string PictureCoding::toByteText(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        const int value = byte ^ SIGN_BIT;
        text += DIGITS[value / BASE];
        text += DIGITS[value % BASE];
    }
    return text;
}

std::optional<Bytes> PictureCoding::fromByteText(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    const auto digit = [](char c) -> int {
        const std::size_t place = DIGITS.find(c);
        return place == std::string_view::npos ? BASE : static_cast<int>(place);
    };
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        const int value = high * BASE + low;
        if (high >= BASE || low >= BASE || value > std::numeric_limits<std::uint8_t>::max())
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value ^ SIGN_BIT));
    }
    return bytes;
}

std::string PictureCoding::encodePicture(const BitmapData& bitmap)
{
    const bool small =
        bitmap.width() <= ImageFileCatalog::MAX_PNG_SIDE && bitmap.height() <= ImageFileCatalog::MAX_PNG_SIDE;
    if (small && bitmap.transparent())
        return toByteText(Deflate::compress(PictureCodec::encodePng(bitmap)));
    return toByteText(Deflate::compress(PictureCodec::encodeJpeg(bitmap, jpegOptionsFor(bitmap, small))));
}

Ref<BitmapData> PictureCoding::decodePicture(std::string_view text)
{
    const std::optional<Bytes> compressed = fromByteText(text);
    if (!compressed)
        return nullptr;
    const std::optional<Bytes> file = Deflate::inflate(*compressed, MAX_FILE_BYTES);
    return file ? PictureCodec::decode(*file) : nullptr;
}

} // namespace velmora
