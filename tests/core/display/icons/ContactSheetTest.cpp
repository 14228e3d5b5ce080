/*
 * Paints a sheet of shapes, grids and icons, so that a class which cannot be created or drawn from
 * its bag comes to light in one run. The single test passes one sheet through five functions that
 * add entries in sections, then finishes it. An entry is mostly a class with a bag of properties,
 * and a label tells repeats of the same class apart.
 */
#include "tests/support/ContactSheet.h"
#include "core/display/grids/GridDashed1.h"
#include "core/display/grids/GridIsometric1.h"
#include "core/display/grids/GridLined1.h"
#include "core/display/icons/AnnotationNumberlineFlyOutLabels.h"
#include "core/display/icons/CopyIcon1.h"
#include "core/display/icons/DialogIcon1.h"
#include "core/display/icons/ExtendSelectionIcon1.h"
#include "core/display/icons/FlipIcon1.h"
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
#include "core/display/icons/RotateIcon1.h"
#include "core/display/icons/RotateIcon2.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/display/icons/SliderThumb1.h"
#include "core/display/icons/TabFolderIcon1.h"
#include "core/display/icons/UndoIcon1.h"
#include "core/display/icons/wwwIcon1.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Check1.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/DropDashLineSegment1.h"
#include "core/display/shapes/HopDirected2.h"
#include "core/display/shapes/HopDirected3.h"
#include "core/display/shapes/PolygonRegular1.h"
#include "core/display/shapes/RectangleFractionRibbon1.h"
#include "core/display/shapes/RoundedRectComplex1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/display/shapes/SegmentRepeated1.h"
#include "core/display/shapes/Square1.h"
#include "core/display/shapes/TriangleRight1.h"
#include "core/display/shapes/X1.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using ContactSheetTest = StageTest;

// Each word is both the property value and the label on the sheet, so it must be a direction that
// the triangle, arrow and slider classes all take.
const char* const DIRECTIONS[] = {"down", "up", "left", "right"};

// Builds a bag with a size and lets the extra keys win, since with() replaces a key that is
// already there.
Bag sized(double width, double height, const Bag& more = {})
{
    return Bag{{"drawWidth", width}, {"drawHeight", height}}.with(more);
}

void addShapes(ContactSheet& sheet)
{
    // One bag gives the filled shapes the same size, colour and outline, so differences on the
    // sheet come from the shapes. It is const: with() yields another bag for each variation and
    // leaves this one as it is.
    const Bag outlined = sized(90, 60, {{"fillColour", 0xFFCC33}, {"outlineThickness", 2}});
    sheet.add<Rectangle1>(outlined);
    sheet.add<Square1>(outlined);
    sheet.add<Circle1>(outlined.with({{"fillType", "gradient"}}));
    sheet.add<RoundedRectangle1>(outlined);
    sheet.add<RoundedRectComplex1>(outlined.with({{"topLeftRad", 25}, {"bottomRightRad", 0}}));
    sheet.add<RectangleFractionRibbon1>(outlined);
    sheet.add<LineSegment1>(sized(90, 60));
    sheet.add<DropDashLineSegment1>(sized(90, 60));
    sheet.add<X1>();
    sheet.add<Check1>();
    // Triangles and arrows take the same words under different keys, triangleDirection and
    // direction.
    for (const char* direction : DIRECTIONS) {
        sheet.add<Triangle1>(outlined.with({{"triangleDirection", direction}}), direction);
        sheet.add<Arrow1>(outlined.with({{"direction", direction}}), direction);
    }
    // Quadrants count from 1, so the loop has to run through 4 inclusive.
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        sheet.add<TriangleRight1>(outlined.with({{"hypotenuseQuadrant", quadrant}}), numberText(quadrant));
    sheet.add<PolyLine1>({{"destinationArray", List{30, 60, 60, 10, 90, 50}}});
    sheet.add<PolygonRegular1>({{"radius", 40}, {"numberOfSides", 5}});
    // The end angle is below the start, so the arc is not a plain rise from a smaller to a larger
    // angle.
    sheet.add<Arc1>({{"radius", 40}, {"initialAngle", 30}, {"terminalAngle", 0}});
    sheet.add<Hop2>(sized(100, 40));
    sheet.add<Hop2>(sized(40, 90, {{"orientation", "vertical"}, {"useLayering", true}}), "layered");
    sheet.add<HopDirected2>(sized(90, 40));
    // A negative size turns the hop round: height -80 points it up, and width -90 below points it
    // left.
    sheet.add<HopDirected2>(sized(40, -80, {{"orientation", "vertical"}}), "up");
    sheet.add<HopDirected3>(sized(90, 40));
    sheet.add<HopDirected3>(sized(-90, 40), "left");
    sheet.add<SegmentRepeated1>(sized(100, 20, {{"separation", 10}}));
}

void addGrids(ContactSheet& sheet)
{
    sheet.add<GridLined1>(sized(110, 100));
    sheet.add<GridDashed1>(sized(110, 100));
    sheet.add<GridIsometric1>(sized(110, 90));
}

void addPanelAndFileIcons(ContactSheet& sheet)
{
    const Bag blue = sized(90, 90, {{"fillColour", 0x2157B0}});
    sheet.add<RecycleBin1>(sized(96, 96));
    sheet.add<GearsIcon1>(blue.with({{"innerCircleRadius", 15}}));
    sheet.add<ResetIcon1>(blue);
    sheet.add<UndoIcon1>(blue);
    sheet.add<RedoIcon1>(blue);
    sheet.add<PencilIcon1>(sized(33, 100, {{"rotation", 45}}));
    // The drawHeight of 60 replaces the 90 that blue carries.
    sheet.add<PictureIcon1>(blue.with({{"drawHeight", 60}, {"outlineThickness", 2}}));
    sheet.add<PageIcon1>(sized(66, 90));
    sheet.add<CopyIcon1>(sized(90, 90, {{"outlineThickness", 2}}));
    sheet.add<OpenFileIcon1>(sized(90, 60));
    sheet.add<OpenFileIcon1>(sized(90, 60, {{"showArrow", true}, {"frontFillColour", 0xBEFCFC}}), "import");
    sheet.add<SaveFileIcon1>(sized(90, 90));
    sheet.add<wwwIcon1>(sized(105, 90));
    // No size is given, so this entry shows the icon at its own default size.
    sheet.add<wwwIcon1>({{"showArrow", true}}, "import");
    sheet.add<TabFolderIcon1>(sized(110, 90, {{"numTabs", 3}, {"whichTab", 1}}));
}

void addHandleIcons(ContactSheet& sheet)
{
    for (const int rotation : {0, 90, 180, 270})
        sheet.add<ReflectIcon1>(sized(80, 80, {{"rotation", rotation}}), numberText(rotation));
    sheet.add<ReflectIcon1>(sized(80, 80, {{"preferredTriangle", "isosceles"}, {"makeLineSolid", true}}), "isosceles");
    sheet.add<FlipIcon1>(sized(80, 80));
    sheet.add<RotateIcon2>({{"radius", 60}});
    sheet.add<ResizeHorizontalIcon1>(sized(80, 20));
    // No isOpen key is passed, so the label "open" holds only as long as that is the class's
    // default.
    sheet.add<Lock1>(sized(54, 90), "open");
    sheet.add<Lock1>(sized(54, 90, {{"isOpen", false}}), "closed");
    sheet.add<DialogIcon1>(sized(70, 70));
}

void addOtherIcons(ContactSheet& sheet)
{
    sheet.add<PaintersPalette1>(sized(96, 96, {{"fillColour", 0xBEFCFC}}));
    sheet.add<ExtendSelectionIcon1>(sized(90, 99, {{"highlightColour", 0x2157B0}}));
    sheet.add<OverlapIcon1>(sized(80, 80));
    sheet.add<RotateIcon1>(sized(90, 90, {{"fillColour", 0x2157B0}, {"outlineThickness", 1}}));
    for (const char* direction : DIRECTIONS)
        sheet.add<SliderThumb1>({{"triangleDirection", direction}, {"outlineThickness", 1}}, direction);
    sheet.add<SliderThumb1>({{"circleThumb", true}, {"outlineThickness", 1}}, "disc");

    const Bag line{{"drawWidth", 105}, {"outlineThickness", 2}, {"outlineThinness", 2}};
    // This entry is built beforehand, without a parent, and added under a title, while the others
    // leave the making to the sheet.
    sheet.add("Fly-out labels", DisplayObject1::create<AnnotationNumberlineFlyOutLabels>(nullptr, line));
    sheet.add<NumLineObjectLabels>(line);
    // Adds flags to the same line bag, so this entry and the one before it differ by those flags
    // alone.
    sheet.add<NumLineObjectLabels>(line.with({{"useOnlyOnesAndTwo", true},
                                              {"useVector", false},
                                              {"showObjectPlusSign", true},
                                              {"showNumberlinePlusSign", true}}),
                                   "+");
}

TEST_F(ContactSheetTest, EveryShapeGridAndIconPaints)
{
    ContactSheet sheet(*this, "shapes-and-icons", 140);
    addShapes(sheet);
    addGrids(sheet);
    addPanelAndFileIcons(sheet);
    addHandleIcons(sheet);
    addOtherIcons(sheet);
    // The body holds no expectation of its own; any check is left to the sheet, which is finished
    // after the last section has been added.
    sheet.finish();
}

} // namespace
} // namespace velmora
