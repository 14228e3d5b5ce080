/*
 * Presses tabs and switches them from code, then checks which layer shows, what is reported and
 * how the tabs are sized. All tests start from one container with three tabs, 250 wide; the last
 * also makes a second one without a tab height.
 */
#include "core/ui/dialogs/TabContainer1.h"

#include "core/display/icons/TabFolderIcon1.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/SystemUtil.h"
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class TabContainer1Test : public StageTest {
protected:
    Ref<TabContainer1> tabs = DisplayObject1::create<TabContainer1>(
        stage(),
        {{"drawWidth", 250}, {"drawHeight", 150}, {"tabHeight", 30}, {"backgroundColourArray", List{0xFF0000, 0xFF}}});
};

TEST_F(TabContainer1Test, OnlyAPressThatChangesTheTabIsReported)
{
    std::vector<std::string> reports;
    tabs->setTabChangeFunction(
        {tabs, [&](int index, const std::string& name) { reports.push_back(numberText(index) + name); }});
    addBox(tabs->getContentLayer(0), {10, 50, 50, 50}, 0xFF0000);
    // Starts at x 30, right of the first box's edge at 10, so the pixel at 20 shows bare
    // background once the first layer is hidden.
    addBox(tabs->getContentLayer(2), {30, 50, 50, 50}, 0x00FF00);
    // The first tab is already active, so this press reports nothing. The calls from code below
    // report nothing either, which leaves "2Three" alone in the list.
    click({40, 15});
    EXPECT_EQ(pixel({20, 60}), 0xFF0000u);
    click({200, 15});
    EXPECT_EQ(pixel({20, 60}), 0xD3D3D3u);
    EXPECT_EQ(pixel({40, 60}), 0x00FF00u);

    EXPECT_TRUE(tabs->showTabByName("Two"));
    // Showing the current tab again returns false unless the second argument forces it; an index
    // or name that does not exist also gives false.
    EXPECT_FALSE(tabs->showTabByIndex(1));
    EXPECT_TRUE(tabs->showTabByIndex(1, true));
    EXPECT_FALSE(tabs->showTabByIndex(3));
    EXPECT_FALSE(tabs->showTab("Four"));
    EXPECT_EQ(tabs->currentTab(), "Two");
    EXPECT_THAT(reports, testing::ElementsAre("2Three"));
}

TEST_F(TabContainer1Test, SharesItsWidthAmongTheTabsAndReplacesThemWhenRedrawn)
{
    const int parts = tabs->numChildren();
    tabs->draw();
    EXPECT_EQ(tabs->numChildren(), parts);
    // Taken after draw, since redrawing replaces the buttons. Their height is 1.08 times the tab
    // height: 1.08 * 30 = 32.4.
    const Ref<Button1> last = tabs->buttonArray().at(2);
    EXPECT_NEAR(last->x(), 167.67, 0.01);
    EXPECT_EQ(last->drawWidth(), 83);
    EXPECT_DOUBLE_EQ(last->drawHeight(), 32.4);
    EXPECT_EQ(tabs->folderArray().at(0)->outlineColour(), 0x2157B0u) << "two colours do not match three names";
}

TEST_F(TabContainer1Test, WithoutATabHeightTheTabsTakeTheScreensButtonSize)
{
    const auto plain = DisplayObject1::create<TabContainer1>(stage(), {{"drawWidth", 250}, {"drawHeight", 150}});
    EXPECT_EQ(plain->tabHeight(), SystemUtil::getButtonSize());
    EXPECT_DOUBLE_EQ(plain->buttonArray().at(0)->drawHeight(), 1.08 * SystemUtil::getButtonSize());
}

} // namespace
} // namespace velmora
