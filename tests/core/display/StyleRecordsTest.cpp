/*
 * Checks how style records and their bags take values, alone and through a sprite. A bad word is
 * refused for its slot only, the gradient is derived from the fill colour, and shorthand keys end
 * up in nested bags that treat repeated assignment differently.
 */
#include "core/display/Sprite1.h"
#include "tests/support/Logs.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(StyleRecords, ARefusedWordLeavesItsSlotAndTheRestOfTheBagApplies)
{
    const TraceLog log;
    LineStyleArray line = LineStyleArray::create({{"caps", "square"}});
    // The refused word leaves square in place; key "2" reaches alpha by position, and -1 becomes
    // 0xFFFFFFFF as an unsigned colour.
    line.setProps({{"caps", "pointed"}, {"thickness", 2}, {"unheardOf", 1}, {"2", 0.5}, {"color", -1}});

    EXPECT_EQ(line.caps, CapsStyle::Square);
    EXPECT_EQ(line.thickness, 2);
    EXPECT_EQ(line.alpha, 0.5);
    EXPECT_EQ(line.color, 0xFFFFFFFF);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(StyleRecords, AFillTakesItsColourUnderThreeNames)
{
    for (const char* key : {"color", "colour", "rgb"})
        EXPECT_EQ(BeginFillArray::create({{key, 0xFF0000}}).color, 0xFF0000u) << key;
}

TEST(StyleRecords, TheGradientFollowsTheFillColourWhetherOrNotItWasReadBefore)
{
    const auto early = make<Sprite1>();
    const auto late = make<Sprite1>();
    // Reading early's gradient first means that a value kept from this read would show as stale
    // after the fill colour changes.
    EXPECT_THAT(early->beginGradientFillArray().colors, ElementsAre(0xF5F5F5, 0xEEEEEE));

    for (const auto& sprite : {early, late}) {
        sprite->setProps({{"fillColour", 0}, {"gradientType", "radial"}});
        EXPECT_THAT(sprite->beginGradientFillArray().reverseColors(), ElementsAre(0, 0x666666));
        EXPECT_EQ(sprite->beginGradientFillArray().type, GradientType::Radial);
    }
}

TEST(StyleRecords, TheLineBagAccumulatesAndTheFillBagIsReplaced)
{
    const auto sprite = make<Sprite1>();
    sprite->setProps({{"outlineColour", 5}, {"solidFillAlpha", 0.5}});
    sprite->setProps({{"lineStyleArrayInit", {{"thickness", 3}}}, {"beginFillArrayInit", {{"color", 7}}}});

    EXPECT_EQ(sprite->lineStyleArrayInit()["color"], 5);
    EXPECT_EQ(sprite->outlineThickness(), 3);
    // The second fill bag has no alpha, so the key is gone, though the opacity set earlier still
    // holds.
    EXPECT_FALSE(sprite->beginFillArrayInit().has("alpha"));
    EXPECT_EQ(sprite->solidFillAlpha(), 0.5);
}

TEST(StyleRecords, ShorthandKeysAreFoldedIntoTheNestedBags)
{
    Bag bag{{"fillColour", 0xFF0000},
            {"beginFillArrayInit", {{"alpha", 0.5}, {"color", 1}}},
            {"outlineColour", 2},
            {"outlineThickness", 3}};
    Sprite1::massageInit(bag);

    // The shorthand colour wins over the nested 1, while the nested alpha has no rival and stays.
    EXPECT_EQ(bag["beginFillArrayInit"]["color"], 0xFF0000);
    EXPECT_EQ(bag["beginFillArrayInit"]["alpha"], 0.5);
    EXPECT_EQ(bag["lineStyleArrayInit"]["color"], 2);
    EXPECT_EQ(bag["lineStyleArrayInit"]["thickness"], 3);
    EXPECT_TRUE(bag.has("fillColour"));
}

} // namespace
} // namespace velmora
