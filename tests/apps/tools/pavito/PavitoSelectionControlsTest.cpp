#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbDialog1.h"
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "tests/apps/tools/ControlsInView.h"
#include "tests/apps/tools/pavito/PavitoFixture.h"

namespace velmora {
namespace {

class PavitoSelectionControls : public PavitoTest {
protected:
    std::vector<Ref<DisplayObject>> controls() const
    {
        const Ref<App_MultiSelect> selector = app->multiSelector();
        return {selector->copyButton(),
                selector->reflectionHorizontalUpButton(),
                selector->reflectionHorizontalDownButton(),
                selector->reflectionVerticalLeftButton(),
                selector->reflectionVerticalRightButton(),
                selector->compactCopyControlsDialogButton()};
    }

    /// Every shown control inside the window, off the panels' buttons, off the selected tile and off the others.
    void expectControlsClear(const std::string& when) const
    {
        expectInViewAndClear(*this, controls(), buttonsOnScreen(*this, *app.lock()), when);
        std::vector<Rectangle> taken;
        for (const Ref<Pavito_Tile>& tile : tiles()) {
            if (tile->multiSelected())
                taken.push_back(tile->getBounds(stage()));
        }
        ASSERT_FALSE(taken.empty()) << when;
        for (const Ref<DisplayObject>& control : controls()) {
            if (!isShown(control))
                continue;
            const Rectangle box = control->getBounds(stage());
            for (const Rectangle& other : taken) {
                // The compact-mode button's own place reaches half a pixel into the right reflect button's.
                const Rectangle overlap = box.intersection(other);
                EXPECT_FALSE(overlap.width > 1 && overlap.height > 1)
                    << when << ": " << testing::PrintToString(box) << " lies on " << testing::PrintToString(other);
            }
            taken.push_back(box);
        }
    }

    int lastColumn() const
    {
        const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
        return static_cast<int>(std::floor(grid->effectiveWidth() / grid->cellWidth() + 0.5)) - 1;
    }
};

TEST_F(PavitoSelectionControls, StayInsideTheWindowAndOffThePanelsAtTheCornersInBothLanguages)
{
    struct Window {
        int width;
        int height;
    };
    for (const Window window : {Window{1024, 600}, Window{1920, 1080}}) {
        for (const char* language : {"en", "fr"}) {
            const std::string which =
                std::to_string(window.width) + " x " + std::to_string(window.height) + " " + language;
            startPavito({.width = window.width,
                         .height = window.height,
                         .startParameters = {{"languageFromSWFPlayer", language}}});
            choose(0);
            // Ctrl+1 puts its tile in the top-left cell.
            key(KeyCode::NUMBER_1, {.ctrl = true});
            advance(300ms);
            ASSERT_EQ(tiles().size(), 1u) << which;
            expectControlsClear(which + ", a tile at the top left");

            app->deselectAll(true);
            dragOut(0, lastColumn(), 5);
            expectControlsClear(which + ", a tile in the last column");

            const Window other = window.width == 1024 ? Window{1920, 1080} : Window{1024, 600};
            resize(other.width, other.height);
            advance(1500ms);
            expectControlsClear(which + ", after a resize");
        }
    }
}

TEST_F(PavitoSelectionControls, AWheelThatWouldReachPastTheWindowKeepsItsKnobInsideAndStillTurnsTheTiles)
{
    startPavito({.width = 1920, .height = 1080});
    choose(0);
    // The top and the bottom tile of the last column give a wheel as tall as the grid, centred beside the edge.
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    const int lastRow = static_cast<int>(std::floor(grid->effectiveHeight() / grid->cellHeight() + 0.5)) - 1;
    dragOut(0, lastColumn(), 0);
    dragOut(0, lastColumn(), lastRow);
    key(KeyCode::A, {.ctrl = true});
    advance(300ms);
    const Ref<RotationWheel1> wheel = app->multiSelector()->rotationWheel();
    ASSERT_TRUE(isShown(wheel));
    const Ref<DisplayObject> knob = wheel->thumb()->outerSmallCircle();
    expectInViewAndClear(*this, {knob}, buttonsOnScreen(*this, *app.lock()), "the wheel's knob");

    const Rectangle ring = wheel->getBounds(stage());
    const Point centre = ring.centre();
    const Point from = knob->getBounds(stage()).centre();
    const double radius = Point::distance(from, centre);
    drag(from, Point{centre.x, centre.y + radius}, {}, 12);
    advance(300ms);
    EXPECT_EQ(descriptions().back(), "rotate") << "the knob did not take the drag";
}

TEST_F(PavitoSelectionControls, APressOnThePaletteButtonBesideATileAtTheTopLeftReachesThePaletteButton)
{
    startPavito({.width = 1024, .height = 600});
    choose(0);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(300ms);
    ASSERT_EQ(tiles().size(), 1u);
    const std::size_t entries = descriptions().size();
    // At its middle: a spot on the button itself would look for a place that a press reaches.
    click(app->sizingPanel()->paletteButton()->getBounds(stage()).centre());
    advance(500ms);
    EXPECT_EQ(tiles().size(), 1u) << "a copy was made under the palette button";
    EXPECT_EQ(descriptions().size(), entries);
}

TEST_F(PavitoSelectionControls, RightAfterOpeningTheControlsAreFirstMeasuredRoundTheWheelsEarlierPlace)
{
    choose(0);
    dragOut(0, 4, 3);
    const auto copyButtonBox = [this] { return app->multiSelector()->copyButton()->getBounds(stage()); };
    const auto tileBox = [this] { return tiles().at(0)->getBounds(stage()); };
    EXPECT_LE(copyButtonBox().bottom(), tileBox().top()) << "after a drop the copy button stands above the tile";
    const std::string document = app->appHistory()->buildDocument().toXMLString();

    startPavito();
    choose(0);
    ASSERT_NO_FATAL_FAILURE(openDocument(document));
    ASSERT_EQ(tiles().size(), 1u);
    ASSERT_TRUE(tiles().at(0)->multiSelected());
    // The document's one placement puts the reflect buttons round the wheel where the start left it, under the top
    // panels, before it tests for room above; so the copy button goes below. The next placement finds room above.
    EXPECT_GE(copyButtonBox().top(), tileBox().bottom()) << "the opened selection's copy button is below it";
    app->multiSelector()->showCopyButtonIfNeeded();
    EXPECT_LE(copyButtonBox().bottom(), tileBox().top());
}

} // namespace
} // namespace velmora
