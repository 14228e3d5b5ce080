#include "tests/apps/tools/corvano/CorvanoFixture.h"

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

} // namespace
} // namespace velmora
