#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/editor/kyCanvas_FlyOut.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/List1.h"
#include "core/ui/values/NumberStepper1.h"
#include "tests/apps/tools/AnnotationRoad.h"

namespace velmora {

/// The selection editor of a whole tool, as a teacher works it: drawings made with the tool panel, grown by the
/// tool's own size step, then turned, resized, recoloured and set through the editor's handles, steppers, pickers
/// and fly-out, and kept through a save and an open.
template <class ToolTest>
class EditorRoad : public AnnotationRoad<ToolTest> {
protected:
    using DrawingType = older::DrawingType;
    using Handles = older::kyCanvas_EditorResizers;
    using Drawing = Ref<older::kyCanvas_Layer>;

    Ref<older::kyCanvas_Editor> editor() const { return this->canvas()->editor(); }
    Handles& handles() const { return *editor()->resizerLayer(); }

    Drawing firstOf(DrawingType type) const
    {
        for (const Drawing& object : this->canvas()->allValidLayers()) {
            if (object->drawType() == type)
                return object;
        }
        return nullptr;
    }

    Drawing drawAt(DrawingType type, std::size_t place)
    {
        this->chooseTool(type);
        const Point from = this->spot(place);
        this->drag(from, Point{from.x + 100, from.y + 70}, {}, 8);
        this->advance(700ms);
        return this->canvas()->layer();
    }

    /// With the select tool, by a press on the drawing itself, after letting go of what was selected.
    void select(const Drawing& object)
    {
        this->key(KeyCode::ESCAPE);
        this->advance(700ms);
        const auto drawn = object->drawingLayer();
        const bool hasEnds = older::isLineType(object->drawType()) || older::isMarkType(object->drawType());
        const Point at = hasEnds ? drawn->localToGlobal((object->head() + object->tail()) / 2)
                                 : object->getBounds(this->stage().get()).centre();
        this->click(at);
        this->advance(700ms);
        ASSERT_EQ(editor()->currentLayer(), object);
        ASSERT_TRUE(editor()->visible());
    }

    void dragBy(const Ref<DisplayObject>& control, Point offset)
    {
        const Point from = control->localToGlobal({});
        this->drag(from, from + offset, {}, 6);
        this->advance(700ms);
    }

    void chooseColour(older::kyPickerSimple& component, int row, int col)
    {
        this->click(component.picker());
        this->advance(700ms);
        ASSERT_TRUE(component.panel()->visible());
        this->click(component.panel()->cellLocation(row, col));
        this->advance(700ms);
    }

    /// A turned box grows along its own axes by its corner handle, and its outline picker recolours it alone.
    void turnGrowAndRecolour(const Drawing& box, double zoom)
    {
        select(box);
        this->key(KeyCode::R, {.shift = true});
        this->advance(700ms);
        ASSERT_EQ(box->lastKnownRotation(), -90);
        const Point size{double(box->_width()), double(box->_height())};
        const auto clip = editor()->rotationLayer();
        const Point from = handles().boxResizer(Handles::BR)->localToGlobal({});
        this->drag(from, clip->localToGlobal(clip->globalToLocal(from) + Point{30, 20}), {}, 6);
        this->advance(700ms);
        EXPECT_NEAR(box->_width(), size.x + 30 / zoom, 1);
        EXPECT_NEAR(box->_height(), size.y + 20 / zoom, 1);
        const Colour brushColour = this->canvas()->brush()->color();
        chooseColour(*editor()->picker()->myPicker(), 2, 2);
        EXPECT_EQ(box->colour(), 0xFF0000u);
        EXPECT_EQ(this->canvas()->brush()->color(), brushColour);
        this->sheet("editor-turned-box");
    }

    /// Pulled along its own direction, the head goes as far as the pointer.
    void pullTheHeadAlong(const Drawing& line, double zoom)
    {
        select(line);
        const auto headOnStage = [&] { return line->drawingLayer()->localToGlobal(line->head()); };
        const Point head = headOnStage();
        const Point along = head - line->drawingLayer()->localToGlobal(line->tail());
        const Point pull = along * (40 / along.length());
        dragBy(handles().resizerHead(), pull);
        EXPECT_NEAR(Point::distance(headOnStage(), head + pull), 0, 2 * zoom);
    }

    /// One step up on the grid's column stepper and on the polygon's side stepper.
    void stepUpTheSteppers(const Drawing& grid, const Drawing& polygon)
    {
        select(grid);
        const int columns = grid->xDivisions();
        this->click(handles().xStepper()->increaseArrow());
        this->advance(700ms);
        EXPECT_EQ(grid->xDivisions(), columns + 1);

        select(polygon);
        const int sides = polygon->polygonSides();
        this->click(handles().polygonStepper()->increaseArrow());
        this->advance(700ms);
        EXPECT_EQ(polygon->polygonSides(), sides + 1);
    }

    /// The number line's fly-out turns its labels off and leaves the line.
    void hideTheLabels(const Drawing& numberLine)
    {
        select(numberLine);
        this->click(handles().labelsFlyOut()->dropDownButton());
        this->advance(700ms);
        this->click(handles().labelsFlyOut()->labelsList()->itemList()[1]);
        this->advance(700ms);
        EXPECT_FALSE(numberLine->showLabels());
        EXPECT_TRUE(numberLine->showNumberLine());
        this->sheet("editor-number-line");
    }

    /// What the editor changed is kept in the document.
    void reopenWithTheEdits(const Drawing& box, const Drawing& grid, const Drawing& polygon)
    {
        const Point boxSize{double(box->_width()), double(box->_height())};
        const int columns = grid->xDivisions();
        const int sides = polygon->polygonSides();
        this->saveAs("edited");
        this->startAgain();
        this->openOrImport("edited", false);
        const Drawing openedBox = firstOf(DrawingType::Rectangle);
        ASSERT_TRUE(openedBox);
        EXPECT_EQ(openedBox->lastKnownRotation(), -90);
        EXPECT_EQ(openedBox->colour(), 0xFF0000u);
        EXPECT_NEAR(openedBox->_width(), boxSize.x, 1);
        EXPECT_NEAR(openedBox->_height(), boxSize.y, 1);
        ASSERT_TRUE(firstOf(DrawingType::Grid));
        EXPECT_EQ(firstOf(DrawingType::Grid)->xDivisions(), columns);
        ASSERT_TRUE(firstOf(DrawingType::RegularPolygon));
        EXPECT_EQ(firstOf(DrawingType::RegularPolygon)->polygonSides(), sides);
        ASSERT_TRUE(firstOf(DrawingType::NumberLine));
        EXPECT_FALSE(firstOf(DrawingType::NumberLine)->showLabels());
    }

    /// How far the right arrow key moves the drawing, on the stage.
    double nudgedRight(const Drawing& object)
    {
        const double before = object->getBounds(this->stage().get()).x;
        this->key(KeyCode::RIGHT);
        this->advance(700ms);
        return object->getBounds(this->stage().get()).x - before;
    }

    /// Sides typed into the polygon's stepper and committed by Enter hand the keys back to the polygon: the arrow
    /// moves it as far as it does when the polygon was selected by a press alone.
    void typeTheSidesThenNudge()
    {
        this->pressPencilButton();
        const Drawing polygon = drawAt(DrawingType::RegularPolygon, 3);
        this->chooseTool(DrawingType::NoCursor);
        select(polygon);
        const double step = nudgedRight(polygon);
        ASSERT_GT(step, 0);

        this->click(handles().polygonStepper()->textField());
        this->advance(700ms);
        this->key(KeyCode::A, {.ctrl = true});
        this->type("12");
        this->key(KeyCode::ENTER);
        this->advance(700ms);
        EXPECT_EQ(polygon->polygonSides(), 12);
        EXPECT_FALSE(handles().polygonStepper()->textField()->isFocused());
        EXPECT_EQ(editor()->currentLayer(), polygon);
        EXPECT_NEAR(nudgedRight(polygon), step, 0.5) << "after Enter in the stepper's field";
    }

    /// A value typed into each stepper of a grid and a number line and committed by Enter hands the keys back as the
    /// polygon's does: the arrow then moves the drawing.
    void typeIntoEveryStepperThenNudge()
    {
        struct Case {
            const char* name;
            DrawingType type;
            Ref<NumberStepper1> (Handles::*stepper)() const;
            const char* typed;
            int (older::kyCanvas_Layer::*value)() const;
            /// A field pressed before the one typed into: the same one, to place the caret, or another.
            Ref<NumberStepper1> (Handles::*pressedFirst)() const = nullptr;
        };
        const Case cases[] = {
            {"grid columns", DrawingType::Grid, &Handles::xStepper, "7", &older::kyCanvas_Layer::xDivisions},
            {"grid rows", DrawingType::Grid, &Handles::yStepper, "6", &older::kyCanvas_Layer::yDivisions},
            {"grid rows after the columns' field", DrawingType::Grid, &Handles::yStepper, "5",
             &older::kyCanvas_Layer::yDivisions, &Handles::xStepper},
            {"number line partitions", DrawingType::NumberLine, &Handles::numberLineStepper, "8",
             &older::kyCanvas_Layer::numberLinePartitions},
            {"number line partitions pressed twice", DrawingType::NumberLine, &Handles::numberLineStepper, "9",
             &older::kyCanvas_Layer::numberLinePartitions, &Handles::numberLineStepper},
            {"number line step", DrawingType::NumberLine, &Handles::numberlineStepSizeStepper, "5",
             &older::kyCanvas_Layer::numberlineStepSize},
            {"number line start", DrawingType::NumberLine, &Handles::numberlineInitialValueStepper, "3",
             &older::kyCanvas_Layer::numberlineInitialValue},
        };
        this->pressPencilButton();
        const Drawing grid = drawAt(DrawingType::Grid, 2);
        const Drawing numberLine = drawAt(DrawingType::NumberLine, 6);
        this->chooseTool(DrawingType::NoCursor);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            const Drawing object = each.type == DrawingType::Grid ? grid : numberLine;
            select(object);
            const double step = nudgedRight(object);
            ASSERT_GT(step, 0);
            const Ref<NumberStepper1> stepper = (handles().*each.stepper)();
            ASSERT_TRUE(stepper->visible() && stepper->stage());

            if (each.pressedFirst) {
                this->click((handles().*each.pressedFirst)()->textField());
                this->advance(700ms);
            }
            this->click(stepper->textField());
            this->advance(700ms);
            this->key(KeyCode::A, {.ctrl = true});
            this->type(each.typed);
            this->key(KeyCode::ENTER);
            this->advance(700ms);
            EXPECT_EQ(((*object).*each.value)(), std::stoi(each.typed));
            EXPECT_FALSE(stepper->textField()->isFocused());
            EXPECT_EQ(editor()->currentLayer(), object);
            EXPECT_NEAR(nudgedRight(object), step, 0.5) << "after Enter in the stepper's field";
        }
    }

    /// A value typed into each of the six stepper fields and given up by Escape: the value in force shows again, the
    /// drawing keeps it and the keys go back to the drawing, which the arrow then moves. Typed and left by Tab, it is
    /// taken as leaving a field takes it, in the polygon's lone field as in the grid's and the number line's, and
    /// the focus stays in a stepper's field.
    void escapeOrTabInEveryStepperField()
    {
        struct Field {
            const char* name;
            DrawingType type;
            Ref<NumberStepper1> (Handles::*stepper)() const;
            int (older::kyCanvas_Layer::*value)() const;
        };
        const Field fields[] = {
            {"polygon sides", DrawingType::RegularPolygon, &Handles::polygonStepper,
             &older::kyCanvas_Layer::polygonSides},
            {"grid columns", DrawingType::Grid, &Handles::xStepper, &older::kyCanvas_Layer::xDivisions},
            {"grid rows", DrawingType::Grid, &Handles::yStepper, &older::kyCanvas_Layer::yDivisions},
            {"number line partitions", DrawingType::NumberLine, &Handles::numberLineStepper,
             &older::kyCanvas_Layer::numberLinePartitions},
            {"number line step", DrawingType::NumberLine, &Handles::numberlineStepSizeStepper,
             &older::kyCanvas_Layer::numberlineStepSize},
            {"number line start", DrawingType::NumberLine, &Handles::numberlineInitialValueStepper,
             &older::kyCanvas_Layer::numberlineInitialValue},
        };
        constexpr int TYPED = 7;
        this->pressPencilButton();
        const Drawing drawings[] = {drawAt(DrawingType::Grid, 2), drawAt(DrawingType::RegularPolygon, 3),
                                    drawAt(DrawingType::NumberLine, 6)};
        this->chooseTool(DrawingType::NoCursor);
        for (const int leavingKey : {KeyCode::ESCAPE, KeyCode::TAB}) {
            for (const Field& field : fields) {
                SCOPED_TRACE(std::string(field.name) + (leavingKey == KeyCode::ESCAPE ? ", Escape" : ", Tab"));
                const Drawing object = *std::ranges::find(drawings, field.type, &older::kyCanvas_Layer::drawType);
                this->click(this->spot(14));
                this->advance(700ms);
                select(object);
                const double step = nudgedRight(object);
                ASSERT_GT(step, 0);
                const Ref<NumberStepper1> stepper = (handles().*field.stepper)();
                const int inForce = ((*object).*field.value)();
                ASSERT_NE(inForce, TYPED);

                this->click(stepper->textField());
                this->advance(700ms);
                this->key(KeyCode::A, {.ctrl = true});
                this->type(std::to_string(TYPED));
                this->key(leavingKey);
                this->advance(700ms);
                EXPECT_EQ(editor()->currentLayer(), object);
                if (leavingKey == KeyCode::TAB) {
                    EXPECT_EQ(((*object).*field.value)(), TYPED);
                    EXPECT_TRUE(is<NumberStepper1>(this->stage()->focus()->parent())) << "Tab goes to a field";
                    continue;
                }
                EXPECT_EQ(((*object).*field.value)(), inForce);
                EXPECT_EQ(stepper->textField()->text(), std::to_string(inForce));
                EXPECT_FALSE(stepper->textField()->isFocused());
                EXPECT_NEAR(nudgedRight(object), step, 0.5) << "after Escape in the stepper's field";
                EXPECT_EQ(stepper->textField()->text(), std::to_string(inForce));
            }
        }
    }

    /// New texts of the text tool, each stepped by one press of a text size button. Just after the box is made its
    /// entry runs with the row shown, and the press ends the entry and steps at once. Once a word is typed the row
    /// is hidden until the typing ends: by a press where the button stands, which brings the row back under the
    /// pointer, or by the select tool; then one press steps. The texts keep what they hold, and the document the
    /// sizes they were stepped to.
    void stepTheSizeOfNewTexts()
    {
        enum class Typing { None, EndedByAPressThere, EndedByTheSelectTool };
        struct Case {
            const char* name;
            bool larger;
            Typing typing;
            /// From the text tool's 24 pixels at 96 dots per inch, one step.
            int stepped;
        };
        const Case cases[] = {
            {"larger while the entry runs", true, Typing::None, 33},
            {"smaller while the entry runs", false, Typing::None, 15},
            {"larger after a press where the button stands", true, Typing::EndedByAPressThere, 33},
            {"smaller after the select tool", false, Typing::EndedByTheSelectTool, 15},
        };
        constexpr const char* TYPED = "big";
        this->pressPencilButton();
        std::vector<std::pair<Drawing, const Case*>> texts;
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            const Case& each = cases[index];
            SCOPED_TRACE(each.name);
            const auto button = each.larger ? editor()->increaseTextSizeButton() : editor()->decreaseTextSizeButton();
            this->chooseTool(DrawingType::Textfield);
            this->click(this->spot(2 * index));
            // The entry has started, and no layout of the editor has hidden the row yet.
            this->advance(150ms);
            const Drawing text = this->canvas()->layer();
            ASSERT_EQ(text->drawType(), DrawingType::Textfield);
            ASSERT_TRUE(this->canvas()->textEditing());
            if (each.typing != Typing::None) {
                this->type(TYPED);
                this->advance(300ms);
                EXPECT_FALSE(this->isShown(button)) << "the row is hidden while the text is typed";
                if (each.typing == Typing::EndedByAPressThere)
                    this->click(button);
                else
                    this->chooseTool(DrawingType::NoCursor);
                this->advance(700ms);
                ASSERT_FALSE(this->canvas()->textEditing());
                EXPECT_EQ(text->txtSize(), 24);
                EXPECT_TRUE(this->isReachable(button));
            }
            ASSERT_TRUE(this->isShown(button));
            const std::string holds = each.typing == Typing::None ? this->canvas()->currentTextField()->text() : TYPED;
            const double height = text->drawingLayer()->getRect(this->stage()).height;
            const std::string sheet = std::string("editor-text-size-") + (each.larger ? "up-" : "down-") +
                                      std::to_string(static_cast<int>(each.typing));
            this->sheet(sheet + "-before");
            this->click(button);
            this->advance(700ms);
            this->sheet(sheet + "-after");
            EXPECT_FALSE(this->canvas()->textEditing());
            EXPECT_EQ(text->txtSize(), each.stepped);
            EXPECT_EQ(text->drawingLayer()->myTextField()->text(), holds);
            const double drawn = text->drawingLayer()->getRect(this->stage()).height;
            if (each.larger)
                EXPECT_GT(drawn, 1.2 * height);
            else
                EXPECT_LT(drawn, 0.8 * height);
            EXPECT_EQ(editor()->currentLayer(), text);
            texts.emplace_back(text, &each);
        }

        this->pressPencilButton();
        this->saveAs("text sizes.xml");
        const List records = this->savedDocument("text sizes.xml")["annotationArray"].list();
        const std::vector<Drawing> drawn = this->canvas()->allValidLayers();
        ASSERT_EQ(records.size(), drawn.size());
        for (const auto& [text, each] : texts) {
            SCOPED_TRACE(each->name);
            const Record record = records[std::ranges::find(drawn, text) - drawn.begin()].record();
            EXPECT_EQ(record["textSize"].toInt(), each->stepped);
            // A document keeps no trailing white space.
            EXPECT_EQ(record["text"].text(),
                      each->typing == Typing::None ? older::kyCanvas_Brush::defaultTextMessage() : std::string(TYPED));
        }
    }

    /// Five drawings made with the tool panel and grown by the tool's size step, each edited, then reopened.
    void runTheEditorRoad(const std::function<void()>& scaleUp)
    {
        this->pressPencilButton();
        ASSERT_TRUE(this->layer()->isAnnotationOn());
        const Drawing box = drawAt(DrawingType::Rectangle, 0);
        const Drawing line = drawAt(DrawingType::Line, 1);
        const Drawing grid = drawAt(DrawingType::Grid, 2);
        const Drawing polygon = drawAt(DrawingType::RegularPolygon, 3);
        const Drawing numberLine = drawAt(DrawingType::NumberLine, 6);
        this->chooseTool(DrawingType::NoCursor);
        scaleUp();
        const double zoom = this->layer()->scaleMultiplier();
        ASSERT_GT(zoom, 1);

        ASSERT_NO_FATAL_FAILURE(turnGrowAndRecolour(box, zoom));
        pullTheHeadAlong(line, zoom);
        stepUpTheSteppers(grid, polygon);
        hideTheLabels(numberLine);
        reopenWithTheEdits(box, grid, polygon);
    }
};

} // namespace velmora
