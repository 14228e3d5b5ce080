/*
 * Checks the older money pieces on a test stage: a single labelled coin or note, the table of them
 * and the stack. The pieces are created from property lists, then judged by their label texts,
 * positions and what a drag leaves behind. The last test draws the table and both stacks on one
 * sheet.
 */
#include "annotation/money/CurrencyLabelled.h"
#include "annotation/money/MoneyArray.h"
#include "annotation/money/MoneyStack.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/StageTest.h"

namespace velmora::older {
namespace {

using OlderMoney = StageTest;

TEST_F(OlderMoney, SmallCoinsTakeTheSmallestPictureAndLabelsAreUngrouped)
{
    const auto coin = DisplayObject1::create<CurrencyLabelled>(
        stage(), {{"valueInCents", 50}, {"billWidth", 80}, {"currencyLabelType", "dollars"}});
    EXPECT_EQ(coin->imageSize(), ImageSize::Nano);
    EXPECT_EQ(coin->currencyLabelText(), "$0.50");

    coin->setProps({{"valueInCents", 10000}, {"currencyLabelType", "cents"}, {"showCurrencyLabel", false}});
    // The text follows the new value although the label is hidden by the same call.
    EXPECT_EQ(coin->currencyLabelText(), "10000¢");
    EXPECT_TRUE(coin->textBackground()->parent() && !coin->textBackground()->visible());
    // The older library takes any word, and labels as it does for "mixed".
    coin->setProps({{"currencyLabelType", "pennies"}}, false);
    // The 10000 cents set before still hold; just the label type has changed.
    EXPECT_EQ(coin->currencyLabelText(), "$100");
}

TEST_F(OlderMoney, TheTableFillsByColumnsAndGivesCopies)
{
    const auto target = add<Sprite>();
    const auto table =
        DisplayObject1::create<MoneyArray>(stage(), {{"isInfiniteCloner", true}, {"cloneTarget", target}});
    const auto& money = table->currencyReferenceArray();
    // Stops the test before `money[6]` could reach past the end.
    ASSERT_EQ(money.size(), 10U);
    EXPECT_NEAR(money[6]->x(), 44.8 + 10, 1e-9);
    EXPECT_EQ(money[6]->y(), 47 + 10);

    drag(money[6], {600, 400});
    EXPECT_EQ(find<CurrencyLabelled>(target)->currencyLabelText(), "$5");
}

TEST_F(OlderMoney, PaddingSpacesNotesAcrossButNotDown)
{
    // Gives the second note's place along the stack's own axis.
    const auto second = [&](bool horizontal, int padding) {
        const auto stack = DisplayObject1::create<MoneyStack>(
            stage(),
            {{"currencyValuesToDisplay", List{500, 1000}}, {"isHorizontalStack", horizontal}, {"padding", padding}});
        return horizontal ? stack->currencyReferenceArray()[1]->x() : stack->currencyReferenceArray()[1]->y();
    };
    // Subtracting cancels the note's own width, leaving the difference in padding, 25 − 5 = 20.
    EXPECT_NEAR(second(true, 25) - second(true, 5), 20, 1e-9);
    EXPECT_EQ(second(false, 25), second(false, 5));
}

TEST_F(OlderMoney, TheTableAndBothStacksShowOnTheSheet)
{
    resize(1200, 400);
    ContactSheet sheet(*this, "older-money", 400, 400);
    sheet.add<MoneyArray>();
    sheet.add<MoneyStack>({{"currencyLabelType", "cents"}}, "across");
    sheet.add<MoneyStack>({{"isHorizontalStack", false}, {"currencyLabelType", "dollars"}}, "down");
    sheet.finish();
}

} // namespace
} // namespace velmora::older
