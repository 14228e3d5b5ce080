/*
 * Works the editor that surrounds a selected drawing by mouse and keyboard, and checks the
 * drawing's values and where the controls stand afterwards. A test typically draws an object,
 * finds a handle, stepper, picker or wheel through the editor, uses it, and lets the stage settle
 * before reading the result. Loops repeat this over types, zooms or turns, and mostly clear the
 * layer between rounds so that one round's drawing does not affect the next. The pointer moves in
 * stage pixels while drawing sizes are kept unzoomed, which is why an expected growth is often the
 * pull divided by the zoom.
 */
#include "annotation/ui/controls/FillPickerButton.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/editor/kyCanvas_FlyOut.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/List1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/ui/values/NumberStepper1.h"
#include "platform/controls/Slider.h"
#include "platform/events/KeyCode.h"
#include "tests/annotation/ui/AnnotationTest.h"

#include <numbers>

namespace velmora::older {
namespace {

using Handles = kyCanvas_EditorResizers;

class EditorTest : public AnnotationTest {
protected:
    // Looked up through the editor on each call and not stored, so it follows the current editor.
    Handles& handles() const { return *editor()->resizerLayer(); }

    // Gives the place of the object's own (0, 0), which need not be the middle of its bounds;
    // tests that need the middle take the centre of getBounds instead.
    static Point onStage(const Ref<DisplayObject>& object) { return object->localToGlobal({}); }

    /// Where the object's drawing origin lies on the stage.
    static Point originOf(const kyCanvas_Layer& drawing) { return drawing.drawingLayer()->localToGlobal({}); }

    // Presses at the control's own origin, so the control has to be hit there. The offset is in
    // stage pixels whatever the zoom, and the result has settled on return.
    void dragBy(const Ref<DisplayObject>& control, Point offset)
    {
        const Point from = onStage(control);
        drag(from, from + offset, {}, 6);
        settle();
    }

    /// Zooms the annotation, then turns the selection a quarter turn anticlockwise by keys as often as asked.
    void zoomAndTurn(double zoom, int quarterTurns)
    {
        // The zoom replaces the earlier one and does not multiply it, so passing a value already
        // set changes nothing and 1 restores the plain size.
        layer->setScaleMultiplier(zoom);
        settle();
        for (int turn = 0; turn < quarterTurns; ++turn) {
            // The keys act on the selected drawing, so the caller must have one selected. Each
            // press takes 90 degrees off its rotation: three presses are expected to read -270,
            // not 90.
            key(KeyCode::R, {.shift = true});
            settle();
        }
    }

    // Both conditions are needed: a control taken off the display list can still have its visible
    // flag set, but it then has no stage.
    static bool shows(const Ref<DisplayObject>& control) { return control->visible() && control->stage(); }

    /// Draws an object of that type over the middle of the stage for the editor to take up; a stroke and a text are
    /// made with their own tools, which are put down after.
    void drawSelected(DrawingType kind)
    {
        if (kind == DrawingType::FreeDraw) {
            chooseTool(DrawingType::FreeDraw);
            drag(Point{300, 200}, Point{500, 320}, {}, 8);
            settle();
            chooseTool(DrawingType::NoCursor);
        } else if (kind == DrawingType::Textfield) {
            draw(DrawingType::Textfield, {300, 200}, {500, 320});
            type("Abc");
            chooseTool(DrawingType::NoCursor);
        } else {
            draw(kind, {300, 200}, {500, 320});
        }
    }

    int shownBoxHandles() const
    {
        int shown = 0;
        for (const auto& handle : handles().allBoxResizers())
            shown += shows(handle) ? 1 : 0;
        return shown;
    }

    /// Opens an editor picker and chooses a palette cell from its pop-up.
    void choose(kyPickerSimple& component, int row, int col)
    {
        // The tests rely on two cells of the palette: row 2, column 2 gives 0xFF0000 and row 1,
        // column 0 gives 0x0000FF.
        click(component.picker());
        settle();
        // A failed assertion leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(component.panel()->visible());
        click(component.panel()->cellLocation(row, col));
        settle();
    }
};

TEST_F(EditorTest, BoxHandlesResizeAlongTheObjectsOwnAxesAtAnyZoomAndTurn)
{
    struct Case {
        Handles::BoxHandle handle;
        double zoom;
        int quarterTurns;
        /// Along the object's own axes, in stage pixels.
        Point pull;
        // Expected change of width and height in the drawing's unzoomed units: the pull divided by
        // the zoom, with the sign turned for the top left handle. BR pulled (40, 10) at zoom 2
        // grows by (20, 5); TL pulled (-20, -40) at zoom 2 grows by (10, 20).
        Point growth;
    };
    const Case cases[] = {
        {Handles::BR, 1, 0, {40, 10}, {40, 10}},   {Handles::BR, 2, 0, {40, 10}, {20, 5}},
        {Handles::TL, 1, 0, {30, 0}, {-30, 0}},    {Handles::MR, 1, 1, {30, 0}, {30, 0}},
        {Handles::MR, 2, 1, {30, 0}, {15, 0}},     {Handles::BM, 1.5, 3, {0, 30}, {0, 20}},
        {Handles::TL, 2, 2, {-20, -40}, {10, 20}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "handle " << test.handle << " zoom " << test.zoom << " turns "
                                        << test.quarterTurns);
        // The box is drawn at zoom 1 in every round and zoomed only afterwards, so each case
        // starts from the same size.
        layer->setScaleMultiplier(1);
        const auto box = draw(DrawingType::Rectangle, {300, 200}, {500, 320});
        zoomAndTurn(test.zoom, test.quarterTurns);
        ASSERT_TRUE(editor()->visible());
        const Point size{double(box->_width()), double(box->_height())};
        const Point centre = box->rotationLayer()->localToGlobal({});
        const Ref<Sprite> handle = handles().boxResizer(test.handle);
        ASSERT_TRUE(handle->visible());
        const auto clip = editor()->rotationLayer();
        const Point from = onStage(handle);
        // Adds the pull in the turned clip's own coordinates and converts back to the stage. After
        // one quarter turn anticlockwise, a pull of (30, 0) along the box's width becomes (0, -30)
        // for the pointer, that is, upward.
        const Point to = clip->localToGlobal(clip->globalToLocal(from) + test.pull);

        drag(from, to, {}, 6);
        settle();
        EXPECT_NEAR(box->_width(), size.x + test.growth.x, 1);
        EXPECT_NEAR(box->_height(), size.y + test.growth.y, 1);
        EXPECT_EQ(box->lastKnownRotation(), -90 * test.quarterTurns);
        // The object grows on the dragged side only: its centre follows half the pull.
        const Point moved = box->rotationLayer()->localToGlobal({}) - centre;
        // Both sides are in stage pixels, so the zoom drops out: a pull of (40, 10) shifts the
        // centre by (20, 5) at zoom 1 and at zoom 2 alike.
        const Point expected = (to - from) / 2;
        EXPECT_NEAR(moved.x, expected.x, 1.5);
        EXPECT_NEAR(moved.y, expected.y, 1.5);
        // The handles are laid out round the new box.
        EXPECT_TRUE(editor()->visible());
        // The outline's thickness is allowed for on top of two pixels, as the handle need not stop
        // exactly under the pointer.
        EXPECT_NEAR(Point::distance(onStage(handle), to), 0, 2 + box->thickness());
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, TheCornerHandleResizesEveryBoxShape)
{
    const DrawingType shapes[] = {DrawingType::Rectangle,     DrawingType::Oval,          DrawingType::Star,
                                  DrawingType::Grid,          DrawingType::PerfectSquare, DrawingType::PerfectCircle,
                                  DrawingType::RegularPolygon};
    for (const DrawingType type : shapes) {
        SCOPED_TRACE(toText(type));
        const auto shape = draw(type, {300, 200}, {450, 350});
        ASSERT_EQ(editor()->currentLayer(), shape);
        const int width = shape->_width();
        // The pull is equal on both axes, so a shape that keeps its sides equal must widen by the
        // same 40 as one that does not.
        dragBy(handles().boxResizer(Handles::BR), {40, 40});
        EXPECT_NEAR(shape->_width(), width + 40, 1);
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, EndHandlesMoveTheirEndAndStraightenANearlyLevelLineAtAnyZoom)
{
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        layer->setScaleMultiplier(zoom);
        settle();
        const auto line = draw(DrawingType::Line, {300, 300}, {600, 300});
        // Evaluated anew at each use, because the line's ends are stored in the drawing layer's
        // coordinates and both the ends and the layer can move during a drag.
        const auto headOnStage = [&] { return line->drawingLayer()->localToGlobal(line->head()); };
        const auto tailOnStage = [&] { return line->drawingLayer()->localToGlobal(line->tail()); };
        const Point head = headOnStage();
        const Point tail = tailOnStage();

        // Rising or falling 4 pixels over a line at least 240 long is under one degree from level.
        // The line is expected to snap flat, so both ends must share exactly the same y
        // afterwards.
        dragBy(handles().resizerHead(), {60, 4});
        EXPECT_NEAR(headOnStage().x, head.x + 60, 2 * zoom);
        EXPECT_EQ(line->head().y, line->tail().y);
        EXPECT_EQ(tailOnStage(), tail);

        dragBy(handles().resizerTail(), {-40, -3});
        // Comparing with the tail's first place is valid because the drag of the head was just
        // shown to leave the tail where it was.
        EXPECT_NEAR(tailOnStage().x, tail.x - 40, 2 * zoom);
        EXPECT_EQ(line->head().y, line->tail().y);
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, ATrianglesMiddleHandleMovesThatCornerWithoutSnapping)
{
    layer->setScaleMultiplier(2);
    settle();
    const auto triangle = draw(DrawingType::Triangle, {300, 200}, {500, 360});
    ASSERT_TRUE(handles().resizerMiddle()->visible());
    const Point middle = triangle->drawingLayer()->localToGlobal(triangle->middle());
    // The small 3 pixel part of the pull is the point of the test: a snap like the one on a line's
    // ends would swallow it, while here it must arrive in full.
    dragBy(handles().resizerMiddle(), {30, 3});
    const Point now = triangle->drawingLayer()->localToGlobal(triangle->middle());
    EXPECT_NEAR(now.x, middle.x + 30, 1);
    EXPECT_NEAR(now.y, middle.y + 3, 1);
}

TEST_F(EditorTest, TheWheelTurnsTheObjectToTheNearestSnapAngle)
{
    struct Case {
        DrawingType type;
        double zoom;
        double endAngle;
        double turned;
    };
    // Snapping depends on the type. The rectangle and the oval are let go 7 degrees past 45 and 90
    // and go back to them, the polygon goes from 52 to the nearer 52.5, and the star stays at 52.
    const Case cases[] = {{DrawingType::Rectangle, 1, 52, 45},
                          {DrawingType::Oval, 2, 97, 90},
                          {DrawingType::Star, 1, 52, 52},
                          {DrawingType::RegularPolygon, 1.5, 52, 52.5}};
    for (const Case& test : cases) {
        SCOPED_TRACE(toText(test.type));
        layer->setScaleMultiplier(test.zoom);
        settle();
        const auto shape = draw(test.type, {300, 200}, {500, 400});
        const auto wheel = editor()->rotationRectangle();
        ASSERT_TRUE(wheel->visible());
        const Point knob = wheel->thumb()->getBounds(stage().get()).centre();
        const Point centre = wheel->insideCircle()->getBounds(stage().get()).centre();
        const double reach = Point::distance(knob, centre);
        // The wheel's offset is added so that an end angle of 0 means the unturned position.
        // Multiplying by the knob's measured distance below keeps the drop on the circle along
        // which the knob travels.
        const double angle = (test.endAngle * std::numbers::pi / 180) + wheel->angleOffset();
        drag(knob, centre + Point{std::cos(angle), std::sin(angle)} * reach, {}, 8);
        settle();
        EXPECT_NEAR(shape->lastKnownRotation(), test.turned, 1e-9);
        EXPECT_TRUE(editor()->visible());
        layer->setScaleMultiplier(1);
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, SteppersChangeTheirObjectsSettingAlsoTurnedAndZoomed)
{
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        layer->setScaleMultiplier(zoom);
        settle();
        // Zoom 1 is tried unturned and zoom 2 with one quarter turn, so two rounds cover the plain
        // and the combined case.
        const int turns = zoom == 1 ? 0 : 1;
        const auto grid = draw(DrawingType::Grid, {300, 200}, {500, 360});
        zoomAndTurn(zoom, turns);
        const int columns = grid->xDivisions();
        const int rows = grid->yDivisions();
        ASSERT_TRUE(handles().xStepper()->visible());
        click(handles().xStepper()->increaseArrow());
        settle();
        // One stepper goes up and the other down, so that columns and rows mixed up with each
        // other would fail the checks below.
        click(handles().yStepper()->decreaseArrow());
        settle();
        EXPECT_EQ(grid->xDivisions(), columns + 1);
        EXPECT_EQ(grid->yDivisions(), rows - 1);
        EXPECT_EQ(editor()->currentLayer(), grid);

        const auto polygon = draw(DrawingType::RegularPolygon, {300, 200}, {450, 350});
        zoomAndTurn(zoom, turns);
        const int sides = polygon->polygonSides();
        ASSERT_TRUE(handles().polygonStepper()->visible());
        click(handles().polygonStepper()->increaseArrow());
        settle();
        EXPECT_EQ(polygon->polygonSides(), sides + 1);

        // Drawn after the polygon, this becomes the selected object and brings its own stepper. It
        // is used at the round's zoom but without a turn.
        const auto numberLine = draw(DrawingType::NumberLine, {250, 300}, {650, 300});
        const int partitions = numberLine->numberLinePartitions();
        ASSERT_TRUE(handles().numberLineStepper()->visible());
        click(handles().numberLineStepper()->decreaseArrow());
        settle();
        EXPECT_EQ(numberLine->numberLinePartitions(), partitions - 1);
        EXPECT_EQ(editor()->currentLayer(), numberLine);
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, EnterInAStepperFieldCommitsItsValueAndHandsTheKeysBackToTheDrawing)
{
    const auto polygon = draw(DrawingType::RegularPolygon, {300, 200}, {450, 350});
    ASSERT_TRUE(handles().polygonStepper()->visible());
    click(handles().polygonStepper()->textField());
    settle();
    // Selects the old value so that the typed digits replace it; otherwise they could join it and
    // give another number.
    key(KeyCode::A, {.ctrl = true});
    type("12");
    key(KeyCode::ENTER);
    settle();
    EXPECT_EQ(polygon->polygonSides(), 12);
    EXPECT_FALSE(handles().polygonStepper()->textField()->isFocused());

    const Rectangle before = polygon->globalRect();
    // With the field out of focus the arrow key has to reach the drawing: it moves to the right
    // and the committed 12 sides stay as they are.
    key(KeyCode::RIGHT);
    settle();
    EXPECT_GT(polygon->globalRect().x, before.x) << "the arrow did not move the drawing";
    EXPECT_EQ(polygon->polygonSides(), 12);
}

TEST_F(EditorTest, TheFlyOutSetsTheNumberLinesLabelStyle)
{
    const auto numberLine = draw(DrawingType::NumberLine, {250, 300}, {650, 300});
    const auto flyOut = handles().labelsFlyOut();
    struct Case {
        int row;
        bool labels;
        bool line;
    };
    // The order makes each choice change something: row 1 hides the labels that row 2 showed, and
    // row 0 must bring them back while the line stays.
    for (const Case test : {Case{2, true, false}, Case{1, false, true}, Case{0, true, true}}) {
        SCOPED_TRACE(test.row);
        // Asserted in every round, since the fly-out has to remain on the stage after the previous
        // choice for the next click to reach it.
        ASSERT_TRUE(flyOut->stage());
        click(flyOut->dropDownButton());
        settle();
        click(flyOut->labelsList()->itemList()[test.row]);
        settle();
        EXPECT_EQ(numberLine->showLabels(), test.labels);
        EXPECT_EQ(numberLine->showNumberLine(), test.line);
        EXPECT_EQ(editor()->currentLayer(), numberLine);
    }
}

TEST_F(EditorTest, RulerAndHopHandlesSetTheirSpacingAtAnyZoom)
{
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        layer->setScaleMultiplier(zoom);
        settle();
        const auto ruler = draw(DrawingType::Ruler, {250, 300}, {650, 300});
        const double spacing = ruler->rulerSpacing();
        dragBy(handles().unitResizer(), {40, 0});
        // The ruler's spacing is unzoomed: a pull of 40 stage pixels adds 40 at zoom 1 but 20 at
        // zoom 2.
        EXPECT_NEAR(ruler->rulerSpacing(), spacing + 40 / zoom, 1.5);
        EXPECT_EQ(editor()->currentLayer(), ruler);

        const auto hop = draw(DrawingType::Hop, {250, 300}, {650, 300});
        dragBy(handles().hopResizer(), {0, -30});
        // The spacing can be NaN, and comparisons with NaN are false, so the first drag must have
        // produced a number before it serves as the reference. After that only the direction is
        // checked: pulling down lowers the value.
        ASSERT_FALSE(isnan(hop->hopSpacing()));
        const double high = hop->hopSpacing();
        dragBy(handles().hopResizer(), {0, 20});
        EXPECT_LT(hop->hopSpacing(), high);
        EXPECT_EQ(editor()->currentLayer(), hop);
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, TheEditorsPickersRestyleTheObjectAloneAlsoWhenTurnedAndZoomed)
{
    const auto box = draw(DrawingType::Rectangle, {300, 200}, {500, 320});
    zoomAndTurn(2, 1);
    // Remembered to show that the editor's pickers change the selected box and leave the brush,
    // which colours later drawings, alone.
    const Colour brushColour = canvas()->brush()->color();
    choose(*editor()->picker()->myPicker(), 2, 2);
    EXPECT_EQ(box->colour(), 0xFF0000u);
    choose(*editor()->fillPicker()->myPicker(), 1, 0);
    EXPECT_EQ(box->fillColour(), 0x0000FFu);
    EXPECT_EQ(canvas()->brush()->color(), brushColour);

    // The sliders belong to the picker's pop-up, so it is opened again before their thumbs are
    // dragged.
    click(editor()->picker()->myPicker()->picker());
    settle();
    saveSheet("editor-outline-pop-up");
    const double thickness = box->thickness();
    dragBy(editor()->picker()->myThicknessSlider()->thumb(), {0, -15});
    EXPECT_NE(box->thickness(), thickness);
    dragBy(editor()->picker()->myAlphaSlider()->thumb(), {-25, 0});
    EXPECT_LT(box->outlineAlpha(), 1);
    EXPECT_EQ(editor()->currentLayer(), box);

    click(editor()->fillPicker()->myPicker()->picker());
    settle();
    saveSheet("editor-fill-pop-up");
    const double fillAlpha = box->fillAlpha();
    dragBy(editor()->fillPicker()->mySlider()->thumb(), {30, 0});
    // Holds only while the box's fill starts below full alpha, as a value already at the top could
    // not rise.
    EXPECT_GT(box->fillAlpha(), fillAlpha);
    EXPECT_EQ(editor()->currentLayer(), box);
}

TEST_F(EditorTest, EachDrawingTypeGetsItsOwnHandlesAndRowOnTheStage)
{
    struct Case {
        DrawingType type;
        int boxHandles;
        bool ends;
        bool middle;
        bool wheel;
        bool fill;
        bool pencil;
        bool textButtons;
    };
    using T = DrawingType;
    // After the type, the columns follow the fields above: box handles, both line ends, middle
    // handle, wheel, fill picker, pencil and text buttons. The perfect circle is the one shape
    // here with box handles but no wheel, and Point and Square get none of these controls.
    const Case cases[] = {
        {T::FreeDraw, 0, false, false, true, false, true, false},
        {T::Rectangle, 8, false, false, true, true, false, false},
        {T::Oval, 8, false, false, true, true, false, false},
        {T::Star, 8, false, false, true, true, false, false},
        {T::Grid, 8, false, false, true, true, false, false},
        {T::PerfectSquare, 4, false, false, true, true, false, false},
        {T::PerfectCircle, 4, false, false, false, true, false, false},
        {T::RegularPolygon, 4, false, false, true, true, false, false},
        {T::Textfield, 8, false, false, true, true, false, true},
        {T::Triangle, 0, true, true, true, true, false, false},
        {T::Line, 0, true, false, false, false, false, false},
        {T::Arrow, 0, true, false, false, false, false, false},
        {T::NumberLine, 0, true, false, false, false, false, false},
        {T::Ruler, 0, true, false, false, false, false, false},
        {T::Hop, 0, true, false, false, false, false, false},
        {T::Point, 0, false, false, false, false, false, false},
        {T::Square, 0, false, false, false, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(toText(test.type));
        drawSelected(test.type);
        ASSERT_TRUE(editor()->visible());
        saveSheet("editor-" + std::string(toText(test.type)));

        EXPECT_EQ(shownBoxHandles(), test.boxHandles);
        EXPECT_EQ(shows(handles().resizerHead()), test.ends);
        EXPECT_EQ(shows(handles().resizerTail()), test.ends);
        EXPECT_EQ(shows(handles().resizerMiddle()), test.middle);
        EXPECT_EQ(shows(editor()->rotationRectangle()), test.wheel);
        EXPECT_EQ(shows(editor()->fillPicker()), test.fill);
        EXPECT_EQ(shows(editor()->pencilButton()), test.pencil);
        EXPECT_EQ(shows(editor()->increaseTextSizeButton()), test.textButtons);
        EXPECT_EQ(shows(editor()->fontColourPicker()), test.textButtons);
        // Controls that belong to a single type are compared with the type itself instead of a
        // table column. This also checks that they stay hidden for every other type in the table.
        EXPECT_EQ(shows(handles().unitResizer()), test.type == T::Ruler);
        EXPECT_EQ(shows(handles().hopResizer()), test.type == T::Hop);
        EXPECT_EQ(shows(handles().numberLineStepper()), test.type == T::NumberLine);
        EXPECT_EQ(shows(handles().polygonStepper()), test.type == T::RegularPolygon);
        EXPECT_EQ(shows(handles().xStepper()), test.type == T::Grid);

        // The copy button stands 1.1 steps left of the outline picker, and the row lies on the stage.
        const Rectangle copy = editor()->copyButton()->getBounds(stage().get());
        const Point row = onStage(editor()->picker());
        EXPECT_TRUE(shows(editor()->copyButton()));
        EXPECT_LT(copy.right(), row.x);
        // The copy button lies left of the picker, so it is the one to test against the stage's
        // left edge.
        EXPECT_GE(copy.x, 0);
        EXPECT_LE(copy.bottom(), stage()->stageHeight());
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, TheRowStandsBelowTheObjectOrAboveItWhenTheStageEndsAndItsPopUpsThenOpenUpward)
{
    // Distances between the row and the handles are expressed in handle widths, so the
    // expectations below follow the handle size in use.
    const double h = handles().boxResizer(Handles::TL)->width();
    const auto rowPlace = [&] { return onStage(editor()->picker()); };
    const auto opensUpward = [&] {
        int upward = 0;
        for (const auto& picker : editor()->rowPickers()) {
            const PopUpHome home = picker.component->panelHome();
            // A pop-up counts as opening upward when its ordinary start equals its high start. The
            // count is 0 with the row below the object and 4 with the row above it.
            upward += home.startY == home.startHighY ? 1 : 0;
        }
        return upward;
    };

    draw(DrawingType::Rectangle, {300, 200}, {500, 320});
    Point handle = onStage(handles().boxResizer(Handles::BL));
    EXPECT_NEAR(rowPlace().x, handle.x, 1e-6);
    EXPECT_NEAR(rowPlace().y, handle.y + h, 1e-6);
    EXPECT_EQ(opensUpward(), 0);

    // The usable area ends above the dock margin, not at the stage's edge. The box drawn next ends
    // only 40 pixels above that limit, which leaves no place for the row beneath it.
    const double bottom = stage()->stageHeight() - canvas()->dockMargins().bottom;
    draw(DrawingType::Rectangle, {300, bottom - 110}, {500, bottom - 40});
    handle = onStage(handles().boxResizer(Handles::TL));
    EXPECT_NEAR(rowPlace().x, handle.x, 1e-6);
    EXPECT_NEAR(rowPlace().y, handle.y - 2.5 * h, 1e-6);
    EXPECT_EQ(opensUpward(), 4);

    // The gap is in handle widths below the tail handle: one for a plain line, but four for a
    // number line.
    for (const auto& [type, gap] : {std::pair{DrawingType::Line, 1.0}, std::pair{DrawingType::NumberLine, 4.0}}) {
        SCOPED_TRACE(toText(type));
        draw(type, {300, 300}, {700, 300});
        handle = onStage(handles().resizerTail());
        EXPECT_NEAR(rowPlace().x, handle.x, 1e-6);
        EXPECT_NEAR(rowPlace().y, handle.y + gap * h, 1e-6);
        EXPECT_EQ(opensUpward(), 0);
    }
}

TEST_F(EditorTest, TheRowsButtonsActOnTheSelectedObject)
{
    // Text size steps keep the row where it was.
    draw(DrawingType::Textfield, {300, 200}, {500, 320});
    type("Abc");
    chooseTool(DrawingType::NoCursor);
    const auto text = editor()->currentLayer();
    ASSERT_EQ(text->drawType(), DrawingType::Textfield);
    const double size = text->txtSize();
    const Point row = onStage(editor()->picker());
    click(editor()->increaseTextSizeButton());
    settle();
    EXPECT_GT(text->txtSize(), size);
    // Compared exactly, so the row may not shift at all while the text grows; the same button can
    // then be clicked repeatedly without following it.
    EXPECT_EQ(onStage(editor()->picker()), row);
    click(editor()->decreaseTextSizeButton());
    settle();
    EXPECT_EQ(text->txtSize(), size);

    // Either text colour picker recolours the text and both colour bars.
    choose(*editor()->fontColourPicker(), 1, 0);
    EXPECT_EQ(text->textColour(), 0x0000FFu);
    // Only the first picker was used, yet the bar of the second must show the new colour too.
    for (const auto& picker : {editor()->fontColourPicker(), editor()->numberLineFontColourPicker()}) {
        const auto bar = as<velmora::Rectangle1>(picker->getChildByName("colourRectangle"));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->fillColour(), 0x0000FFu);
    }

    // The copy button selects a copy of the object.
    click(editor()->copyButton());
    settle();
    // The original and its copy both count, and the selection has passed to the copy, which is a
    // text field as well.
    EXPECT_EQ(canvas()->allValidLayers().size(), 2u);
    EXPECT_NE(editor()->currentLayer(), text);
    EXPECT_EQ(editor()->currentLayer()->drawType(), DrawingType::Textfield);

    // A freehand object in two colours shows both on the outline swatch; its pencil draws on in it.
    layer->clearEverything();
    settle();
    chooseTool(DrawingType::FreeDraw);
    drag(Point{300, 200}, Point{500, 260}, {}, 6);
    settle();
    chooseTool(DrawingType::NoCursor);
    choose(*editor()->picker()->myPicker(), 2, 2);
    click(editor()->pencilButton());
    settle();
    EXPECT_EQ(canvas()->drawMode(), DrawingType::FreeDraw);
    EXPECT_FALSE(editor()->visible());
    // This picker belongs to the annotation layer, not to the editor: it sets the colour of the
    // next stroke and leaves the red one already drawn unchanged.
    choose(*layer->colourPicker()->myPicker(), 1, 0);
    drag(Point{300, 300}, Point{500, 360}, {}, 6);
    settle();
    chooseTool(DrawingType::NoCursor);
    // One layer means that the second stroke joined the first drawing. Its colours come in the
    // order drawn, red and then blue.
    ASSERT_EQ(canvas()->allValidLayers().size(), 1u);
    EXPECT_EQ(editor()->currentLayer()->getDrawingColoursArray(), (std::vector<Colour>{0xFF0000, 0x0000FF}));
    EXPECT_TRUE(editor()->picker()->myMultiColouredSwatch());
}

TEST_F(EditorTest, HidingTheEditorLeavesNoControlOfAnyTypeOnTheDisplay)
{
    // The controls are collected once, before anything is drawn. Each round checks all nine, so
    // one left behind by an earlier type is found as well.
    const auto handles = editor()->resizerLayer();
    const Ref<DisplayObject> perType[] = {handles->unitResizer(),
                                          handles->hopResizer(),
                                          handles->numberLineStepper(),
                                          handles->numberlineStepSizeStepper(),
                                          handles->numberlineInitialValueStepper(),
                                          handles->labelsFlyOut(),
                                          handles->polygonStepper(),
                                          handles->xStepper(),
                                          handles->yStepper()};
    for (const DrawingType type : {DrawingType::Ruler, DrawingType::Hop, DrawingType::NumberLine,
                                   DrawingType::RegularPolygon, DrawingType::Grid}) {
        SCOPED_TRACE(toText(type));
        draw(type, {300, 300}, {600, 420});
        ASSERT_TRUE(editor()->visible());
        key(KeyCode::ESCAPE);
        settle();
        ASSERT_FALSE(editor()->visible());
        // Tests the parent and not the visible flag: a control that is merely invisible but still
        // on the display list counts as left behind.
        for (const auto& control : perType)
            EXPECT_FALSE(control->parent());
    }
}

TEST_F(EditorTest, HandleAndControlSizesFollowTheScreenDiagonal)
{
    struct Case {
        /// At 100 dots to the inch, so that the diagonal is a tenth of the hypotenuse.
        int resolutionX;
        int resolutionY;
        int handleRadius;
        int controlSize;
    };
    // The diagonals are 4, 5, 6, 8, 9 and 10 inches; (300, 400) gives 500 dots, hence 5 inches.
    // The sizes do not simply rise with the diagonal: controls measure 60 at 5 inches but 40 at 6.
    const Case cases[] = {
        {240, 320, 7, 25},  {300, 400, 12, 60}, {360, 480, 10, 40},
        {480, 640, 12, 60}, {540, 720, 12, 45}, {600, 800, 12, 60},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << std::hypot(test.resolutionX, test.resolutionY) / 100 << " inches");
        restartWith({.screen = {.dpi = 100, .resolutionX = test.resolutionX, .resolutionY = test.resolutionY}});
        EXPECT_EQ(editor()->resizerLayer()->circleSize(), test.handleRadius);
        // For a control size of 25 the picker's scale is 1.5 * 25 / 50 = 0.75 and the pencil
        // button's below is 0.72 * 25 / 60 = 0.3.
        EXPECT_NEAR(editor()->picker()->scaleX(), 1.5 * test.controlSize / 50, 1e-9);
        EXPECT_NEAR(editor()->pencilButton()->scaleX(), 0.72 * test.controlSize / 60, 1e-9);
    }
}

TEST_F(EditorTest, TheWheelTurnsATriangleAboutItsCentroidAndAgainFromWhereItStopped)
{
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        layer->setScaleMultiplier(zoom);
        settle();
        const auto triangle = draw(DrawingType::Triangle, {300, 200}, {500, 360});
        // Head, tail and middle always come in this order, so equal indexes before and after mean
        // the same corner.
        const auto corners = [&] {
            const auto drawn = triangle->drawingLayer();
            return std::array{drawn->localToGlobal(triangle->head()), drawn->localToGlobal(triangle->tail()),
                              drawn->localToGlobal(triangle->middle())};
        };
        const auto before = corners();
        const Point centroid = (before[0] + before[1] + before[2]) / 3;
        const auto turnWheelBy = [&](double degrees) {
            const auto wheel = editor()->rotationRectangle();
            ASSERT_TRUE(wheel->visible());
            // Measured at each call, so the second turn starts from wherever the first one left
            // the knob.
            const Point knob = wheel->thumb()->getBounds(stage().get()).centre();
            const Point centre = wheel->insideCircle()->getBounds(stage().get()).centre();
            const Point arm = knob - centre;
            const double angle = std::atan2(arm.y, arm.x) + degrees * std::numbers::pi / 180;
            drag(knob, centre + Point{std::cos(angle), std::sin(angle)} * arm.length(), {}, 8);
            settle();
        };
        // Neither drag is an exact quarter turn: 88 has to snap to 90, and 91 more from there,
        // 181, to 180. The corners can then be compared with an exact half turn.
        turnWheelBy(88);
        turnWheelBy(91);
        // Two quarter turns clockwise on the screen: each corner goes to the other side of the centroid.
        const auto after = corners();
        for (std::size_t corner = 0; corner < after.size(); ++corner) {
            // A half turn mirrors a point through the centroid. With the centroid at (400, 300), a
            // corner at (300, 360) would go to (500, 240).
            const Point expected = centroid * 2 - before[corner];
            EXPECT_NEAR(after[corner].x, expected.x, 2);
            EXPECT_NEAR(after[corner].y, expected.y, 2);
        }
        EXPECT_TRUE(handles().resizerMiddle()->visible());
        layer->setScaleMultiplier(1);
        layer->clearEverything();
        settle();
    }
}

TEST_F(EditorTest, ATextBoxsSideHandlesKeepTheOtherDimension)
{
    draw(DrawingType::Textfield, {300, 200}, {500, 320});
    type("Abc");
    chooseTool(DrawingType::NoCursor);
    const auto text = editor()->currentLayer();
    ASSERT_EQ(text->drawType(), DrawingType::Textfield);
    struct Case {
        Handles::BoxHandle handle;
        Point pull;
        Point growth;
    };
    // The side handles are also pulled across their direction, by 25 and -20, and the height must
    // ignore that. The corner handle takes both parts.
    for (const Case& test : {Case{Handles::MR, {40, 25}, {40, 0}}, Case{Handles::ML, {-30, -20}, {30, 0}},
                             Case{Handles::BR, {30, 40}, {30, 40}}}) {
        SCOPED_TRACE(test.handle);
        // Read again for each case, because the cases build on one another: the width grows by 40,
        // 30 and 30 in turn.
        const Point size{double(text->_width()), double(text->_height())};
        dragBy(handles().boxResizer(test.handle), test.pull);
        EXPECT_NEAR(text->_width(), size.x + test.growth.x, 1);
        EXPECT_NEAR(text->_height(), size.y + test.growth.y, 1);
    }
}

TEST_F(EditorTest, TheToolPanelTakesNoPressWhileAHandleIsDragged)
{
    // Counts the panel's buttons that accept the mouse, so the state before the drag can be
    // compared with the one after it and not merely with zero.
    const auto panelTakesPresses = [&] {
        int taking = 0;
        for (const auto& button : controls().allButtons)
            taking += button->mouseEnabled() ? 1 : 0;
        return taking;
    };
    const int buttons = panelTakesPresses();
    ASSERT_GT(buttons, 0);
    draw(DrawingType::Rectangle, {300, 200}, {500, 320});
    draw(DrawingType::Line, {300, 450}, {600, 450});
    for (const Ref<Sprite>& handle : {handles().resizerHead(), handles().boxResizer(Handles::BR)}) {
        // The line was drawn last, so its head handle shows at once. For the box handle, a click
        // in the middle of the rectangle selects that object first.
        if (!handle->visible())
            click(Point{400, 260});
        settle();
        ASSERT_TRUE(handle->visible());
        const Point from = onStage(handle);
        press(from);
        move(from + Point{20, 10});
        move(from + Point{40, 20});
        // Checked between the last move and the release, while the drag is still under way.
        EXPECT_EQ(panelTakesPresses(), 0);
        release(from + Point{40, 20});
        settle();
        EXPECT_EQ(panelTakesPresses(), buttons);
    }
}

TEST_F(EditorTest, ADragCutShortByAKeyOrByTheLayerLeavesThePanelAndTheEditorUsable)
{
    const std::function<void()> interruptions[] = {
        [&] { key(KeyCode::ESCAPE); },
        [&] { key(KeyCode::DELETE); },
        [&] { layer->toggleCanvas(false); },
        [&] { layer->setScaleMultiplier(2); },
    };
    struct Control {
        DrawingType type;
        std::function<Ref<DisplayObject>()> get;
    };
    // Getters are stored in place of the controls, so that each is looked up after its object has
    // been drawn and selected.
    const Control dragged[] = {
        {DrawingType::Rectangle, [&] { return Ref<DisplayObject>(handles().boxResizer(Handles::BR)); }},
        {DrawingType::Line, [&] { return Ref<DisplayObject>(handles().resizerHead()); }},
        {DrawingType::Triangle, [&] { return Ref<DisplayObject>(handles().resizerMiddle()); }},
        {DrawingType::Ruler, [&] { return Ref<DisplayObject>(handles().unitResizer()); }},
        {DrawingType::Hop, [&] { return Ref<DisplayObject>(handles().hopResizer()); }},
        {DrawingType::Rectangle, [&] { return Ref<DisplayObject>(editor()->rotationRectangle()->thumb()); }},
        {DrawingType::Triangle, [&] { return Ref<DisplayObject>(editor()->rotationRectangle()->thumb()); }},
    };
    for (const Control& control : dragged) {
        for (std::size_t interruption = 0; interruption < std::size(interruptions); ++interruption) {
            SCOPED_TRACE(testing::Message() << toText(control.type) << ", interruption " << interruption);
            // The previous round may have closed the canvas, changed the zoom or left a drawing,
            // so all three are put back before the next object is drawn.
            layer->toggleCanvas(true);
            layer->setScaleMultiplier(1);
            layer->clearEverything();
            settle();
            draw(control.type, {300, 300}, {600, 380});
            const Point from = Spot::pointOn(control.get());
            press(from);
            move(from + Point{20, -10});
            interruptions[interruption]();
            // The button is still down when the interruption comes, so the rest of the gesture
            // arrives after the drag has lost its object or its canvas.
            move(from + Point{40, -20});
            release(from + Point{40, -20});
            settle();

            // A drag switches these buttons off, so an interrupted one has to switch them on again
            // just as a normal release does.
            for (const auto& button : controls().allButtons)
                EXPECT_TRUE(button->mouseEnabled());
            EXPECT_FALSE(canvas()->resizing());
            layer->toggleCanvas(true);
            layer->setScaleMultiplier(1);
            settle();
            // Drawn well to the right of the first object, which may still be there. Its resize by
            // 30 shows that a new drag starts and ends normally.
            const auto next = draw(DrawingType::Oval, {700, 200}, {900, 320});
            const int width = next->_width();
            dragBy(handles().boxResizer(Handles::BR), {30, 0});
            EXPECT_NEAR(next->_width(), width + 30, 1);
            EXPECT_TRUE(editor()->visible());
        }
    }
}

} // namespace
} // namespace velmora::older
