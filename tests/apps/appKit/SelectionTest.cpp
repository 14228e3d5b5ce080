/*
 * Drives the workspace's selection through simulated clicks, drags and keys, and checks what is
 * selected, where the objects stand and which history entry was written. The fixture builds a
 * workspace with two squares and one "add" entry, and each test acts on that state through the app
 * and its multi-selector. Checks on history read either the last description or the growth of the
 * entry count, so a count has to be taken just before the action it judges. Timed effects such as
 * returning controls and fading markers need the clock advanced before they are checked.
 */
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "core/display/grids/GridRectangular1.h"
#include "core/display/icons/OverlapIcon1.h"
#include "core/text/ToolTip1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "tests/apps/appKit/ElementKitTest.h"

namespace velmora {
namespace {

// Adds to the base fixture two squares and helpers for the optional controls, panels, grids and
// held keys. The options that tests set on the selector belong to the app that the base SetUp
// prepares, so that SetUp has to run before any helper.
class SelectionTest : public ElementKitTest {
protected:
    void SetUp() override
    {
        ElementKitTest::SetUp();
        // The squares are 50 pixels a side, so left covers x 100 to 150 and right 300 to 350, both
        // at y 200 to 250. Many coordinates below, such as an empty spot at (800, 600), depend on
        // these places.
        left = app->addElement(100, 200);
        right = app->addElement(300, 200);
        // Both squares go into a single entry, so the tests start from the initial state plus
        // "add", and undoing later steps leaves two elements.
        app->addToHistory("add");
    }

    /// Turns on the controls that the tile tool uses, and builds them again.
    void allowReflectAndRotate()
    {
        const Ref<App_MultiSelect> selector = app->multiSelector();
        selector->setAllowReflectionVertical(true);
        selector->setAllowReflectionHorizontal(true);
        // Single rotation serves a selection of one object and multiple rotation a group; the
        // tests below turn both kinds.
        selector->setAllowRotationSingle(true);
        selector->setAllowRotationMultiple(true);
        // The flags come first, because this call builds the controls from them.
        selector->addCopyButtonToCopyButtonLayer();
    }

    /// Selects the left square with the compact controls in use, and answers their dialog.
    Ref<App_CompactCopyControlsDialog> selectWithTheCompactControls()
    {
        allowReflectAndRotate();
        click(left);
        // The square is already selected when the mode changes, so the dialog appears for an
        // existing selection, and a second passes before a test reads it.
        app->multiSelector()->changeUseCompactCopyControlsDialog(true);
        advance(1s);
        return app->compactCopyControlsDialog();
    }

    // Counts the initial state too, so a count taken before an action is also the index of the
    // first entry that the action adds.
    std::size_t entries() const { return app->appHistory()->historyArray().size(); }

    /// A panel on the foreground layer, for the selection to keep clear of.
    Ref<Sprite> addPanel(const Rectangle& box)
    {
        const auto panel = make<Sprite>();
        // The shape is drawn from its own origin and then moved to the box's corner, so the
        // sprite's x and y equal those of the box, and tests can compute gaps from them.
        panel->graphics().beginFill(kyColour::BLACK);
        panel->graphics().drawRect(0, 0, box.width, box.height);
        panel->graphics().endFill();
        panel->setX(box.x);
        panel->setY(box.y);
        app->foregroundLayer()->addChild(panel);
        return panel;
    }

    /// Snapping on a grid of 50-pixel cells, `columns` wide.
    Ref<GridRectangular1> snapToGridOfColumns(int columns)
    {
        const auto grid = make<GridRectangular1>();
        grid->setCellWidth(CELL);
        grid->setCellHeight(CELL);
        // Eight rows reach 400 pixels down, so the squares at y 200 lie inside the grid and only
        // the width comes into play.
        grid->setEffectiveHeight(8 * CELL);
        grid->setEffectiveWidth(columns * CELL);
        app->multiSelector()->setMultiSelectGrid(grid);
        app->multiSelector()->setSnapToGrid(true);
        return grid;
    }

    // Counts the markers among the element's direct children, so the result is zero when none is
    // attached and can exceed one if markers pile up.
    static int pylonsOn(const Ref<App_Element>& element)
    {
        int count = 0;
        for (int index = 0; index < element->numChildren(); ++index)
            count += is<OverlapIcon1>(element->getChildAt(index)) ? 1 : 0;
        return count;
    }

    /// Drags the element by its middle.
    void dragBy(const Ref<App_Element>& element, Point offset)
    {
        // Pressing the middle makes the offset equal to the element's own movement: left at (100,
        // 200) is pressed at (125, 225), and an offset of (150, 0) releases at (275, 225).
        const Point middle{element->x() + element->drawWidth() / 2, element->y() + element->drawHeight() / 2};
        drag(middle, middle + offset);
    }

    // As wide as a square, so a square snapped to the grid fills exactly one column.
    static constexpr double CELL = 50;

    // The space bar has to go down before the key and come up after it, since it acts as the
    // modifier only while held.
    void withSpaceHeld(int keyCode)
    {
        keyDown(KeyCode::SPACE);
        key(keyCode);
        keyUp(KeyCode::SPACE);
    }

    // The squares start 200 pixels apart, and the checks that a group keeps its shape compare
    // against that distance.
    Weak<App_Element> left;
    Weak<App_Element> right;
};

TEST_F(SelectionTest, TapsSelectAndDeselectAndATapOnTheBackgroundDropsAll)
{
    click(left);
    EXPECT_TRUE(isSelected(left));
    click(right, {.shift = true});
    EXPECT_EQ(selectedCount(), 2u);
    click(right, {.shift = true});
    EXPECT_FALSE(isSelected(right));
    // A plain tap replaces the selection where a Shift tap toggles one object, so right alone is
    // selected after this.
    click(right);
    EXPECT_TRUE(isSelected(right));
    // A tap on the background counts as a marquee of no size, hence "marqueeSelect" at the end of
    // the expected list, although it only drops objects.
    click(Point{800, 600});
    EXPECT_EQ(selectedCount(), 0u);
    EXPECT_FALSE(isShown(app->multiSelector()->copyButton()));
    EXPECT_EQ(app->descriptions(),
              (std::vector<std::string>{App_History::INITIAL_STATE, "add", "selectionClick", "selectionClick",
                                        "deselectionClick", "selectionClick", "marqueeSelect"}));
}

TEST_F(SelectionTest, APressThatRaisesOrReturnsIsRecordedForWhatItDid)
{
    // The two overlap by 20 pixels, x 530 to 550. The tap lands at x 525, the middle of the lower
    // one and clear of the upper one, so it reaches the object underneath.
    const auto under = app->addElement(500, 400);
    const auto over = app->addElement(530, 400);
    click(under);
    EXPECT_EQ(lastDescription(), "depthChange") << "the tap brought it over its neighbour";
    click(Point{800, 600});

    press(left);
    // The drag starts at left's middle, (125, 225), goes 50 pixels right and returns to the same
    // point. The net movement is zero, yet the entry differs from that of a plain tap.
    move(Point{175, 225});
    move(Point{125, 225});
    release(Point{125, 225});
    EXPECT_EQ(lastDescription(), "selectionShortDrag") << "a drag that came back where it began";
    EXPECT_TRUE(isSelected(left));
    EXPECT_EQ(placements()[0], (Placement{100, 200, true}));
    EXPECT_TRUE(isShown(over));
}

TEST_F(SelectionTest, TheMarqueeTakesWhatItTouchesAndShiftAddsToTheSelection)
{
    // The box spans x 60 to 200, which covers left and stops 100 pixels short of right.
    drag(Point{60, 150}, Point{200, 300});
    EXPECT_TRUE(isSelected(left));
    EXPECT_FALSE(isSelected(right));
    EXPECT_EQ(lastDescription(), "marqueeSelect");
    EXPECT_TRUE(isShown(app->multiSelector()->copyButton()));

    // Dragged from right to left and ending at x 340, so it overlaps only the last 10 pixels of
    // the right square. Touching is enough, and the direction of the drag does not matter.
    drag(Point{700, 150}, Point{340, 240}, {.shift = true});
    EXPECT_EQ(selectedCount(), 2u);

    // Without Shift, a marquee over empty ground drops what was selected before, and the entry is
    // named for that.
    drag(Point{700, 500}, Point{600, 600});
    EXPECT_EQ(selectedCount(), 0u);
    EXPECT_EQ(lastDescription(), "marqueeDeselect");
    EXPECT_TRUE(app->workspaceTarget()->objectLayer()->mouseChildren()) << "the objects hear the pointer again";
}

/// The marquee can cover the whole workspace, so a frame of it repaints only the strips that its far edges move
/// through, unless its corner crosses to another side of the press; the picture is what painting afresh gives.
TEST_F(SelectionTest, TheMarqueeRepaintsOnlyWhereItsEdgesMove)
{
    Renderer& renderer = stage()->renderer();
    // Renders one frame and adds up the boxes it repainted. Boxes that overlapped would count
    // twice, so the sum can overstate the painted area but not understate it.
    const auto repaintedArea = [&] {
        std::int64_t area = 0;
        for (const PixelBox& box : renderer.render())
            area += box.area();
        return area;
    };
    // Counts the pixels in which the incrementally updated frame differs from a complete repaint.
    // The copy has to be taken first, since the repaint would otherwise replace the picture to
    // compare. It also leaves the frame fully painted, so the next corner starts from a correct
    // picture.
    const auto differsFromAFreshPicture = [&] {
        const Ref<BitmapData> kept = renderer.frame()->clone();
        renderer.invalidate();
        renderer.render();
        const Ref<BitmapData> fresh = renderer.frame();
        int differing = 0;
        for (int y = 0; y < fresh->height(); ++y) {
            for (int x = 0; x < fresh->width(); ++x)
                differing += kept->getPixel(x, y) != fresh->getPixel(x, y);
        }
        return differing;
    };
    constexpr Point PRESS{60, 150};
    press(PRESS);
    move(Point{600, 500});
    // Paints the marquee at its first size, so that the first measurement below covers one
    // movement and not the marquee's appearance.
    renderer.render();
    const double marqueeArea = 540.0 * 350;
    // Each corner is judged against the one before it, so the order of the list matters. From
    // (600, 500) to (612, 507) the edges sweep about 12 by 357 plus 7 by 540, some 8,000 square
    // pixels, against a limit of 189,000 / 4 = 47,250. The corner (30, 120) changes sides of the
    // press at (60, 150), so the limit is not applied there, while (20, 600) stays on the side of
    // (40, 560).
    for (const auto& [corner, crosses] : {std::pair{Point{612, 507}, false},
                                          {Point{590, 520}, false},
                                          {Point{580, 480}, false},
                                          {Point{30, 120}, true},
                                          {Point{40, 560}, true},
                                          {Point{20, 600}, false}}) {
        SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
        move(corner);
        const std::int64_t area = repaintedArea();
        if (!crosses) {
            EXPECT_LT(static_cast<double>(area), marqueeArea / 4);
        }
        EXPECT_EQ(differsFromAFreshPicture(), 0);
    }
    release();
}

TEST_F(SelectionTest, AMarqueesEntryNamesTheObjectsWhoseSelectionChanged)
{
    // An entry without a list of altered objects yields an empty vector, so an absent list and an
    // empty one compare alike in the checks below.
    const auto changedInLastEntry = [this] {
        std::vector<Ref<App_Element>> changed;
        if (const auto& altered = app->appHistory()->currentEntry()->objectsAlteredArray)
            changed = *altered;
        return changed;
    };
    // The tap on the background comes first, so each case starts from the same selection, in the
    // order left, right, whatever the previous case left behind.
    const auto selectBoth = [this] {
        click(Point{800, 600});
        click(left);
        click(right, {.shift = true});
    };
    using Elements = std::vector<Ref<App_Element>>;
    const Point nowhere{700, 500};

    selectBoth();
    click(nowhere);
    EXPECT_EQ(lastDescription(), "marqueeSelect") << "a tap on the background";
    EXPECT_EQ(changedInLastEntry(), (Elements{left, right}));

    selectBoth();
    // Counted after selecting, since the selecting taps write entries of their own.
    std::size_t before = entries();
    // The press drops both objects and the box takes both back. The selection ends as it began, so
    // no entry is written.
    drag(Point{60, 150}, Point{400, 300});
    EXPECT_EQ(entries(), before) << "the marquee took in just what was selected";

    selectBoth();
    drag(nowhere, Point{650, 450}, {.shift = true});
    EXPECT_EQ(lastDescription(), "marqueeDeselect") << "with Shift, the kept ones are not dropped";
    EXPECT_EQ(changedInLastEntry(), Elements{});
    EXPECT_EQ(selectedCount(), 2u);

    click(Point{800, 600});
    click(left);
    // Starts at x 270, past left's edge at 150, so the box takes in right alone and left stays
    // selected only because of Shift.
    drag(Point{270, 150}, Point{400, 300}, {.shift = true});
    EXPECT_EQ(lastDescription(), "marqueeSelect");
    EXPECT_EQ(changedInLastEntry(), (Elements{left, right})) << "the kept one, then the one taken in";

    before = entries();
    click(nowhere, {.shift = true});
    EXPECT_EQ(entries(), before + 1);
    EXPECT_EQ(lastDescription(), "marqueeSelect");
    EXPECT_EQ(changedInLastEntry(), Elements{}) << "a Shift tap drops nothing at the press";
    EXPECT_EQ(selectedCount(), 0u);
}

TEST_F(SelectionTest, StoppingTheSelectionDuringAMarqueeGivesTheObjectsThePointerBack)
{
    const Ref<DisplayObjectContainer> layer = app->workspaceTarget()->objectLayer();
    const bool wasEnabled = layer->mouseEnabled();
    // Both ways of stopping have to restore the pointer, so each interrupts a marquee of its own.
    // The list holds member function pointers, which are called on the selector through the
    // dereferenced handle.
    for (const auto stop : {&App_MultiSelect::disable, &App_MultiSelect::resetSelect}) {
        press(Point{700, 500});
        move(Point{650, 450});
        move(Point{600, 400});
        ASSERT_FALSE(layer->mouseChildren()) << "a marquee is under way";
        ((*app->multiSelector()).*stop)();
        EXPECT_EQ(layer->mouseEnabled(), wasEnabled);
        EXPECT_TRUE(layer->mouseChildren());
        // The pointer is still down after the stop, so it is released before the selector is
        // enabled again; the tap on left then shows that the objects respond.
        release();
        app->multiSelector()->enable();
        click(left);
        EXPECT_TRUE(isSelected(left));
        // Empties the selection so that the second way of stopping starts as the first did.
        click(Point{800, 600});
    }
}

TEST_F(SelectionTest, EscapeClosesAWarningWithoutDeselecting)
{
    click(left);
    app->showWarningDialog("Sure?", {"OK"}, {nullptr});
    advanceFrames();
    // Counted with the dialog open, so the check shows that closing it wrote nothing to the
    // history.
    const std::size_t before = entries();
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(isShown(app->warningDialog()));
    EXPECT_TRUE(isSelected(left));
    EXPECT_EQ(entries(), before);
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(isSelected(left)) << "with no dialog, Escape deselects";
    EXPECT_EQ(lastDescription(), "deselectAll");
}

TEST_F(SelectionTest, TheRecycleBinAsksBeforeRemovingEverything)
{
    // Nothing is selected in either round, so the bin and the Delete key both have to ask about
    // the whole workspace. Cancelling the first round leaves both squares for the second.
    for (const bool byKey : {false, true}) {
        if (byKey)
            key(KeyCode::DELETE);
        else
            click(app->recycleArea());
        ASSERT_TRUE(app->warningDialog()) << byKey;
        EXPECT_TRUE(isShown(app->warningDialog())) << byKey;
        EXPECT_EQ(app->warningDialog()->drawWidth(), 250);
        EXPECT_EQ(app->warningDialog()->drawHeight(), 180);
        // The second button cancels, as the unchanged number of elements shows.
        click(app->warningDialog()->buttonArray().at(1));
        EXPECT_EQ(elements().size(), 2u) << "cancelled";
    }
    // Checked after both rounds, so neither asking nor cancelling may have played a sound.
    EXPECT_TRUE(services().speaker->played.empty());
}

TEST_F(SelectionTest, TheSpaceBarServesAsControlAndShiftSelectsTheRest)
{
    click(left);
    // Swaps the selection: left was selected and is dropped, right was not and is taken in.
    key(KeyCode::A, {.shift = true, .ctrl = true});
    EXPECT_FALSE(isSelected(left));
    EXPECT_TRUE(isSelected(right));

    keyDown(KeyCode::SPACE);
    key(KeyCode::C);
    keyUp(KeyCode::SPACE);
    // The copy is the newest entry, so the swap of the selection is the one before it.
    EXPECT_EQ(app->descriptions().end()[-2], "selectOmitted");
    EXPECT_EQ(lastDescription(), "copy 1 object");
    EXPECT_EQ(elements().size(), 3u);
    keyDown(KeyCode::SPACE);
    key(KeyCode::Z);
    keyUp(KeyCode::SPACE);
    EXPECT_EQ(elements().size(), 2u);
    key(KeyCode::C);
    EXPECT_EQ(elements().size(), 2u) << "without the space bar, C alone copies nothing";
}

TEST_F(SelectionTest, OpeningTheAnnotationDeselectsTheWorkspaceInOneStep)
{
    key(KeyCode::A, {.ctrl = true});
    // Two objects are selected at this point, and dropping both must add one entry rather than
    // two.
    const std::size_t before = entries();
    click(app->annotationButtonPanel()->drawButton());
    advance(500ms);
    EXPECT_EQ(selectedCount(), 0u);
    EXPECT_EQ(entries(), before + 1);
    EXPECT_EQ(lastDescription(), "deselectAll");
    EXPECT_TRUE(app->annotationTintLayerVisible());
    EXPECT_FALSE(app->keyboardShortcutsEnabled()) << "keys go to the drawing";
}

TEST_F(SelectionTest, SelectAllByKeyAndDeselectAll)
{
    key(KeyCode::A, {.ctrl = true});
    EXPECT_EQ(selectedCount(), 2u);
    EXPECT_EQ(lastDescription(), "selectAll");
    const std::size_t before = entries();
    key(KeyCode::A, {.ctrl = true});
    EXPECT_EQ(entries(), before) << "nothing more to select";
    app->deselectAll(true, true, true, true);
    EXPECT_EQ(selectedCount(), 0u);
    EXPECT_EQ(lastDescription(), "deselectAll");
}

TEST_F(SelectionTest, TheSelectionIsDraggedTogetherAndStaysWithinTheMargins)
{
    key(KeyCode::A, {.ctrl = true});
    // The pointer goes from left's middle, (125, 225), to (425, 425), a shift of (300, 200). Right
    // takes the same shift, from (300, 200) to (600, 400), though only left was pressed.
    drag(left, Point{425, 425});
    EXPECT_EQ(placements(), (std::vector<Placement>{{400, 400, true}, {600, 400, true}}));
    EXPECT_EQ(lastDescription(), "move");

    // The selection's box, highlights included, stays inside the move margins of the stage.
    const Ref<App_MultiSelect> selector = app->multiSelector();
    // The target lies far outside the stage, so the limit decides where the group stops, first at
    // the top left and then, with the other square held, at the bottom right.
    drag(left, Point{-500, -500});
    EXPECT_DOUBLE_EQ(selector->copyMarqueeMinX(), selector->moveLeftMargin());
    EXPECT_DOUBLE_EQ(selector->copyMarqueeMinY(), selector->moveTopMargin());
    EXPECT_EQ(right->x() - left->x(), 200) << "the group keeps its shape";
    drag(right, Point{5000, 5000});
    EXPECT_DOUBLE_EQ(selector->copyMarqueeMaxX(), stage()->stageWidth() - selector->moveRightMargin());
    EXPECT_DOUBLE_EQ(selector->copyMarqueeMaxY(), stage()->stageHeight() - selector->moveBottomMargin());
    EXPECT_EQ(right->x() - left->x(), 200);
    EXPECT_EQ(lastDescription(), "move");
}

TEST_F(SelectionTest, AGroupStopsShortOfAnAvoidedPanelAndKeysDoNotStepOntoIt)
{
    const Ref<Sprite> wall = addPanel({500, 150, 100, 150});
    const Ref<App_MultiSelect> selector = app->multiSelector();
    selector->avoidTheseObjectsArray().push_back(wall);
    selector->avoidCopyingOntoTheseObjectsArray().push_back(wall);
    key(KeyCode::A, {.ctrl = true});

    // The full shift would put right at x 550 to 600, inside the panel that spans 500 to 600. The
    // whole group stops early, which is why the spacing is checked as well as the gap.
    dragBy(left, {250, 0});
    const double gap = wall->x() - right->getBounds(stage()).right();
    EXPECT_GT(gap, 0) << "clear of the panel";
    EXPECT_LT(gap, 2) << "the halvings come within a pixel or so";
    EXPECT_EQ(right->x() - left->x(), 200);
    EXPECT_EQ(lastDescription(), "move");

    // Right's edge is within 2 pixels of the panel, so a step of 100 takes the square well into it
    // without carrying it past the far side at x 600.
    selector->setMoveIncrement(100);
    const std::vector<Placement> before = placements();
    const std::size_t entriesBefore = entries();
    key(KeyCode::RIGHT);
    EXPECT_EQ(placements(), before) << "a step onto the panel is taken back at once";
    EXPECT_EQ(entries(), entriesBefore);
}

TEST_F(SelectionTest, AGroupPastTheGridIsPushedBackByWholeCellsAndWhatCannotFitIsMarked)
{
    const Ref<GridRectangular1> grid = snapToGridOfColumns(8);
    key(KeyCode::A, {.ctrl = true});
    // The shift puts right at 450, beyond the last column of a grid 400 pixels wide. Pushing the
    // group back by two cells gives 350 for right and 150 for left.
    dragBy(left, {150, 0});
    EXPECT_EQ(placements(), (std::vector<Placement>{{150, 200, true}, {350, 200, true}}))
        << "the right one ends on the grid's last line";
    EXPECT_EQ(pylonsOn(left) + pylonsOn(right), 0) << "both fit";

    // Too wide for a grid of six columns: the left one is held at the first column.
    grid->setEffectiveWidth(6 * CELL);
    // The squares are now 350 pixels apart in a grid 300 wide. Right fits at 250, which would put
    // left at -100, so left is held at 0 and marked, and the group's spacing is lost.
    right->setX(500);
    dragBy(left, {30, 0});
    EXPECT_EQ(placements(), (std::vector<Placement>{{0, 200, true}, {250, 200, true}}));
    EXPECT_EQ(pylonsOn(left), 1);
    EXPECT_EQ(pylonsOn(right), 0) << "it keeps its place in the pushed group";
    advance(4s);
    advanceFrames();
    EXPECT_EQ(pylonsOn(left), 0) << "the marker fades and goes";

    // With this set, neither pushing back nor marking takes place: both squares move 100 pixels,
    // and right stays at 350, past the grid's edge at 300.
    app->multiSelector()->setIgnoreExtremeIssues(true);
    dragBy(left, {100, 0});
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 200, true}, {350, 200, true}})) << "left sticking out";
    EXPECT_EQ(pylonsOn(left) + pylonsOn(right), 0);
}

TEST_F(SelectionTest, TheCopyButtonKeepsOffTheTopTheRightEdgeAndThePanelsAboveAndBelow)
{
    const Ref<App_MultiSelect> selector = app->multiSelector();
    const Ref<App_MultiSelectCopyButton1> button = selector->copyButton();
    // The button is placed when a selection is made, so the square is moved while nothing is
    // selected and tapped afterwards. The ASSERT inside returns from the lambda only, not from the
    // test.
    const auto selectLeftAt = [&](Point place) {
        click(Point{800, 600});
        left->setX(place.x);
        left->setY(place.y);
        click(left);
        ASSERT_TRUE(isShown(button));
    };

    selectLeftAt({100, 10});
    EXPECT_EQ(button->y(), 5) << "no higher than the top edge allows";

    // The square ends 10 pixels from the stage's right edge, too close for the button to stand
    // beyond it, so the right margin sets the button's place.
    selectLeftAt({stage()->stageWidth() - 60, 300});
    EXPECT_EQ(button->x(), selector->copySandboxCoordinates().maxX - button->drawWidth() - selector->moveRightMargin());

    // A panel above the selection sends the button below it, and one below on the left sends it to its right.
    const double touchTarget = SystemUtil::getButtonSize();
    // The panel ends at y 280, just above the square at y 300, and does not cover the square's
    // middle, so the tap still reaches it.
    selector->avoidCopyButtonPlacementAtTopArray().push_back(addPanel({150, 200, 200, 80}));
    selectLeftAt({200, 300});
    EXPECT_EQ(button->y(), selector->copyMarqueeMaxY() + touchTarget);
    // This panel spans x 100 to 230 and starts at y 350, where the square ends. The upper panel is
    // still listed, so the button has to go below and also clear this one, ending one touch target
    // past x 230.
    const Ref<Sprite> below = addPanel({100, 350, 130, 100});
    selector->avoidCopyButtonPlacementAtBottomArray().push_back(below);
    selectLeftAt({200, 300});
    EXPECT_EQ(button->x(), below->x() + below->width() + touchTarget);
}

TEST_F(SelectionTest, KeysMoveTheSelectionByTheIncrementAndEachStepCanBeUndone)
{
    click(left);
    key(KeyCode::RIGHT);
    key(KeyCode::RIGHT);
    key(KeyCode::DOWN);
    // The default step is 10 pixels: two steps right and one down lead from (100, 200) to (120,
    // 210). Undo takes back the last step alone, so y returns to 200 and x stays at 120.
    EXPECT_EQ(placements()[0], (Placement{120, 210, true}));
    EXPECT_EQ(placements()[1], (Placement{300, 200, false}));
    const std::vector<std::string> descriptions = app->descriptions();
    EXPECT_EQ(std::vector<std::string>(descriptions.end() - 3, descriptions.end()),
              (std::vector<std::string>{"keyboardMove", "keyboardMove", "keyboardMove"}));
    pressUndo();
    EXPECT_EQ(placements()[0], (Placement{120, 200, true}));
}

TEST_F(SelectionTest, AKeyboardMoveIsRecordedOnceWhenItEndsAwayFromItsStart)
{
    // As both tools have it.
    app->appSettings()->setRecordIndividualKeyboardMovesToHistory(false);
    app->appSettings()->setRecordRedundantKeyboardMovesToHistory(false);
    click(left);
    const std::size_t before = entries();
    key(KeyCode::RIGHT);
    key(KeyCode::RIGHT);
    key(KeyCode::DOWN);
    EXPECT_EQ(entries(), before) << "nothing while the move goes on";
    click(Point{800, 600});
    // The tap first closes the pending move and then drops the selection, which gives two entries
    // in that order.
    ASSERT_EQ(entries(), before + 2);
    EXPECT_EQ(app->appHistory()->historyArray()[before]->description, "stopKeyboardMove");
    EXPECT_EQ(lastDescription(), "marqueeSelect");
    // The first undo brings the selection back and the second the position, so left is selected at
    // its starting place for the next part.
    pressUndo();
    pressUndo();
    EXPECT_EQ(placements()[0], (Placement{100, 200, true}));

    ASSERT_TRUE(isSelected(left));
    // Counted afresh after the undos, so the check covers only what the return trip and the tap
    // add.
    const std::size_t again = entries();
    key(KeyCode::RIGHT);
    key(KeyCode::LEFT);
    click(Point{800, 600});
    EXPECT_EQ(entries(), again + 1) << "a move that ends where it began is not recorded";
    EXPECT_EQ(lastDescription(), "marqueeSelect");
}

TEST_F(SelectionTest, UndoByKeyRecordsTheMoveUnderWayAndTakesItBack)
{
    app->appSettings()->setRecordIndividualKeyboardMovesToHistory(false);
    app->appSettings()->setRecordRedundantKeyboardMovesToHistory(false);
    click(left);
    const std::vector<Placement> start = placements();
    const std::size_t before = entries();
    key(KeyCode::LEFT);
    key(KeyCode::LEFT);
    // The steps so far are not in the history. The move has to be recorded before the undo runs,
    // or the undo would take back the selecting tap instead.
    withSpaceHeld(KeyCode::Z);
    EXPECT_EQ(placements(), start);
    ASSERT_EQ(entries(), before + 1);
    // The entry is still in the array after being taken back, and the redo below applies it again,
    // putting left at 100 - 20 = 80.
    EXPECT_EQ(app->appHistory()->historyArray()[before]->description, "stopKeyboardMove");
    EXPECT_FALSE(app->appHistory()->undoInProgress());
    withSpaceHeld(KeyCode::Y);
    EXPECT_EQ(placements()[0], (Placement{start[0].x - 20, start[0].y, true}));
}

TEST_F(SelectionTest, TheCompactControlsCopyAndTurnTheFloatingOnesOff)
{
    const Ref<App_MultiSelect> selector = app->multiSelector();
    const Ref<App_CompactCopyControlsDialog> dialog = selectWithTheCompactControls();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(isShown(dialog));
    EXPECT_FALSE(isShown(selector->copyButton()));
    click(dialog->copyButton());
    EXPECT_EQ(lastDescription(), "copy 1 object");
    EXPECT_EQ(elements().size(), 3u);
    key(KeyCode::ESCAPE);
    advance(1s);
    EXPECT_FALSE(isShown(dialog));
    EXPECT_TRUE(selector->useCompactCopyControlsDialog()) << "Escape only hides the dialog";
    click(Point{800, 600});
    click(left);
    EXPECT_TRUE(isShown(dialog)) << "and the next selection shows it again";
    click(dialog->closeButton());
    advance(1s);
    EXPECT_FALSE(isShown(dialog));
    EXPECT_FALSE(selector->useCompactCopyControlsDialog()) << "its close button leaves compact mode";
    EXPECT_TRUE(isShown(selector->copyButton()));
}

TEST_F(SelectionTest, TheCompactControlsTakeUpANewLanguageWithTheFloatingOnes)
{
    const Ref<App_MultiSelect> selector = app->multiSelector();
    const Ref<App_CompactCopyControlsDialog> dialog = selectWithTheCompactControls();
    ASSERT_TRUE(isShown(dialog));
    // Answers the tip's text only when exactly one tooltip belongs to the control. A tooltip left
    // over from the old language, or a missing one, therefore fails the comparison too.
    const auto tipOf = [this](const Ref<DisplayObject>& control) {
        const std::vector<Ref<ToolTip1>> tips =
            findAllIf<ToolTip1>([&](const Ref<ToolTip1>& tip) { return tip->buttonTarget() == control; });
        return tips.size() == 1 ? tips.front()->text() : "one tooltip expected";
    };
    EXPECT_EQ(dialog->title(), "Controls");
    EXPECT_EQ(tipOf(dialog->rotateButton()), "Rotate\n(SPACE+R)");

    app->appSettings()->setLocalizationIndex(FRENCH);
    EXPECT_EQ(dialog->title(), "Les contrôles");
    EXPECT_EQ(tipOf(dialog->rotateButton()), "Pivoter\n(ESPACE+R)");
    EXPECT_EQ(tipOf(dialog->copyButton()), "Copier\n(ESPACE+C)");
    EXPECT_EQ(tipOf(selector->copyButton()), "Copier\n(ESPACE+C)");
}

TEST_F(SelectionTest, TheCopyButtonCopiesBesideTheSelectionAndUndoTakesTheCopiesAway)
{
    key(KeyCode::A, {.ctrl = true});
    click(app->multiSelector()->copyButton());
    ASSERT_EQ(elements().size(), 4u);
    EXPECT_EQ(lastDescription(), "copy 2 objects");
    EXPECT_FALSE(isSelected(left));
    EXPECT_EQ(selectedCount(), 2u);
    const std::vector<Placement> all = placements();
    // The originals come first in the list and the copies after them. Right covers x 300 to 350,
    // so a first copy beyond 350 clears both squares, and the spacing of 200 is carried over.
    EXPECT_GT(all[2].x, all[1].x + 50) << "the copies go to a free place on the right";
    EXPECT_EQ(all[3].x - all[2].x, 200);

    click(Point{800, 600});
    click(left);
    advance(1s);
    click(app->multiSelector()->copyButton());
    EXPECT_EQ(lastDescription(), "copy 1 object");
    EXPECT_EQ(elements().size(), 5u);

    pressUndo();
    EXPECT_EQ(elements().size(), 4u);
    EXPECT_EQ(lastDescription(), "selectionClick");
    // The test on the button ends the loop when there is nothing left to undo, so a copy that
    // cannot be taken back fails the last check rather than looping forever.
    while (app->undoRedoPanel()->undoButton()->buttonEnabled() && elements().size() > 2)
        pressUndo();
    EXPECT_EQ(elements().size(), 2u);
}

TEST_F(SelectionTest, RepeatedCopiesFillTheWorkspaceInASnakeWithoutOverlapping)
{
    // Copies may land on objects that are not selected; only the listed panels are avoided.
    right->setY(700);
    click(left);
    const Ref<App_MultiSelectCopyButton1> button = app->multiSelector()->copyButton();
    std::vector<Point> places{{left->x(), left->y()}};
    for (int tap = 0; tap < 40; ++tap) {
        click(button);
        advance(100ms);
        ASSERT_EQ(selectedCount(), 1u);
        // Each copy becomes the whole selection, so the first selected element is the newest copy,
        // and the places are recorded in the order they were filled.
        const Ref<App_Element> copy = app->multiSelector()->multiSelectObjectsArray()->elements().front();
        places.push_back({copy->x(), copy->y()});
    }
    const auto& sandbox = app->multiSelector()->copySandboxCoordinates();
    const std::vector<Ref<App_Element>> all = elements();
    for (std::size_t one = 0; one < all.size(); ++one) {
        const Rectangle box = all[one]->getBounds(app->workspaceTarget()->objectLayer());
        EXPECT_GE(box.x, sandbox.minX - 10) << one;
        EXPECT_LE(box.right(), sandbox.maxX + 10) << one;
        for (std::size_t other = one + 1; other < all.size(); ++other) {
            // Two squares are apart when their corners differ by at least a full side in one
            // direction. Corners at x 100 and x 150 with a width of 50 only touch, which counts as
            // apart. Each pair is compared once.
            const bool apartAcross = std::abs(all[one]->x() - all[other]->x()) >= all[one]->drawWidth();
            const bool apartDown = std::abs(all[one]->y() - all[other]->y()) >= all[one]->drawHeight();
            EXPECT_TRUE(apartAcross || apartDown) << one << " and " << other << " overlap";
        }
    }
    bool wentDown = false;
    bool cameBack = false;
    for (std::size_t step = 1; step < places.size(); ++step) {
        // A step to the left counts as coming back only once some step has gone down, so the order
        // of these two lines lets one step that does both count for both.
        wentDown = wentDown || places[step].y > places[step - 1].y;
        cameBack = cameBack || (wentDown && places[step].x < places[step - 1].x);
    }
    EXPECT_TRUE(wentDown) << "a band down at the right edge";
    EXPECT_TRUE(cameBack) << "and back along the next band";
}

TEST_F(SelectionTest, QuickTapsLeaveTheCopyButtonInPlaceAndTheOtherControlsReturnAfterASecond)
{
    allowReflectAndRotate();
    right->setY(700);
    click(left);
    const Ref<App_MultiSelect> selector = app->multiSelector();
    const Ref<App_MultiSelectCopyButton1> button = selector->copyButton();
    // The place is compared on the button's own spot after each tap; the taps come 100
    // milliseconds apart, well inside the second after which the controls return.
    const Point place = Spot(button).point;
    for (int tap = 0; tap < 5; ++tap) {
        click(button);
        advance(100ms);
        EXPECT_EQ(Spot(button).point, place) << tap;
        EXPECT_FALSE(isShown(selector->reflectionHorizontalUpButton())) << tap;
    }
    EXPECT_EQ(elements().size(), 7u);
    advance(1s);
    EXPECT_TRUE(isShown(selector->reflectionHorizontalUpButton())) << "the controls come back round the newest copy";
    EXPECT_NE(Spot(button).point, place);
}

TEST_F(SelectionTest, CopyingByKeyNeedsTheCopyButtonShown)
{
    // Nothing is selected, so the button is hidden and the key does nothing. Selecting right shows
    // the button, and the same key then copies.
    key(KeyCode::C, {.ctrl = true});
    EXPECT_EQ(elements().size(), 2u);
    click(right);
    key(KeyCode::C, {.ctrl = true});
    EXPECT_EQ(elements().size(), 3u);
    EXPECT_EQ(lastDescription(), "copy 1 object");
}

TEST_F(SelectionTest, ReflectingCopiesTheSelectionMirrored)
{
    allowReflectAndRotate();
    click(left);
    // Read before reflecting, because the selection and its box move to the mirrored copy. The
    // copy's far edge must lie as far beyond this line as left's own edge lies before it.
    const double edge = app->multiSelector()->copyMarqueeMaxX();
    key(KeyCode::V);
    ASSERT_EQ(elements().size(), 3u);
    EXPECT_EQ(lastDescription(), "reflectVertical");
    const Ref<App_Element> mirrored = elements().back();
    EXPECT_TRUE(mirrored->reflectVertical());
    EXPECT_TRUE(isSelected(mirrored));
    EXPECT_DOUBLE_EQ(mirrored->x() + mirrored->width() - edge, edge - left->x())
        << "mirrored in the right edge of the selection's box";
    // Acts on the mirrored copy, which is now the selection, and so adds a fourth element.
    key(KeyCode::H);
    EXPECT_EQ(lastDescription(), "reflectHorizontal");
    EXPECT_EQ(elements().size(), 4u);
}

TEST_F(SelectionTest, ReflectingWithNothingSelectedRecordsNothingAndKeepsTheRedoSteps)
{
    allowReflectAndRotate();
    click(left);
    click(Point{800, 600});
    // Undoing the background tap selects left again and leaves a step to redo. The next tap
    // empties the selection once more, so that the reflections below have nothing to work on.
    pressUndo();
    ASSERT_TRUE(app->undoRedoPanel()->redoButton()->buttonEnabled());
    click(Point{800, 600});
    ASSERT_EQ(selectedCount(), 0u);
    const std::size_t before = entries();
    key(KeyCode::V);
    key(KeyCode::H, {.shift = true});
    // Calls the method directly after both keys, so the check for an empty selection cannot rest
    // on the keyboard handling alone.
    app->multiSelector()->reflectSelectedVertical();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(elements().size(), 2u);
}

TEST_F(SelectionTest, TurningTheWheelRecordsOneStepAtItsEnd)
{
    allowReflectAndRotate();
    click(left);
    const Ref<RotationWheel1> wheel = app->multiSelector()->rotationWheel();
    ASSERT_TRUE(isShown(wheel));
    const std::size_t before = entries();
    // The ring's box and the knob's place are read before the press, since the knob moves once the
    // wheel turns. A small first move starts the drag, and the second takes the knob to the bottom
    // of the ring.
    const Rectangle ring = wheel->getBounds(stage());
    const Point knob = Spot(wheel->thumb()).point;
    press(knob);
    move(Point{knob.x + 5, knob.y + 5});
    move(Point{ring.centre().x, ring.bottom()});
    EXPECT_EQ(entries(), before) << "nothing while the wheel turns";
    EXPECT_FALSE(isShown(app->multiSelector()->copyButton()));
    release();
    EXPECT_EQ(entries(), before + 1);
    EXPECT_EQ(lastDescription(), "rotate");
    EXPECT_NE(left->rotation(), 0);
    EXPECT_TRUE(isShown(app->multiSelector()->copyButton()));
}

TEST_F(SelectionTest, RotatingTurnsTheSelectionAndRecordsOnce)
{
    allowReflectAndRotate();
    key(KeyCode::A, {.ctrl = true});
    ASSERT_TRUE(isShown(app->multiSelector()->rotationWheel()));
    const std::size_t before = entries();
    // One key press turns both squares by 15 degrees but writes one entry, so a single undo leads
    // back to "selectAll".
    key(KeyCode::R, {.ctrl = true});
    EXPECT_EQ(entries(), before + 1);
    EXPECT_EQ(lastDescription(), "rotate");
    EXPECT_EQ(left->rotation(), -15);
    EXPECT_EQ(right->rotation(), -15);
    pressUndo();
    EXPECT_EQ(lastDescription(), "selectAll");
}

} // namespace
} // namespace velmora
