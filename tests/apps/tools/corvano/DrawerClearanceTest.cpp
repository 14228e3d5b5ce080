#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include "tests/support/Boxes.h"

namespace velmora {
namespace {

/// A window the drawer is laid out in: its size and its pixel density.
struct Window {
    int width;
    int height;
    double pixelRatio;
};

// The landscape windows of a classroom laptop and a whiteboard, and windows taller than wide, at single and double
// density.
constexpr Window WINDOWS[] = {{800, 600, 1},   {800, 600, 2},   {1024, 600, 1},  {1024, 600, 2},
                              {1366, 768, 1},  {1366, 768, 2},  {1920, 1080, 1}, {1920, 1080, 2},
                              {2560, 1080, 1}, {2560, 1080, 2}, {960, 1040, 1},  {960, 1040, 2},
                              {768, 1024, 1},  {768, 1024, 2},  {600, 800, 1},   {600, 800, 2}};

void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.width << " x " << window.height << " at " << window.pixelRatio << " device pixels a pixel";
}

struct Choice {
    const char* name;
    std::vector<int> values;
};

const Choice CHOICES[] = {{"notes and coins", Corvano_Settings::standardValues()},
                          {"notes only", {500, 1000, 2000, 5000, 10000}},
                          {"coins only", {1, 5, 10, 25, 50, 100, 200}}};

/// Whether two boxes share more than an edge, within half a pixel.
bool overlap(const Rectangle& one, const Rectangle& other)
{
    constexpr double ROUNDING = 0.5;
    return one.x < other.right() - ROUNDING && other.x < one.right() - ROUNDING && one.y < other.bottom() - ROUNDING &&
           other.y < one.bottom() - ROUNDING;
}

std::string describe(const Rectangle& box)
{
    std::ostringstream text;
    PrintTo(box, &text);
    return text.str();
}

/// The open drawer beside the panels around it, at every size step and for every choice of money, with labels on.
class CorvanoDrawerClearance : public CorvanoTest, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override
    {
        const Window& window = GetParam();
        TestStageOptions options{.width = window.width, .height = window.height};
        options.screen.pixelRatio = window.pixelRatio;
        startTool(options);
        settings()->setShowCurrencyLabels(true);
        advance(1s);
        steps = {settings()->sizeStepperMin(), settings()->currencyZoomFactor(), settings()->sizeStepperMax()};
    }

    /// The panels that stand beside the drawer, with the count button's at the bottom left.
    std::vector<Ref<App_Area>> panelsAround() const
    {
        std::vector<Ref<App_Area>> panels;
        for (const App_AreaArrayType& record : tool()->appAreaCollection()->appAreasArray()) {
            const Ref<App_Area>& area = record.area;
            if (area != drawer() && area != tool()->dialogArea() && isShown(area))
                panels.push_back(area);
        }
        return panels;
    }

    void expectMultiplierButtonCoversNoMoney(const std::string& where) const
    {
        const Rectangle button = drawer()->multiplierDropDown()->dropDownButton()->getBounds(stage());
        for (const Ref<StyledSprite>& currency : cashDrawer()->currencyReferenceArray()) {
            const auto money = as<Corvano_CurrencyLabelled>(currency);
            ASSERT_TRUE(money) << where;
            EXPECT_FALSE(overlap(button, money->getBounds(stage())))
                << where << ": the multiplier button " << describe(button) << " covers the " << money->valueInCents()
                << " cents at " << describe(money->getBounds(stage()));
        }
    }

    void expectDrawerClearOfThePanels(const std::string& where) const
    {
        const Rectangle open = drawer()->getBounds(stage());
        const Rectangle count = tool()->totalTallyButtonPanel()->getBounds(stage());
        EXPECT_LE(open.bottom(), count.top()) << where << ": the drawer runs under the count button";
        for (const Ref<App_Area>& panel : panelsAround())
            EXPECT_FALSE(overlap(open, panel->getBounds(stage())))
                << where << ": the drawer " << describe(open) << " runs under the " << panel->classInfo().name()
                << " at " << describe(panel->getBounds(stage()));
    }

    /// Runs the check on the open drawer drawn for each choice of money at each size step.
    template <class Check>
    void forEachChoiceAndStep(Check check)
    {
        ASSERT_TRUE(drawer()->isOpen());
        for (const Choice& choice : CHOICES) {
            settings()->setCurrencyValuesToDisplay(choice.values);
            advance(1s);
            ASSERT_EQ(cashDrawer()->currencyReferenceArray().size(), choice.values.size());
            for (const double step : steps) {
                settings()->setCurrencyZoomFactor(step);
                advance(1s);
                check(std::string(choice.name) + ", bill width " + numberText(settings()->billWidth()));
            }
        }
    }

    /// Each size step the drawer is drawn at: the smallest, the one at start and the largest.
    std::vector<double> steps;
};

TEST_P(CorvanoDrawerClearance, TheMultiplierButtonCoversNoMoneyAtAnySizeForAnyChoiceOfMoney)
{
    forEachChoiceAndStep([this](const std::string& where) { expectMultiplierButtonCoversNoMoney(where); });
}

TEST_P(CorvanoDrawerClearance, TheOpenDrawerEndsAboveTheCountButtonAndRunsUnderNoOtherPanel)
{
    forEachChoiceAndStep([this](const std::string& where) { expectDrawerClearOfThePanels(where); });
}

INSTANTIATE_TEST_SUITE_P(Windows, CorvanoDrawerClearance, testing::ValuesIn(WINDOWS),
                         [](const testing::TestParamInfo<Window>& info) {
                             const Window& window = info.param;
                             return std::to_string(window.width) + "x" + std::to_string(window.height) + "x" +
                                    numberText(window.pixelRatio);
                         });

} // namespace
} // namespace velmora
