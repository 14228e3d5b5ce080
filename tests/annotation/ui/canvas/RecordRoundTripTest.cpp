/*
 * Checks that drawings survive being saved to records and loaded again. One test makes a drawing
 * of each type, reloads the saved list and compares the second save with the first, key by key.
 * The other stretches a text box and reopens it twice under desktop and iOS settings, comparing
 * the saved height each time. Records are compared through their text form, so small rounding
 * differences do not count.
 */
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

#include <cstdio>
#include <set>

namespace velmora::older {
namespace {

/// A stored value as text, in which NaN is equal to itself and numbers are cut to what a record keeps meaningfully.
std::string shown(const Value& value)
{
    // Four decimals are kept, so 1.00001 and 1.00004 both become 1.0000. Comparing text also lets
    // a NaN match a NaN, which a comparison of the numbers would refuse.
    if (value.isNumber()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", value.toNumber());
        return text;
    }
    if (value.isPoint())
        return "(" + shown(value.point().x) + ", " + shown(value.point().y) + ")";
    if (value.isList()) {
        std::string text = "[";
        // Items go through this same function, so points and lists inside a list get the same
        // rounding.
        for (const Value& item : value.list())
            text += shown(item) + " ";
        return text + "]";
    }
    if (value.isBoolean())
        return value.toBoolean() ? "true" : "false";
    return value.toText();
}

class RecordRoundTripTest : public AnnotationTest {
protected:
    // The types that are turned before saving, so that their records hold a rotation other than
    // zero.
    static inline const std::set<DrawingType> TURNED{DrawingType::Rectangle, DrawingType::Line, DrawingType::Triangle,
                                                     DrawingType::FreeDraw};

    /// Where each drawing is made: a grid of places on the stage.
    static Point place(int index) { return {120.0 + 200 * (index % 5), 120.0 + 160 * (index / 5)}; }

    // The place advances with each type, in the order of ALL_DRAWING_TYPES: index 7 falls in
    // column 2 of row 1, at 520, 280. A box of 110 by 70 turned by 30 degrees covers about 130 by
    // 116, which still fits the grid step of 200 by 160.
    void drawEverything()
    {
        int index = 0;
        for (const DrawingType kind : ALL_DRAWING_TYPES) {
            const Point at = place(index++);
            // A text box is made by a tap and needs its text typed, so it skips the drag used for
            // the other types. Changing the tool afterwards closes the typing before the next
            // drawing begins.
            if (kind == DrawingType::Textfield) {
                chooseTool(kind);
                click(at);
                settle();
                type("Élève à côté");
                chooseTool(DrawingType::NoCursor);
                continue;
            }
            draw(kind, at, at + Point{110, 70});
        }
        chooseTool(DrawingType::NoCursor);
        for (const Ref<kyCanvas_Layer>& drawn : canvas()->allValidLayers()) {
            if (TURNED.contains(drawn->drawType()))
                drawn->rotateFromCopyOrHistory(30);
        }
    }

    static void expectSameRecords(const List& saved, const List& again)
    {
        // A different count stops here, since the loop indexes both lists by the size of the
        // first. The assertion leaves this helper only; the calling test goes on.
        ASSERT_EQ(again.size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const Record before = saved[i].record();
            const Record after = again[i].record();
            SCOPED_TRACE(before["drawingType"].text());
            // The loop below walks the keys of the first record, so a key that appears only after
            // the reload is caught by this count alone.
            EXPECT_EQ(after.size(), before.size());
            for (const auto& [key, value] : before)
                EXPECT_EQ(shown(after[key]), shown(value)) << key;
        }
    }
};

TEST_F(RecordRoundTripTest, EveryTypeComesBackWithItsGeometryStyleAndStacking)
{
    drawEverything();
    const List saved = save();
    ASSERT_EQ(saved.size(), ALL_DRAWING_TYPES.size());
    const std::size_t bottom = canvas()->bottomContainer()->numChildren();
    // The editor is hidden so that it does not show in the sheet of the drawn state.
    canvas()->hideEditor();
    settle();
    saveSheet("round-trip-drawn");

    reload(saved);
    saveSheet("round-trip-loaded");
    // Equal counts show that the reload left no old children behind and added no extra ones.
    EXPECT_EQ(canvas()->bottomContainer()->numChildren(), bottom);
    expectSameRecords(saved, save());
    // Holding the list in a variable makes begin and end belong to the same list.
    const auto text = canvas()->allValidLayers();
    const auto found = std::find_if(text.begin(), text.end(),
                                    [](const auto& each) { return each->drawType() == DrawingType::Textfield; });
    ASSERT_NE(found, text.end());
    EXPECT_EQ((*found)->drawingLayer()->myTextField()->text(), "Élève à côté");
}

TEST_F(RecordRoundTripTest, ATextBoxKeepsItsHeightThroughReopeningOnEveryScreen)
{
    // On iOS the box reaches a line below its drawn border, which the record leaves out.
    TestStageOptions phone;
    phone.width = 812;
    phone.height = 375;
    phone.screen = {326, 812, 375, 3, DeviceKind::ios, "en", "iOS"};
    for (const auto& [name, options] : {std::pair{"desktop", TestStageOptions{}}, std::pair{"iOS", phone}}) {
        SCOPED_TRACE(name);
        restartWith(options);
        chooseTool(DrawingType::Textfield);
        click(Point{150, 60});
        settle();
        chooseTool(DrawingType::NoCursor);
        ASSERT_TRUE(editor()->visible()) << "the new text is not selected";
        // Made taller than its text by a corner handle.
        const Ref<Sprite> handle = editor()->resizerLayer()->boxResizer(kyCanvas_EditorResizers::BR);
        // The drag needs the handle's place on the stage, so a missing handle has to end the test
        // here.
        ASSERT_TRUE(handle);
        const Point lower = handle->localToGlobal({});
        drag(lower, lower + Point{0, 150}, {}, 8);
        settle();
        const List saved = save();
        const double height = saved[0].record()["_height"].toNumber();
        EXPECT_GT(height, 150);
        // Each round saves what the previous one loaded, so a change that happens at every
        // reopening adds up. The height is compared without tolerance.
        for (int reopening = 1; reopening <= 2; ++reopening) {
            reload(save());
            EXPECT_EQ(save()[0].record()["_height"].toNumber(), height) << "reopened " << reopening << " times";
        }
    }
}

} // namespace
} // namespace velmora::older
