#include "annotation/ui/canvas/CanvasMultiSelector.h"
#include "annotation/ui/canvas/CanvasPictureLayer.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "platform/events/KeyCode.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

/// Stands in for the application's pictures: one may be selected, and deleting it is counted.
class PicturesStandIn : public Sprite, public CanvasPictureLayer {
public:
    Ref<DisplayObject> selectedPicture() const override { return selected; }
    bool deleteSelected() override
    {
        // Counted before the exchange empties the selection; a second call with nothing selected
        // adds nothing and answers false.
        deletions += selected ? 1 : 0;
        return std::exchange(selected, nullptr) != nullptr;
    }
    void deselectAll() override { selected = nullptr; }

    Ref<DisplayObject> selected;
    int deletions = 0;
};

/// Stands in for the tool's workspace selection.
class WorkspaceSelectionStandIn : public Object, public CanvasMultiSelector {
public:
    // Answers whether anything was selected and clears it: 3 gives true and leaves 0, so the next
    // call gives false.
    bool deleteSelected() override { return std::exchange(selectedObjects, 0) > 0; }

    int selectedObjects = 0;
};

class CanvasCopyingTest : public AnnotationTest {
protected:
    static Point placeOf(const Ref<kyCanvas_Layer>& object) { return object->drawingLayer()->localToGlobal({}); }

    /// Copies the selection by the keyboard and answers the copy, which is then the selection.
    Ref<kyCanvas_Layer> copy()
    {
        key(KeyCode::C, {.ctrl = true});
        settle();
        // Read only after settling, when the copy has become the current object.
        return editor()->currentLayer();
    }

    std::size_t drawings() const { return canvas()->allValidLayers().size(); }

    /// The delete action of the panel's trash button.
    void pressTrash()
    {
        click(layer->trashButton());
        settle();
    }
};

TEST_F(CanvasCopyingTest, RowsOfCopiesTurnBackAtTheEdgesOfTheScreen)
{
    // On this screen the copy distance is 24, so a box 120 wide steps by 144 and a row by its height 80 and 24.
    ASSERT_EQ(canvas()->copyDistance(), 24);
    draw(DrawingType::Rectangle, {300, 200}, {420, 280});
    // Going right, 300 + 144 = 444. At the turn, 1164 + 120 = 1284 passes the limit of 1270, so x
    // stays and y grows by 80 + 24 = 104.
    const Point expected[] = {{444, 200},
                              {588, 200},
                              {732, 200},
                              {876, 200},
                              {1020, 200},
                              // 1164 would end past 1280 less 10: straight below, then leftwards.
                              {1020, 304},
                              {876, 304},
                              {732, 304},
                              {588, 304},
                              {444, 304},
                              {300, 304},
                              {156, 304},
                              {12, 304},
                              // -132 would start left of the screen: straight below, then rightwards.
                              {12, 408},
                              {156, 408}};
    for (const Point place : expected)
        EXPECT_EQ(placeOf(copy()), place);

    // A move ends the row: the next copy goes right again, beside the moved one.
    const auto moved = editor()->currentLayer();
    drag(Spot(moved), Spot(moved).point + Point{0, 200}, {}, 6);
    settle();
    // Worked out before copying, from where the box was dropped and not from the old row.
    const Point besideMoved = placeOf(moved) + Point{144, 0};
    EXPECT_EQ(placeOf(copy()), besideMoved);
}

TEST_F(CanvasCopyingTest, LinesRepeatBesideThemselvesAndJumpsContinueFromTheirEnd)
{
    constexpr Point FROM{300, 200};
    struct Case {
        DrawingType type;
        Point to;
        Point step;
    };
    // A level line repeats below itself and an upright one to its right, by the copy distance of
    // 24; the number line takes twice that. Hop and arrow step by their whole length of 200, so a
    // copy starts where its source ends. Point and square step by 24 although the drag spans 200.
    const Case cases[] = {
        {DrawingType::Line, {500, 200}, {0, 24}},       {DrawingType::Line, {300, 400}, {24, 0}},
        {DrawingType::Ruler, {500, 200}, {0, 24}},      {DrawingType::NumberLine, {500, 200}, {0, 48}},
        {DrawingType::NumberLine, {300, 400}, {48, 0}}, {DrawingType::Hop, {500, 200}, {200, 0}},
        {DrawingType::Arrow, {500, 200}, {200, 0}},     {DrawingType::Point, {500, 200}, {24, 0}},
        {DrawingType::Square, {500, 200}, {24, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(toText(each.type));
        const auto source = draw(each.type, FROM, each.to);
        const auto first = copy();
        EXPECT_EQ(placeOf(first), placeOf(source) + each.step);
        EXPECT_EQ(placeOf(copy()), placeOf(first) + each.step) << "copying the copy goes on the same way";
        // The next case draws from the same point, where this source would otherwise still lie
        // under the press.
        layer->clearEverything();
        settle();
    }
}

TEST_F(CanvasCopyingTest, ATurnedCopyKeepsTheTurnAndStepsByItsTurnedWidth)
{
    const auto box = draw(DrawingType::Rectangle, {300, 200}, {420, 280});
    key(KeyCode::R, {.ctrl = true});
    settle();
    ASSERT_EQ(box->currentRotation(), -90);
    const Rectangle turned = box->globalRect();
    const auto copied = copy();
    EXPECT_EQ(copied->currentRotation(), -90);
    // Turned by 90 degrees, the box is about 80 wide instead of 120, so the copy stands some 104
    // to the right and not 144.
    EXPECT_NEAR(copied->globalRect().x, turned.x + turned.width + canvas()->copyDistance(), 0.01);
    EXPECT_NEAR(copied->globalRect().y, turned.y, 0.01);
}

TEST_F(CanvasCopyingTest, TheDeleteActionTakesAPictureThenTheWorkspaceThenTheDrawing)
{
    const auto pictures = make<PicturesStandIn>();
    const auto workspace = make<WorkspaceSelectionStandIn>();
    canvas()->setImportedImageLayer(pictures);
    canvas()->setMultiSelector(workspace);
    draw(DrawingType::Oval);
    ASSERT_TRUE(editor()->visible());

    // Picture, workspace objects and a framed drawing are now all selected at once; one press may
    // use up only the first.
    pictures->selected = make<Sprite>();
    workspace->selectedObjects = 3;
    pressTrash();
    EXPECT_EQ(pictures->deletions, 1);
    EXPECT_EQ(workspace->selectedObjects, 3);
    EXPECT_EQ(drawings(), 1U);

    // Choosing the select tool again frames the drawing, so the workspace is shown to go first
    // even when a drawing could be deleted.
    chooseTool(DrawingType::NoCursor);
    ASSERT_TRUE(editor()->visible());
    pressTrash();
    EXPECT_EQ(workspace->selectedObjects, 0);
    EXPECT_EQ(drawings(), 1U);

    chooseTool(DrawingType::NoCursor);
    pressTrash();
    EXPECT_EQ(drawings(), 0U);
    EXPECT_FALSE(layer->alertBox()->isShowing());
}

TEST_F(CanvasCopyingTest, WithNothingSelectedTheDeleteActionAsksBeforeDeletingAll)
{
    draw(DrawingType::Oval, {300, 200}, {400, 260});
    draw(DrawingType::Line, {500, 200}, {600, 260});
    // A click on an empty spot drops the selection and leaves both drawings in place.
    click(Point{1150, 630});
    settle();
    ASSERT_FALSE(editor()->visible());

    // "No" has to come first: it keeps both drawings, so the second pass still has something to
    // ask about.
    for (const auto& [answer, left] : {std::pair{"No", 2U}, std::pair{"Oui", 0U}}) {
        SCOPED_TRACE(answer);
        pressTrash();
        ASSERT_TRUE(layer->alertBox()->isShowing());
        EXPECT_EQ(drawings(), 2U);
        // The answer goes straight to the handler without a click on the box, so the box has to be
        // hidden here as well.
        canvas()->alertHandler(answer);
        layer->alertBox()->hideAlert();
        settle();
        EXPECT_EQ(drawings(), left);
    }

    // With nothing left to delete there is nothing to ask.
    chooseTool(DrawingType::Rectangle);
    pressTrash();
    EXPECT_FALSE(layer->alertBox()->isShowing());
    // The press still gives up the rectangle tool, though there was nothing to delete.
    EXPECT_EQ(canvas()->drawMode(), DrawingType::NoCursor);
}

} // namespace
} // namespace velmora::older
