/*
 * Builds icons without a parent at chosen sizes, then checks where their parts land, which pixels
 * they paint and how they react to later property changes. The fixture's factory turns a size and
 * extra properties into an icon, and the helpers from Figures.h measure the result: spans compares
 * bounds with two corners, covers asks whether a pixel is painted, and inkAt reads its colour.
 * Where spans gets a display object after the corners, the corners are in that object's
 * coordinates. Expected numbers belong to the size used in the same test, so changing a size means
 * working them out again.
 */
#include "core/display/icons/AnnotationNumberlineFlyOutLabels.h"
#include "core/display/icons/CopyIcon1.h"
#include "core/display/icons/DialogIcon1.h"
#include "core/display/icons/ExtendSelectionIcon1.h"
#include "core/display/icons/GearsIcon1.h"
#include "core/display/icons/Lock1.h"
#include "core/display/icons/NumLineObjectLabels.h"
#include "core/display/icons/OpenFileIcon1.h"
#include "core/display/icons/OverlapIcon1.h"
#include "core/display/icons/PageIcon1.h"
#include "core/display/icons/PaintersPalette1.h"
#include "core/display/icons/PencilIcon1.h"
#include "core/display/icons/PictureIcon1.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/display/icons/RedoIcon1.h"
#include "core/display/icons/ReflectIcon1.h"
#include "core/display/icons/ResetIcon1.h"
#include "core/display/icons/ResizeHorizontalIcon1.h"
#include "core/display/icons/RotateIcon2.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/display/icons/SliderThumb1.h"
#include "core/display/icons/TabFolderIcon1.h"
#include "core/display/icons/UndoIcon1.h"
#include "core/display/icons/wwwIcon1.h"
#include "core/display/shapes/Arc1.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/LineSegment1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/text/TextField1.h"
#include "tests/support/Figures.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class IconsTest : public StageTest {
protected:
    // With no parent, the icon's coordinates carry no outer offset or scale. The extra bag can
    // hold further properties, such as x, scaleX or rotation.
    template <class T>
    static Ref<T> icon(double width, double height, const Bag& more = {})
    {
        return DisplayObject1::create<T>(nullptr, Bag{{"drawWidth", width}, {"drawHeight", height}}.with(more));
    }
};

TEST_F(IconsTest, ARedrawReplacesTheIconsOwnPartsAndNoOthers)
{
    const Bag withArrow{{"showArrow", true}};
    const Ref<Draw1> icons[] = {icon<CopyIcon1>(60, 60),
                                icon<OpenFileIcon1>(60, 60, withArrow),
                                icon<SaveFileIcon1>(60, 60),
                                icon<wwwIcon1>(60, 60, withArrow),
                                icon<ReflectIcon1>(60, 60),
                                icon<RotateIcon2>(60, 60),
                                icon<Lock1>(60, 60),
                                icon<DialogIcon1>(60, 60),
                                icon<PaintersPalette1>(60, 60),
                                icon<ExtendSelectionIcon1>(60, 60),
                                icon<OverlapIcon1>(60, 60),
                                icon<NumLineObjectLabels>(60, 60),
                                icon<TabFolderIcon1>(60, 60)};
    for (const Ref<Draw1>& drawable : icons) {
        const auto guest = make<Sprite>();
        drawable->addChild(guest);
        // The count includes the guest. A redraw that piles up new parts raises it, and one that
        // clears all children loses the guest. The separate contains check catches a guest lost
        // while a surplus part keeps the total level.
        const std::size_t parts = descendants(drawable).size();
        drawable->draw();
        EXPECT_EQ(descendants(drawable).size(), parts) << drawable->getClassName();
        EXPECT_TRUE(drawable->contains(guest)) << drawable->getClassName();
    }
}

TEST_F(IconsTest, PanelIconsTakeTheirColours)
{
    const auto bin = icon<RecycleBin1>(50, 50, {{"fillType", "none"}});
    EXPECT_EQ(inkAt(bin, 8, 20), 0xFF3333FF);
    EXPECT_EQ(inkAt(bin, 25, 5), 0xFF2121A6);
    // Properties take colours as 0xRRGGBB, while inkAt answers with the opacity in the top byte,
    // so 0xFF0000 set here is read back as 0xFFFF0000.
    bin->setProps({{"darkerFillColour", 0xFF0000}});
    EXPECT_EQ(inkAt(bin, 25, 5), 0xFFFF0000);

    const auto gear = icon<GearsIcon1>(100, 60);
    // The gear fits the shorter side and is centred in the longer one: around the middle (50, 30)
    // it reaches 29.49 each way, giving 20.51 to 79.49 across and 0.51 to 59.49 down.
    EXPECT_TRUE(spans(gear, {20.51, 0.51}, {79.49, 59.49}));
    EXPECT_EQ(inkAt(gear, 54, 30), 0xFFFFFFFF);
    EXPECT_EQ(inkAt(gear, 58, 30), 0xFF000000);

    const auto pencil = icon<PencilIcon1>(50, 200);
    EXPECT_TRUE(spans(pencil, {0, 0}, {50, 200}));
    // Samples run down the middle of the pencil, one per coloured band. The first entry spells out
    // std::pair because the type of the list is deduced from it; the bare braces after it could
    // not supply one.
    for (const auto& [y, ink] : {std::pair{10, 0xFFFD989B}, {80, 0xFFFBD108}, {145, 0xFFCD9835}, {175, 0xFF666666}})
        EXPECT_EQ(inkAt(pencil, 25, y), ink) << y;

    const auto picture =
        icon<PictureIcon1>(90, 60, {{"outlineColour", 0xFF0000}, {"fillColour", 0x0000FF}, {"outlineThickness", 2}});
    // The expected value is opaque blue, the fill colour, not the red outline: the leading FF is
    // the opacity. Ten pixels down nothing is painted, so the fill makes a frame and leaves the
    // inside open.
    EXPECT_EQ(inkAt(picture, 20, 0), 0xFF0000FF);
    EXPECT_FALSE(covers(picture, 20, 10));
}

TEST_F(IconsTest, CurvedArrowsShareOneDesignSpace)
{
    EXPECT_TRUE(spans(icon<UndoIcon1>(100, 100), {1, 0}, {85, 64}, nullptr, 1.5));
    EXPECT_TRUE(spans(icon<ResetIcon1>(100, 100), {1, 0}, {98, 100}, nullptr, 1.5));
    // The redo arrow lies wholly above its own origin, from -128 to -67, although it has the same
    // draw size as the other two. Code that places it has to allow for that.
    EXPECT_TRUE(spans(icon<RedoIcon1>(100, 100), {10, -128}, {98, -67}, nullptr, 1.5));
}

TEST_F(IconsTest, PagesAreRuledAndTakeTheCopyIconsStyle)
{
    const auto page = icon<PageIcon1>(22, 30, {{"fillType", "none"}});
    // Painted rows are 7, 11, 15, 19 and 23. Rows 3 and 27 would also fit the step of four but
    // fall in the margins, and with no fill the rows between the rules stay empty.
    for (int y = 3; y < 28; y += 2)
        EXPECT_EQ(covers(page, 8, y), y >= 7 && y <= 23 && y % 4 == 3) << y;

    // The x of 9 must not show in the corners below, since they are measured inside the icon. Both
    // pages are 35 by 45, the second shifted by (25, 15).
    const auto copy = icon<CopyIcon1>(60, 60, {{"x", 9}, {"fillColour", 0xBEFCFC}, {"outlineColour", 0x2157B0}});
    EXPECT_TRUE(spans(copy->page1(), {0, 0}, {35, 45}, copy));
    EXPECT_TRUE(spans(copy->page2(), {25, 15}, {60, 60}, copy));
    EXPECT_EQ(copy->page2()->fillColour(), 0xBEFCFCU);
    EXPECT_EQ(copy->page2()->outlineColour(), 0x2157B0U);
}

TEST_F(IconsTest, FileIconsFollowTheirDesignSizes)
{
    const auto folder = icon<OpenFileIcon1>(45, 30, {{"outlineThickness", 10}});
    // The icon does not take the requested thickness of 10 as it stands but settles on 3, and its
    // bounds stay 2 inside the 45 by 30 area on every side.
    EXPECT_EQ(folder->outlineThickness(), 3);
    EXPECT_TRUE(spans(folder, {2, 2}, {43, 28}));

    const auto disk = icon<SaveFileIcon1>(30, 30);
    // Parts are reached by child index here, so the order in which the icon adds them matters: the
    // shutter must be child 0, and the part below it child 1.
    const auto shutter = as<Sprite>(disk->getChildAt(0));
    EXPECT_TRUE(spans(shutter, {7, 2}, {23, 12}, disk));
    EXPECT_TRUE(spans(shutter->getChildAt(0), {10.88, 1.1}, {14.08, 8.9}, shutter));
    EXPECT_TRUE(spans(disk->getChildAt(1), {4, 16}, {26, 28}, disk));

    const auto globe = icon<wwwIcon1>(35, 30);
    EXPECT_TRUE(spans(globe->label(), {0, 7.5}, {35, 19.5}, globe));
    EXPECT_TRUE(spans(globe->middleLineBottom(), {17.5, 20.2}, {17.5, 28}, globe));
    EXPECT_TRUE(spans(globe->vertArc1(), {9.99, 3.6}, {11.4, 10.25}, globe));
}

TEST_F(IconsTest, ATabStandsInItsSlot)
{
    // Three tabs over 200 give slots of about 66.67. Tabs count from zero, so number 1 owns 66.67
    // to 133.33, and its painted edges fall between 68 and 70 and between 129 and 131, slightly
    // inside the slot.
    const auto folder = icon<TabFolderIcon1>(
        200, 120, {{"numTabs", 3}, {"whichTab", 1}, {"fillType", "none"}, {"outlineThickness", NaN}});
    for (const int x : {68, 70, 129, 131})
        EXPECT_EQ(covers(folder, x, 15), x == 70 || x == 129) << x;
    EXPECT_TRUE(covers(folder, 10, 34) && !covers(folder, 10, 33));
}

TEST_F(IconsTest, UnseenPartsStillCountInTheBounds)
{
    const auto reflect = icon<ReflectIcon1>(40, 40);
    EXPECT_TRUE(spans(reflect, {0, -0.31}, {40, 40}));
    // Both pixels lie inside the bounds just checked and mirror each other (12 and 39 - 12), yet
    // neither is painted.
    EXPECT_FALSE(covers(reflect, 12, 32) || covers(reflect, 27, 32));

    for (const char* part : {"showNumLine", "showNumLineLabels"}) {
        const auto labels = icon<AnnotationNumberlineFlyOutLabels>(30, 30, {{part, false}});
        EXPECT_TRUE(spans(labels, {0, 13}, {20, 26})) << part;
        // Exactly one of the two pixels may be painted, so hiding both parts or neither fails,
        // while the bounds above stay the same whichever part is hidden.
        EXPECT_NE(covers(labels, 7, 15), covers(labels, 4, 23)) << part;
    }
}

TEST_F(IconsTest, HandleArrowsFaceTheRightWay)
{
    for (const auto& [rotation, scaleY] : {std::pair{0, 1}, {90, -1}, {180, -1}, {270, 1}})
        EXPECT_EQ(icon<ReflectIcon1>(40, 40, {{"rotation", rotation}})->scaleY(), scaleY) << rotation;

    const auto turn = icon<RotateIcon2>(50, 50);
    // The arrowhead lines touch the circle of radius 25 around (25, 25): the start at its right,
    // (50, 25), and the end at its top, (25, 0).
    EXPECT_TRUE(spans(turn->startLine1(), {50, 19}, {56, 25}, turn));
    EXPECT_TRUE(spans(turn->endLine1(), {25, -6}, {31, 0}, turn));
    // Angles run counterclockwise from the right, so -90 moves the end to the bottom of the
    // circle, (25, 50).
    turn->setProps({{"terminalAngle", -90}});
    EXPECT_TRUE(spans(turn->endLine2(), {19, 50}, {25, 56}, turn));
}

TEST_F(IconsTest, TheLockOpensAndClosesAcrossRedraws)
{
    const auto lock = icon<Lock1>(18, 30);
    // Closing comes before the resize on purpose: the state has to survive the redraw that the new
    // size causes.
    lock->setIsOpen(false);
    lock->setProps({{"drawWidth", 36}, {"drawHeight", 60}});
    EXPECT_TRUE(spans(find<Arc1>(lock), {6.3, 15.6}, {29.7, 27.3}, lock));
    EXPECT_FALSE(find<LineSegment1>(lock)->visible());
    EXPECT_EQ(lock->alpha(), 1);

    lock->setIsOpen(true);
    // No resize happens here, so opening has to move the arc already drawn, up by 12.9 from 15.6
    // to 2.7.
    EXPECT_TRUE(spans(find<Arc1>(lock), {6.3, 2.7}, {29.7, 14.4}, lock));
    EXPECT_TRUE(find<LineSegment1>(lock)->visible());
    EXPECT_EQ(lock->alpha(), 0.25);
}

TEST_F(IconsTest, TheDialogsTitleBarIsCappedAndChangesEnds)
{
    const auto dialog = icon<DialogIcon1>(200, 200);
    // The bar is the last rectangle found. The same reference is measured again after setAtBottom,
    // so the dialog has to move this object and not swap it for a new one.
    const auto bar = findAll<Rectangle1>(dialog).back();
    EXPECT_TRUE(spans(bar, {0, 0}, {200, 24}, dialog));
    dialog->setAtBottom(true);
    EXPECT_TRUE(spans(bar, {0, 176}, {200, 200}, dialog));
}

TEST_F(IconsTest, SizingAndSliderIconsLieWhereTheirUsersExpect)
{
    const auto palette = icon<PaintersPalette1>(70, 70);
    EXPECT_TRUE(spans(palette->getChildAt(1), {26.25, 7}, {40.25, 21}, palette));

    const auto extend = icon<ExtendSelectionIcon1>(100, 110);
    EXPECT_TRUE(spans(extend->bottomRectangle(), {32.5, -10}, {67.5, 25}, extend));
    // Shrunk onto a button as the sizing panel does it, the picture keeps its design within the icon.
    const auto small = icon<ExtendSelectionIcon1>(100, 110, {{"scaleX", 0.3}, {"scaleY", 0.3}});
    // Measured in the icon's own space, the scale of 0.3 must drop out and leave the numbers of
    // the unscaled icon.
    EXPECT_TRUE(spans(small->bottomRectangle(), {32.5, -10}, {67.5, 25}, small));
    EXPECT_DOUBLE_EQ(small->leftArrow()->getBounds(small.get()).width,
                     extend->leftArrow()->getBounds(extend.get()).width);

    const auto thumb = icon<SliderThumb1>(15, 15, {{"fillType", "gradient"}});
    EXPECT_EQ(thumb->fillType(), FillType::Solid);
    EXPECT_TRUE(spans(thumb, {-7.5, 0}, {7.5, 15}));
    // Pointing up, the thumb is still 15 tall, but its origin now lies 10.365 below its top
    // instead of on the top edge.
    thumb->setProps({{"triangleDirection", "up"}});
    EXPECT_TRUE(spans(thumb, {-7.5, -10.365}, {7.5, 4.635}));
}

TEST_F(IconsTest, ThickRulingKeepsItsSpacingAndMargin)
{
    const auto page = icon<PageIcon1>(60, 60, {{"fillType", "none"}, {"outlineThickness", 3}});
    // Rules lie 12 apart, and the pixel halfway to the next one must be empty, which a rule grown
    // too thick would break.
    for (const int y : {12, 24, 36, 48})
        EXPECT_TRUE(covers(page, 30, y) && !covers(page, 30, y + 6)) << y;
    EXPECT_TRUE(covers(page, 6, 24));
    EXPECT_FALSE(covers(page, 3, 24));
}

TEST_F(IconsTest, TheGlobesStubsAndATransparentTabFolder)
{
    const auto globe = icon<wwwIcon1>(35, 30);
    // The stubs above and below the label mirror each other about the centre line y = 15: this one
    // ends at 9.8 and the lower one starts at 20.2, both 5.2 away.
    EXPECT_TRUE(spans(globe->middleLineTop(), {17.5, 2}, {17.5, 9.8}, globe));
    EXPECT_TRUE(spans(globe->circle(), {4.5, 2}, {30.5, 28}, globe));

    const auto folder = icon<TabFolderIcon1>(200, 120, {{"solidFillAlpha", 0}});
    EXPECT_FALSE(covers(folder, 100, 80));
    // Row 119 is the last pixel row of the 120 high icon, so the outline is still painted when the
    // fill is fully transparent.
    EXPECT_TRUE(covers(folder, 100, 119));
}

TEST_F(IconsTest, TheWarningSignAndTheTurningArrowMeetTheirDesignPoints)
{
    const auto warning = icon<OverlapIcon1>(40, 40);
    EXPECT_EQ(warning->triangle()->outlineThickness(), 4);
    EXPECT_EQ(warning->triangle()->outlineColour(), 0xFF0000U);
    const auto mark = warning->exclamationTextField();
    EXPECT_EQ(mark->y(), 8);
    EXPECT_EQ(mark->defaultTextFormat()->size(), 24);
    EXPECT_EQ(mark->defaultTextFormat()->bold(), true);
    EXPECT_EQ(mark->text(), "!");

    const auto resize = icon<ResizeHorizontalIcon1>(40, 10, {{"arrowWidth", 5}});
    EXPECT_EQ(resize->arrowHeight(), 5);
    EXPECT_TRUE(spans(resize, {0, 0}, {40, 10}));
}

TEST_F(IconsTest, UnturnedExtendSelectionAndAFlatPaletteKeepTheirDesign)
{
    const auto extend = icon<ExtendSelectionIcon1>(100, 110, {{"iconRotation", 0}});
    EXPECT_TRUE(spans(extend->topRectangle1(), {100, 100}, {135, 135}, extend));
    EXPECT_EQ(extend->topRectangle1()->alpha(), 0.8);
    EXPECT_EQ(extend->topRectangle1()->outlineThickness(), 6);

    const auto palette = icon<PaintersPalette1>(100, 50);
    // The position follows both sides (0.375 of 100, 0.1 of 50), but the part stays 20 by 20 and
    // is not squashed along with the flat palette.
    EXPECT_TRUE(spans(palette->getChildAt(1), {37.5, 5}, {57.5, 25}, palette));
}

TEST_F(IconsTest, ACircleThumbIsADiscWhicheverWayItPoints)
{
    for (const char* direction : {"down", "left"}) {
        const auto disc = icon<SliderThumb1>(15, 15, {{"circleThumb", true}, {"triangleDirection", direction}});
        // Unlike the triangle, which starts at y = 0 by default, the disc is centred on the
        // origin, and the direction must not shift it.
        EXPECT_TRUE(spans(disc, {-7.5, -7.5}, {7.5, 7.5})) << direction;
    }
}

TEST_F(IconsTest, AReflectedTriangleTakesItsOwnOutline)
{
    const auto reflect = icon<ReflectIcon1>(
        40, 40, {{"preferredTriangle", "isosceles"}, {"outlineThickness", 3}, {"afterOutline", 0xFF0000}});
    EXPECT_TRUE(is<Triangle1>(reflect->triangleAfter()));
    EXPECT_EQ(inkAt(reflect, 24, 20), 0xFFFF0000);
}

TEST_F(IconsTest, AnUndrawnLockOnlyFadesAndASmallDialogKeepsItsShare)
{
    // The last argument, false, leaves the icon undrawn. Until draw runs there is no arc to move
    // and the displacement is NaN, so setIsOpen can change nothing but the opacity and the
    // remembered state.
    const auto lock = DisplayObject1::create<Lock1>(nullptr, {{"drawWidth", 36}, {"drawHeight", 60}}, false);
    lock->setIsOpen(false);
    EXPECT_TRUE(isnan(lock->openDisplacement()));
    EXPECT_TRUE(findAll<Arc1>(lock).empty());
    EXPECT_EQ(lock->alpha(), 1);
    lock->draw();
    // 12.9 is the distance between the open arc's top at 2.7 and the closed one's at 15.6. The
    // draw must honour the closed state set before it.
    EXPECT_NEAR(lock->openDisplacement(), 12.9, 1e-9);
    EXPECT_TRUE(spans(find<Arc1>(lock), {6.3, 15.6}, {29.7, 27.3}, lock));

    const auto dialog = icon<DialogIcon1>(20, 20, {{"titleHeightPercent", 0.33}});
    // 0.33 of 20 is 6.6, well under the 24 that the bar takes on the 200 high dialog, so the share
    // applies as given.
    EXPECT_TRUE(spans(findAll<Rectangle1>(dialog).back(), {0, 0}, {20, 6.6}, dialog));
}

} // namespace
} // namespace velmora
