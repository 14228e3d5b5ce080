/*
 * Opens and closes a drop-down list through real clicks and key presses and checks where the list
 * appears, what it reports and when it goes away. build() makes the control through a builder,
 * takes the builder off the stage and keeps the drop-down and its list, while the change callback
 * copies the selected indices into chosen. Opening takes time, so the tests act through
 * clickAndSettle(), which lets the movement finish before anything is measured.
 */
#include "core/display/DrawPrimitive1.h"
#include "core/events/ListEvent.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "platform/events/KeyCode.h"
#include "platform/text/TextField.h"
#include "tests/support/Boxes.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class DropDownTest : public StageTest {
protected:
    // The centre of a 40 by 40 button placed at (300, 300).
    static constexpr Point BUTTON{320, 320};

    /// Three rows of 40 by 40, and a button whose outline spans 299 to 341.
    void build(const Bag& bag = {})
    {
        const Bag defaults{
            {"x", 300}, {"y", 300}, {"buttonWidth", 40}, {"buttonHeight", 40}, {"textArray", List{"1", "2", "5"}}};
        // Created without drawing, so that the change callback is in place before draw() runs.
        const auto builder = DisplayObject1::create<DropDown1>(stage(), defaults.with(bag), false);
        builder->setReactToChangeFunction(
            {stage(), [this](ListEvent& event) { chosen = event.target<List1>()->selectedIndices(); }});
        builder->draw();
        builder->removeFromParent();
        dropDown = builder->dropDownList();
        list = dropDown->ddlist();
    }

    void clickAndSettle(Spot at)
    {
        click(at);
        advance(1000);
    }

    bool isOut() const { return isShown(list); }

    Ref<DropDownList1> dropDown;
    Ref<List1> list;
    std::vector<int> chosen;
};

TEST_F(DropDownTest, SlidesOutAtTheButtonsEdge)
{
    // The frame's outline makes the list 42 by 122.
    const std::pair<const char*, Point> cases[] = {
        {"down", {300, 341}}, {"up", {300, 177}}, {"left", {177, 300}}, {"right", {344, 300}}};
    // Down starts at the outline's lower edge, 341; up and left end at its near edge, so they
    // start at 299 - 122 = 177.
    for (const auto& [direction, corner] : cases) {
        SCOPED_TRACE(direction);
        build({{"dropDownListFlyoutDirection", direction}});
        clickAndSettle(BUTTON);
        EXPECT_EQ(list->localToGlobal({}), corner);
        // 42 is the outlined button alone, 299 to 341; an open list beside it must not add to the
        // width.
        EXPECT_EQ(dropDown->width(), 42);
        clickAndSettle(list->itemList().at(2));
        // The exchange also empties chosen, so a selection left from one direction cannot satisfy
        // the check for the next.
        EXPECT_THAT(std::exchange(chosen, {}), testing::ElementsAre(2));
        EXPECT_FALSE(list->parent());
        dropDown->removeFromParent();
    }
}

TEST_F(DropDownTest, ByDefaultOffersYesAndNoBelowItsButton)
{
    const auto builder = DisplayObject1::create<DropDown1>(stage(), {{"x", 300}, {"y", 300}});
    dropDown = builder->dropDownList();
    list = dropDown->ddlist();
    std::vector<std::string> texts;
    for (const auto& row : list->itemList()) {
        texts.push_back(row->labelTextField()->text());
        EXPECT_EQ((Point{row->rowWidth(), row->rowHeight()}), (Point{70, 30}));
    }
    EXPECT_THAT(texts, testing::ElementsAre("Yes", "No"));
    // The middle of a 70 by 30 face at (300, 300), the same size as the rows.
    clickAndSettle({335, 315});
    const Rectangle face = dropDown->dropDownButtonImage()->getBounds(stage());
    const Rectangle rows = list->getBounds(stage());
    EXPECT_EQ(list->localToGlobal({}).y, face.bottom());
    EXPECT_NEAR(rows.centre().x, face.centre().x, 0.01);
}

TEST_F(DropDownTest, ClosesOnItsButtonAnyPressAndAnyKey)
{
    build();
    const std::function<void()> closers[] = {[&] { click(BUTTON); },
                                             [&] {
                                                 click({20, 20});
                                             },
                                             [&] { key(KeyCode::A); }};
    for (const auto& closer : closers) {
        clickAndSettle(BUTTON);
        // Without this check a list that never opened would pass as closed.
        ASSERT_TRUE(isOut());
        closer();
        advance(1000);
        EXPECT_FALSE(isOut());
    }

    clickAndSettle(BUTTON);
    // The flag is used up by one press: the first click elsewhere leaves the list out, the second
    // closes it.
    dropDown->setIgnoreStageClick(true);
    clickAndSettle({20, 20});
    EXPECT_TRUE(isOut());
    clickAndSettle({20, 20});
    EXPECT_FALSE(isOut());
}

TEST_F(DropDownTest, AMultipleSelectionListIsClosedOnlyByTheButton)
{
    build();
    list->setAllowMultipleSelection(true);
    // The list is handed over again after its selection mode has changed, before the first click
    // opens it.
    dropDown->setDdlist(list);
    clickAndSettle(BUTTON);
    clickAndSettle(list->itemList().at(0));
    clickAndSettle({20, 20});
    EXPECT_TRUE(isOut());
    clickAndSettle(BUTTON);
    EXPECT_FALSE(isOut());
}

TEST_F(DropDownTest, TheButtonShowsTheChosenRowsPicture)
{
    const auto picture = [this](Colour colour) { return addBox(stage(), {0, 0, 10, 10}, colour); };
    // Two pictures serve three rows: the first shows before any choice, and row 2 falls back to
    // picture 1, the green one.
    build({{"dropDownImages", List{picture(0xFF0000), picture(0x00FF00)}}});
    EXPECT_EQ(pixel(BUTTON), 0xFF0000u);
    clickAndSettle(BUTTON);
    clickAndSettle(list->itemList().at(2));
    EXPECT_EQ(pixel(BUTTON), 0x00FF00u) << "a row past the last picture shows the last";
}

TEST_F(DropDownTest, AListInAnotherLayerLeavesWithTheDropDown)
{
    const auto layer = add<Sprite>();
    layer->setX(100);
    build({{"alternateListTarget", layer}});
    clickAndSettle(BUTTON);
    EXPECT_EQ(list->parent(), layer);
    // The list keeps its place on the stage, so in a layer moved by 100 its x is 300 - 100 = 200.
    EXPECT_NEAR(list->x(), 200, 0.01);
    dropDown->removeFromParent();
    EXPECT_EQ(layer->numChildren(), 0);
}

} // namespace
} // namespace velmora
