#include "core/ui/lists/DropDown1.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include <chrono>

namespace velmora {
namespace {

using CorvanoStartUp = CorvanoTest;

TEST_F(CorvanoStartUp, OpensTheCashDrawerWithEveryValueButFiftyCents)
{
    EXPECT_TRUE(drawer()->isOpen());
    EXPECT_EQ(cashDrawer()->currencyReferenceArray().size(), 11U);
    EXPECT_FALSE(inDrawer(50));
    EXPECT_TRUE(inDrawer(10000));
    EXPECT_EQ(settings()->billWidth(), 100 + 10 * settings()->currencyZoomFactor());
    EXPECT_EQ(descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});
    saveShot("corvano-start");
}

TEST_F(CorvanoStartUp, TheTimedRedrawsLeaveOneMultiplierButtonInTheLastBin)
{
    // Each redraw must not schedule more of them: ten idle seconds stay cheap.
    const auto startedAt = std::chrono::steady_clock::now();
    advance(10s);
    EXPECT_LT(std::chrono::steady_clock::now() - startedAt, 5s);
    const auto pickers = findAll<DropDown1>();
    ASSERT_EQ(pickers.size(), 1U);
    EXPECT_EQ(pickers[0]->parent(), cashDrawer()->lastCoinSlot());
}

} // namespace
} // namespace velmora
