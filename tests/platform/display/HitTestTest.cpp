#include "platform/display/HitTester.h"
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using HitTestTest = StageTest;

/// A child placed absurdly far away, as a damaged document may place one, leaves its siblings within reach.
TEST_F(HitTestTest, AChildFarAwayLeavesTheOthersWithinReach)
{
    const auto layer = add<Sprite>();
    const auto button = addBox(layer, {100, 100, 50, 50});
    for (const double far : {-1.7e301, 1e300, -1e20}) {
        const auto lost = addBox(layer, {far, 200, 50, 50});
        EXPECT_EQ(HitTester({120, 120}).target(*stage()), button.get()) << far;
        EXPECT_EQ(HitTester({400, 400}).target(*stage()), nullptr) << far;
        lost->removeFromParent();
    }
}

} // namespace
} // namespace velmora
