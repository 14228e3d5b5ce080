/*
 * Turns a rectangle already drawn on the stage into a button and checks the result. The fixture
 * makes the shape before each test body runs, wrap builds the button round it, and the tests then
 * drive the pointer and read back the button's parts, label and overlay.
 */
#include "core/ui/buttons/ButtonInteractiveObject.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/RollOverInteractiveObject.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class ShapeButtonTest : public StageTest {
protected:
    Ref<ButtonInteractiveObject> wrap(const Bag& options = {})
    {
        return ButtonInteractiveObject::create(options.with({{"displayObject", shape}}), true);
    }

    Ref<Rectangle1> shape =
        DisplayObject1::create<Rectangle1>(stage(), {{"x", 50}, {"y", 60}, {"drawWidth", 100}, {"drawHeight", 30}});
};

TEST_F(ShapeButtonTest, TakesTheShapesPlaceAndRebuildsItsParts)
{
    // Added after the shape, so index 0 below shows that the button took the shape's own slot; a
    // button appended last would be at 1.
    add<Sprite>();
    const auto button = wrap({{"showHighlight", true}, {"labelText", "Go"}});
    button->draw();

    EXPECT_EQ(stage()->getChildIndex(button), 0);
    EXPECT_EQ(shape->getBounds(stage().get()), (Rectangle{50, 60, 100, 30}));
    EXPECT_THAT(button->children(), testing::ElementsAre(button->shadowShape(), button->highlightShape(), shape,
                                                         button->rollOverShape(), button->label()));
    EXPECT_EQ(button->highlightShape()->outlineThickness(), 6);

    int clicks = 0;
    button->addEventListener(ButtonEvent::CLICK_END, button, [&] { ++clicks; });
    click(shape->getBounds(stage().get()).centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShapeButtonTest, ALabelShrinksWhenItsTextIsSetAndRecoversItsIdealSize)
{
    const std::string longText = "A rather long choice";
    const auto button = wrap({{"labelText", longText}, {"labelFontSize", 20}, {"idealFontSize", 20}});
    const auto size = [&] { return button->label()->textFormatInit()["size"].toNumber(); };
    const double unfitted = button->label()->width();
    ASSERT_GT(unfitted, 100);

    // Setting even the same text fits it: a label 200 wide over the 100 wide shape would get
    // floor(0.8 * 20 * 100 / 200) = 8. The short text afterwards is sized from the ideal 20, not
    // from the shrunken size.
    button->setLabelText(longText);
    EXPECT_EQ(size(), std::floor(0.8 * 20 * 100 / unfitted));
    EXPECT_NEAR(button->label()->getBounds(button.get()).centre().x, 50, 0.01);
    button->setLabelText("A");
    EXPECT_EQ(size(), 20);
}

TEST_F(ShapeButtonTest, TheOverlayLightsUnderThePointerAndCanBeKeptLit)
{
    const auto button = wrap();
    const auto lit = [&] { return button->rollOverShape()->rollOverShape()->visible(); };
    move(button);
    EXPECT_TRUE(lit());
    click(button);
    EXPECT_FALSE(lit());

    button->rollOverShape()->setReverseVisibility(true);
    move({500, 500});
    move(button);
    move({500, 500});
    EXPECT_TRUE(lit());

    // Clearing the flag does not put the overlay out by itself: entering and leaving still ends
    // lit, and it takes the click to end that.
    button->rollOverShape()->setReverseVisibility(false);
    move(button);
    move({500, 500});
    EXPECT_TRUE(lit());
    click(button);
    EXPECT_FALSE(lit());
}

} // namespace
} // namespace velmora
