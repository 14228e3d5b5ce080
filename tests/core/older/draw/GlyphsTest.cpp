/*
 * Draws the simple glyphs and a few larger shapes on a test stage and checks where they put paint.
 * A glyph comes either from pair(), which returns a maker that builds it once it is given a
 * parent, or from create(), which builds it at once. Extents are compared through getRect(), while
 * hidden sides, tips and corrected corners are probed at single points, on the stage or in the
 * shape's own space. The probe points are chosen from the sizes passed to the shape, so the two
 * have to change together.
 */
#include "core/older/container/kyCompositeSimple.h"
#include "core/older/draw/glyphs/kyArrowSimple.h"
#include "core/older/draw/glyphs/kyCircleSimple.h"
#include "core/older/draw/glyphs/kyOvalSimple.h"
#include "core/older/draw/glyphs/kyPaintCanSimple.h"
#include "core/older/draw/glyphs/kyPencilSimple.h"
#include "core/older/draw/glyphs/kyRectangleSimple.h"
#include "core/older/draw/glyphs/kyRecycleSymbolSimple.h"
#include "core/older/draw/glyphs/kyRedoSymbolSimple.h"
#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"
#include "core/older/draw/glyphs/kyStarburstSimple.h"
#include "core/older/draw/glyphs/kyTrapezoidSimple.h"
#include "core/older/draw/glyphs/kyTriangleEquilateralSimple.h"
#include "core/older/draw/glyphs/kyTriangleIsoscelesSimple.h"
#include "core/older/draw/shapes/Magnet1.h"
#include "core/older/draw/shapes/Rectangle1.h"
#include "core/older/draw/shapes/Triangle1.h"
#include "core/older/text/kyTextFieldSimple.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/Figures.h"
#include "tests/support/StageTest.h"

namespace velmora::older {
namespace {

using Glyphs = StageTest;

constexpr Colour BLUE = 0x0086F6;
const GlyphStyle OUTLINED{{1}, SolidFill{BLUE}};

TEST_F(Glyphs, EachFillsItsBoxAndShowsOnTheSheet)
{
    // The solid fill is left empty so that the gradient is what fills the shape.
    const GlyphStyle shaded{
        {1}, {}, GradientFill{GradientType::Linear, {0xFFFFFF, BLUE}, {}, {0, 200}}, {60, 60, PI / 2}};
    // The boxes show where a glyph sits relative to its origin, which differs by type. The circle
    // of radius 30 starts at its left point and so spans y from -30 to 30, the oval is centred,
    // and the pencil stands with its foot at y 90. The equilateral triangle of side 60 is 60 *
    // 0.866, about 52, high. The stubby arrow is given 80 and 30, more than its box of 50 by 20,
    // and must still stay inside it.
    const struct {
        const char* name;
        ShapeMaker maker;
        Rectangle box;
    } cases[] = {
        {"rectangle", kyRectangleSimple::pair({}, {5, 5, 60, 40}, OUTLINED), {5, 5, 60, 40}},
        {"equilateral", kyTriangleEquilateralSimple::pair({}, {0, 0, 60}, OUTLINED), {0, 0, 60, 52}},
        {"isosceles", kyTriangleIsoscelesSimple::pair({}, {5, 0, 40, 60}, OUTLINED), {5, 0, 40, 60}},
        {"trapezoid", kyTrapezoidSimple::pair({}, {0, 0, 60, 30, 50}, OUTLINED), {0, 0, 60, 50}},
        {"arrow", kyArrowSimple::pair({}, {0, 0, 50, 20, 70, 30}, shaded), {0, 0, 50, 70}},
        {"stubby arrow", kyArrowSimple::pair({}, {0, 0, 50, 80, 20, 30}, OUTLINED), {0, 0, 50, 20}},
        {"circle", kyCircleSimple::pair({}, {0, 0, 30}, OUTLINED), {0, -30, 60, 60}},
        {"oval", kyOvalSimple::pair({}, {0, 0, 80, 40}, OUTLINED), {-40, -20, 80, 40}},
        {"rounded", kyRoundedRectangleSimple::pair({}, {0, 0, 40, 70, 45}, shaded), {0, 0, 40, 70}},
        {"star", kyStarburstSimple::pair({}, {0, 0, 80}, OUTLINED), {-38.6, -36.2, 75, 70.8}},
        {"pencil",
         kyPencilSimple::pair({}, {30, 90, 1, 0, 0xFBD108, 0xCD9835, 0xFD989B, 0x666666}),
         {3, 1.9, 24, 88.1}},
        {"paint can", kyPaintCanSimple::pair({}, {60, 60, BLUE, 1, 0.3}, {{1}}), {-3, -15, 66, 75.6}},
        {"recycle", kyRecycleSymbolSimple::pair({}, 80, OUTLINED), {2.4, 0, 74.4, 76}},
        {"redo", kyRedoSymbolSimple::pair({}, {60, 60}, OUTLINED), {1, 0, 59, 60}},
    };

    ContactSheet sheet(*this, "glyphs");
    for (const auto& [name, maker, box] : cases) {
        const Ref<DisplayObject> glyph = maker(stage());
        // The rectangle is taken in the glyph's own space and leaves the stroke out. If the line
        // of 1 were counted, the 60 by 40 rectangle would measure 61 by 41, about 1.41 away, which
        // is beyond the limit of 0.5.
        const Rectangle drawn = glyph->getRect(glyph);
        EXPECT_LT(Point::distance({drawn.x, drawn.y}, {box.x, box.y}), 0.5) << name;
        EXPECT_LT(Point::distance({drawn.width, drawn.height}, {box.width, box.height}), 0.5) << name;
        sheet.add(name, glyph);
    }
    sheet.add<Rectangle1>({{"outlineThickness", 1}});
    sheet.add<Triangle1>({{"outlineThickness", 1}, {"triangleDirection", "sideways"}});
    sheet.add<Magnet1>({{"outlineThickness", 1}, {"drawWidth", 110}, {"drawHeight", 110}});
    sheet.finish();
}

TEST_F(Glyphs, AHiddenSideIsStrokedInTheFillColour)
{
    // The first list says which sides are shown, starting at the top and going on to the right.
    // Its second entry is false, so the right side at x 120 is stroked in BLUE while top and
    // bottom stay red. The fill is given as {BLUE, 0}, yet the stroke has to show the full colour.
    kyRoundedRectangleSimple::create(
        stage(), {},
        {20, 20, 100, 60, 10, {true, false, true, true}, {false, true, true, false}, {true, true, true, true}, 3},
        {{6, 0xFF0000}, SolidFill{BLUE, 0}});
    EXPECT_EQ(pixel({70, 20}), 0xFF0000U);
    EXPECT_EQ(pixel({120, 50}), BLUE);
    EXPECT_EQ(pixel({70, 80}), 0xFF0000U);
}

TEST_F(Glyphs, ACompositeKeepsPositionsAndTakesAnyField)
{
    const ShapeMaker square = kyRectangleSimple::pair({}, {0, 0, 10, 10}, OUTLINED);
    // An empty place keeps its number among the shapes but adds no child, so shape 2 is the child
    // at index 1. Code must not use one number for the other. The bag may also hold a name such as
    // myHeight, which can be read back: 7 + 50 = 57.
    const auto composite = kyCompositeSimple::create(stage(), {{"x", 7}, {"myHeight", 50}}, {square, nullptr, square});
    EXPECT_FALSE(composite->shape(1));
    EXPECT_EQ(composite->getChildIndex(composite->shape(2)), 1);
    EXPECT_EQ(composite->x() + composite->get("myHeight").toNumber(), 57);
}

TEST_F(Glyphs, ALabelShrinksToTheLargestSizeThatFitsAndNeverBelowOne)
{
    // Each call builds a new field with font size 40, so one fit does not affect the next. At
    // width 100 the text must come out between 14.5 and 16 high; at width 3 nothing fits, and the
    // size stops at 1.
    const auto label = [&](double width) {
        const auto field = kyTextFieldSimple::create(stage(), {}, {.box = {0, 0, width, 20}, .text = "Label"},
                                                     make<TextFormat>("Arial", 40));
        kyTextFieldSimple::scaleTextToFitInTextField(*field);
        return field;
    };
    EXPECT_NEAR(label(100)->textHeight(), 15.25, 0.75);
    EXPECT_EQ(label(3)->getTextFormat()->size(), 1);
}

/// Whether two layers paint the same pixels over a square of their own space.
bool paintAlike(const Ref<DisplayObject>& one, const Ref<DisplayObject>& other, int size)
{
    // Every second point in both directions is sampled, so a size of 32 compares 256 points, and a
    // difference between samples goes unseen. What is compared is whether a point is painted, not
    // its colour.
    for (int y = 0; y < size; y += 2)
        for (int x = 0; x < size; x += 2)
            if (covers(one, x, y) != covers(other, x, y))
                return false;
    return true;
}

TEST_F(Glyphs, ShapesFollowTheirCorrectionsAndKeepTheirDesign)
{
    // A corner of 25 is too large for a width of 20, so the curve has to end within 10, half the
    // width. The left edge is then straight from y 30 to 70, which the last two points test, while
    // (21, 21) lies outside the curve.
    const auto narrow = kyRoundedRectangleSimple::create(stage(), {}, {20, 20, 20, 60, 25}, {{}, SolidFill{BLUE}});
    EXPECT_FALSE(covers(narrow, 21, 21));
    EXPECT_TRUE(covers(narrow, 29, 20.5) && covers(narrow, 20.5, 30) && covers(narrow, 20.5, 70));

    // Swapping the two widths, 22.4 and 28, must give the same picture.
    EXPECT_TRUE(paintAlike(kyTrapezoidSimple::create(stage(), {}, {0, 0, 22.4, 28, 30}, OUTLINED),
                           kyTrapezoidSimple::create(stage(), {}, {0, 0, 28, 22.4, 30}, OUTLINED), 32));

    // The same star is built twice to show that the first drawing leaves the second unchanged. Its
    // extent is half that of the star of 80 in the table above: -38.6 becomes -19.3.
    const auto star = kyStarburstSimple::create(stage(), {}, {0, 0, 40}, OUTLINED);
    EXPECT_TRUE(spans(star, {-19.3, -18.1}, {18.2, 17.3}));
    EXPECT_TRUE(spans(kyStarburstSimple::create(stage(), {}, {0, 0, 40}, OUTLINED), {-19.3, -18.1}, {18.2, 17.3}));

    const auto sideways = DisplayObject1::create<Triangle1>(stage(), {{"triangleDirection", ""}});
    EXPECT_TRUE(paintAlike(sideways, DisplayObject1::create<Triangle1>(stage()), 50));
    EXPECT_FALSE(covers(sideways, 2, 45));
}

TEST_F(Glyphs, AHiddenSideWithoutAFillLeavesAGap)
{
    // With no fill there is no colour to stroke the hidden top in, so nothing is painted there,
    // and the other sides keep their opaque red.
    const auto frame = kyRoundedRectangleSimple::create(stage(), {}, {20, 20, 100, 60, 10, {false, true, true, true}},
                                                        {{6, 0xFF0000}});
    EXPECT_FALSE(covers(frame, 70, 20));
    EXPECT_EQ(inkAt(frame, 120, 50), 0xFFFF0000);
    EXPECT_EQ(inkAt(frame, 70, 80), 0xFFFF0000);
}

TEST_F(Glyphs, AMagnetRisesAboveItsOriginAndCopiesWithItsOwnTips)
{
    const auto magnet = DisplayObject1::create<Magnet1>(
        stage(), {{"drawWidth", 35}, {"drawHeight", 35}, {"fillType", "gradient"}, {"_leftTipColour", 0x00FF00}});
    // The magnet reaches above y 0, so placing it by its origin does not place its top edge.
    EXPECT_NEAR(magnet->getRect(magnet).y, -11.025, 0.01);
    EXPECT_EQ(inkAt(magnet, -8, 8), 0xFF00FF00);
    EXPECT_EQ(inkAt(magnet, 7.5, 8), 0xFFFFFFFF);
    // The green left tip belongs to this magnet alone: the clone goes back to 0xFF0000.
    EXPECT_EQ(magnet->clone<Magnet1>(stage())->get("_leftTipColour").toNumber(), 0xFF0000);
}

} // namespace
} // namespace velmora::older
