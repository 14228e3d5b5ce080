#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "platform/events/KeyCode.h"
#include "platform/xml/XML.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// A document of the family's currency tool that holds only a drawing, made by drawing in the tile tool a stroke
/// that ends at `end`.
std::string drawingOfAnotherTool(PavitoTest& test, const Ref<Pavito>& app, Point end = {700, 500})
{
    test.click(app->annotationButtonPanel()->drawButton());
    test.advance(500ms);
    test.drag(Point{500, 400}, end, {}, 10);
    test.advance(500ms);
    std::string text = app->appHistory()->buildDocument().toXMLString();
    for (const auto& [from, to] : {std::pair{"<Pavito>", "<Corvano>"}, std::pair{"</Pavito>", "</Corvano>"}}) {
        const std::size_t at = text.find(from);
        if (at != std::string::npos)
            text.replace(at, std::string(from).size(), to);
    }
    return text;
}

TEST_F(PavitoTest, AnotherToolsDrawingOpenedFromTheOpeningDialogBecomesWhereUndoStops)
{
    choose(0);
    const std::string document = drawingOfAnotherTool(*this, app);
    ASSERT_FALSE(app->annotationLayer()->isAnnotationEmpty());

    startPavito();
    ASSERT_TRUE(isShown(app->pavitoOpeningDialog()));
    ASSERT_FALSE(app->selectionPanel()->isOpen());
    const std::optional<XML> read = XML::parse(document);
    ASSERT_TRUE(read);
    app->appHistory()->checkWindowSize(*read);
    advance(8s);

    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    EXPECT_FALSE(app->annotationLayer()->isAnnotationEmpty());
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
    // Sliding the drawer afterwards records nothing.
    app->selectionPanel()->closePanel();
    advance(1500ms);
    app->selectionPanel()->openPanel();
    advance(1500ms);
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
}

// A drawing made on a larger window first asks whether to load it: the opening dialog waits behind that question,
// to be left for its choice by Cancel, or closed by the load itself.
TEST_F(PavitoTest, AnotherToolsDrawingTooLargeForTheWindowLeavesTheOpeningDialogUntilItLoads)
{
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "Load" : "Cancel");
        startPavito({.width = 1920, .height = 1080});
        choose(0);
        const std::string document = drawingOfAnotherTool(*this, app, {1800, 1000});

        startPavito({.width = 1024, .height = 600});
        const std::optional<XML> read = XML::parse(document);
        ASSERT_TRUE(read);
        app->appHistory()->checkWindowSize(*read);
        advance(2s);
        const Ref<SizeOnLoadDialogBox1> question = findShown<SizeOnLoadDialogBox1>();
        ASSERT_TRUE(question);
        EXPECT_TRUE(isShown(app->pavitoOpeningDialog())) << "behind the question";
        EXPECT_FALSE(app->selectionPanel()->isOpen());

        key(load ? KeyCode::ENTER : KeyCode::ESCAPE);
        advance(8s);
        EXPECT_FALSE(isShown(question));
        EXPECT_EQ(isShown(app->pavitoOpeningDialog()), !load);
        EXPECT_EQ(app->selectionPanel()->isOpen(), load);
        EXPECT_EQ(app->annotationLayer()->isAnnotationEmpty(), !load);
        if (!load) {
            EXPECT_FALSE(app->keyboardShortcutsEnabled()) << "while the opening dialog shows";
            key(KeyCode::NUMBER_2);
            advance(1500ms);
            EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Many");
        }
        EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
    }
}

TEST_F(PavitoTest, AnotherToolsDrawingOpenedLaterKeepsTheHistoryBeforeIt)
{
    choose(0);
    const std::string document = drawingOfAnotherTool(*this, app);
    dragOut(0, 2, 2);
    const std::size_t entries = descriptions().size();
    ASSERT_FALSE(isShown(app->pavitoOpeningDialog()));
    app->appHistory()->setDoImport(true);
    const std::optional<XML> read = XML::parse(document);
    ASSERT_TRUE(read);
    app->appHistory()->checkWindowSize(*read);
    advance(3s);
    // The hidden opening dialog is not closed, so no "initial state" wipes what came before.
    EXPECT_EQ(descriptions().front(), App_History::INITIAL_STATE);
    EXPECT_GE(descriptions().size(), entries);
    EXPECT_EQ(tiles().size(), 1u);
}

} // namespace
} // namespace velmora
