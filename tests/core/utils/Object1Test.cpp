/*
 * Checks how a bag takes in new properties: values that have setProps are merged into, others are
 * replaced, and a bag given as a value may be copied or kept.
 */
#include "core/utils/Object1.h"

#include "core/display/Sprite1.h"
#include "core/older/object/Object1.h"
#include "tests/support/Logs.h"

namespace velmora {
namespace {

TEST(Object1, MergesIntoWhatHasSetPropsAndReplacesTheRest)
{
    const auto sprite = make<Sprite1>();
    const Bag start{{"x", 0}, {"y", 2}};
    const auto bag =
        make<Object1>(Bag{{"nested", make<Object1>(start)}, {"plain", start}, {"sprite", sprite}, {"count", 5}});
    const Bag change{{"x", 1}};
    bag->setProps({{"nested", change}, {"plain", change}, {"sprite", change}, {"count", "many"}});

    EXPECT_EQ(bag->get("nested")["x"], 1);
    EXPECT_EQ(bag->get("nested")["y"], 2);
    EXPECT_TRUE(bag->get("plain").record().sameAs(change));
    EXPECT_EQ(sprite->x(), 1);
    EXPECT_EQ(bag->get("count"), "many");
}

TEST(Object1, CopiesIncomingBagsOfItsOwnLibraryAtEveryDepth)
{
    const auto incoming = make<Object1>(Bag{{"inner", make<Object1>(Bag{{"x", 1}})}});
    const auto core = make<Object1>(Bag{{"entry", incoming}});
    const auto old = make<older::Object1>(Bag{{"entry", incoming}});
    // Changed after both bags took it: `core` still reads 1 two levels down, so it holds copies,
    // while `old` holds the incoming bag itself.
    incoming->setProps({{"inner", {{"x", 2}}}});

    EXPECT_EQ(core->get("entry")["inner"]["x"], 1);
    EXPECT_EQ(old->get("entry"), incoming);
}

} // namespace
} // namespace velmora
