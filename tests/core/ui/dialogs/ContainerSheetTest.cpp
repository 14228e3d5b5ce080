/*
 * Paints dialogs, tabs, scroll bars, steppers, lists and drop-downs onto one contact sheet per
 * test. The sheet is a member of the fixture, so the helpers can add cells without being handed
 * it. The first test goes mainly through layouts and settings, the second through states that come
 * from hovering, selecting or reaching a limit. Parts that reach beyond a widget's cell, or that
 * would hide some of it, are removed before finish is called at the end of each test.
 */
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "core/ui/dialogs/TabContainer1.h"
#include "core/ui/lists/CustomCheckboxRenderer.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "core/ui/scrolling/ScrollPane1.h"
#include "core/ui/values/NumberStepper1.h"
#include "platform/events/MouseEvent.h"
#include "tests/support/Boxes.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class ContainerSheetTest : public StageTest {
protected:
    void addDialog(const Bag& bag, const std::string& note)
    {
        const auto dialog = sheet.add<DialogBox1>(bag.with({{"drawWidth", 230}, {"drawHeight", 140}}), note);
        // The shield behind a dialog is thousands of units wide and high, so left in place it
        // would lie across the neighbouring cells.
        dialog->noHitRectangle()->removeFromParent();
    }

    void addList(const Class* rowClass, const Bag& bag, const Bag& item, const std::string& note)
    {
        const auto list = sheet.add<List1>(bag.with({{"cellRendererClass", rowClass}}), note);
        // The last label is longer than the others on purpose, to show what a row does with text
        // that does not fit. Each row gets its own copy of the item bag with just the label added.
        for (const char* text : {"Nickel", "Dime", "Quarter", "A label too long for its row"})
            list->addItem(item.with({{"label", text}}));
        // Indices count from 0, so "Dime" is the selected row and the rows around it show the
        // normal look.
        list->setSelectedIndices({1});
    }

    void addDropDown(const char* direction, bool open)
    {
        const Bag bag{{"buttonWidth", 40},
                      {"buttonHeight", 40},
                      {"dropDownTextSize", 18},
                      {"textArray", List{"×1", "×2", "×100"}},
                      {"dropDownListFlyoutDirection", direction}};
        const auto dropDown = sheet.add<DropDown1>(bag, direction)->dropDownList();
        // The label is set by hand, as no entry is chosen through the list; the closed and the
        // open cells therefore show the same text.
        dropDown->dropDownButton()->setLabelText("×2");
        if (!open)
            return;
        // The list takes time to fly out, so the clock is moved on before the sheet is finished;
        // otherwise the cell would show it on its way.
        dropDown->toggleList();
        advance(1000);
        // The list is released from its mask first, and the mask is then taken out of the display
        // tree. A mask that was merely detached would be painted as an ordinary shape over the
        // list.
        dropDown->ddlist()->setMask(nullptr);
        dropDown->listMask()->removeFromParent();
    }

    // The name comes from the running test, which googletest has already set when it constructs
    // the fixture, so each test gets a sheet of its own without naming it.
    ContactSheet sheet{*this, testing::UnitTest::GetInstance()->current_test_info()->name(), 256, 200};
};

TEST_F(ContainerSheetTest, EveryWidgetPaintsInEachOfItsStates)
{
    addDialog({{"title", "Paramètres"}}, "");
    addDialog({{"title", "Loading"}, {"borderColour", 0x2E8B57}, {"titleBarInit", {{"drawHeight", 36}}}}, "tall bar");
    const Bag tabs{{"drawWidth", 230}, {"drawHeight", 140}, {"tabHeight", 30}};
    sheet.add<TabContainer1>(tabs);
    sheet.add<TabContainer1>(tabs.with({{"activeTabIndex", 1}, {"nameArray", List{"Few", "Rainbow", "Many"}}}), "2nd");

    const auto pane = sheet.add<ScrollPane1>({{"windowPaneInit", {{"drawWidth", 200}, {"drawHeight", 140}}}});
    // The content is larger than the 200 by 140 window in both directions. Content that fitted
    // would leave nothing to scroll, and the position of 0.5 would not show.
    pane->setContent(addBox(stage(), {0, 0, 230, 180}, 0xFFE9A8));
    pane->setVerticalScrollPosition(0.5);
    sheet.add<ScrollBar1>({{"drawWidth", 30}, {"drawHeight", 160}});

    sheet.add<Stepper1>({{"drawHeight", 40}, {"showPlusMinus", true}});
    sheet.add<NumberStepper1>({{"value", 12}});
    const Bag boxed{{"background", true}, {"border", true}, {"autoSize", "center"}, {"doFit", false}};
    sheet.add<NumberStepper1>({{"drawWidth", 160}, {"drawHeight", 36}, {"minValue", 1}, {"textFieldInit", boxed}},
                              "at its minimum");
    sheet.add<NumberStepper1>({{"vertical", true}, {"drawWidth", 40}, {"drawHeight", 120}, {"showPlusMinus", true}},
                              "vertical");
    sheet.add<NumberStepper1>({{"drawWidth", 160}, {"drawHeight", 36}, {"enabled", false}}, "disabled");

    addList(classOf<CustomImageRenderer>(), {}, {}, "");
    addList(classOf<CustomImageRenderer>(), {{"numberOfColumns", 2}}, {{"textHorizontalAlignment", "center"}}, "two");
    addList(classOf<CustomCheckboxRenderer>(), {{"backgroundEnabled", false}, {"rowHeight", 27}, {"rowWidth", 220}},
            {{"leftCellMargin", 0.15}}, "check boxes");

    // One closed cell is enough; the four open ones differ in the side on which the list appears.
    addDropDown("right", false);
    for (const char* direction : {"right", "left", "down", "up"})
        addDropDown(direction, true);
    sheet.finish();
}

/// The one pointer cannot be over several widgets at once.
void hover(const Ref<DisplayObject>& widget)
{
    widget->dispatchEvent(make<MouseEvent>(MouseEvent::MOUSE_OVER));
}

TEST_F(ContainerSheetTest, RolledOverSelectedDisabledAndOpen)
{
    const auto dialog =
        sheet.add<DialogBox1>({{"drawWidth", 230}, {"drawHeight", 140}, {"title", "Close rolled over"}});
    dialog->noHitRectangle()->removeFromParent();
    hover(dialog->closeButton());

    const auto tabs = sheet.add<TabContainer1>({{"drawWidth", 230}, {"drawHeight", 140}, {"tabHeight", 30}}, "over");
    hover(tabs->buttonArray().at(2));

    const auto bar = sheet.add<ScrollBar1>({{"drawWidth", 30}, {"drawHeight", 160}}, "thumb over");
    // Moves the thumb to the far end before hovering, so one cell shows both the end position and
    // the rolled over look.
    bar->setScrollPositionByPercent(1);
    hover(bar->thumb());
    // A source of 100 against a bar of 160 leaves nothing to scroll; the policy "on" is set so
    // that the bar is painted all the same.
    sheet.add<ScrollBar1>({{"drawWidth", 30}, {"drawHeight", 160}, {"scrollPolicy", "on"}, {"sourceSize", 100}},
                          "all showing");

    const auto single = sheet.add<List1>({{"cellRendererClass", classOf<CustomImageRenderer>()}}, "row over");
    const auto multiple = sheet.add<List1>(
        {{"cellRendererClass", classOf<CustomImageRenderer>()}, {"allowMultipleSelection", true}}, "two selected");
    // Both lists get the same rows. The first has a row hovered and none selected, the second has
    // rows 0 and 2 selected, with "Dime" between them left plain.
    for (const char* text : {"Nickel", "Dime", "Quarter"}) {
        single->addItem({{"label", text}});
        multiple->addItem({{"label", text}});
    }
    hover(single->itemList().at(1));
    multiple->setSelectedIndices({0, 2});

    const auto atMaximum = sheet.add<NumberStepper1>(
        {{"drawWidth", 160}, {"drawHeight", 36}, {"maxValue", 9}, {"value", 9}, {"showPlusMinus", true}},
        "at its maximum");
    atMaximum->setArrowInteraction(false);
    // In floating point 0.29 * 100 is slightly below 29, so a stepper that cut off decimals
    // instead of rounding would show 0.28.
    sheet.add<NumberStepper1>({{"drawWidth", 160}, {"drawHeight", 36}, {"numDecimals", 2}, {"value", 0.29}}, "0.29");

    const auto dropDown =
        sheet.add<DropDown1>({{"textArray", List{"Few", "Many"}}, {"dropDownImages", List{}}}, "over")->dropDownList();
    dropDown->dropDownButton()->setLabelText("Many");
    hover(dropDown->dropDownButton());
    sheet.finish();
}

} // namespace
} // namespace velmora
