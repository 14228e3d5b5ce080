/*
 * Checks grids of buttons built from tables in a bag, and the colour panel that hides itself after
 * a pick. addArray records each finished click as row and column digits, so "02 " means row 0,
 * column 2, and lights writes the first row's highlights as stars and dots. The tests click cells
 * or points on the stage and compare both strings, also when the owner rebuilds or drops the array
 * during a click.
 */
#include "core/ui/buttons/ButtonArray1.h"

#include "core/events/ButtonArrayEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/ColourButtonArrayPanel1.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class ButtonArrayTest : public StageTest {
protected:
    template <class T = ButtonArray1>
    Ref<T> addArray(const Bag& options)
    {
        const Bag bag{{"x", 100}, {"y", 100}, {"numColumns", 3}, {"drawWidth", 304}, {"drawHeight", 40}};
        const auto array = DisplayObject1::create<T>(stage(), bag.with(options));
        // Tests that build several arrays in a loop need an empty record for each.
        heard.clear();
        array->addEventListener(ButtonArrayEvent::CLICK_END, array, [this](ButtonArrayEvent& event) {
            heard += numberText(event.clickRow) + numberText(event.clickColumn) + " ";
        });
        return array;
    }

    static std::string lights(const Ref<ButtonArray1>& array)
    {
        std::string text;
        for (const Ref<Button1>& cell : array->table()[0])
            text += cell->highlightShape()->visible() ? '*' : '.';
        return text;
    }

    std::string heard;
};

TEST_F(ButtonArrayTest, ClicksActAsButtonsTogglesOrARadioGroup)
{
    // Without toggling, uniqueSelection changes nothing. Free toggles start lit: the click on 0
    // puts it out, and two clicks on 2 bring it back to lit, giving ".**". In a radio group column
    // 0 is selected from the start, so the click on it and the second click on 2 change nothing
    // and are not heard.
    const struct {
        bool toggle;
        bool unique;
        const char* lights;
        const char* heard;
    } modes[] = {
        {false, true, "...", "00 02 02 "},
        {true, false, ".**", "00 02 02 "},
        {true, true, "..*", "02 "},
    };
    for (const auto& mode : modes) {
        const auto array = addArray({{"toggleButtons", mode.toggle}, {"uniqueSelection", mode.unique}});
        for (const int column : {0, 2, 2})
            click(array->table()[0][column]);
        EXPECT_EQ(lights(array), mode.lights);
        EXPECT_EQ(heard, mode.heard);
        // The last clicked column is remembered in each mode, even where nothing lights up.
        EXPECT_EQ(array->currentSelectionColumn(), 2);
        array->removeFromParent();
    }
}

TEST_F(ButtonArrayTest, ARadioGroupHasOneLitCellThroughSelectionsAndRedrawing)
{
    const auto array = addArray({{"toggleButtons", true}, {"uniqueSelection", true}});
    array->setSelection(0, 1);
    // The array has a single row, so row 1 does not exist and the selection stays at column 1.
    // Selecting from code sends no click event either.
    array->setSelection(1, 0);
    EXPECT_EQ(lights(array), ".*.");
    EXPECT_EQ(heard, "");

    // The redraw replaces the cells while column 1 is selected. The click after it must put out
    // the new cell there, and the count of 3 shows that no old cells stay behind.
    array->draw();
    click(array->table()[0][2]);
    EXPECT_EQ(lights(array), "..*");
    EXPECT_EQ(findAll<Button1>(array).size(), 3U);
}

TEST_F(ButtonArrayTest, CellsKeepTheirOwnWidthsAndShareOneFontSize)
{
    const auto wide = [](double width) { return Bag{{"drawWidth", width}}; };
    const List row{wide(60), wide(120), wide(80)};
    // The label table is ragged, with two texts and then one for three columns, so cells without a
    // text have to be accepted.
    const auto array = addArray({{"numRows", 2},
                                 {"drawHeight", 82},
                                 {"overrideDrawWidth", false},
                                 {"buttonShapeInitArray", ButtonArray1::Table<Value>(2, {row.begin(), row.end()})},
                                 {"labelTextArray", ButtonArray1::Table<std::string>{{"Few", "Many"}, {"Bead"}}},
                                 {"maximumFontSize", 16}});
    // With gaps of 2, the third column starts at 60 + 2 + 120 + 2 = 184. The height of 82 less one
    // gap leaves 40 for each row, so the second starts at 42.
    EXPECT_EQ(array->table()[1][2]->shape()->getRect(array.get()), (Rectangle{184, 42, 80, 40}));
    for (const auto& label : findAll<TextFieldFitted1>(array))
        EXPECT_EQ(label->textFormatInit()["size"].toNumber(), 16);
}

TEST_F(ButtonArrayTest, APaletteHidesAfterAPickOrAPressElsewhereButNotOnAGap)
{
    const auto panel = addArray<ColourButtonArrayPanel1>(
        {{"numRows", 2}, {"colourArray", ButtonArray1::Table<int>{{0xFF0000, -1, 0x00FF00}, {0, 1, 0x0000FF}}}});
    // The panel sets its own width; the 304 that addArray passes does not count.
    EXPECT_EQ(panel->drawWidth(), 102);
    EXPECT_EQ(pixel({187, 151}), 0x0000FFU);
    // The -1 in the first row leaves a gap, where grey shows in place of a button. Pressing there
    // is neither a pick nor a press elsewhere, so the panel stays.
    EXPECT_EQ(pixel({151, 115}), 0x808080U);

    click({151, 115});
    EXPECT_TRUE(panel->visible());
    click({187, 151});
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(heard, "12 ");

    panel->removeFromParent();
    // Made visible while off the stage and then added, the panel must still notice a press
    // elsewhere.
    panel->setVisible(true);
    stage()->addChild(panel);
    press({600, 600});
    EXPECT_FALSE(panel->visible());
}

TEST_F(ButtonArrayTest, AnOwnerMayRebuildTheArrayOrDropItInsideAClick)
{
    for (const bool drop : {false, true}) {
        Ref<ColourButtonArrayPanel1> panel = addArray<ColourButtonArrayPanel1>(
            {{"toggleButtons", true}, {"colourArray", ButtonArray1::Table<int>{{0xFF0000, 0x00FF00, 0x0000FF}}}});
        const Weak<ColourButtonArrayPanel1> watched = panel;
        const Weak<Button1> clicked = panel->table()[0][1];
        // Runs while the clicked cell is still sending its event, so both the redraw and the drop
        // take that cell away from under its own click.
        panel->addEventListener(ButtonArrayEvent::CLICK_END, stage(), [&] {
            if (drop) {
                panel->removeFromParent();
                panel.reset();
            } else {
                panel->draw();
            }
        });
        click(clicked);
        // The old cell is required to be gone only after two frames, so it may outlive the click
        // that is using it.
        advanceFrames(2);
        EXPECT_EQ(heard, "01 ");
        EXPECT_FALSE(clicked) << "the cell that was clicked is gone";
        EXPECT_EQ(static_cast<bool>(watched), !drop);
        if (watched) {
            // The hiding after a pick must still happen when the cells were rebuilt in between.
            EXPECT_FALSE(watched->visible());
            watched->removeFromParent();
        }
    }
}

} // namespace
} // namespace velmora
