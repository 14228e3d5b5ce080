/*
 * Renders small display lists to a frame in memory and checks two things: what the pixels show,
 * and how much was painted to get there. The fixture holds a root sprite and a renderer on it; a
 * test changes the tree, then reads a pixel or the area repainted. Both readings render first, so
 * they use up the changes waiting at that moment, and the order of the checks matters. Correctness
 * after partial repainting is judged against a full painting of the same tree, or against a second
 * renderer that starts from nothing.
 */
#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "tests/support/Boxes.h"
#include "tests/support/OneCore.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {
namespace {

constexpr Colour WHITE = 0xFFFFFF;
constexpr Colour RED = 0xFF0000;
constexpr Colour BLUE = 0x0000FF;

// The largest difference in any one of the three colour channels, so that a tolerance holds for
// each of them. Between 0x7F7FFF and 0x808080 the gaps are 127 in blue and 1 in green and red,
// which gives 127. Bits above the lowest 24 are ignored.
int distance(Colour first, Colour second)
{
    const auto gap = [&](int shift) { return std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)); };
    return std::max({gap(0), gap(8), gap(16)});
}

/// Content that counts how often it is painted, and paints nothing.
class CountedContent : public DisplayObject {
public:
    std::optional<Rectangle> contentBounds() const override { return Rectangle{0, 0, 10, 10}; }
    void paintContent(QPainter&) const override { ++paints; }

    // Mutable because painting is a const operation and still has to be counted.
    mutable int paints = 0;
};

class RendererTest : public testing::Test {
protected:
    // A frame of 200 by 200, so a full repaint comes to 40000 pixels, the number to hold the area
    // limits in the tests against.
    RendererTest() { renderer.setSize(200, 200); }

    // Brings the frame up to date before reading, so changes made before the call no longer count
    // in a later repaintedArea().
    Colour pixel(int x, int y)
    {
        renderer.render();
        return renderer.frame()->getPixel(x, y);
    }

    // Adds up the boxes that render() reports. Boxes that overlapped would be counted twice, so
    // the sum measures painting work and not the number of distinct pixels.
    std::int64_t repaintedArea()
    {
        std::int64_t area = 0;
        for (const PixelBox& box : renderer.render())
            area += box.area();
        return area;
    }

    /// Whether the frame, as brought up to date, is what painting the whole list again gives.
    testing::AssertionResult frameIsRight()
    {
        // Allows each channel to be off by 12 of 255, since painting part of a picture and
        // painting all of it may round soft edges differently. A piece left stale in another
        // colour generally differs by far more.
        constexpr int TOLERANCE = 12;
        renderer.render();
        const auto kept = renderer.frame();
        // The new bitmap is opaque and starts out white, so the comparison holds while the
        // renderer has its white background; after setBackground(RED) it would fail at the first
        // bare pixel.
        const auto fresh = make<BitmapData>(kept->width(), kept->height(), false);
        fresh->draw(root);
        for (int y = 0; y < kept->height(); ++y) {
            for (int x = 0; x < kept->width(); ++x) {
                if (distance(kept->getPixel(x, y), fresh->getPixel(x, y)) > TOLERANCE)
                    return testing::AssertionFailure() << "stale pixel at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    }

    Graphics& pen() { return root->graphics(); }

    // Must stay declared before the renderer: members are initialised in the order of declaration,
    // and the renderer takes root in its initialiser.
    Ref<Sprite> root = make<Sprite>();
    Renderer renderer{root};
};

TEST_F(RendererTest, OnlyWhatChangedIsRepaintedAndAnnouncedOnce)
{
    int notices = 0;
    const auto box = addBox(root, {10, 10, 20, 20});
    const auto hidden = addBox(root, {100, 100, 20, 20});
    hidden->setVisible(false);
    renderer.setDamageHandler([&] { ++notices; });
    EXPECT_EQ(repaintedArea(), 200 * 200);

    // Neither change can be seen: the box is at 10 already, and the other sprite is hidden. So no
    // damage may be noted and no handler called.
    box->setX(10);
    hidden->setX(50);
    EXPECT_FALSE(renderer.needsRender());
    EXPECT_EQ(notices, 0);

    // Two changes with no render between them give one notice; the next can come only after a
    // render. The area is two boxes of 22 by 22, the old place and the new, each the box of 20
    // with a pixel to spare on every side. The place in between, at 150, 10, was never painted and
    // costs nothing.
    box->setX(150);
    box->setY(150);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(repaintedArea(), 2 * 22 * 22);

    // The drawing is cleared and then made again just as it was. That is announced, as the calls
    // are changes when they come, but by the time of the render nothing differs and no area is
    // painted.
    box->graphics().clear();
    box->graphics().beginFill(0);
    box->graphics().drawRect(0, 0, 20, 20);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(repaintedArea(), 0);
}

TEST_F(RendererTest, AHiddenPartMadeReadyLeavesTheFrameAndPaintsFromWhatWasReadied)
{
    const auto part = make<Sprite>();
    part->setVisible(false);
    root->addChild(part);
    addBox(part, {100, 100, 80, 80}, RED);
    const auto counted = make<CountedContent>();
    counted->setX(20);
    counted->setY(20);
    part->addChild(counted);
    const auto inner = make<CountedContent>();
    // Hidden in its own right, unlike its sibling, which is hidden only through the parent. That
    // is the difference prepare() has to respect.
    inner->setVisible(false);
    part->addChild(inner);
    EXPECT_EQ(pixel(150, 150), WHITE);

    renderer.prepare(*part);
    EXPECT_EQ(counted->paints, 1);
    EXPECT_EQ(inner->paints, 0) << "what stays hidden within is left alone";
    EXPECT_FALSE(renderer.needsRender());
    EXPECT_EQ(pixel(150, 150), WHITE);

    part->setVisible(true);
    EXPECT_EQ(pixel(150, 150), RED);
    // Still one painting: showing the part used what prepare() had made. The count is read before
    // frameIsRight(), which draws the whole tree again and might add to it.
    EXPECT_EQ(counted->paints, 1);
    EXPECT_TRUE(frameIsRight());
}

TEST_F(RendererTest, AddingToALargeDrawingRepaintsOnlyTheNewPiece)
{
    // Six hundred segments in one half transparent stroke, curling about the middle of the frame.
    // The pen then moves to 20, 20, so the pieces added below lie in a corner, and a repaint of
    // the whole curl would far exceed the limit of 400.
    pen().lineStyle(4, BLUE, 0.5);
    for (int i = 0; i < 600; ++i)
        pen().lineTo(100 + 90 * std::cos(i * 0.1), 100 + i / 7.0 * std::sin(i * 0.1));
    pen().moveTo(20, 20);
    renderer.render();

    pen().lineTo(30, 24);
    EXPECT_LT(repaintedArea(), 400);
    // Halfway along the new segment from 20, 20 to 30, 24. Blue at half strength over white leaves
    // 127 in red and green, hence 0x7F7FFF.
    EXPECT_EQ(pixel(25, 22), 0x7F7FFFu);
    // Goes back over the same segment within the same stroke. Were the two passes mixed one upon
    // the other, red and green would fall to about 0x3F.
    pen().lineTo(20, 20);
    EXPECT_EQ(pixel(25, 22), 0x7F7FFFu) << "one stroke does not darken itself";
}

TEST_F(RendererTest, AmendingALargeDrawingRepaintsOnlyTheGivenAreas)
{
    // Lays short dashes on a grid of 20 by 20 cells, each cell ten pixels wide and high, leaving
    // out those before the given index. Dash 21 is in column 1 and row 1 and runs from 13, 15 to
    // 17, 16. With a thickness of 4 a dash stays inside its cell, so a cell names all the pixels
    // that change when its dash goes.
    const auto drawDashesFrom = [this](int first) {
        pen().lineStyle(4, BLUE);
        for (int i = first; i < 400; ++i) {
            const int column = i % 20;
            const int row = i / 20;
            pen().moveTo(column * 10 + 3, row * 10 + 5);
            pen().lineTo(column * 10 + 7, row * 10 + 6);
        }
    };
    drawDashesFrom(0);
    renderer.render();

    // Each call draws everything anew but for one more dash, and names the cell that dash was in.
    // Two in a row before a render must add up: both cells turn white while the third dash stays.
    pen().amend({0, 0, 10, 10}, [&] { drawDashesFrom(1); });
    pen().amend({10, 0, 10, 10}, [&] { drawDashesFrom(2); });
    EXPECT_LT(repaintedArea(), 400);
    EXPECT_EQ(pixel(5, 5), WHITE);
    EXPECT_EQ(pixel(15, 5), WHITE);
    EXPECT_EQ(pixel(25, 5), BLUE);

    // A line drawn outside amend() changes pixels that the area given next does not cover. The
    // renderer must then repaint more than the named cell, or the new line would be missing from
    // the frame.
    pen().lineTo(100, 100);
    pen().amend({20, 0, 10, 10}, [&] { drawDashesFrom(3); });
    EXPECT_GT(repaintedArea(), 400) << "something else changed in between";
}

TEST_F(RendererTest, TheFrameStaysRightThroughAnyRunOfChanges)
{
    // Left at its default seed, so each run makes the same choices and a failure comes back at the
    // same step.
    std::mt19937 random;
    const auto upTo = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    renderer.setSize(96, 96);
    // Holds a reference to each sprite, so one that a change takes off the display list lives on
    // and can be added again later.
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(addBox(root, {i * 8.0, i * 6.0, 30, 25}, random()));

    using Change = std::function<void(Sprite&, const Ref<Sprite>&)>;
    // The changes a step picks from: place, shape, visibility, opacity, order, parent, mask and
    // drawing. Each gets a sprite and a second one that some of them use. The checks with
    // contains() keep a sprite from being added inside its own descendant, and from being masked
    // by a sprite that it lies in.
    const std::vector<Change> changes{
        [&](Sprite& s, auto&) {
            s.assign({{"x", upTo(400) / 7.0}, {"y", upTo(50)}});
        },
        [&](Sprite& s, auto&) {
            // Turns by 0, 45 or 90 degrees and scales by -0.5, 0, 0.5, 1 or 1.5, so mirrored
            // sprites and sprites with no width at all come up too.
            s.assign({{"rotation", upTo(3) * 45}, {"scaleX", upTo(5) / 2.0 - 0.5}});
        },
        [&](Sprite& s, auto&) { s.setVisible(upTo(4) != 0); },
        [&](Sprite& s, auto&) { s.setAlpha(upTo(4) / 2.0); },
        [&](Sprite& s, auto&) { s.removeFromParent(); },
        [&](Sprite& s, auto&) { root->addChild(&s); },
        [&](Sprite& s, auto&) { root->addChildAt(&s, 0); },
        [&](Sprite& s, auto& other) { s.contains(other) ? void() : other->addChild(&s); },
        [&](Sprite& s, auto& other) { s.setMask(other->contains(&s) ? nullptr : other); },
        [&](Sprite& s, auto&) { s.setMask(nullptr); },
        [&](Sprite& s, auto&) { s.graphics().clear(); },
        [&](Sprite& s, auto&) { s.graphics().beginFill(random()); },
        [&](Sprite& s, auto&) { s.graphics().lineStyle({.thickness = upTo(9) * 1.0, .joints = JointStyle::Miter}); },
        [&](Sprite& s, auto&) { s.graphics().lineTo(upTo(3) * 20, upTo(3) * 20); },
        [&](Sprite& s, auto&) { s.graphics().drawCircle(upTo(30), upTo(30), 15); },
        [&](Sprite& s, auto& other) {
            // Names the same sprite twice, so the list holds a duplicate for raiseInTurn() to deal
            // with.
            root->raiseInTurn(std::vector<Ref<DisplayObject>>{other, &s, other});
        },
    };
    for (int step = 0; step < 500; ++step) {
        // One to three changes go between two renders, so that their damage has to be combined as
        // well as noted singly.
        for (int count = 1 + upTo(3); count > 0; --count) {
            const Ref<Sprite> subject = sprites[upTo(8)];
            // May be the very sprite picked as the subject, so the changes must also stand a
            // sprite paired with itself.
            const Ref<Sprite> other = sprites[upTo(8)];
            changes[upTo(changes.size())](*subject, other);
        }
        // Asserts and does not merely expect, as a frame once wrong may stay wrong and every later
        // step would then fail for the same cause.
        ASSERT_TRUE(frameIsRight()) << "step " << step;
    }
    // By now two sprites may mask one another. Taking the masks off undoes such circles before the
    // references are let go.
    for (const Ref<Sprite>& sprite : sprites)
        sprite->setMask(nullptr);
}

/// A straight red line, and a long curling one across it in the given line style: a drawing that is kept in tiles.
void drawCrossingLines(Graphics& pen, const LineStyle& curling)
{
    // Clearing first lets the same shape be drawn again in another style, which is what the
    // restyling test does.
    pen.clear();
    pen.lineStyle(6, RED);
    pen.moveTo(10, 100);
    pen.lineTo(190, 110);
    // From here the curl goes on from the end of the straight line: its first point is 190, 100,
    // just above 190, 110. It is drawn later and so lies over the red where they cross.
    pen.lineStyle(curling);
    for (int i = 0; i < 300; ++i)
        pen.lineTo(100 + 90 * std::cos(i * 0.1), 100 + i / 4.0 * std::sin(i * 0.1));
}

TEST_F(RendererTest, ALargeDrawingRestyledLooksAsOneDrawnAfresh)
{
    struct Step {
        double thickness;
        Colour colour;
        double alpha;
        // The opacity of the shape as a whole, apart from that of the line. With a line alpha of
        // 0.8 and a fade of 0.6, the curl covers what is beneath it by 0.48.
        double fade;
    };
    // The steps follow one another on one shape, so each starts from what the last one left
    // behind. They change the opacity alone, the colour alone, the line to nothing and back, the
    // thickness, and several at once; the last style is the first again.
    const Step steps[] = {{4, BLUE, 1, 1},     {4, BLUE, 0.5, 1},   {4, 0x00FF00, 0.5, 1}, {4, BLUE, 0, 1},
                          {4, BLUE, 0.8, 0.6}, {7, BLUE, 0.8, 0.6}, {7, RED, 1, 1},        {4, BLUE, 1, 1}};
    const auto shape = make<Shape>();
    root->addChild(shape);
    renderer.render();
    for (const Step& step : steps) {
        const LineStyle curling{.thickness = step.thickness, .color = step.colour, .alpha = step.alpha};
        drawCrossingLines(shape->graphics(), curling);
        shape->setAlpha(step.fade);
        renderer.render();

        const auto freshRoot = make<Sprite>();
        const auto freshShape = make<Shape>();
        freshRoot->addChild(freshShape);
        drawCrossingLines(freshShape->graphics(), curling);
        freshShape->setAlpha(step.fade);
        // A renderer with no past, given the same drawing. Whatever the long used one kept from
        // earlier steps must not show beside it.
        Renderer fresh{freshRoot};
        fresh.setSize(200, 200);
        fresh.render();
        int differing = 0;
        for (int y = 0; y < 200; ++y) {
            // Compares exactly and with the alpha included, with no tolerance as in
            // frameIsRight(), so a single pixel that was restyled a little differently is counted.
            for (int x = 0; x < 200; ++x)
                differing += renderer.frame()->getPixel32(x, y) != fresh.frame()->getPixel32(x, y);
        }
        EXPECT_EQ(differing, 0) << "thickness " << step.thickness << ", alpha " << step.alpha << ", fade " << step.fade;
    }
}

TEST_F(RendererTest, AResizeShowsWholeAtTheNextFrameHoweverManyCameBefore)
{
    addBox(root, {10, 10, 20, 20}, BLUE);
    renderer.render();
    renderer.setBackground(RED);
    renderer.setSize(50, 40);
    EXPECT_EQ(renderer.frame()->width(), 50) << "the frame takes the size before it is painted";
    // Read straight from the frame, with no render since setSize(). The new frame already shows
    // the new background, so it is never seen empty or in the old colour.
    EXPECT_EQ(renderer.frame()->getPixel(45, 35), RED);
    // Three sizes pass without a render, one of them taller and one wider than the last. Only the
    // last counts: 60 by 70 is painted once, 4200 pixels.
    for (const auto& [width, height] : {std::pair{120, 90}, {30, 300}, {60, 70}})
        renderer.setSize(width, height);
    EXPECT_EQ(repaintedArea(), 60 * 70);
    EXPECT_EQ(renderer.frame()->height(), 70);
    EXPECT_EQ(pixel(20, 20), BLUE);
    // Lies outside the 50 by 40 frame of before, so this pixel cannot be left over from it.
    EXPECT_EQ(pixel(55, 65), RED);
}

TEST_F(RendererTest, AShrunkFrameRepaintsOnlyWithinItself)
{
    const auto box = addBox(root, {150, 150, 20, 20}, BLUE);
    renderer.render();
    renderer.setSize(100, 100);
    // The box is now outside the frame, at 150 and then at 160, while the resize itself still has
    // to be painted. The damage from the move must be cut to the frame, or a box reaching beyond
    // 100 would come back.
    box->setX(160);
    const std::vector<PixelBox> painted = renderer.render();
    ASSERT_FALSE(painted.empty());
    for (const PixelBox& area : painted)
        EXPECT_TRUE((PixelBox{0, 0, 100, 100}.contains(area))) << area.right << " by " << area.bottom;
    // Now the frame is up to date and the move happens wholly outside it, so there is nothing to
    // paint.
    box->setX(170);
    EXPECT_TRUE(renderer.render().empty()) << "nothing changed within the frame";
}

TEST_F(RendererTest, AnOpaqueBackdropHidesOnlyWhatItCovers)
{
    constexpr int SIDE = 300;
    // One way of changing a blue backdrop that lies between a red square and a small white one. A
    // point given means that the backdrop no longer hides all of the red, so the red must still be
    // painted there.
    struct Case {
        const char* name;
        std::function<void(Sprite& backdrop)> vary;
        /// Where the red beneath shows through, if anywhere.
        std::optional<Point> redShowsAt;
    };
    const std::vector<Case> cases{
        {"whole and opaque", [](Sprite&) {}, std::nullopt},
        {"a quarter of the way to the next pixel", [](Sprite& backdrop) { backdrop.setX(0.25); }, Point{0, 20}},
        {"half transparent", [](Sprite& backdrop) { backdrop.setAlpha(0.5); }, Point{150, 20}},
        {"inside a half transparent sprite",
         [this](Sprite& backdrop) {
             const auto holder = make<Sprite>();
             holder->setAlpha(0.5);
             // Index 1 puts the holder directly above the red square. The backdrop then moves into
             // it, and the white square stays on top.
             root->addChildAt(holder, 1);
             holder->addChild(&backdrop);
         },
         Point{150, 20}},
        {"faded by its tint", [](Sprite& backdrop) { backdrop.setColorTransform({.alphaMultiplier = 0.5}); },
         Point{150, 20}},
        {"painted with a translucent fill",
         [](Sprite& backdrop) {
             backdrop.graphics().clear();
             backdrop.graphics().beginFill(BLUE, 0.5);
             backdrop.graphics().drawRect(0, 0, SIDE, SIDE);
         },
         Point{150, 20}},
        {"masked",
         [this](Sprite& backdrop) {
             // The mask covers the lower right quarter alone, from 150, 150 on, so at 150, 20 the
             // backdrop is cut away and the red shows in full.
             backdrop.setMask(addBox(root, {150, 150, 150, 150}));
         },
         Point{150, 20}},
        {"a pixel short of the frame", [](Sprite& backdrop) { backdrop.setX(-1); }, Point{SIDE - 1, 20}},
    };
    // A frame large enough to be searched for a backdrop.
    renderer.setSize(SIDE, SIDE);
    for (const Case& test : cases) {
        // Each case starts from a new tree, but the renderer goes on from the last one, so the
        // change of backdrop is itself tested as an update.
        root->removeChildren();
        addBox(root, {0, 0, SIDE, SIDE}, RED);
        const auto backdrop = addBox(root, {0, 0, SIDE, SIDE}, BLUE);
        addBox(root, {50, 50, 10, 10}, WHITE);
        test.vary(*backdrop);
        EXPECT_TRUE(frameIsRight()) << test.name;
        EXPECT_EQ(pixel(55, 55), WHITE) << test.name << ": what lies above still shows";
        // Where no red is expected, the spot most other cases use is read instead, to see that it
        // is covered.
        const Point spot = test.redShowsAt.value_or(Point{150, 20});
        const Colour seen = pixel(toInt(spot.x), toInt(spot.y));
        // Reads the red channel against 32. The weakest show of red is the shift by a quarter
        // pixel, which leaves about 64 in the first column; half transparent cases leave about
        // 127, and a full cover leaves none.
        EXPECT_EQ(seen >> 16 > 0x20, test.redShowsAt.has_value()) << test.name << ": " << std::hex << seen;
        backdrop->setMask(nullptr);
    }
}

TEST_F(RendererTest, UprightFillsOnWholePixelsAreSharpAndOthersSoftAtTheirEdges)
{
    // An edge is sharp when its place times the ratio is whole. The left edge is at x + 4: at
    // ratio 2 and x 20.5 it falls on 49 and is sharp, at ratio 1.5 and x 21 on 37.5 and is soft.
    for (const auto& [ratio, x, sharp] :
         {std::tuple{1.0, 20.0, true}, {2.0, 20.5, true}, {1.0, 20.5, false}, {1.5, 20.0, true}, {1.5, 21.0, false}}) {
        root->removeChildren();
        renderer.setSize(100, 100, ratio);
        const auto shape = make<Shape>();
        shape->graphics().beginFill(RED);
        shape->graphics().drawRect(4, 4, 12, 12);
        shape->assign({{"x", x}, {"y", 30}});
        root->addChild(shape);
        // The outermost pixels that the square touches, in pixels of the frame. Rounding down on
        // the left and up on the right takes in those covered in part: at ratio 1.5 and x 21 the
        // edges 37.5 and 55.5 give the columns 37 to 55.
        const int left = toInt(std::floor((x + 4) * ratio));
        const int top = toInt(34 * ratio);
        const int right = toInt(std::ceil((x + 16) * ratio)) - 1;
        const int bottom = toInt(46 * ratio) - 1;
        const std::string where = "ratio " + std::to_string(ratio) + " at " + std::to_string(x);
        EXPECT_EQ(pixel(left + 1, top), RED) << where;
        EXPECT_EQ(pixel(right - 1, bottom), RED) << where;
        EXPECT_EQ(pixel(left + 1, top - 1), WHITE) << where;
        EXPECT_EQ(pixel(right + 1, bottom), WHITE) << where;
        // The outermost columns are fully red when the edge is sharp and mixed with white when it
        // is not. The column before them must be white in both cases, so softness spreads over one
        // pixel at most.
        EXPECT_EQ(pixel(left, top + 1) == RED, sharp) << where;
        EXPECT_EQ(pixel(right, bottom - 1) == RED, sharp) << where;
        EXPECT_EQ(pixel(left - 1, top + 1), WHITE) << where;
    }

    // A translucent fill mixes alike on whole pixels and off them.
    root->removeChildren();
    renderer.setSize(100, 100);
    addBox(root, {10, 10, 20, 20}, BLUE, 0.4);
    // Half a pixel off sideways but whole in height. So its inside and its top row must match the
    // first box, while its left column, covered by half, must not.
    addBox(root, {50.5, 10, 20, 20}, BLUE, 0.4);
    EXPECT_NE(pixel(20, 20), WHITE);
    EXPECT_EQ(pixel(20, 20), pixel(60, 20));
    EXPECT_EQ(pixel(10, 10), pixel(60, 10));
    EXPECT_NE(pixel(50, 20), pixel(60, 20));
}

TEST_F(RendererTest, FillsAreEvenOddAndCloseWithTheLineInForce)
{
    // An alpha far above 1 must paint as plain opaque.
    pen().beginFill(RED, 100);
    pen().drawRect(10, 10, 60, 60);
    // Lies inside the first rectangle of the same fill, so its points are enclosed twice and stay
    // empty: 40, 40 is white.
    pen().drawRect(30, 30, 20, 20);
    pen().moveTo(100, 10);
    pen().lineTo(190, 10);
    // Set in the middle of the triangle. The top edge was drawn before it and has no line, so 140,
    // 9 is white; the slanted edge has one. The side from 100, 100 back to 100, 10 is never drawn,
    // but endFill() closes it with the blue line, which reaches out to 99, 50.
    pen().lineStyle(4, BLUE);
    pen().lineTo(100, 100);
    pen().endFill();
    pen().moveTo(10, 150);
    pen().lineTo(100, 150);
    pen().moveTo(150, 150);
    // A line to where the pen already stands has no length, yet must leave a dot.
    pen().lineTo(150, 150);

    EXPECT_EQ(pixel(20, 20), RED);
    EXPECT_EQ(pixel(40, 40), WHITE);
    EXPECT_EQ(pixel(140, 9), WHITE);
    EXPECT_EQ(pixel(140, 10), RED);
    EXPECT_EQ(pixel(99, 50), BLUE);
    EXPECT_EQ(pixel(50, 150), BLUE);
    EXPECT_EQ(pixel(150, 150), BLUE);
}

TEST_F(RendererTest, UprightLinesAreSharpAtAnyPixelRatio)
{
    pen().lineStyle(1, 0);
    // Starts at 10.3, off the pixel grid, so its lines would blur unless they were moved onto
    // whole pixels.
    pen().drawRect(10, 10.3, 50, 50);
    // A thickness of 0 stands for a line one pixel of the frame wide at any ratio, while the
    // rectangle's line grows with the ratio.
    pen().lineStyle(0, 0);
    pen().moveTo(100, 0);
    pen().lineTo(100, 50);
    for (const auto& [ratio, lineWidth] : {std::pair{1.0, 1}, {1.25, 1}, {2.0, 2}, {3.0, 3}}) {
        renderer.setSize(200, 200, ratio);
        // Row 40 crosses the two upright sides of the rectangle and the single thin line. At ratio
        // 3 that makes two sides of 3 pixels and one of 1, so 7 black pixels.
        int black = 0;
        for (int x = 0; x < 200 * ratio; ++x) {
            const Colour colour = pixel(x, 40);
            ASSERT_TRUE(distance(colour, 0) < 3 || distance(colour, WHITE) < 3) << "blur at ratio " << ratio;
            black += colour < 0x800000;
        }
        EXPECT_EQ(black, 2 * lineWidth + 1) << "at ratio " << ratio;
    }
}

TEST_F(RendererTest, GradientsFollowTheirBoxRatiosAndBlending)
{
    const auto paintWith = [&](GradientType type, double rotation, double lastRatio, InterpolationMethod blending) {
        pen().clear();
        pen().beginGradientFill(type, {0, WHITE}, {1, 1}, {0, lastRatio}, Matrix::gradientBox(200, 100, rotation),
                                SpreadMethod::Pad, blending);
        pen().drawRect(0, 0, 200, 100);
    };
    // Runs downwards and reaches white at 200 of 255, about 78 percent of the height. Half of that
    // is near row 39, which is mid grey, and row 80 is past the end and stays white.
    paintWith(GradientType::Linear, PI / 2, 200, InterpolationMethod::Rgb);
    EXPECT_LT(distance(pixel(190, 39), 0x808080), 4);
    EXPECT_EQ(pixel(10, 80), WHITE);
    // Halfway between black and white in linear light is about 0xBC when turned back to sRGB, well
    // above the 0x80 of plain mixing.
    paintWith(GradientType::Linear, 0, 255, InterpolationMethod::LinearRgb);
    EXPECT_LT(distance(pixel(100, 5), 0xBCBCBC), 4);
    // The gradient's box is 200 by 100, so the circle becomes an ellipse: 50 pixels sideways from
    // the middle and 25 downwards are both halfway to the edge.
    paintWith(GradientType::Radial, 0, 255, InterpolationMethod::Rgb);
    EXPECT_LT(distance(pixel(150, 50), 0x808080), 4);
    EXPECT_LT(distance(pixel(100, 75), 0x808080), 4);
}

TEST_F(RendererTest, ChildrenInheritAlphaAndTint)
{
    const auto holder = addBox(root, {});
    addBox(holder, {0, 0, 10, 10}, BLUE)->setAlpha(0.5);
    const auto bitmap = make<Bitmap>(make<BitmapData>(10, 10, false, BLUE));
    bitmap->setX(20);
    holder->addChild(bitmap);
    holder->setAlpha(0.5);
    // The box is at half of a half, a quarter of blue over white, which leaves 191 or 0xBF in red
    // and green. The bitmap has the holder's half alone and gives 0x7F.
    EXPECT_LT(distance(pixel(5, 5), 0xBFBFFF), 2);
    EXPECT_LT(distance(pixel(25, 5), 0x7F7FFF), 2);

    // Replaces the holder's alpha of 0.5 too, as the multiplier not named here is 1. The bitmap
    // turns into red 100 and blue 128, opaque; the box, still at its own half, mixes that with
    // white: (100 + 255) / 2 is 177, or 0xB1.
    holder->setColorTransform({.blueMultiplier = 0.5, .redOffset = 100});
    EXPECT_EQ(holder->alpha(), 1);
    EXPECT_EQ(pixel(25, 5), 0x640080u);
    EXPECT_LT(distance(pixel(5, 5), 0xB17FBF), 2);
}

TEST_F(RendererTest, AnyShapeMasksWhetherHiddenOrOffTheDisplay)
{
    const auto box = addBox(root, {0, 0, 100, 100}, RED);
    const auto disc = make<Shape>();
    // Fully transparent, to show that a mask works by its outline and not by its colour. The disc
    // has no parent at this point either.
    disc->graphics().beginFill(0, 0);
    disc->graphics().drawCircle(20, 20, 20);
    box->setMask(disc);
    EXPECT_EQ(pixel(20, 20), RED);
    EXPECT_EQ(pixel(2, 2), WHITE);

    const auto carrier = addBox(root, {});
    carrier->addChild(disc);
    disc->setVisible(false);
    // Takes in the hidden disc first, so that the move of its carrier is the sole change left.
    // That move shifts the mask's centre to 70, 20 and must repaint the box, though the box itself
    // did not change.
    renderer.render();
    carrier->setX(50);
    EXPECT_EQ(pixel(20, 20), WHITE);
    EXPECT_EQ(pixel(70, 20), RED);
}

TEST_F(RendererTest, BitmapsSharePixelsUntilChangedAndFillByRepeating)
{
    const auto pixels = make<BitmapData>(10, 10, true, 0);
    // The box's own position is left out of the drawing, so the red lands in the left five columns
    // of the bitmap and not at 99, 99.
    pixels->draw(addBox(make<Sprite>(), {99, 99, 5, 10}, RED));
    const auto copy = pixels->clone();
    EXPECT_EQ(copy->pixels(), pixels->pixels());
    root->addChild(make<Bitmap>(pixels));
    // Moved by 2, the tile of ten columns is red where (x - 2) % 10 is below 5. Column 36 gives 4
    // and is red, column 37 gives 5 and is clear.
    pen().beginBitmapFill(copy, Matrix::translation(2, 0));
    pen().drawRect(0, 50, 100, 50);
    EXPECT_EQ(pixel(2, 2), RED);
    EXPECT_EQ(pixel(36, 60), RED);
    EXPECT_EQ(pixel(37, 60), WHITE);

    // The first write after sharing must part the two bitmaps: the original turns blue on the
    // display while the copy keeps its red.
    pixels->fillRect(pixels->rect(), 0xFF000000 | BLUE);
    EXPECT_EQ(pixel(2, 2), BLUE);
    EXPECT_EQ(copy->getPixel(2, 2), RED);
}

TEST_F(RendererTest, AGreatlyReducedBitmapIsAveraged)
{
    const auto stripes = make<BitmapData>(1000, 1000, false);
    // Black for two columns of every four, so the true average is mid grey. At 83 pixels each
    // pixel stands for about twelve columns; picking single ones would give black or white, or a
    // pattern across the ten columns read.
    for (double x = 0; x < 1000; x += 4)
        stripes->fillRect({x, 0, 2, 1000}, 0);
    const auto bitmap = make<Bitmap>(stripes);
    bitmap->assign({{"width", 83}, {"height", 83}});
    root->addChild(bitmap);
    for (int x = 10; x < 20; ++x)
        EXPECT_LT(distance(pixel(x, 40), 0x808080), 8);
}

TEST_F(RendererTest, AFrameSharedAmongTheCoresIsPaintedJustAsOnOne)
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "one core only";
    constexpr int SIDE = 640;
    // Translucent squares and tilted rings that cross from band to band, a large drawing kept as tiles, a masked
    // square and content painted directly within its own clip.
    const auto scene = [&](const Ref<Sprite>& parent) {
        // Seeded anew in each call, so the two scenes being compared come out alike.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> place(-20, SIDE);
        for (int index = 0; index < 300; ++index) {
            const auto square = addBox(parent, {place(random), place(random), 57, 57}, 0x3366CC, 0.4);
            square->setRotation(index % 7 * 5);
        }
        const auto rings = make<Shape>();
        rings->graphics().lineStyle(3, RED, 0.6);
        for (int ring = 0; ring < 6; ++ring)
            rings->graphics().drawCircle(SIDE / 2.0, SIDE / 2.0, 40 + ring * 45);
        parent->addChild(rings);
        const auto scrawl = make<Shape>();
        scrawl->graphics().lineStyle(2, BLUE);
        scrawl->graphics().moveTo(0, 0);
        for (int step = 0; step < 200; ++step)
            scrawl->graphics().lineTo(place(random), place(random));
        parent->addChild(scrawl);
        const auto masked = addBox(parent, {100, 250, 300, 200}, 0x22AA22, 0.7);
        const auto window = addBox(parent, {150, 280, 200, 140});
        masked->setMask(window);
        const auto disc = make<Shape>();
        disc->graphics().beginFill(0, 0);
        disc->graphics().drawCircle(450, 330, 90);
        const auto ringed = addBox(parent, {380, 260, 150, 150}, 0xAA22AA, 0.8);
        ringed->setMask(disc);
        parent->addChild(disc);
    };
    const auto frames = [&](const Ref<Sprite>& parent) {
        scene(parent);
        Renderer painter(parent);
        painter.setSize(SIDE, SIDE);
        std::vector<std::vector<Colour>> shown;
        for (int frame = 0; frame < 3; ++frame) {
            // Moves the scene down a pixel per frame, so its parts lie differently across the
            // bands each time. The call to invalidate() then has the entire frame painted and not
            // just what moved.
            parent->setY(frame);
            painter.invalidate();
            painter.render();
            const auto pixels = painter.frame();
            std::vector<Colour>& colours = shown.emplace_back();
            for (int y = 0; y < pixels->height(); ++y) {
                for (int x = 0; x < pixels->width(); ++x)
                    colours.push_back(pixels->getPixel(x, y));
            }
        }
        return shown;
    };
    std::vector<std::vector<Colour>> onOne;
    {
        // Lives to the end of this block. The second run must come after it, or it too would be
        // held to one core and the comparison would prove nothing.
        const OneCore one;
        onOne = frames(make<Sprite>());
    }
    const std::vector<std::vector<Colour>> onAll = frames(make<Sprite>());
    // Compared by == within EXPECT_TRUE so that a failure names the frame and does not print
    // 409600 colours.
    for (std::size_t frame = 0; frame < onOne.size(); ++frame)
        EXPECT_TRUE(onAll[frame] == onOne[frame]) << "frame " << frame;
}

} // namespace
} // namespace velmora
