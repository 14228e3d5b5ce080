/*
 * Checks the coding of pictures and edit steps for storage, in both directions. A bitmap becomes a
 * PNG or JPEG file, is deflated and then written as text with two characters a byte; reading runs
 * the same path backwards and yields nothing where a stage fails. Records, steps and file entries
 * are read field by field: some bad values reject the whole, while others are dropped or replaced
 * by a default. The refusal tests start from sound data and spoil one value at a time, so that a
 * failure points to that value.
 */
#include "core/ui/pictures/catalog/PictureCoding.h"

#include "platform/codec/Deflate.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

Record soundRecord()
{
    // Has whole, in-range values in every field, so that a test can replace one of them and
    // attribute the refusal to it.
    return {{"imageFileID", 0},
            {"ID", 0},
            {"x", 10},
            {"y", 20},
            {"rotationAngle", 0},
            {"hasParent", true},
            {"isSelected", false},
            {"drawWidth", 100},
            {"drawHeight", 50},
            {"childIndex", 2}};
}

TEST(PictureCodingTest, WritesEachByteAsTwoBaseThirtySixDigitsOfItsSignedValuePlus128)
{
    // The bytes cover both ends of the signed range and the values around zero. The text for 0 is
    // 128 = 3 * 36 + 20, and digit 20 is \"k\"; for 127 it is 255 = 7 * 36 + 3, hence \"73\".
    const Bytes bytes{0x00, 0x7F, 0x80, 0xFF, 0x01};
    const std::string text = PictureCoding::toByteText(bytes);
    // 0 is 128 ("3k"), 127 is 255 ("73"), -128 is 0 ("00"), -1 is 127 ("3j").
    EXPECT_EQ(text, "3k73003j3l");
    EXPECT_EQ(PictureCoding::fromByteText(text), bytes);

    // In turn: an odd length, an upper-case digit, 7 * 36 + 4 = 256 as the first value past a
    // byte, the largest pair of digits, and a minus sign where a digit belongs.
    for (const char* broken : {"3", "3K", "74", "zz", "3k-1"})
        EXPECT_FALSE(PictureCoding::fromByteText(broken)) << broken;
}

TEST(PictureCodingTest, StoresTransparentPicturesUpTo2000AsPngAndAllOthersAsJpeg)
{
    const auto kindOf = [](int width, int height, bool transparent) {
        const BitmapData bitmap(width, height, transparent, 0x80FF0000);
        const std::optional<Bytes> file =
            Deflate::inflate(*PictureCoding::fromByteText(PictureCoding::encodePicture(bitmap)));
        // The kind is read from the file's first byte after inflating: a PNG begins with 0x89 and
        // a JPEG with 0xFF.
        return file && file->size() > 2 && (*file)[0] == 0x89 ? "png" : file && (*file)[0] == 0xFF ? "jpeg" : "?";
    };
    // The limit applies to width and height separately and includes 2000 itself. An opaque bitmap
    // becomes a JPEG however small it is.
    EXPECT_STREQ(kindOf(2000, 1, true), "png");
    EXPECT_STREQ(kindOf(1, 2000, true), "png");
    EXPECT_STREQ(kindOf(2001, 1, true), "jpeg");
    EXPECT_STREQ(kindOf(1, 2001, true), "jpeg");
    EXPECT_STREQ(kindOf(10, 10, false), "jpeg");

    // This picture is small and transparent, so it is stored as PNG, which loses nothing; the
    // pixel can therefore be compared exactly, alpha included.
    const BitmapData picture(3, 2, true, 0x8000FF00);
    const Ref<BitmapData> back = PictureCoding::decodePicture(PictureCoding::encodePicture(picture));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->getPixel32(1, 1), picture.getPixel32(1, 1));
}

TEST(PictureCodingTest, RefusesStoredFilesThatInflateTooFarOrAreNoPicture)
{
    // Equal bytes deflate to very little, so the stored text is short and the excess of one byte
    // appears only on inflating.
    const Bytes zeros(PictureCoding::MAX_FILE_BYTES + 1, 0);
    EXPECT_FALSE(PictureCoding::decodePicture(PictureCoding::toByteText(Deflate::compress(zeros))));

    const std::string text = "Not a picture at all";
    const Bytes words(text.begin(), text.end());
    EXPECT_FALSE(PictureCoding::decodePicture(PictureCoding::toByteText(Deflate::compress(words))));
    // This is well-formed byte text for three zero bytes, so the refusal has to come from a later
    // stage than the text reading.
    EXPECT_FALSE(PictureCoding::decodePicture("3k3k3k"));
}

TEST(PictureCodingTest, ReadsBackWhatItWrites)
{
    PictureRecord record{.ID = 3,
                         .imageFileID = 1,
                         .box = {1.5, 2.5, 30, 40},
                         .cells = {0.1, 0.2, 3, 4},
                         .rotationAngle = 1.571,
                         .hasParent = false,
                         .isSelected = true,
                         .childIndex = 4};
    const std::optional<PictureRecord> back = PictureCoding::readRecord(PictureCoding::writeRecord(record), 3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->box.drawHeight, 40);
    EXPECT_EQ(back->cells.drawWidth, 3);
    EXPECT_EQ(back->rotationAngle, 1.571);
    EXPECT_FALSE(back->hasParent);
    EXPECT_TRUE(back->isSelected);
    EXPECT_EQ(back->childIndex, 4);

    // The step holds one flag change and one number change, because the two are stored
    // differently: the flag has to come out as a boolean, not as 0 or 1.
    const PictureStep step{
        {{.objectChanged = 3,
          .propertiesChanged = {PictureChange::flag(PictureProperty::HasParent, true), {PictureProperty::X, 1, 2}},
          .childIndex = 1,
          .initialValues = record}},
        "add",
        NO_INDEX};
    const Record saved = PictureCoding::writeStep(step);
    // A step without a predecessor is saved with NaN as its previous index, and reading turns that
    // back into NO_INDEX.
    EXPECT_TRUE(isnan(saved["previousID"].toNumber()));
    EXPECT_TRUE(saved["objectsChanged"].list()[0]["propertiesChanged"].list()[0].list()[2].isBoolean());
    // The second argument is the number of known pictures: with 4, the entry for picture 3 is the
    // last one allowed.
    const std::optional<PictureStep> read = PictureCoding::readStep(saved, 4);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->objectsChanged.size(), 1u);
    EXPECT_EQ(read->objectsChanged[0].propertiesChanged.size(), 2u);
    EXPECT_EQ(read->objectsChanged[0].propertiesChanged[1].after, 2);
    EXPECT_EQ(read->previousID, NO_INDEX);
    EXPECT_TRUE(read->objectsChanged[0].initialValues);
}

TEST(PictureCodingTest, RefusesRecordsWithUnsoundValues)
{
    const std::vector<Field> faults{
        {"drawWidth", 0},
        {"drawHeight", -5},
        {"drawWidth", Infinity},
        {"x", NaN},
        {"y", "ten"},
        {"imageFileID", -1},
        {"imageFileID", 1.5},
        {"rotationAngle", Infinity},
        // Places beyond any screen, and a size finer than a saved document keeps, which it would save as none.
        {"x", -1e300},
        {"y", 1e12},
        {"drawWidth", 1e-320},
        {"drawHeight", 1e300}};
    // The unspoiled record must pass first; otherwise the refusals below would prove nothing about
    // the spoiled fields.
    EXPECT_TRUE(PictureCoding::readRecord(soundRecord(), 0));
    for (const Field& fault : faults) {
        Record record = soundRecord().copy();
        record.set(fault.key, fault.value);
        EXPECT_FALSE(PictureCoding::readRecord(record, 0)) << fault.key << " " << fault.value.toText();
    }
    // Grid cells and depth are treated more mildly than the box: an unusable value there does not
    // cost the picture, but leaves the cells NaN or sets the depth to 0.
    Record farCells = soundRecord().copy();
    farCells.setAll({{"gridX", -1e300}, {"gridY", 2}, {"gridDrawWidth", 3}, {"gridDrawHeight", 4}});
    EXPECT_TRUE(isnan(PictureCoding::readRecord(farCells, 0)->cells.drawWidth)) << "the cells are passed over";
    Record unknownDepth = soundRecord().copy();
    unknownDepth.set("childIndex", 1e12);
    EXPECT_EQ(PictureCoding::readRecord(unknownDepth, 0)->childIndex, 0);
}

TEST(PictureCodingTest, KeepsOnlyTheEntriesOfKnownPicturesAndTheChangesThatStepsWrite)
{
    // Only the first and last of these survive. The others have an unknown property name (twice),
    // a new width of 0, a number other than 0 or 1 for a flag, and a missing third element.
    const List changes{List{"x", 1, 2},
                       List{"__proto__", 1, 2},
                       List{"visible", true, false},
                       List{"drawWidth", 10, 0},
                       List{"hasParent", 2, 1},
                       List{"y", 1},
                       List{"isSelected", false, true}};
    // With two known pictures the valid indices are 0 and 1, so 2 is just past the end; -1 and 0.5
    // are no indices at all. Such entries are left out while the step itself is still read.
    const List entries{Record{{"objectChanged", 0}, {"propertiesChanged", changes}},
                       Record{{"objectChanged", 2}, {"propertiesChanged", List{List{"x", 1, 2}}}},
                       Record{{"objectChanged", -1}, {"propertiesChanged", List{List{"x", 1, 2}}}},
                       Record{{"objectChanged", 0.5}, {"propertiesChanged", List{List{"x", 1, 2}}}}};
    const std::optional<PictureStep> step = PictureCoding::readStep(
        Record{{"objectsChanged", entries}, {"description", "reposition"}, {"previousID", 9}}, 2);
    ASSERT_TRUE(step);
    ASSERT_EQ(step->objectsChanged.size(), 1u);
    const std::vector<PictureChange>& kept = step->objectsChanged[0].propertiesChanged;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].property, PictureProperty::X);
    EXPECT_EQ(kept[1].property, PictureProperty::IsSelected);
    EXPECT_EQ(step->previousID, NO_INDEX);
    // Leaving out bad entries has a limit: a value that is not a record at all gives no step.
    EXPECT_FALSE(PictureCoding::readStep(Value(3), 2));
}

TEST(PictureCodingTest, RefusesFilesOfUnsoundSize)
{
    const Record sound{{"width", 4}, {"height", 3}, {"filename", "a.png"}, {"encodedByteArray", "3k"}};
    EXPECT_TRUE(PictureCoding::readFile(sound));
    for (const Field& fault :
         std::vector<Field>{{"width", 0}, {"height", 1e9}, {"width", NaN}, {"encodedByteArray", 5}}) {
        // The fault goes into a copy, so that one case's bad value cannot carry over into the next
        // and hide what that one tests.
        Record file = sound.copy();
        file.set(fault.key, fault.value);
        EXPECT_FALSE(PictureCoding::readFile(file)) << fault.key;
    }
}

} // namespace
} // namespace velmora
