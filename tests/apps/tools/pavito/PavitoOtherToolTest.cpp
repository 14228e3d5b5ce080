#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "platform/xml/XML.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// A document of the family's currency tool that holds only a drawing, made by drawing in the tile tool.
std::string drawingOfAnotherTool(PavitoTest& test, const Ref<Pavito>& app)
{
    test.click(app->annotationButtonPanel()->drawButton());
    test.advance(500ms);
    test.drag(Point{500, 400}, Point{700, 500}, {}, 10);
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
