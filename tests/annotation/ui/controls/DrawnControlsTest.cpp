/*
 * Checks the drawn buttons and colour pickers by working them with the pointer on a stage. The
 * picker tests attach listeners that write events to a shared log, so that the order of opening,
 * choosing and closing can be compared as a list. Other tests read pixels to see which colour a
 * swatch shows, collect the buttons on a contact sheet, or set a screen size and ask for the
 * thickest line.
 */
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "annotation/ui/controls/kyCanvas_panelButtons2.h"
#include "core/older/events/kyEvent.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/StageTest.h"
#include <gmock/gmock.h>

namespace velmora::older {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DrawnControlsTest : public StageTest {
protected:
    // Call this after any setup whose events should stay out of the log. The picker listens to
    // itself, and each entry is one word, so a test can state a whole sequence.
    void record(const Ref<kyPickerSimple>& picker)
    {
        picker->addEventListener(kyEvent::PICKER_PANEL_CHANGE, picker,
                                 [this](const kyEvent& event) { log.push_back(event["state"].text()); });
        picker->addEventListener(kyEvent::PICKER_CHANGE, picker, [this](const kyEvent& event) {
            // The value sent with the event must already be the picker's current one when the
            // listeners run.
            EXPECT_EQ(event["returnValue"].toUint(), event.what<kyPickerSimple>()->getCurrentValue());
            log.push_back("chosen");
        });
        picker->addEventListener(kyEvent::PICKER_PANEL_LOST_FOCUS, picker, [this](const kyEvent& event) {
            // A click elsewhere is reported whether or not the panel is open, and wasOpen tells
            // the two apart.
            log.push_back(event.wasOpen() ? "dismissed" : "outside");
        });
    }

    std::vector<std::string> log;
};

TEST_F(DrawnControlsTest, AButtonRollsOverUnlessDimmedAndShowsItsFrameAsARing)
{
    const auto button = kyCanvas_panelButtons::createLineButton(stage());
    button->assign({{"x", 100}, {"y", 100}});
    button->scaleBy(2);
    move(button);
    EXPECT_TRUE(button->backgroundShapeRollOver()->visible());
    EXPECT_EQ(cursor(), MouseCursor::button);
    move({10, 10});
    EXPECT_FALSE(button->backgroundShapeRollOver()->visible());

    button->showSurroundingShape();
    // The button starts at 100, 100, so this point lies 3 to the left of it and is coloured only
    // while the ring is shown.
    EXPECT_EQ(pixel({97, 130}), 0x00FF00u);
    button->showSurroundingShape(false);
    EXPECT_EQ(pixel({97, 130}), 0xFFFFFFu);

    button->setAlpha(0.2);
    move(button);
    EXPECT_TRUE(button->backgroundShape()->visible());
}

TEST_F(DrawnControlsTest, APickerOpensThroughItsCoverAndReportsInOrder)
{
    const auto picker = kyCanvas_panelButtons2::createLineColourPickerComponent(stage(), 0, 1);
    // The text colour button is placed on the picker as its cover, so the clicks on the swatch
    // below have to work through it.
    kyCanvas_panelButtons2::createTextColourButton(picker);
    record(picker);
    const Point swatch = picker->localToGlobal({10, 10});
    EXPECT_EQ(picker->getCurrentValue(), 0xFFA500u);

    // Two clicks open and close the panel, and a tap opens it again. The tap on a cell gives
    // "close" before "chosen". After another opening, a click far away gives "dismissed" without a
    // "close", and the same click on the closed panel gives "outside".
    click(swatch);
    click(swatch);
    tap(swatch);
    tap(picker->panel()->cellLocation(2, 3));
    click(swatch);
    click({600, 600});
    click({600, 600});
    EXPECT_THAT(log, ElementsAre("open", "close", "open", "close", "chosen", "open", "dismissed", "outside"));
    EXPECT_EQ(picker->getCurrentValue(), 0xA0522Du);
}

TEST_F(DrawnControlsTest, APickerKeepsItsChoiceForAnUnknownColourOrWhileLocked)
{
    const auto picker = kyCanvas_panelButtons2::createFillColourPickerComponent(stage(), 1, 3);
    record(picker);
    // The false keeps this change out of the log. The unknown colour after it is passed without
    // false and must still cause no event, and the locked picker must ignore the reset.
    picker->setSelectionByColour(0xFF0000, false);
    picker->setSelectionByColour(0x123456);
    picker->setAllowChange(false);
    picker->resetToInitial();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(pixel(picker->localToGlobal({8, 8})), 0xFF0000u);

    picker->setAllowChange(true);
    // The same reset now takes effect, which proves that the lock was what held red in place
    // before.
    picker->resetToInitial();
    EXPECT_EQ(picker->getCurrentValue(), 0xFFFFFFu);
}

TEST_F(DrawnControlsTest, AThumbReleasedOverASwatchChoosesNoColour)
{
    const auto button = kyCanvas_panelButtons::createLineColourPicker(stage(), 0, 1);
    const auto picker = button->myPicker();
    const auto slider = button->myAlphaSlider();
    // The panel is opened before recording starts, so "open" is not logged and the log should stay
    // empty through the drag.
    click(picker->picker());
    record(picker);

    // The release happens over a colour cell. The slider must take the drag while the picker
    // ignores the release.
    drag(slider->thumb(), picker->panel()->cellLocation(0, 0));
    EXPECT_LT(slider->value(), 10);
    EXPECT_THAT(log, IsEmpty());
    // The slider is off for a short time after the release and on again 100 ms later; the click
    // that follows shows that the picker accepts choices again.
    EXPECT_FALSE(slider->enabled());
    advance(100ms);
    EXPECT_TRUE(slider->enabled());

    click(picker->panel()->cellLocation(0, 2));
    EXPECT_EQ(picker->getCurrentValue(), 0xFFFF00u);
}

TEST_F(DrawnControlsTest, TheMultiColourSwatchShowsItsColoursAndLetsATapThrough)
{
    const auto button = kyCanvas_panelButtons::createLineColourPicker(stage(), 0, 1);
    // Enlarging the button puts the sampled points four times as far apart, so each falls clearly
    // on one colour's side.
    button->scaleBy(4);
    button->changeBackgroundColourWithArray({0xFF0000, 0x0000FF}, {0, 255});
    // Shifting by 16 leaves the red part of the pixel and the mask 0xFF the blue part. The limits
    // allow for some blending between the two colours.
    EXPECT_GT(pixel(button->localToGlobal({4, 3})) >> 16, 0xC0u);
    EXPECT_GT(pixel(button->localToGlobal({16, 13})) & 0xFF, 0xC0u);
    click(button->localToGlobal({8, 8}));
    EXPECT_TRUE(button->myPicker()->panel()->visible());

    button->removeBackgroundColourWidthArray();
    // Taking the colours away uncovers the picker's own colour again, since the tap opened the
    // panel but chose nothing.
    EXPECT_EQ(pixel(button->localToGlobal({6, 6})), 0xFFA500u);
}

TEST_F(DrawnControlsTest, EveryButtonPaints)
{
    using Tools = kyCanvas_panelButtons;
    using Texts = kyCanvas_panelButtons2;
    const auto holder = make<Sprite>();
    // The braced list needs one common function type, so creators with another signature have to
    // be called separately below.
    for (const auto create :
         {Tools::createCursorButton,        Tools::createTextButton,          Tools::createArrowButton,
          Tools::createLineButton,          Tools::createHopButton,           Tools::createNumberLineButton,
          Tools::createRulerButton,         Tools::createPointButton,         Tools::createSquareButton,
          Tools::createRectangleButton,     Tools::createPerfectSquareButton, Tools::createOvalButton,
          Tools::createPerfectCircleButton, Tools::createTriangleButton,      Tools::createRegularPolygonButton,
          Tools::createStarButton,          Tools::createGridButton,          Texts::createTextIncreaseButton,
          Texts::createTextDecreaseButton,  Texts::createTextColourButton})
        create(holder);
    // The pencil and the eraser are made once for each side, because their orientation can change.
    // With the 20 from the list and the two after this loop, the holder ends up with 26 buttons.
    for (const DockSide side : {DockSide::Left, DockSide::Bottom}) {
        Tools::createPencilButton(holder)->changeOrientation(side);
        Tools::createEraserButton(holder)->changeOrientation(side);
    }
    Tools::createRecycleButton(holder);
    Tools::createGenericButton(holder);

    ContactSheet sheet(*this, "annotation-buttons", 180, 190);
    for (const auto& button : holder->children()) {
        as<DrawnControl>(button)->scaleBy(2.5);
        sheet.add("", button);
    }
    sheet.finish();
}

TEST_F(DrawnControlsTest, TheThickestLineFollowsTheScreensLongerSide)
{
    // At 100 dpi with a shorter side of 300, these are longer sides of 4.9, 5, 5.1 and 8 inches.
    // The result does not simply grow with the size: exactly 5 inches gives 25, while 5.1 gives
    // 20.
    for (const auto& [pixels, thickest] : {std::pair{490, 15}, {500, 25}, {510, 20}, {800, 25}}) {
        Capabilities::setScreen({.dpi = 100, .resolutionX = 300, .resolutionY = pixels});
        EXPECT_EQ(kyCanvas_panelButtons::getMaxLineThickness(), thickest) << pixels;
    }
}

} // namespace
} // namespace velmora::older
