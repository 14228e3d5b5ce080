/*
 * Drives the annotation layer's tool bar as a user would, by clicks, drags, key presses and window
 * resizes, then asserts on geometry, pointer hits, pixels and the style of drawn objects. The
 * fixture's helpers turn button and slider positions into stage coordinates at the moment of use,
 * so the same steps work whichever side the bar is docked on and at whatever scale. Steps share
 * one layer within a test, so pop-ups, the fold state and the selection carry over from one step
 * to the next and from one loop round to the next. Pop-ups and the bar move over time, which is
 * why clicks are followed by settle or advance before anything is checked.
 */
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "core/older/events/kyEvent.h"
#include "core/older/transform/PropertyTransformer.h"
#include "core/ui/buttons/CloseButton1.h"
#include "platform/events/KeyCode.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

#include <functional>
#include <map>

namespace velmora::older {
namespace {

// Loops over this list finish at the bottom, so whatever follows such a loop runs with the bar
// docked there.
constexpr DockSide SIDES[] = {DockSide::Left, DockSide::Right, DockSide::Top, DockSide::Bottom};

class ToolPanelTest : public AnnotationTest {
protected:
    // Compares the object's box in stage coordinates with the stage's current size. The half unit
    // of slack absorbs fractions left by scaling. Visibility is not looked at, so a hidden object
    // inside the stage passes too.
    bool isOnStage(const Ref<DisplayObject>& object) const
    {
        const Rectangle box = object->getRect(stage());
        return box.x >= -0.5 && box.y >= -0.5 && box.right() <= stage()->stageWidth() + 0.5 &&
               box.bottom() <= stage()->stageHeight() + 0.5;
    }

    /// Whether the button shows and a press in its middle reaches it.
    bool isReachable(const Ref<kyButtonSimple>& button) const
    {
        // The bounds test uses the background shape alone, so a frame drawn around the button
        // cannot push it over the edge. The hit test then fails if something else lies on top.
        return isOnStage(button->backgroundShape()) &&
               stage()->pointerTargetAt(button->localToGlobal({25, 25})) == button;
    }

    // Judges the whole row by its last tool. The group must hold at least one tool, since back()
    // on an empty list is undefined.
    bool isRowOpen(const ToolGroup& group) const { return group.tools.back().rowVersion->visible(); }
    Ref<Sprite> tab() const { return layer->panel()->miniPanel(); }
    // The point is converted on each call, so it must be asked for again after the bar is docked
    // elsewhere or rescaled.
    Point swatchOf(const Ref<PickerButton>& button) const { return button->myPicker()->localToGlobal({10, 10}); }

    /// Docks the bar on that side with the oval chosen, so that both colour pickers show.
    void dockWithOvalChosen(DockSide side)
    {
        layer->chooseSideToStickOn(side);
        chooseTool(DrawingType::Oval);
    }

    std::vector<Ref<PickerButton>> pickers() const { return {layer->colourPicker(), layer->fillColourPicker()}; }

    // The pop-up has to be closed on entry, because the first click toggles it. The cell's place
    // is read after that click, once the panel is open.
    void chooseColour(const Ref<PickerButton>& button, int row, int column)
    {
        click(swatchOf(button));
        click(button->myPicker()->panel()->cellLocation(row, column));
        settle();
    }

    /// Drags the thumb of a slider of that button to a value, and closes the pop-up again.
    void slide(const Ref<PickerButton>& button, const Ref<Slider>& slider, double value)
    {
        // Opens the pop-up, so it must be closed when this helper is called; otherwise this click
        // would shut it and the drag would miss the thumb.
        click(swatchOf(button));
        const Point from = slider->thumb()->localToGlobal({});
        const double before = slider->value();
        // Sets the value just long enough to read where the thumb would stand, then restores it.
        // The change itself must come from the drag, so that the slider's own pointer handling is
        // what gets tested.
        slider->setValue(value);
        const Point to = slider->thumb()->localToGlobal({});
        slider->setValue(before);
        drag(from, to);
        click(swatchOf(button));
        settle();
    }
};

// The window is resized after the layer has started, and each side is then tried with both tool
// rows and both colour pop-ups open.
TEST_F(ToolPanelTest, DocksInsideAWindowSmallerThanTheScreenOnEverySide)
{
    resize(900, 700);
    for (const DockSide side : SIDES) {
        const std::string name = Value(side).text();
        SCOPED_TRACE(name);
        dockWithOvalChosen(side);
        EXPECT_TRUE(isReachable(controls().cursorButtonPanel));
        EXPECT_TRUE(isReachable(controls().trashButton));

        for (const ToolGroup* group : controls().groups()) {
            // Clicking the group's last used button opens its row, and settling lets the row reach
            // its final place before reachability is measured.
            click(group->lastButton);
            settle();
            for (const GroupTool& tool : group->tools)
                EXPECT_TRUE(isReachable(tool.rowVersion));
            saveSheet("panel-" + name + (group == &controls().lines ? "-lines" : "-shapes"));
        }
        for (const Ref<PickerButton>& button : pickers()) {
            click(swatchOf(button));
            EXPECT_TRUE(isShown(button->myPicker()->panel()));
            // Checks cell by cell, so a single swatch hanging over the edge fails even when the
            // panel itself counts as shown.
            for (const auto& cell : button->myPicker()->panel()->objects())
                EXPECT_TRUE(isOnStage(cell));
            saveSheet("panel-" + name + (button == layer->colourPicker() ? "-outline" : "-fill"));
        }
        // The fill pop-up is still open here. Closing it keeps the next side's first swatch click
        // from starting with a leftover panel.
        layer->hideColourPickerPanels();
    }
}

TEST_F(ToolPanelTest, OnAShortWindowTheFillPopUpAndItsSliderStayAboveTheBottomEdge)
{
    // Starts afresh at this size instead of resizing a running layer, unlike the test above.
    restartWith({.width = 1024, .height = 600});
    for (const DockSide side : {DockSide::Left, DockSide::Right}) {
        SCOPED_TRACE(Value(side).text());
        dockWithOvalChosen(side);
        const Ref<FillPickerButton> fill = layer->fillColourPicker();
        click(swatchOf(fill));
        ASSERT_TRUE(isShown(fill->myPicker()->panel()));
        EXPECT_TRUE(isOnStage(fill->myPicker()->panel()));
        // Closes the pop-up again, because slide() begins with a click that has to open it.
        click(swatchOf(fill));
        settle();
        slide(fill, fill->mySlider(), 40);
        EXPECT_NEAR(fill->mySlider()->value(), 40, 1);
        // Moves the value away from 40, so that on the next side the drag to 40 again has a
        // distance to cover and cannot pass by standing still.
        slide(fill, fill->mySlider(), 100);
    }
}

TEST_F(ToolPanelTest, AWindowShorterThanTheBarAlongItsSideShrinksTheBarToFitAndGivesItBackLater)
{
    // Half of a netbook's screen, with the bar across the bottom where it starts; then the window grows again.
    const double fullScale = layer->panel()->myScale();
    resize(512, 600);
    for (const DockSide side : SIDES) {
        SCOPED_TRACE(Value(side).text());
        dockWithOvalChosen(side);
        const Rectangle bar = layer->panel()->thePanel()->getRect(stage());
        // Only the axis the bar runs along is checked: its width for a lying bar, its height for a
        // standing one.
        if (isLying(side))
            EXPECT_TRUE(bar.x >= 0 && bar.right() <= 512) << bar.x << " to " << bar.right();
        else
            EXPECT_TRUE(bar.y >= 0 && bar.bottom() <= 600) << bar.y << " to " << bar.bottom();
        EXPECT_TRUE(isReachable(controls().cursorButtonPanel));
        EXPECT_TRUE(isReachable(controls().trashButton));
    }
    // The bar is docked once before and once after the window grows, and the scale is compared
    // after the second docking. The test therefore does not demand that the resize alone restores
    // it.
    layer->chooseSideToStickOn(DockSide::Bottom);
    resize(1280, 800);
    layer->chooseSideToStickOn(DockSide::Bottom);
    EXPECT_DOUBLE_EQ(layer->panel()->myScale(), fullScale);
}

TEST_F(ToolPanelTest, InAWindowTallerThanWideThePopUpsOfABarAcrossItStayInside)
{
    // With 600 by 800 the width is the tight dimension for a bar at the top or bottom, so the
    // pop-ups are most likely to run over at the left or right.
    restartWith({.width = 600, .height = 800});
    for (const DockSide side : {DockSide::Top, DockSide::Bottom}) {
        SCOPED_TRACE(Value(side).text());
        dockWithOvalChosen(side);
        for (const Ref<PickerButton>& button : pickers()) {
            click(swatchOf(button));
            ASSERT_TRUE(isShown(button->myPicker()->panel()));
            EXPECT_TRUE(isOnStage(button->myPicker()->panel()));
            // Closing by a second click on the swatch leaves the stage clear for the next picker.
            click(swatchOf(button));
            settle();
        }
    }
}

TEST_F(ToolPanelTest, ScaleAndDefaultSizesFollowTheScreenAndTheZoom)
{
    EXPECT_DOUBLE_EQ(layer->panel()->myScale(), 576.0 / 404);
    restartWith({.screen = {441, 2560, 1440, 1, DeviceKind::android}});
    // The shorter screen side sets the scale: 0.8 * 1440 = 1152, and 1152 / 404 is about 2.85,
    // twice the 576 / 404 of the default screen.
    EXPECT_DOUBLE_EQ(layer->panel()->myScale(), 0.8 * 1440 / 404);
    EXPECT_EQ(layer->highlightThickness(), 44);

    restartWith({.screen = Screen::iosTablet()});
    // None of the sizes expected below is this 20, so a zoom is expected to put its own default
    // sizes in place.
    layer->applyOutlineThickness(20);
    layer->scaleAnnotationLayer(1.5);
    // Zero, negative, NaN and infinite zooms must be ignored. Had one been taken, the multiplier
    // would no longer be 1.5 and the line thickness, 11 / 1.5 or about 7.33, would change with it.
    for (const double zoom : {0.0, -1.0, NaN, std::numeric_limits<double>::infinity()})
        layer->scaleAnnotationLayer(zoom);
    EXPECT_EQ(layer->scaleMultiplier(), 1.5);
    EXPECT_EQ(layer->style().brushThickness, 4);
    EXPECT_DOUBLE_EQ(layer->style().lineThickness, 11 / 1.5);
    EXPECT_EQ(layer->style().pointThickness, 14);
    EXPECT_EQ(layer->defaultTextSize(), 17);
}

TEST_F(ToolPanelTest, FoldsAndUnfoldsOnEverySide)
{
    for (const DockSide side : SIDES) {
        SCOPED_TRACE(Value(side).text());
        // Two clicks 350 ms apart must still end with the bar folded, so the second one may not
        // turn the fold around.
        click(tab());
        advance(350ms);
        click(tab());
        settle();
        EXPECT_FALSE(layer->panelOpen());
        EXPECT_FALSE(controls().pencilButton->visible());

        // Docks while folded, so the tab alone has to find its place on the new side.
        layer->chooseSideToStickOn(side);
        const Rectangle folded = tab()->getRect(stage());
        // Takes the smallest distance from the tab to the four edges of the 1280 by 800 stage.
        // Zero means it touches an edge, though not which one.
        EXPECT_NEAR(std::min({folded.x, folded.y, 1280 - folded.right(), 800 - folded.bottom()}), 0, 0.01);
        saveSheet("panel-folded");

        click(tab());
        advance(350ms);
        chooseTool(DrawingType::Star);
        EXPECT_EQ(canvas()->drawMode(), DrawingType::Star);
        EXPECT_TRUE(isReachable(controls().eraserButton));
        // Returns to free drawing, so each side starts with the same tool.
        chooseTool(DrawingType::FreeDraw);
    }
}

TEST_F(ToolPanelTest, EveryToolGetsItsBrushAndTheOnlyFrame)
{
    // Sets a width of 7, which the map below expects for Hop and FreeDraw, while the other listed
    // types keep widths of their own. Types missing from the map have no width checked.
    layer->applyOutlineThickness(7);
    const std::map<DrawingType, double> thicknesses{{DrawingType::Hop, 7},        {DrawingType::Ruler, 3},
                                                    {DrawingType::NumberLine, 3}, {DrawingType::Square, 15},
                                                    {DrawingType::Grid, 5},       {DrawingType::FreeDraw, 7}};
    for (const DrawingType type : ALL_DRAWING_TYPES) {
        SCOPED_TRACE(Value(type).text());
        chooseTool(type);
        EXPECT_EQ(canvas()->drawMode(), type);
        EXPECT_EQ(canvas()->brush()->drawingType(), type);
        EXPECT_EQ(canvas()->brush()->color(), 0xFFA500u);
        if (thicknesses.contains(type)) {
            EXPECT_EQ(canvas()->brush()->outlineThickness(), thicknesses.at(type));
        }
        // Searches all buttons for a visible frame, so a frame left behind on the previous tool
        // makes the count 2 and fails.
        const auto framed = findAllIf<kyButtonSimple>(
            [](const auto& button) { return button->surroundingShape() && isShown(button->surroundingShape()); });
        ASSERT_EQ(framed.size(), 1u);
        // Tools in a group have two buttons, one in the bar's slot and one in the row. The frame
        // belongs on the slot one.
        if (const GroupTool* tool = controls().findTool(type)) {
            EXPECT_EQ(framed[0], tool->slotVersion);
        }
    }
}

TEST_F(ToolPanelTest, ARowClosesAtTheSecondReleaseOrTheFirstStroke)
{
    // A spot on the bar itself, taken in the panel's own coordinates.
    const Point bar = layer->panel()->localToGlobal({4, 26});
    click(controls().lines.lastButton);
    settle();
    // The first click after opening leaves the row open and the second closes it. A stroke on the
    // canvas, as below, closes it at once.
    click(bar);
    EXPECT_TRUE(isRowOpen(controls().lines));
    click(bar);
    EXPECT_FALSE(isRowOpen(controls().lines));

    click(controls().shapes.lastButton);
    settle();
    drag({100, 100}, {200, 200});
    EXPECT_FALSE(isRowOpen(controls().shapes));
}

TEST_F(ToolPanelTest, ClosingAndReopeningKeepsTheSlotsAndReselects)
{
    chooseTool(DrawingType::Hop);
    click(layer->panelCloseButton());
    EXPECT_FALSE(layer->isAnnotationOn());
    layer->toggleCanvas();
    // Reopening selects free drawing, yet the Hop button stays in its group's slot.
    EXPECT_EQ(canvas()->drawMode(), DrawingType::FreeDraw);
    EXPECT_TRUE(isReachable(controls().findTool(DrawingType::Hop)->slotVersion));

    draw(DrawingType::Oval);
    // The bar is folded before the canvas is switched off. Coming back must unfold it, as the
    // reachable trash button shows, and bring the editor back around the drawn oval.
    click(tab());
    settle();
    layer->toggleCanvas(false);
    layer->toggleCanvas();
    settle();
    EXPECT_TRUE(isReachable(controls().trashButton));
    EXPECT_TRUE(editor()->visible());
    EXPECT_FALSE(layer->panelCloseButton()->visible());
}

TEST_F(ToolPanelTest, ThePickersRestyleTheSelectedObjectAndLaterOnesUntilAReset)
{
    const auto outline = layer->colourPicker();
    const auto fill = layer->fillColourPicker();
    // Drawn before any picker is touched, so it gets the new style only because it is selected
    // while the pickers change.
    const auto first = draw(DrawingType::Rectangle);
    chooseColour(outline, 1, 0);
    chooseColour(fill, 2, 2);
    slide(outline, outline->myThicknessSlider(), 12);
    slide(outline, outline->myAlphaSlider(), 60);
    slide(fill, fill->mySlider(), 100);
    EXPECT_TRUE(editor()->visible());
    EXPECT_EQ(editor()->picker()->myThicknessSlider()->value(), 12);

    // The braced list is built before the loop body runs, so the oval is drawn with the pickers
    // already set. It tests the style for later objects, the rectangle the restyling. Slider
    // values are percentages: 60 gives an alpha of 0.6.
    for (const auto& object : {first, draw(DrawingType::Oval, {700, 200}, {900, 300})}) {
        EXPECT_EQ(object->colour(), 0x0000FFu);
        EXPECT_EQ(object->fillColour(), 0xFF0000u);
        EXPECT_EQ(object->thickness(), 12);
        EXPECT_EQ(object->outlineAlpha(), 0.6);
        EXPECT_EQ(object->fillAlpha(), 1);
    }
    // The fill is fully opaque by now, so the pixel is pure red with nothing mixed in from below.
    EXPECT_EQ(pixel({400, 260}), 0xFF0000u);

    // A reset also clears the drawing and takes colour, brush width, fill slider and the shapes
    // slot back to their starting values.
    layer->resetConfirmed();
    EXPECT_TRUE(layer->isAnnotationEmpty());
    EXPECT_EQ(layer->style().outlineColour, 0xFFA500u);
    EXPECT_EQ(layer->style().brushThickness, 5);
    EXPECT_EQ(fill->mySlider()->value(), 30);
    EXPECT_EQ(controls().shapes.lastButton, controls().shapes.slot());
}

TEST_F(ToolPanelTest, TextKeepsAFillAlphaOfItsOwn)
{
    const auto fill = layer->fillColourPicker();
    chooseTool(DrawingType::Textfield);
    // The 80 is set while text is chosen. The star must still get 0.3, and returning to text must
    // bring 0.8 back.
    slide(fill, fill->mySlider(), 80);
    chooseTool(DrawingType::Star);
    EXPECT_EQ(canvas()->brush()->fillAlpha(), 0.3);
    chooseTool(DrawingType::Textfield);
    EXPECT_EQ(canvas()->brush()->fillAlpha(), 0.8);
}

TEST_F(ToolPanelTest, TheShieldCoversDimmedPickersOnlyWhileTheyShow)
{
    const auto shield = findNamed("_noTouchRectangle");
    // Tests coverage by asking what a press would hit, so a shield that is hidden or lies below
    // the picker does not count.
    const auto covers = [&](const Ref<PickerButton>& button) {
        return stage()->pointerTargetAt(swatchOf(button)) == shield;
    };
    EXPECT_FALSE(covers(layer->colourPicker()));
    EXPECT_TRUE(covers(layer->fillColourPicker()));

    // The eraser dims both pickers, where the starting tool dims only the fill picker.
    chooseEraser();
    for (const DockSide side : SIDES) {
        layer->chooseSideToStickOn(side);
        EXPECT_TRUE(covers(layer->colourPicker()) && covers(layer->fillColourPicker()));
        // The shield must follow the pickers to each side without spreading over the neighbouring
        // buttons, whose presses it would swallow.
        EXPECT_FALSE(shield->hitTestObject(controls().trashButton->backgroundShape()));
        EXPECT_FALSE(shield->hitTestObject(controls().textButton->backgroundShape()));
    }
    // The shield goes away with the folded bar and has to return when the bar unfolds.
    click(tab());
    settle();
    EXPECT_FALSE(shield->visible());
    click(tab());
    settle();
    EXPECT_TRUE(covers(layer->colourPicker()));

    layer->toggleCanvas(false);
    layer->clearEverything();
    settle();
    EXPECT_FALSE(shield->visible());
}

TEST_F(ToolPanelTest, AMoveOrAHandleDragReleasedOnTheShieldEnds)
{
    // Grips are functions because the handle's position is known only once the line has been
    // drawn. The map runs in key order, so the handle is tried before the move; (400, 200) is the
    // middle of the line.
    const std::map<std::string, std::function<Point()>> grips{
        {"move",
         [] {
             return Point{400, 200};
         }},
        {"head handle", [this] { return editor()->resizerLayer()->resizerHead()->localToGlobal({}); }},
    };
    for (const auto& [name, grip] : grips) {
        SCOPED_TRACE(name);
        const auto line = draw(DrawingType::Line, {300, 200}, {500, 200});
        drag(grip(), swatchOf(layer->fillColourPicker()));
        EXPECT_FALSE(canvas()->dragging());
        EXPECT_FALSE(canvas()->resizing());
        const Rectangle dropped = line->globalRect();
        // Shows that the drag took hold: the line started at y = 200 and now reaches down to the
        // bar.
        EXPECT_GT(dropped.bottom(), 600);
        // With the button up, a further pointer move must leave the line where it was dropped. If
        // the release had been lost on the shield, the line would follow.
        move({100, 100});
        EXPECT_EQ(line->globalRect(), dropped);
        layer->clearEverything();
        settle();
    }
}

TEST_F(ToolPanelTest, TheTrashDeletesTheSelectionAndAsksBeforeDeletingAll)
{
    const auto box = layer->alertBox();
    // Relies on nothing being selected, since with a selection the trash deletes that object
    // without asking.
    const auto ask = [&] {
        click(controls().trashButton);
        settle();
        EXPECT_TRUE(box->isShowing());
    };
    // The later oval is the selected one, so the first press of the trash removes it and leaves
    // one object.
    draw(DrawingType::Star);
    draw(DrawingType::Oval, {700, 200}, {900, 300});
    move(controls().trashButton);
    EXPECT_TRUE(isShown(controls().trashButtonHighlight));
    click(controls().trashButton);
    settle();
    EXPECT_EQ(canvas()->allValidLayers().size(), 1u);

    for (const int keyCode : {KeyCode::ESCAPE, KeyCode::NUMBER_2, KeyCode::NUMPAD_2}) {
        ask();
        // An unassigned key and a click on a button under the question must both leave it open.
        key(KeyCode::NUMBER_3);
        click(controls().pencilButton->localToGlobal({25, 25}));
        EXPECT_TRUE(box->isShowing());
        key(keyCode);
        EXPECT_FALSE(box->isShowing());
        EXPECT_FALSE(layer->isAnnotationEmpty());
    }

    box->changeText("Voulez-vous supprimer toute l'annotation?");
    box->changeButtons({"Oui", "Non"});
    ask();
    saveSheet("delete-all");
    // The first button confirms, whatever its label says, so the renamed buttons still delete
    // everything.
    click(box->buttonsArray()[0]);
    EXPECT_TRUE(layer->isAnnotationEmpty());
}

TEST_F(ToolPanelTest, TheQuestionCoversAnyStageAndAnswersOnce)
{
    std::vector<std::string> answers;
    const auto box = add<kyCanvas_AlertBox>(
        "Sure?", std::vector<std::string>{"Yes", "No"},
        kyCanvas_AlertBox::Answer{layer, [&answers](const std::string& label) { answers.push_back(label); }});
    // Showing it twice must not lead to two answers, nor may the second ENTER below.
    box->showAlert();
    box->showAlert();
    resize(5000, 4200);
    // The point lies 10 units inside the corner of the enlarged stage, so the cover has to grow
    // with the stage. The box takes half the width, 5000 / 2 = 2500.
    EXPECT_TRUE(box->contains(stage()->pointerTargetAt({4990, 4190})));
    EXPECT_NEAR(box->box()->width(), 2500, 0.01);
    key(KeyCode::ENTER);
    key(KeyCode::ENTER);
    EXPECT_EQ(answers, std::vector<std::string>{"Yes"});
}

TEST_F(ToolPanelTest, TheCanvasOriginIsGivenInTheSpaceOfTheTargetsParent)
{
    const auto workspace = add<Sprite>();
    const auto grid = make<Sprite>();
    workspace->addChild(grid);
    workspace->setX(100);
    grid->setY(7);
    // The parent's x of 100 is added to 40, giving 140, while the grid's own y of 7 leaves 60
    // unchanged. With the last argument true, 40 is taken as it stands.
    layer->moveAnnotationLayer(grid, 40, 60);
    EXPECT_EQ((Point{layer->annotationGlobalX(), layer->annotationGlobalY()}), (Point{140, 60}));
    layer->moveAnnotationLayer(grid, 40, 60, true);
    EXPECT_EQ(layer->annotationGlobalX(), 40);
}

TEST_F(ToolPanelTest, ATransformerEndsOnItsValuesAndSwitchesVisibilityLast)
{
    const auto sprite = add<Sprite>();
    int ends = 0;
    // The unknown property must not stop the run. Visibility is a yes or no value and so waits for
    // the end: at 100 of 200 ms x is near 50 and the sprite still shows.
    PropertyTransformer::start(sprite, 200ms, {{"x", 100}, {"visible", false}, {"noSuchThing", 1}})
        ->addEventListener(kyEvent::TRANSFORM_COMPLETE, sprite, [&ends] { ++ends; });
    advance(100ms);
    EXPECT_NEAR(sprite->x(), 50, 9);
    EXPECT_TRUE(sprite->visible());
    // Runs to 300 ms, past the end, to show that x stops at 100 and that completion is reported
    // once.
    advance(200ms);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_FALSE(sprite->visible());
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace velmora::older
