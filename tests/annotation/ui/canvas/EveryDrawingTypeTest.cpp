#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/older/mobile/SystemUtil.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

/// Far from every drawing and from the docked tool panel.
constexpr Point EMPTY_PLACE{1150, 630};
constexpr Point DRAG_FROM{300, 200};
constexpr Point DRAG_TO{500, 320};

/// Drawings made, worked and reopened as a person would.
class DrawingJourneyTest : public AnnotationTest {
protected:
    /// The annotation records as a saved document holds them.
    std::string save() const
    {
        const Record document{{"annotationArray", layer->canvasHistory()->encodeAnnotationArray()}};
        return XMLMapping::obj2xml("pavito", Value::ofRecord(document)).toXMLString();
    }

    /// Empties the canvas and opens the records of a saved document.
    void reopen(const std::string& document)
    {
        layer->clearEverything();
        settle();
        const Value opened = XMLMapping::xml2obj(XML::parse(document).value()).value();
        layer->createAnnotationsFromSave(opened["annotationArray"].list());
        settle();
    }

    std::vector<Ref<kyCanvas_Layer>> shown(DrawingType type) const
    {
        std::vector<Ref<kyCanvas_Layer>> found;
        for (const auto& each : canvas()->allValidLayers())
            if (each->drawType() == type)
                found.push_back(each);
        return found;
    }

    /// Whether the object shows as the selection: framed by the editor, or marked by its square.
    bool isSelected(const Ref<kyCanvas_Layer>& object) const
    {
        if (isMarkType(object->drawType()))
            return object->selectorRectangle() && object->selectorRectangle()->visible();
        return editor()->visible() && editor()->currentLayer() == object;
    }

    void deselect()
    {
        click(EMPTY_PLACE);
        settle();
    }

    /// Presses the object where a press reaches it and drags it by that much.
    void moveBy(const Ref<kyCanvas_Layer>& object, Point by)
    {
        const Point from = Spot(object).point;
        drag(from, from + by, {}, 6);
        settle();
    }

    /// The direction from a line's tail to its head, in degrees.
    static double directionOf(const Ref<kyCanvas_Layer>& line)
    {
        const Point span = line->head() - line->tail();
        return toDegrees(std::atan2(span.y, span.x));
    }

    /// Where on the stage the layer that carries the object has its origin.
    static Point placeOf(const Ref<kyCanvas_Layer>& object) { return object->movingLayer()->localToGlobal({}); }

    /// Turns the selected object: a line by its head handle, anything else that the wheel turns by a quarter turn of
    /// the keyboard. Answers whether the object could be turned.
    bool turnSelection(const Ref<kyCanvas_Layer>& object)
    {
        if (isLineType(object->drawType())) {
            const auto handles = editor()->resizerLayer();
            const Point tail = handles->resizerTail()->localToGlobal({});
            drag(handles->resizerHead()->localToGlobal({}), tail + Point{0, 200}, {}, 8);
        } else if (editor()->visible() && editor()->rotationRectangle()->visible()) {
            key(KeyCode::R, {.shift = true});
        } else {
            return false;
        }
        settle();
        return true;
    }

    /// Takes an object from its drawing to its selection, with a text typed into a text box on the way.
    Ref<kyCanvas_Layer> drawAndSelect(DrawingType kind)
    {
        const auto object = draw(kind, DRAG_FROM, DRAG_TO);
        if (kind == DrawingType::Textfield) {
            type("\u00C9l\u00E8ve \u00E0 l'\u00E9cole");
            deselect();
        }
        if (kind == DrawingType::FreeDraw)
            chooseTool(DrawingType::NoCursor);
        return object;
    }
};

class EveryDrawingTypeTest : public DrawingJourneyTest, public testing::WithParamInterface<DrawingType> {};

TEST_P(EveryDrawingTypeTest, IsDrawnByATapAndByADrag)
{
    const DrawingType type = GetParam();
    chooseTool(type);
    click(DRAG_FROM);
    settle();
    ASSERT_EQ(shown(type).size(), 1U) << "a tap draws one";
    EXPECT_GT(shown(type)[0]->globalRect().width, 0);

    layer->clearEverything();
    settle();
    const Rectangle dragged = draw(type, DRAG_FROM, DRAG_TO)->globalRect();
    ASSERT_EQ(shown(type).size(), 1U);
    if (!isMarkType(type)) {
        EXPECT_GT(dragged.width, 40) << "a drag draws beyond the default size";
    }
}

TEST_P(EveryDrawingTypeTest, IsSelectedMovedNudgedCopiedAndDeletedByPointerAndKeys)
{
    const DrawingType type = GetParam();
    const auto object = drawAndSelect(type);
    EXPECT_TRUE(isSelected(object));

    deselect();
    EXPECT_FALSE(isSelected(object));
    const Point before = placeOf(object);
    moveBy(object, {60, 40});
    EXPECT_TRUE(isSelected(object));
    EXPECT_NEAR(placeOf(object).x, before.x + 60, 0.01);
    EXPECT_NEAR(placeOf(object).y, before.y + 40, 0.01);

    const Point moved = placeOf(object);
    const int nudge = SystemUtil::getButtonSize() / 2;
    key(KeyCode::RIGHT);
    key(KeyCode::DOWN);
    settle();
    EXPECT_NEAR(placeOf(object).x, moved.x + nudge, 0.01);
    EXPECT_NEAR(placeOf(object).y, moved.y + nudge, 0.01);

    key(KeyCode::C, {.ctrl = true});
    settle();
    const auto copies = shown(type);
    ASSERT_EQ(copies.size(), 2U);
    const Ref<kyCanvas_Layer> copy = copies[0] == object ? copies[1] : copies[0];
    EXPECT_TRUE(isSelected(copy));
    EXPECT_NE(placeOf(copy), placeOf(object));
    deselect();
    EXPECT_NEAR(copy->globalRect().width, object->globalRect().width, 1);
    EXPECT_NEAR(copy->globalRect().height, object->globalRect().height, 1);

    moveBy(copy, {30, 30});
    key(KeyCode::DELETE);
    settle();
    EXPECT_EQ(shown(type), std::vector{object});
    moveBy(object, {-20, -20});
    key(KeyCode::BACKSPACE);
    settle();
    EXPECT_TRUE(shown(type).empty());
}

TEST_P(EveryDrawingTypeTest, ComesBackFromASavedDocumentAsItWasSavedTurnedOrNot)
{
    const DrawingType type = GetParam();
    const auto object = drawAndSelect(type);
    const bool turnable = turnSelection(object);
    EXPECT_EQ(turnable, !isMarkType(type) && type != DrawingType::PerfectCircle);
    deselect();
    const std::string saved = save();
    const Rectangle was = object->globalRect();
    const double direction = isLineType(type) ? directionOf(object) : 0;

    reopen(saved);
    ASSERT_EQ(shown(type).size(), 1U);
    const auto loaded = shown(type)[0];
    EXPECT_EQ(save(), saved);
    const Rectangle is = loaded->globalRect();
    EXPECT_NEAR(is.x, was.x, 0.5);
    EXPECT_NEAR(is.y, was.y, 0.5);
    EXPECT_NEAR(is.width, was.width, 0.5);
    EXPECT_NEAR(is.height, was.height, 0.5);
    if (isLineType(type)) {
        EXPECT_GT(direction, 60) << "the head went below the tail";
        EXPECT_NEAR(directionOf(loaded), direction, 0.01);
    } else if (turnable && type != DrawingType::Triangle) {
        EXPECT_EQ(loaded->currentRotation(), -90);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, EveryDrawingTypeTest, testing::ValuesIn(ALL_DRAWING_TYPES), [](const auto& info) {
    std::string name(toText(info.param));
    std::erase(name, '_');
    return name;
});

TEST_F(DrawingJourneyTest, AFrenchTextIsTypedEditedAndSaved)
{
    const std::string PUPIL = "\u00C9l\u00E8ve";
    chooseTool(DrawingType::Textfield);
    click(DRAG_FROM);
    settle();
    type(PUPIL);
    deselect();
    const auto text = shown(DrawingType::Textfield).at(0);
    const Ref<TextField> field = text->drawingLayer()->myTextField();
    EXPECT_EQ(field->text(), PUPIL);
    EXPECT_TRUE(isSelected(text));

    // A tap right of the text puts the caret at its end.
    deselect();
    click(text->drawingLayer()->localToGlobal({text->_width() - 4.0, field->textHeight() / 2}));
    settle();
    ASSERT_TRUE(canvas()->textEditing());
    key(KeyCode::BACKSPACE);
    type("es \u00E0 l'\u00E9cole, \u00E7a!");
    deselect();
    const std::string edited = "\u00C9l\u00E8ves \u00E0 l'\u00E9cole, \u00E7a!";
    EXPECT_FALSE(canvas()->textEditing());
    EXPECT_EQ(field->text(), edited);
    EXPECT_GE(text->_width(), field->textWidth()) << "the box holds what was typed";

    reopen(save());
    EXPECT_EQ(shown(DrawingType::Textfield).at(0)->drawingLayer()->myTextField()->text(), edited);
}

/// A sheet of one drawing of every type, each in a style of its own.
class EveryTypeSheetTest : public DrawingJourneyTest {
protected:
    /// One drawing of each type in a grid of cells, none of them in the default style.
    void drawEveryTypeInItsOwnStyle()
    {
        constexpr int COLUMNS = 6;
        constexpr Point CELL{200, 190};
        for (std::size_t i = 0; i < ALL_DRAWING_TYPES.size(); ++i) {
            const Point corner{40 + CELL.x * (i % COLUMNS), 30 + CELL.y * (i / COLUMNS)};
            chooseTool(ALL_DRAWING_TYPES[i]);
            const Ref<kyCanvas_Brush> brush = canvas()->brush();
            brush->setColor(0x204060 + 0x0C0000 * static_cast<Colour>(i));
            brush->setAlpha(0.9 - 0.02 * static_cast<double>(i));
            brush->setFillColour(0x602040 + 0x000C00 * static_cast<Colour>(i));
            brush->setFillAlpha(0.2 + 0.03 * static_cast<double>(i));
            brush->setOutlineThickness(2 + static_cast<double>(i % 4));
            drag(corner + Point{20, 30}, corner + Point{150, 120}, {}, 8);
            settle();
        }
    }

    /// The drawings from the bottom up, each with its box on the stage.
    std::vector<std::pair<DrawingType, Rectangle>> stacking() const
    {
        std::vector<std::pair<DrawingType, Rectangle>> order;
        for (const auto& each : canvas()->allValidLayers())
            order.emplace_back(each->drawType(), each->globalRect());
        return order;
    }

    /// Every third pixel of the upper stage, with the pixels of the `leftOut` box blanked.
    std::vector<Colour> look(const Rectangle& leftOut)
    {
        std::vector<Colour> pixels;
        for (double y = 0; y < 620; y += 3)
            for (double x = 0; x < stage()->stageWidth(); x += 3)
                pixels.push_back(leftOut.contains(x, y) ? 0 : pixel(Point{x, y}));
        return pixels;
    }
};

TEST_F(EveryTypeSheetTest, ReopensWithTheSameLookAndStacking)
{
    drawEveryTypeInItsOwnStyle();
    // A press brings a shape to the top of the shapes, and a quick second press sends a line below them all.
    chooseTool(DrawingType::NoCursor);
    const auto oval = shown(DrawingType::Oval).at(0);
    click(Spot(oval));
    const auto line = shown(DrawingType::Line).at(0);
    click(Spot(line));
    advance(100ms);
    click(Spot(line));
    deselect();
    saveSheet("every-drawing-type");

    // A text box centred on a half pixel is laid out again from the whole pixel before it, so its box is left out.
    const Rectangle text = shown(DrawingType::Textfield).at(0)->globalRect().inflated(4, 4);
    const auto order = stacking();
    ASSERT_EQ(order.size(), ALL_DRAWING_TYPES.size());
    EXPECT_EQ(order.front().first, DrawingType::Line);
    const std::vector<Colour> before = look(text);

    reopen(save());
    const auto reopened = stacking();
    ASSERT_EQ(reopened.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(toText(order[i].first));
        EXPECT_EQ(reopened[i].first, order[i].first);
        EXPECT_NEAR(reopened[i].second.x, order[i].second.x, 0.5);
        EXPECT_NEAR(reopened[i].second.y, order[i].second.y, 0.5);
        EXPECT_NEAR(reopened[i].second.width, order[i].second.width, 0.01);
        EXPECT_NEAR(reopened[i].second.height, order[i].second.height, 0.01);
    }
    const std::vector<Colour> after = look(text);
    int differences = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        differences += after[i] != before[i];
    EXPECT_EQ(differences, 0) << "of " << after.size() << " places differ";

    const std::string saved = save();
    reopen(saved);
    EXPECT_EQ(save(), saved) << "a second reopening changes nothing";
}

} // namespace
} // namespace velmora::older
