/*
 * Checks the layout of a list's rows, their selection by clicks, and the fitting of labels and
 * pictures inside a row. listOf() puts a list on the stage and logs each clicked row as its label
 * followed by on or off, while rowFrom() builds a list of one row for tests that look inside it.
 * Unless a test sets other sizes, rows measure 120 by 30, which is where the click points and
 * expected corners come from.
 */
#include "core/ui/lists/List1.h"

#include "core/display/DisplayObject1.h"
#include "core/events/ListEvent.h"
#include "core/ui/lists/CustomCheckboxRenderer.h"
#include "platform/controls/CheckBox.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "tests/support/Boxes.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class List1Test : public StageTest {
protected:
    Ref<List1> listOf(int rows, const Bag& bag = {})
    {
        const Bag defaults{{"cellRendererClass", classOf<CustomImageRenderer>()}, {"backgroundEnabled", false}};
        const auto list = DisplayObject1::create<List1>(stage(), defaults.with(bag));
        for (int row = 0; row < rows; ++row)
            list->addItem({{"label", numberText(row)}});
        list->addEventListener(ListEvent::ROW_CLICKED, list, [this](ListEvent& event) {
            reports.push_back(event.rowTarget->labelText() + (event.selected ? " on" : " off"));
        });
        return list;
    }

    // The list stays on the stage after this returns, so the row still has its parent when the
    // caller measures it.
    Ref<CustomImageRenderer> rowFrom(const Bag& item)
    {
        const auto list = listOf(0);
        list->addItem(item);
        return list->itemList().at(0);
    }

    static std::vector<Point> places(const Ref<List1>& list)
    {
        std::vector<Point> corners;
        for (const auto& row : list->itemList())
            corners.push_back({row->x(), row->y()});
        return corners;
    }

    std::vector<std::string> reports;
};

TEST_F(List1Test, LaysRowsOutByDirectionAndColumns)
{
    using Places = std::vector<Point>;
    EXPECT_EQ(places(listOf(5, {{"numberOfColumns", 2}})), (Places{{0, 0}, {120, 0}, {0, 30}, {120, 30}, {0, 60}}));
    const auto list = listOf(3, {{"listDirection", "right"}, {"rowWidth", 40}});
    EXPECT_EQ(places(list), (Places{{0, 0}, {40, 0}, {80, 0}}));
    // In a list that runs to the right the number counts the rows stacked before the next step to
    // the right, so 3 puts all three at x 0.
    list->setNumberOfColumns(3);
    EXPECT_EQ(places(list), (Places{{0, 0}, {0, 30}, {0, 60}}));

    const auto removed = list->itemList().at(1);
    list->removeItemAt(1);
    // An index past the end is ignored, and a row that is already out is reported as not removed.
    list->removeItemAt(7);
    EXPECT_FALSE(list->removeItem(removed));
    EXPECT_EQ(places(list), (Places{{0, 0}, {0, 30}}));
    // The number of columns falls with the rows, from 3 to the 2 that are left.
    EXPECT_EQ(list->numberOfColumns(), 2);
    // Rows keep the index they were given; removing one closes the gap on the stage but does not
    // renumber the rest.
    EXPECT_EQ(list->itemList().at(1)->index(), 2);
    list->setBackgroundEnabled(true);
    EXPECT_EQ(list->backgroundImage()->getRect(list), (Rectangle{0, 0, 40, 60}));
    // Without a renderer class there is nothing to build a row from, so the items add none.
    EXPECT_EQ(listOf(2, {{"cellRendererClass", nullptr}})->rowCount(), 0);
}

TEST_F(List1Test, AnItemsRowSizeHoldsUntilTheListsIsSet)
{
    const auto list = listOf(0, {{"backgroundEnabled", true}});
    EXPECT_EQ(list->numberOfColumns(), 1);
    EXPECT_EQ(list->backgroundImage()->getRect(list), (Rectangle{}));
    list->addItem({{"rowHeight", 50}, {"label", "tall"}});
    list->addItem({{"label", "plain"}});
    EXPECT_EQ(list->itemList().at(0)->rowHeight(), 50);
    EXPECT_EQ(list->itemList().at(1)->rowHeight(), 30);
    // Setting the list's height overrides the 50 that the first item brought along.
    list->setRowHeight(40);
    EXPECT_EQ(list->itemList().at(0)->rowHeight(), 40);
    EXPECT_EQ(list->itemList().at(1)->rowHeight(), 40);
}

TEST_F(List1Test, APressSelectsOneRowAndGoesNoFurther)
{
    const auto list = listOf(3);
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, list, [] { ADD_FAILURE() << "the press reached the stage"; });
    // With rows 30 high, y 15 is row 0 and y 75 is row 2. Pressing the selected row again reports
    // it as on once more and does not switch it off.
    for (const double y : {15, 75, 75})
        click({60, y});
    EXPECT_THAT(reports, ElementsAre("0 on", "2 on", "2 on"));
    EXPECT_THAT(list->selectedIndices(), ElementsAre(2));
}

TEST_F(List1Test, CheckBoxRowsToggleAndShowTheirState)
{
    const auto list =
        listOf(3, {{"cellRendererClass", classOf<CustomCheckboxRenderer>()}, {"allowMultipleSelection", true}});
    // Index 9 has no row and is passed over without disturbing the other two.
    list->setSelectedIndices({0, 1, 9});
    click({15, 45});
    click({60, 75});
    EXPECT_THAT(reports, ElementsAre("1 off", "2 on"));
    std::vector<bool> ticks;
    for (const auto& box : findAll<CheckBox>(list))
        ticks.push_back(box->selected());
    EXPECT_THAT(ticks, ElementsAre(true, false, true));
}

TEST_F(List1Test, ASelectedRowOfAMultipleSelectionStaysLit)
{
    listOf(2, {{"allowMultipleSelection", true}});
    const Colour plain = pixel({100, 25});
    click({100, 25});
    // The pointer leaves the row first, so the pixel shows the selection and not a hover effect.
    move({500, 500});
    EXPECT_GT(pixel({100, 25}), plain);
    click({100, 25});
    move({500, 500});
    EXPECT_EQ(pixel({100, 25}), plain);
}

TEST_F(List1Test, ARowFitsAndAlignsItsLabel)
{
    const std::string longText(40, 'm');
    EXPECT_LE(rowFrom({{"label", longText}})->labelTextField()->width(), 120);
    // A font size given by the item is kept even where the text is too long for the row.
    EXPECT_EQ(rowFrom({{"fontSize", 12}, {"label", longText}})->labelTextField()->getTextFormat()->size(), 12);
    EXPECT_EQ(rowFrom({{"labelText", ""}})->labelTextField()->text(), "");

    // An unknown key is ignored and an unknown vertical alignment falls back to the middle, so the
    // label centres on (60, 15).
    const auto row = rowFrom({{"noSuchKey", 1}, {"textHorizontalAlignment", "center"}, {"textVerticalAlignment", "x"}});
    EXPECT_LT(Point::distance(row->labelTextField()->getBounds(row).centre(), {60, 15}), 0.01);
}

TEST_F(List1Test, ARowFitsAndAlignsItsPicture)
{
    const auto placed = [this](const Rectangle& picture, const Bag& item) {
        const auto row = rowFrom(item.with({{"displayImage", addBox(stage(), picture)}}));
        return row->displayImage()->getBounds(row);
    };
    // The picture is already as high as the row and keeps its size; 6 is the margin on the left.
    EXPECT_EQ(placed({0, 0, 60, 30}, {{"autoScaleImage", true}}), (Rectangle{6, 0, 60, 30}));
    // The width decides here: 240 shrinks to 120, the height with it to 15, which leaves (30 - 15)
    // / 2 = 7.5 above.
    EXPECT_EQ(placed({0, 0, 240, 30}, {{"autoScaleImage", true}, {"imageHorizontalAlignment", "middle"}}),
              (Rectangle{0, 7.5, 120, 15}));
    // The side margin applies on the right as well, 120 - 10 - 6 = 104, but there is none at the
    // bottom: 30 - 10 = 20.
    EXPECT_EQ(placed({0, 0, 10, 10}, {{"imageHorizontalAlignment", "right"}, {"imageVerticalAlignment", "bottom"}}),
              (Rectangle{104, 20, 10, 10}));
}

} // namespace
} // namespace velmora
