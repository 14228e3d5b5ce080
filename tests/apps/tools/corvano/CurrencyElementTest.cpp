/*
 * Checks a single currency element on a bare stage, without the tool around it: which properties
 * it accepts and hands on to its picture, which keys it saves for the history, and what a clone
 * shares with its source.
 */
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using CurrencyElement = StageTest;

TEST_F(CurrencyElement, PassesItsPropertiesToThePictureAndSavesNoSize)
{
    const auto note = DisplayObject1::create<Corvano_CurrencyLabelled>(
        stage(), {{"valueInCents", 500}, {"billWidth", 150}, {"currencyLabelType", "dollars"}});
    // The value is fixed once given: 500 stays despite the 3. The label type can still change,
    // which turns the label into "500¢".
    note->setValueInCents(3);
    note->setCurrencyLabelType(CurrencyLabelType::Cents);
    EXPECT_EQ(note->valueInCents(), 500U);
    EXPECT_EQ(note->currencyLabelled()->currencyLabelText(), "500¢");
    {
        TraceLog log;
        // Both values are unknown and leave the old ones standing, but only the language is
        // reported: the matcher allows exactly one line in the log.
        note->setProps({{"currencyLabelType", "pennies"}, {"languageQuickSet", "X"}}, false);
        EXPECT_EQ(note->currencyLabelType(), CurrencyLabelType::Cents);
        EXPECT_EQ(note->languageQuickSet(), LanguageQuickSet::C);
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith("Warning bad language value:X ignored")));
        // The language reaches the label too: F puts a space before the sign.
        note->setProps({{"languageQuickSet", "F"}}, false);
        EXPECT_EQ(note->currencyLabelled()->currencyLabelText(), "500 ¢");
    }
    EXPECT_DOUBLE_EQ(note->actualWidth(), 150);
    EXPECT_EQ(note->numChildren(), 1);

    std::vector<std::string> keys;
    for (const auto& [key, value] : note->getHistoryObject())
        keys.push_back(key);
    // `ElementsAre` fixes the order as well as the set, so a key added to the history object has
    // to be added here. `billWidth` is not among them.
    EXPECT_THAT(keys, testing::ElementsAre("x", "y", "gridX", "gridY", "beingDeleted", "ID", "multiSelected",
                                           "valueInCents", "showCurrencyLabel", "currencyLabelType"));
}

TEST_F(CurrencyElement, ACloneIsTheSameCurrencyWithItsOwnPlate)
{
    const auto note = DisplayObject1::create<Corvano_CurrencyLabelled>(
        stage(), {{"valueInCents", 500}, {"billWidth", 200}, {"currencyLabelType", "dollars"}});
    const auto copy = note->clone<Corvano_CurrencyLabelled>(stage());
    EXPECT_EQ(copy->valueInCents(), 500U);
    EXPECT_EQ(copy->currencyLabelType(), CurrencyLabelType::Dollars);
    EXPECT_DOUBLE_EQ(copy->billWidth(), 200);
    EXPECT_EQ(copy->currencyLabelled()->currencyLabelText(), "$5");
    // The copy needs a picture of its own; the last check makes sure that the text background
    // hangs in the copy's picture and not in that of the source.
    EXPECT_NE(copy->currencyLabelled(), note->currencyLabelled());
    EXPECT_TRUE(copy->buttonMode());
    EXPECT_EQ(copy->currencyLabelled()->textBackground()->parent(), copy->currencyLabelled());
}

} // namespace
} // namespace velmora
