/*
 * Checks what becomes of the overlap rule when the layout on the workspace does not fit it.
 * Depending on the rule, a change is refused, a covered label plate is raised, or the rule is
 * relaxed from Some to All with a warning. Each test lays out currencies with put, then applies a
 * rule or changes a setting and reads which rule is left in force.
 */
#include "apps/tools/corvano/selection/Corvano_OverlapWarningDialog.h"
#include "core/display/icons/CurrencyOverlapIcon.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

/// Currencies put straight onto the workspace, where a test wants them.
class CorvanoOverlap : public CorvanoTest {
protected:
    // Creates the currency right on the object layer, without a drag from the drawer. It takes the
    // width and the label state from the settings at this moment, so a test that needs labels
    // switches them on first.
    Ref<Corvano_CurrencyLabelled> put(unsigned value, double x, double y)
    {
        return DisplayObject1::create<Corvano_CurrencyLabelled>(
            workspace()->objectLayer(), {{"toolTarget", Ref<Halvex>(tool())},
                                         {"valueInCents", value},
                                         {"billWidth", settings()->billWidth()},
                                         {"showCurrencyLabel", settings()->showCurrencyLabels()},
                                         {"x", x},
                                         {"y", y}});
    }

    /// Applies a rule as history and documents do.
    void applyRule(const std::string& rule) { settings()->fromObject({{"overlapAllowed", rule}}); }
};

TEST_F(CorvanoOverlap, UnderNoneTouchingSquaresBreakTheRuleAndTheChangeIsRefused)
{
    const auto one = put(100, 500, 400);
    // A full width and height further on, the two squares meet only at a corner, and None already
    // counts that as overlap.
    put(100, 500 + one->actualWidth(), 400 + one->actualHeight());
    applyRule("none");
    EXPECT_EQ(settings()->overlapAllowed(), OverlapRule::All);
    ASSERT_TRUE(settings()->overlapWarningDialog());
    EXPECT_FALSE(settings()->overlapWarningDialog()->firstIcon()) << "the refusal has no rule pictures";
    EXPECT_EQ(descriptions().size(), 1U) << "a refused change records nothing";
}

TEST_F(CorvanoOverlap, UnderSomeACoveredPlateIsRaisedAboveThePictureThatCoversIt)
{
    settings()->setShowCurrencyLabels(true);
    const auto coin = put(25, 500, 400);
    // The note covers the coin's plate, while the note's own plate, at its lower left, is clear of the coin.
    const auto note = put(1000, 500 - settings()->billWidth() * 0.5, 400 - 5);
    applyRule("some");
    ASSERT_EQ(settings()->overlapAllowed(), OverlapRule::Some);
    EXPECT_GT(workspace()->objectLayer()->getChildIndex(note), workspace()->objectLayer()->getChildIndex(coin));

    // Applying the rule left the order as it was. The change of units is what raises the coin
    // above the note.
    settings()->setCurrencyLabelType(CurrencyLabelType::Cents);
    EXPECT_EQ(settings()->overlapAllowed(), OverlapRule::Some);
    EXPECT_GT(workspace()->objectLayer()->getChildIndex(coin), workspace()->objectLayer()->getChildIndex(note));
}

TEST_F(CorvanoOverlap, TwoPlatesThatMeetRelaxSomeToAllWithTheRulesPictured)
{
    settings()->setShowCurrencyLabels(true);
    put(25, 500, 400);
    put(25, 505, 405);
    settings()->fromObject({{"overlapAllowed", "some"}});
    EXPECT_EQ(settings()->overlapAllowed(), OverlapRule::All) << "the layout already breaks it";

    // Moved clear of the other coin, so that Some can be applied this time.
    workspace()->currencies()[1]->setX(700);
    applyRule("some");
    ASSERT_EQ(settings()->overlapAllowed(), OverlapRule::Some);
    // Moving the coin back does not yet change the rule; the new units below are what bring out
    // the clash.
    workspace()->currencies()[1]->setX(505);
    settings()->setCurrencyLabelType(CurrencyLabelType::Dollars);
    EXPECT_EQ(settings()->overlapAllowed(), OverlapRule::All);
    const auto dialog = settings()->overlapWarningDialog();
    EXPECT_EQ(dialog->firstIcon()->overlapAllowed(), "some");
    EXPECT_EQ(dialog->secondIcon()->overlapAllowed(), "all");
}

TEST_F(CorvanoOverlap, UnderAllNothingEverWarns)
{
    put(25, 500, 400);
    put(25, 505, 405);
    EXPECT_FALSE(workspace()->checkAllOverlap());
    // A size step and a change of units are both tried over the overlapping coins, and neither may
    // bring up the dialog.
    settings()->setCurrencyZoomFactor(settings()->currencyZoomFactor() + 1);
    settings()->setCurrencyLabelType(CurrencyLabelType::Cents);
    EXPECT_FALSE(settings()->overlapWarningDialog());
}

} // namespace
} // namespace velmora
