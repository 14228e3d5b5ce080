/*
 * Checks counting and collecting a container's children by class and property value, on one Shape
 * followed by three Sprites at x 25, 0 and 25.
 */
#include "core/utils/ObjectCounter1.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ObjectCounter1, FiltersByClassAndLooseValue)
{
    const auto box = make<Sprite>();
    box->addChild(make<Shape>());
    for (const double x : {25, 0, 25}) {
        const auto child = make<Sprite>();
        child->setX(x);
        box->addChild(child);
    }
    ObjectCounter1 counter(box);
    EXPECT_EQ(counter.countChildren(), 4U);
    // The text "25" matches the number 25.
    EXPECT_EQ(counter.countChildren<DisplayObjectContainer>("x", "25"), 2U);
    EXPECT_EQ(counter.countChildren<Sprite>("x", 0), 1U);
    EXPECT_EQ(counter.countChildren<Sprite>("missing"), 0U);
    EXPECT_TRUE(counter.getChildrenArray<Sprite>("x", 0).empty());
    EXPECT_EQ(ObjectCounter1(nullptr).countChildren(), 0U);

    // Naming a property as the last argument gives pairs of its value and the child. The Shape is
    // passed over, so pair 2 is child 3.
    const List pairs = counter.getChildrenArray(classOf<Sprite>(), "", {}, "x");
    ASSERT_EQ(pairs.size(), 3U);
    EXPECT_EQ(pairs[2]["ID"].toNumber(), 25);
    EXPECT_TRUE(pairs[2]["obj"].object() == box->getChildAt(3));

    counter.getChildrenArray<Sprite>("x", 25);
    // Acts on the children collected by the call just before, so the order matters.
    counter.setPropsOnLastChildrenArray({{"y", 7}});
    EXPECT_EQ(counter.countChildren(nullptr, "y", 7), 2U);
}

} // namespace
} // namespace velmora
