/*
 * Exercises two swatch pickers through their common base: opening, choosing, closing, placing the
 * panel and matching colours. The fixture gives each picker the same twelve colours and collects
 * the index from every change event in one list, which the tests compare with the exact sequence
 * they expect. When a test has several pickers, their reports land in that list together, in the
 * order they were made. The last test asserts nothing about behaviour and lays out the pickers'
 * states on a contact sheet.
 */
#include "annotation/ui/pickers/kyColourPicker2.h"
#include "annotation/ui/pickers/kyColourSpectrumPicker.h"
#include "core/older/events/kyEvent.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/StageTest.h"
#include <gmock/gmock.h>

namespace velmora::older {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order matters, since the tests expect positions in this list: 1 is orange, 3 green, 4 blue
// and 7 white. No colour occurs twice, so a colour stands for one position.
const std::vector<Colour> TWELVE{0x000000, 0xFFA500, 0xFFFF00, 0x008000, 0x0000FF, 0xFF00FF,
                                 0x9932CC, 0xFFFFFF, 0x00FFFF, 0x00FF00, 0xFF0000, 0xA0522D};

class SwatchPickerTest : public StageTest {
protected:
    template <class Picker>
    Ref<Picker> addPicker(Point place = {400, 100})
    {
        const auto picker = add<Picker>();
        picker->move(place.x, place.y);
        picker->setColours(TWELVE);
        // Attached after the colours are set, so nothing sent while filling the picker is
        // recorded. The handler looks the index up in TWELVE, so a picker later given another list
        // must not report positions beyond it.
        picker->addEventListener(kyEvent::PICKER_CHANGE, picker, [this](const kyEvent& event) {
            EXPECT_EQ(event.colour(), TWELVE[event.index()]);
            reported.push_back(event.index());
        });
        return picker;
    }

    void open(const Ref<SwatchPicker>& picker)
    {
        click(picker->mainButton());
        // Gives the panel time to open before a test clicks in it or measures it.
        advance(350ms);
    }

    // Takes the place in the panel's own coordinates, so the same point hits the same swatch on a
    // moved or scaled panel.
    void clickPanel(const Ref<SwatchPicker>& picker, Point place)
    {
        click(picker->swatchPanel()->localToGlobal(place));
    }

    std::vector<int> reported;
};

TEST_F(SwatchPickerTest, AClickInThePanelChoosesTheSwatchAtOrBeforeItAndCloses)
{
    const auto picker = addPicker<kyColourSpectrumPicker>();
    // Four clicks give three reports, 7, 0 and 4, so one click changes nothing and still has to
    // close the panel.
    for (const Point place : {Point{120, 70}, {3, 3}, {271, 10}, {250, 140}}) {
        open(picker);
        ASSERT_TRUE(picker->isOpen());
        clickPanel(picker, place);
        EXPECT_FALSE(picker->isOpen());
        EXPECT_FALSE(picker->swatchPanel()->parent());
    }
    EXPECT_THAT(reported, ElementsAre(7, 0, 4));
    // The point lies inside the main button, which must show the last colour chosen, position 4.
    EXPECT_EQ(pixel({420, 120}), 0x0000FFu);
}

TEST_F(SwatchPickerTest, APressOutsideOrOnTheButtonClosesWithoutReopening)
{
    const auto picker = addPicker<kyColourPicker2>();
    // The second point lies on the main button itself, where the click that closes the panel must
    // not open it again.
    for (const Point place : {Point{20, 20}, {420, 120}}) {
        open(picker);
        click(place);
        EXPECT_FALSE(picker->isOpen());
    }
    // A press on the button released elsewhere, or the reverse, is not a click and must not open
    // the panel.
    drag(picker->mainButton(), {20, 20});
    drag({20, 20}, picker->mainButton());
    EXPECT_FALSE(picker->isOpen());

    open(picker);
    // Removing a picker while it is open must take its panel off the stage too.
    stage()->removeChild(picker);
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(SwatchPickerTest, ThePanelOpensAtThePreferredPlaceAndAboveTheStagesBottom)
{
    struct Case {
        FlyoutPosition position;
        double pickerY;
        Point panel;
    };
    // The button is 50 wide and high: Below starts at 100 + 50 = 150, and Right at 400 + 50 + 4 =
    // 454, with a gap of 4. Left and BottomRight differ by 175 - 121 = 54, the button plus that
    // gap. In the last row the panel would start at 750, but is moved up to 633 to stay on the
    // stage.
    for (const Case& row : {Case{FlyoutPosition::Below, 100, {400, 150}},
                            {FlyoutPosition::Right, 100, {454, 100}},
                            {FlyoutPosition::Left, 100, {121, 100}},
                            {FlyoutPosition::BottomRight, 700, {175, 633}}}) {
        const auto picker = addPicker<kyColourSpectrumPicker>({400, row.pickerY});
        picker->setPreferredFlyoutPosition(row.position);
        open(picker);
        EXPECT_EQ((Point{picker->swatchPanel()->x(), picker->swatchPanel()->y()}), row.panel);
        // Clears the stage for the next row, whose picker stands at the same x.
        picker->removeFromParent();
    }
}

TEST_F(SwatchPickerTest, APanelHeldOpenReportsEveryClick)
{
    const auto picker = addPicker<kyColourSpectrumPicker>();
    // With these settings a choice, a click outside and a resize all leave the panel open, and
    // choosing position 7 twice is reported twice.
    picker->assign({{"broadcastAllSelections", true}, {"closeOnSelect", false}, {"hideOnStageClick", false}});
    picker->open();
    picker->scaleSwatchPanel(0.5);
    clickPanel(picker, {120, 70});
    click({20, 20});
    resize(1000, 700);
    clickPanel(picker, {120, 70});
    EXPECT_THAT(reported, ElementsAre(7, 7));
    EXPECT_TRUE(picker->swatchPanel()->visible());
}

// The panel is hidden while the picker still counts as open, so isOpen() alone does not tell
// whether the panel can be seen.
TEST_F(SwatchPickerTest, AResizeOnlyHidesThePanel)
{
    const auto picker = addPicker<kyColourSpectrumPicker>();
    open(picker);
    resize(1000, 700);
    EXPECT_FALSE(picker->swatchPanel()->visible());
    EXPECT_TRUE(picker->isOpen());
}

TEST_F(SwatchPickerTest, AMissingColourIsApproximatedByOnePickerAndRefusedByTheOther)
{
    const auto strict = addPicker<kyColourPicker2>();
    EXPECT_THROW(strict->setSelectedColour(0x0000FE), kyColourPicker2::ColourNotFound);
    // Black is position 0, and choosing it on a fresh picker brings no report.
    strict->setSelectedColour(0x000000);
    EXPECT_THAT(reported, IsEmpty());

    const auto lenient = addPicker<kyColourSpectrumPicker>();
    // The missing 0x0000FE settles on blue at position 4, and the exact blue then reports 4 again.
    lenient->setSelectedColour(0x0000FE);
    lenient->setSelectedColour(0x0000FF);
    EXPECT_THAT(reported, ElementsAre(4, 4));

    EXPECT_EQ(lenient->findClosestColour(0x500000), 0);
    std::vector<Colour> withOffWhite = TWELVE;
    withOffWhite.push_back(0xF4F4F4);
    lenient->setColours(withOffWhite);
    // Gives 12, the off-white just added, although pure white stands at position 7.
    EXPECT_EQ(lenient->findClosestColour(0xFFFFFF), 12);
}

TEST_F(SwatchPickerTest, OnlyTheSpectrumPickerReportsTheSelectedPositionAgain)
{
    const auto spectrum = addPicker<kyColourSpectrumPicker>();
    const auto older = addPicker<kyColourPicker2>({100, 100});
    // The spectrum picker adds two reports of 3 and the older one adds one. After the reset the
    // spectrum picker adds the fourth.
    for (const auto& picker : std::vector<Ref<SwatchPicker>>{spectrum, older}) {
        picker->setSelectedIndex(3);
        picker->setSelectedIndex(3);
    }
    spectrum->resetIndex();
    spectrum->setSelectedIndex(3);
    EXPECT_THAT(reported, ElementsAre(3, 3, 3, 3));
    EXPECT_EQ(pixel({420, 120}), TWELVE[3]);

    spectrum->setColours({0xFF0000, 0x00FF00, 0x000080});
    EXPECT_EQ(spectrum->findClosestColour(0x0000FF), 2) << "red lies too far away to count";
    // As packed numbers, white minus red is 0x00FFFF, or 65535, while white minus green is
    // 0xFF00FF, over sixteen million.
    EXPECT_EQ(spectrum->findClosestColour(0xFFFFFF), 0) << "packed, white lies nearest to red";
}

TEST_F(SwatchPickerTest, APanelWithATargetOpensWhereItsOwnerPutIt)
{
    const auto spectrum = addPicker<kyColourSpectrumPicker>({40, 40});
    // Keeps this panel open while the second picker is clicked.
    spectrum->setHideOnStageClick(false);
    spectrum->setSelectedIndex(1);
    open(spectrum);

    const auto content = add<Sprite>();
    const auto picker = addPicker<kyColourPicker2>({600, 40});
    picker->setSize(30, 30);
    picker->assign({{"swatchesPerRow", 8}, {"panelPadding", 6}, {"selectedIndex", 8}});
    picker->setPanelTarget(content);
    picker->swatchPanel()->assign({{"x", 380}, {"y", 72}});
    open(picker);
    EXPECT_EQ(picker->swatchPanel()->parent(), content);
    // Twelve colours at eight per row make two rows. Swatches of 30 with 6 between and around them
    // give 8 * 30 + 7 * 6 + 2 * 6 = 294 by 2 * 30 + 6 + 2 * 6 = 78.
    EXPECT_EQ(picker->swatchPanel()->getRect(content), (Rectangle{380, 72, 294, 78}));
    // The picture is written only when the variable is set, as getenv returns null otherwise.
    if (const char* folder = std::getenv("VELMORA_SHEETS"))
        savePng(std::string(folder) + "/swatch-pickers.png");
}

TEST_F(SwatchPickerTest, BothPickersClosedAndOpen)
{
    ContactSheet sheet(*this, "swatch-picker-states", 320, 240);
    // Returns the picker so that a selection can be chained on, which needs the colours to be in
    // place first.
    const auto addToSheet = [&](const Ref<SwatchPicker>& picker, const std::string& caption) {
        picker->setColours(TWELVE);
        sheet.add(caption, picker);
        return picker;
    };
    addToSheet(make<kyColourSpectrumPicker>(), "spectrum, closed")->setSelectedIndex(4);

    // As the framework's colour dialogs do, each open panel is taken into the picker's own cell, and held open while
    // the pickers after it are opened.
    for (const auto position : {FlyoutPosition::Below, FlyoutPosition::Right}) {
        const auto picker = make<kyColourSpectrumPicker>();
        picker->assign({{"preferredFlyoutPosition", position}, {"hideOnStageClick", false}});
        addToSheet(picker, "spectrum, open " + toText(position))->setSelectedIndex(1);
        open(picker);
        // Worked out before the panel changes parent, because its global position depends on the
        // parent it has.
        const Point place = picker->globalToLocal(picker->swatchPanel()->localToGlobal({}));
        picker->parent()->addChild(picker->swatchPanel());
        picker->swatchPanel()->assign({{"x", place.x}, {"y", place.y}});
    }

    const auto heldOpen = make<kyColourSpectrumPicker>();
    heldOpen->setHideOnStageClick(false);
    addToSheet(heldOpen, "spectrum, button hidden, panel at 0.5");
    heldOpen->hideMainButton();
    // Opened by a direct call, as the hidden button cannot be clicked.
    heldOpen->open();
    advance(350ms);
    heldOpen->scaleSwatchPanel(0.5);
    heldOpen->parent()->addChild(heldOpen->swatchPanel());
    heldOpen->swatchPanel()->assign({{"x", 0}, {"y", 0}});

    const auto small = make<kyColourPicker2>();
    small->setSize(30, 30);
    small->assign({{"swatchesPerRow", 8}, {"panelPadding", 6}});
    addToSheet(small, "older picker, closed")->setSelectedIndex(8);
    const auto smallOpen = make<kyColourPicker2>();
    smallOpen->setSize(30, 30);
    smallOpen->assign({{"swatchesPerRow", 8}, {"panelPadding", 6}});
    addToSheet(smallOpen, "older picker, open in its cell")->setSelectedIndex(3);
    // The target is the picker's cell, which exists only after the picker has been added to the
    // sheet.
    smallOpen->setPanelTarget(smallOpen->parent());
    smallOpen->swatchPanel()->assign({{"x", 0}, {"y", 32}});
    // This picker keeps its default closing on outside clicks, so it is opened last, with no
    // further click to shut it.
    open(smallOpen);
    sheet.finish();
}

} // namespace
} // namespace velmora::older
