/*
 * Puts the canvas through interrupted gestures and damaged or older records, and checks that it
 * stays usable. The gesture tests end a stroke, a move or a text edit by a key, a tool or
 * switching off, then look for leftovers such as a panel deaf to the pointer or an object still
 * following it. The record tests save a real drawing, alter a copy of its record and reload it, so
 * that only the altered value differs from ordinary data. Several then save again, to see that the
 * repaired drawing is also stored in order.
 */
#include "annotation/ui/canvas/CanvasPictureLayer.h"
#include "annotation/ui/drawings/CountRange.h"
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/events/ImageLayerEvent.h"
#include "platform/events/KeyCode.h"
#include "platform/text/TextField.h"
#include "tests/annotation/ui/AnnotationTest.h"

namespace velmora::older {
namespace {

/// Stands in for the application's pictures, and counts what the canvas deletes of them.
class CountingPictures : public Sprite, public CanvasPictureLayer {
public:
    Ref<DisplayObject> selectedPicture() const override { return nullptr; }
    // Answers true although no picture is held, so the count shows how often the canvas asked for
    // a deletion.
    bool deleteSelected() override
    {
        ++deletions;
        return true;
    }
    void deselectAll() override {}

    int deletions = 0;
};

class CanvasFaultsTest : public AnnotationTest {
protected:
    /// The saved record of one drawing of that type.
    Record recordOf(DrawingType type, Point from = {300, 200}, Point to = {500, 320})
    {
        draw(type, from, to);
        const List records = save();
        // Earlier drawings stay on the canvas and come first in the list, so the last record is
        // the one just drawn. The copy lets a test alter it without touching the saved list.
        return records[records.size() - 1].record().copy();
    }

    /// A text box with accents typed in, then the select tool chosen.
    void writeAText()
    {
        chooseTool(DrawingType::Textfield);
        click(Point{300, 300});
        settle();
        // Typing replaces the default text of the new box, so these three letters are the whole
        // text that later checks read back.
        type("Été");
        chooseTool(DrawingType::NoCursor);
    }

    std::vector<Ref<kyCanvas_Layer>> loaded() const
    {
        const auto all = canvas()->allValidLayers();
        return {all.begin(), all.end()};
    }

    Ref<kyCanvas_Layer> loadedOf(DrawingType type) const
    {
        // The first match in the canvas's order wins; null means that no drawing of that type is
        // there.
        for (const auto& each : loaded())
            if (each->drawType() == type)
                return each;
        return nullptr;
    }
};

TEST_F(CanvasFaultsTest, AKeyDuringAStrokeEndsItAndThePanelHearsAgain)
{
    chooseTool(DrawingType::Rectangle);
    press(Point{300, 200});
    move(Point{400, 260});
    move(Point{450, 300});
    // The key arrives while the pointer is still down, so the release further on finds the stroke
    // already over.
    keyDown(KeyCode::A);
    keyUp(KeyCode::A);
    settle();
    release(Point{450, 300});
    settle();
    EXPECT_EQ(canvas()->drawMode(), DrawingType::NoCursor);
    // While this is false, nothing inside the layer receives the pointer, and the tool buttons
    // could not be clicked.
    EXPECT_TRUE(layer->mouseChildren());

    chooseTool(DrawingType::Oval);
    EXPECT_EQ(canvas()->drawMode(), DrawingType::Oval);
}

TEST_F(CanvasFaultsTest, DeletingTheLastObjectDuringItsMoveEndsTheMoveAndThePanelHearsAgain)
{
    const auto shield = findNamed("_noTouchRectangle");
    draw(DrawingType::Rectangle);
    press(Point{400, 260});
    move(Point{420, 280});
    move(Point{440, 300});
    ASSERT_TRUE(canvas()->dragging());
    // The dragged object vanishes before the release, so the end of the move cannot wait for that
    // release.
    key(KeyCode::DELETE);
    settle();
    EXPECT_TRUE(loaded().empty());
    EXPECT_FALSE(canvas()->dragging());
    release(Point{440, 300});
    settle();

    chooseEraser();
    // With the eraser chosen, the shield covers the colours and takes the pointer. It can be the
    // target here only if the layer passes the pointer to its children again after the broken
    // move.
    EXPECT_EQ(stage()->pointerTargetAt(layer->colourPicker()->myPicker()->localToGlobal({10, 10})), shield);
    chooseTool(DrawingType::Oval);
    drag(Point{300, 200}, Point{500, 320}, {}, 8);
    settle();
    EXPECT_EQ(loaded().size(), 1U);
}

TEST_F(CanvasFaultsTest, SwitchingOffDuringAMoveEndsItAsAReleaseWould)
{
    const auto line = draw(DrawingType::Line, {300, 200}, {500, 200});
    press(Point{400, 200});
    move(Point{420, 260});
    move(Point{440, 300});
    layer->toggleCanvas(false);
    settle();
    EXPECT_FALSE(canvas()->dragging());
    // Taken after switching off and before the late release. From here on neither the release nor
    // any move may shift the line, not even once the canvas is on again.
    const Rectangle dropped = line->globalRect();
    release(Point{440, 300});
    move(Point{100, 600});
    settle();
    EXPECT_EQ(line->globalRect(), dropped);

    layer->toggleCanvas(true);
    settle();
    move(Point{700, 500});
    EXPECT_EQ(line->globalRect(), dropped);
    EXPECT_TRUE(layer->mouseChildren());
}

TEST_F(CanvasFaultsTest, ANumberLineWithHiddenLabelsKeepsTheirColour)
{
    constexpr Colour LABEL_COLOUR = 0x3366AA;
    const auto line = draw(DrawingType::NumberLine, {300, 300}, {700, 300});
    line->setTextColour(LABEL_COLOUR);
    line->setShowLabels(false);
    // Redrawn with the labels hidden before saving, so the colour has to outlast a drawing pass
    // that shows no label.
    line->redraw();
    const List records = save();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]["textColour"].toUint(), LABEL_COLOUR);

    reload(records);
    const auto back = loadedOf(DrawingType::NumberLine);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->showLabels());
    EXPECT_EQ(back->textColour(), LABEL_COLOUR);
}

/// Stored drawings whose counts, spacings and sizes lie outside what the editor's steppers allow.
class OutOfRangeRecordsTest : public CanvasFaultsTest {
protected:
    static constexpr double HUGE_COUNT = 1e9;
    static constexpr double NARROW = 40;

    /// A polygon, two grids, two number lines, two rulers and an oval without a place, in that order.
    List records()
    {
        // Each call of recordOf also leaves its drawing on the canvas. That does no harm, as
        // reloading replaces them all with the list built here.
        Record polygon = recordOf(DrawingType::RegularPolygon);
        polygon.set("polygonSides", HUGE_COUNT);
        Record grid = recordOf(DrawingType::Grid, {300, 200}, {330, 230});
        grid.set("xDivisions", HUGE_COUNT);
        grid.set("yDivisions", -5.0);
        // Narrower than one pixel a column.
        Record narrow = grid.copy();
        // 100 columns across 40 pixels leave 0.4 of a pixel for each.
        for (const auto* key : {"xDivisions", "yDivisions"})
            narrow.set(key, 100.0);
        for (const auto* key : {"_width", "_height"})
            narrow.set(key, NARROW);
        Record numberLine = recordOf(DrawingType::NumberLine, {300, 400}, {700, 400});
        numberLine.set("numberLinePartitions", 4.0);
        // A label at every 1000th partition reaches far past the 4 partitions of this line. The
        // copy made next takes the same spacing along and adds a huge count.
        numberLine.set("labelsVisibleEvery", 1000.0);
        Record many = numberLine.copy();
        many.set("numberLinePartitions", HUGE_COUNT);
        Record ruler = recordOf(DrawingType::Ruler, {300, 500}, {700, 500});
        // A separate copy, so that one ruler stores a spacing of zero and the other NaN.
        Record nanRuler = ruler.copy();
        ruler.set("rulerSpacing", 0.0);
        nanRuler.set("rulerSpacing", NaN);
        Record lost = recordOf(DrawingType::Oval);
        lost.set("x", NaN);

        List all;
        for (const Record& each : {polygon, grid, narrow, numberLine, many, ruler, nanRuler, lost})
            all.push(Value::ofRecord(each));
        return all;
    }

    /// The loaded drawing holds its values within the editor's ranges and measures finite.
    void expectHeldToTheRanges(const Ref<kyCanvas_Layer>& each)
    {
        // The one oval in the list has NaN for its x, so no oval may come through the load.
        EXPECT_NE(each->drawType(), DrawingType::Oval);
        EXPECT_TRUE(isfinite(each->drawingLayer()->width()));
        switch (each->drawType()) {
        case DrawingType::RegularPolygon:
            EXPECT_EQ(each->polygonSides(), POLYGON_SIDES.highest);
            break;
        case DrawingType::Grid:
            // One expectation serves both grids: the 1e9 of the first and the 100 of the narrow
            // one both come out as the highest count.
            EXPECT_EQ(each->xDivisions(), GRID_DIVISIONS.highest);
            EXPECT_GE(each->drawingLayer()->width(), NARROW);
            EXPECT_GE(each->drawingLayer()->height(), NARROW);
            break;
        case DrawingType::NumberLine:
            // A range rather than one value, because both number lines pass here, one stored with
            // 4 partitions and the other with 1e9.
            EXPECT_GE(each->numberLinePartitions(), NUMBER_LINE_PARTITIONS.lowest);
            EXPECT_LE(each->numberLinePartitions(), NUMBER_LINE_PARTITIONS.highest);
            for (const auto& label : findAll<TextField>(each)) {
                EXPECT_TRUE(isfinite(label->width()));
                EXPECT_LT(label->width(), stage()->stageWidth());
            }
            break;
        case DrawingType::Ruler:
            // Zero and NaN both end at a spacing of 2.
            EXPECT_EQ(each->rulerSpacing(), 2);
            break;
        default:
            break;
        }
    }
};

TEST_F(OutOfRangeRecordsTest, LoadHeldToTheEditorsRanges)
{
    reload(records());

    const auto all = loaded();
    ASSERT_EQ(all.size(), 7U) << "the oval without a place is left out";
    ASSERT_EQ(all[1]->drawType(), DrawingType::Grid);
    // Checked by position, since only the first grid stored -5 rows. The narrow grid, next in the
    // list, stored 100 and would not give the lowest count.
    EXPECT_EQ(all[1]->yDivisions(), GRID_DIVISIONS.lowest);
    for (const auto& each : all) {
        SCOPED_TRACE(toText(each->drawType()));
        expectHeldToTheRanges(each);
    }
}

TEST_F(CanvasFaultsTest, ATextOfUnusableSizeLoadsAtAUsableOne)
{
    writeAText();
    const List saved = save();
    ASSERT_EQ(saved.size(), 1U);
    for (const double size : {std::numeric_limits<double>::infinity(), -3.0, NaN, 1e12}) {
        SCOPED_TRACE(size);
        // A fresh copy for each size, taken from the record as it was saved.
        Record record = saved[0].record().copy();
        record.set("textSize", size);
        List records;
        records.push(Value::ofRecord(record));
        reload(records);
        const auto text = loadedOf(DrawingType::Textfield);
        ASSERT_TRUE(text);
        // The test asks for a finite size above 0 and up to 1000, and leaves open which size
        // replaces each bad one.
        EXPECT_TRUE(isfinite(text->txtSize()));
        EXPECT_GT(text->txtSize(), 0);
        EXPECT_LE(text->txtSize(), 1000);
    }
}

TEST_F(CanvasFaultsTest, TheTabKeyLeadsNoTypingIntoATextThatIsNotBeingEdited)
{
    writeAText();
    const List saved = save();
    // A finished text, and the same text opened again from its record.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "finished");
        if (reopened)
            reload(saved);
        // Hiding the editor leaves the text unselected, so the typing below has no proper target.
        canvas()->hideEditor();
        settle();
        // Tab moves the focus one stop at a time; several presses give it the chance to reach the
        // text's field if that field can take it.
        for (int presses = 0; presses < 3; ++presses)
            key(KeyCode::TAB);
        type("zz");
        settle();
        EXPECT_EQ(loadedOf(DrawingType::Textfield)->drawingLayer()->myTextField()->text(), "Été");
    }
}

TEST_F(CanvasFaultsTest, AStoredStrokeInANewStyleStartsAtItsOwnStartAndUnusableEntriesAreSkipped)
{
    constexpr Colour FIRST = 0xCC2200;
    constexpr Colour SECOND = 0x0044CC;
    chooseTool(DrawingType::FreeDraw);
    drag(Point{300, 200}, Point{500, 200}, {}, 4);
    settle();
    chooseTool(DrawingType::NoCursor);
    Record record = save()[0].record().copy();
    const Point origin{record["x"].toNumber(), record["y"].toNumber()};
    // The second stroke changes colour without asking to move there first.
    List path;
    // An entry holds a start and an end relative to the origin, then a colour and the flag that
    // asks for a move to the start. The last two entries have NaN in a place and must leave no
    // mark.
    for (const List& entry : {List({0.0, 0.0, 100.0, 0.0, FIRST, true, 8.0, 1.0}),
                              List({100.0, 150.0, 200.0, 150.0, SECOND, false, 8.0, 1.0}),
                              List({NaN, 150.0, 250.0, 150.0}), List({200.0, 150.0, 250.0, NaN})})
        path.push(Value(entry));
    record.set("pa", Value(path));
    List records;
    records.push(Value::ofRecord(record));
    reload(records);
    ASSERT_EQ(loaded().size(), 1U);
    paint();

    EXPECT_EQ(pixel(origin + Point{50, 0}), FIRST);
    EXPECT_EQ(pixel(origin + Point{150, 150}), SECOND);
    // These two spots must stay white. The first lies on a join from the first stroke's end at
    // 100, 0 down to 100, 150; the second lies halfway along a slanted line from that end straight
    // to 200, 150.
    EXPECT_EQ(pixel(origin + Point{100, 75}), 0xFFFFFF);
    EXPECT_EQ(pixel(origin + Point{150, 75}), 0xFFFFFF);
}

TEST_F(CanvasFaultsTest, AStoredPointFarBeyondAnyScreenIsSkippedAndTheStrokeKeepsItsPlace)
{
    Record record = recordOf(DrawingType::FreeDraw, {300, 200}, {500, 320});
    const List path = record["pa"].list();
    // Entries 1 and 2 are about to be spoilt, so more than three are needed to keep a sound first
    // entry and at least one after the gap.
    ASSERT_GT(path.size(), 3U);
    List damaged;
    for (std::size_t index = 0; index < path.size(); ++index) {
        List entry = path[index].list().copy();
        // Two far places on one entry overflowed a sum of them; one alone moved the origin out of reach.
        if (index == 1)
            entry.items()[0] = Value(-1e308);
        if (index == 2)
            entry.items()[2] = entry.items()[3] = Value(1e308);
        damaged.push(Value(entry));
    }
    record.set("pa", Value(damaged));
    List records;
    records.push(Value::ofRecord(record));
    reload(records);
    ASSERT_EQ(loaded().size(), 1U);

    const Record saved = save()[0].record();
    // The drawing's place is worked out from its path, so it holds only if the far points are left
    // out of that sum. One pixel of difference is allowed.
    EXPECT_NEAR(saved["x"].toNumber(), record["x"].toNumber(), 1);
    EXPECT_NEAR(saved["y"].toNumber(), record["y"].toNumber(), 1);
    EXPECT_EQ(saved["pa"].list().size(), path.size() - 2);
    // A second round must lose nothing more: the two skipped entries are gone from the new record
    // and the rest are sound.
    reload(save());
    EXPECT_EQ(save()[0].record()["pa"].list().size(), path.size() - 2);
}

TEST_F(CanvasFaultsTest, TheObjectFramedOnReturningToSelectIsTheOneThatKeysActOn)
{
    const auto first = draw(DrawingType::Rectangle, {200, 200}, {320, 300});
    const auto second = draw(DrawingType::Oval, {500, 200}, {620, 300});
    // Going to the pen and back gives up the selection and has the canvas pick the latest drawing
    // by itself, without a click.
    chooseTool(DrawingType::FreeDraw);
    chooseTool(DrawingType::NoCursor);
    ASSERT_TRUE(editor()->visible());
    EXPECT_EQ(editor()->currentLayer(), second);
    // The frame and the canvas are asked separately. If they disagreed, the keys below could move
    // or delete a drawing other than the framed one.
    EXPECT_EQ(canvas()->layer(), second);

    const Rectangle before = second->globalRect();
    key(KeyCode::RIGHT);
    settle();
    EXPECT_GT(second->globalRect().x, before.x);
    key(KeyCode::DELETE);
    settle();
    EXPECT_EQ(loaded(), std::vector<Ref<kyCanvas_Layer>>{first});
}

TEST_F(CanvasFaultsTest, AnEndHandleReleasedOnTheOtherKeepsTheLinesEnds)
{
    for (const DrawingType type : {DrawingType::Line, DrawingType::Arrow, DrawingType::NumberLine}) {
        SCOPED_TRACE(toText(type));
        const auto line = draw(type, {300, 300}, {600, 300});
        const auto handles = editor()->resizerLayer();
        const Point tail = handles->resizerTail()->localToGlobal({});
        // The head is dropped exactly on the tail. A line of no length has no direction, and
        // dividing by that length would give NaN.
        drag(handles->resizerHead()->localToGlobal({}), tail, {}, 8);
        settle();
        const Point head = line->drawingLayer()->localToGlobal(line->head());
        // One sum tests both numbers, since NaN or infinity in either keeps the sum from being
        // finite.
        EXPECT_TRUE(isfinite(head.x + head.y));
        EXPECT_TRUE(isfinite(line->tail().x + line->tail().y));
        EXPECT_NE(line->head(), line->tail());
        const Rectangle box = line->globalRect();
        EXPECT_TRUE(isfinite(box.x + box.y + box.width + box.height));
        layer->clearEverything();
        settle();
    }
}

TEST_F(CanvasFaultsTest, ATurnedTextEditedBrieflyStaysTurned)
{
    writeAText();
    const auto text = loadedOf(DrawingType::Textfield);
    ASSERT_TRUE(text);
    ASSERT_EQ(editor()->currentLayer(), text);
    key(KeyCode::R, {.shift = true});
    settle();
    const double turned = text->currentRotation();
    // Without a real turn, the comparison after each edit would prove nothing.
    ASSERT_NE(turned, 0);

    // Ended by a key or by choosing a tool, before and after the edit has settled in.
    const std::function<void()> endings[] = {[&] { key(KeyCode::ESCAPE); }, [&] { click(controls().textButton); }};
    for (const auto& end : endings) {
        // Each ending is tried 30 ms and 400 ms into the edit. A text is edited upright, so its
        // turn has to come back even when the edit stops almost at once.
        for (const Milliseconds held : {Milliseconds(30), Milliseconds(400)}) {
            SCOPED_TRACE(held.count());
            chooseTool(DrawingType::NoCursor);
            click(text->globalRect().centre());
            advance(10ms);
            // The first click may only select the text; a second one follows if editing has not
            // begun.
            if (!canvas()->textEditing())
                click(text->globalRect().centre());
            ASSERT_TRUE(canvas()->textEditing());
            advance(held);
            end();
            settle();
            EXPECT_FALSE(canvas()->textEditing());
            EXPECT_EQ(text->currentRotation(), turned);
            EXPECT_EQ(text->drawingLayer()->myTextField()->text(), "Été");
        }
    }
}

TEST_F(CanvasFaultsTest, APictureDroppedOnTheTrashIsDeletedOnlyWhileThePanelShows)
{
    const auto pictures = make<CountingPictures>();
    canvas()->setImportedImageLayer(pictures);
    // Worked out once while the panel shows, so the later drops reach the same spot even when the
    // button is not there.
    const Point trash = layer->trashButton()->localToGlobal({25, 25});
    const auto dropOnTrash = [&] {
        // Starts away from the trash, so each drop really travels onto it and is not left over
        // from the one before.
        move(Point{100, 100});
        ImageLayerEvent::fire(pictures, ImageLayerEvent::START_DRAG, {});
        move(trash);
        ImageLayerEvent::fire(pictures, ImageLayerEvent::STOP_DRAG, {});
        settle();
    };
    dropOnTrash();
    EXPECT_EQ(pictures->deletions, 1);

    click(layer->panel()->miniPanel());
    settle();
    dropOnTrash();
    EXPECT_EQ(pictures->deletions, 1);
    // Opens the panel again, so that in the last case only the switched-off canvas can be what
    // prevents the deletion.
    click(layer->panel()->miniPanel());
    settle();

    layer->toggleCanvas(false);
    settle();
    dropOnTrash();
    EXPECT_EQ(pictures->deletions, 1);
}

TEST_F(CanvasFaultsTest, OlderPathKeysLoadAndTurnsAreKeptInWholeDegrees)
{
    chooseTool(DrawingType::FreeDraw);
    drag(Point{300, 200}, Point{500, 260}, {}, 6);
    settle();
    chooseTool(DrawingType::NoCursor);
    Record record = save()[0].record().copy();
    const Value path = record["pa"];
    Record older = record.copy();
    // The current key is taken out, so the path can only be read from the older one.
    older.erase("pa");
    older.set("pathPointsArray", path);
    older.set("rotation", 30.6);
    List records;
    records.push(Value::ofRecord(older));
    reload(records);

    const auto drawing = loadedOf(DrawingType::FreeDraw);
    ASSERT_TRUE(drawing);
    EXPECT_GT(drawing->drawingLayer()->width(), 100);
    // The fraction is cut off and not rounded: 30.6 becomes 30, where rounding would give 31.
    EXPECT_EQ(drawing->currentRotation(), 30);
    const Record again = save()[0].record();
    EXPECT_EQ(again["rotation"].toNumber(), 30);
    // Saving goes back to the current key, with as many entries as were read from the older one.
    EXPECT_EQ(again["pa"].list().size(), path.list().size());
}

} // namespace
} // namespace velmora::older
