/*
 * Checks how the settings filter, limit and record the values they are given. Each test sets a
 * value directly or through a document's fields, reads it back, and where it matters counts the
 * history's descriptions to tell a real change from one that was ignored.
 */
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

using CorvanoSettings = CorvanoTest;

TEST_F(CorvanoSettings, TheDrawerListKeepsTheDenominationsInTheirOrder)
{
    // The stored list is sorted, without repeats and without values that are not denominations:
    // 50, 5, 5, 7 becomes 5, 50. A list holding only unknown values is stored as empty, unlike a
    // list given empty, which leaves the former one in place.
    const struct {
        std::vector<int> given;
        std::vector<int> stored;
    } cases[] = {
        {{50, 5, 5, 7}, {5, 50}},
        {{10000, 1}, {1, 10000}},
        {{3, 7}, {}},
    };
    for (const auto& [given, stored] : cases) {
        settings()->setCurrencyValuesToDisplay(given);
        EXPECT_EQ(settings()->currencyValuesToDisplay(), stored);
    }
    settings()->setCurrencyValuesToDisplay({1, 5});
    settings()->setCurrencyValuesToDisplay({});
    EXPECT_EQ(settings()->currencyValuesToDisplay(), (std::vector<int>{1, 5})) << "an empty list is refused here";
}

TEST_F(CorvanoSettings, TheSizeStepGivesTheBillWidthAndElementSizeAndIsClamped)
{
    // The width is 100 plus 10 for each step, and the element size is a quarter of it, rounded:
    // step 3 gives 130 and 32.5 becomes 33, step -4 gives 60 and 15.
    const struct {
        double step;
        double billWidth;
        double elementSize;
    } cases[] = {{3, 130, 33}, {-4, 60, 15}, {1, 110, 28}};
    for (const auto& [step, billWidth, elementSize] : cases) {
        settings()->setCurrencyZoomFactor(step);
        EXPECT_EQ(settings()->billWidth(), billWidth);
        EXPECT_EQ(settings()->elementSize(), elementSize);
        EXPECT_EQ(settings()->objectZoomFactor(), step);
    }
    // Three calls add one entry: 40 is cut to the maximum and recorded, the maximum again changes
    // nothing, and NaN is ignored.
    const std::size_t before = descriptions().size();
    settings()->setCurrencyZoomFactor(40);
    settings()->setCurrencyZoomFactor(settings()->sizeStepperMax());
    settings()->setCurrencyZoomFactor(NaN);
    EXPECT_EQ(settings()->currencyZoomFactor(), settings()->sizeStepperMax());
    ASSERT_EQ(descriptions().size(), before + 1);
    EXPECT_EQ(descriptions().back(),
              "setting change currencyZoomFactor to " + numberText(settings()->sizeStepperMax()));
}

TEST_F(CorvanoSettings, UnknownUnitsAndRulesFromADocumentChangeNothing)
{
    settings()->fromObject({{"currencyLabelType", "euros"}, {"overlapAllowed", "most"}});
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Mixed);
    EXPECT_EQ(settings()->overlapAllowed(), OverlapRule::All);
    // The one description is the initial state, so the refused values left no step to undo.
    EXPECT_EQ(descriptions().size(), 1U);
}

} // namespace
} // namespace velmora
