/*
 * Checks the panels that set which denominations the drawer offers, how the currencies are
 * labelled and how large they are. Each change goes through the settings, and the tests then read
 * its effect in several places: the currencies on the workspace, those in the drawer, the buttons
 * and the history. Some changes come from clicks and others straight from the settings, since the
 * buttons have to follow both. Where a test goes through several states, each round starts from
 * what the one before left behind, so the order of the steps matters.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySettingsDialog.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/TitleBar1.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/List1.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

class CorvanoPanels : public CorvanoTest {
protected:
    Ref<Corvano_SelectionConfigPanel> config() const { return tool()->selectionConfigPanel(); }
    Ref<Corvano_CurrencySizingPanel> lower() const { return tool()->currencySizingPanel(); }

    /// The tab stands at the middle of the drawer's right edge when it is open, and at its left edge when it is shut.
    void expectTabOnTheDrawersEdge(const std::string& what) const
    {
        const auto& tab = *drawer()->toggle();
        // With a drawer 400 high and a tab 80 high, the tab's y should be 160, as 160 + 40 is half
        // of 400. The tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(tab.y() + drawer()->toggleHeight() / 2, drawer()->drawHeight() / 2, 1) << what;
        EXPECT_EQ(tab.x(), drawer()->isOpen() ? drawer()->drawWidth() : 0) << what;
        EXPECT_LE(drawer()->toggleHeight(), drawer()->drawHeight()) << what;
    }

    // Gives the label's text only while its background has a parent, so an empty string stands for
    // a currency that shows no label.
    std::string labelOf(const Ref<Corvano_CurrencyLabelled>& currency) const
    {
        return currency->currencyLabelled()->textBackground()->parent()
                   ? currency->currencyLabelled()->currencyLabelText()
                   : "";
    }
};

TEST_F(CorvanoPanels, LabelsShowInEveryUnitStyleOnTheWorkspaceAndInTheDrawer)
{
    dragOut(25, {700, 400});
    const auto quarter = workspace()->currencies().at(0);
    EXPECT_EQ(labelOf(quarter), "");
    // Without labels there is nothing for the units to change, so the button is dimmed. The click
    // that follows must leave the setting at Mixed.
    EXPECT_EQ(config()->labelTypeToggleButton()->alpha(), Corvano_SelectionConfigPanel::INERT_ALPHA);
    click(config()->labelTypeToggleButton());
    advance(1s);
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Mixed) << "the units button is inert";

    click(config()->showLabelsButton());
    advance(1s);
    EXPECT_TRUE(settings()->showCurrencyLabels());
    EXPECT_TRUE(config()->showLabelsButton()->showHighlight());
    EXPECT_EQ(labelOf(quarter), "25¢");
    EXPECT_EQ(labelOf(inDrawer(10000)), "$100");

    // Three clicks go round once, from Mixed to Dollars, to Cents and back to Mixed. Mixed writes
    // the quarter in cents and the hundred-dollar note in dollars, and the 10 000 has a thin space
    // between its thousands.
    const std::vector<std::pair<std::string, std::string>> steps{
        {"$0.25", "$100"}, {"25¢", "10\u2009000¢"}, {"25¢", "$100"}};
    for (const auto& [quarterText, noteText] : steps) {
        click(config()->labelTypeToggleButton());
        advance(1s);
        EXPECT_EQ(labelOf(quarter), quarterText);
        EXPECT_EQ(labelOf(inDrawer(10000)), noteText);
    }
    EXPECT_EQ(descriptions().back(), "setting change currencyLabelType to mixed");
    saveShot("corvano-labels");

    // Takes back only the last of the three clicks, so the units return to Cents. The button was
    // not clicked for this, yet its dot has to follow.
    tool()->appHistory()->undo();
    advance(1s);
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Cents);
    EXPECT_EQ(labelOf(quarter), "25¢");
    EXPECT_EQ(config()->labelTypeToggleButton()->currentDotIndex(), 2);
}

TEST_F(CorvanoPanels, ACurrencyInFlightWhenTheLabelsChangeLandsWithTheNewLabels)
{
    // Each drag brings two notes, so the two rounds below leave four.
    settings()->setMultiplier(2);
    click(config()->showLabelsButton());
    advance(1s);
    // The labels and units buttons do their work a moment after the press; a child is quicker to grab a note.
    const std::pair<Ref<App_Button1>, const char*> presses[] = {{config()->labelTypeToggleButton(), "units"},
                                                                {config()->showLabelsButton(), "labels"}};
    for (const auto& [button, name] : presses) {
        SCOPED_TRACE(name);
        click(button);
        press(inDrawer(1000));
        // Twenty moves of 10 lead from y 160 down to 350, with a frame after each, so the button's
        // delayed work falls in the middle of the drag.
        for (int step = 1; step <= 20; ++step) {
            move(Point{700, 150.0 + 10 * step});
            advanceFrames();
        }
        release(Point{700, 350});
        advance(1s);
        // The notes of the earlier round are checked too. In the second round the labels go off,
        // and both old and new notes must then be without one.
        for (const auto& currency : workspace()->currencies()) {
            EXPECT_EQ(currency->showCurrencyLabel(), settings()->showCurrencyLabels());
            EXPECT_EQ(currency->currencyLabelType(), settings()->currencyLabelType());
            EXPECT_EQ(!labelOf(currency).empty(), settings()->showCurrencyLabels());
        }
    }
    EXPECT_EQ(workspace()->currencies().size(), 4U);
}

TEST_F(CorvanoPanels, TheFrenchLabelsUseACommaAndAThinSpace)
{
    click(config()->showLabelsButton());
    advance(1s);
    dragOut(25, {700, 400});
    settings()->setLocalizationIndex(FRENCH);
    advance(1s);
    // The coin was put down under English, so its label has to be rewritten where it lies.
    EXPECT_EQ(labelOf(workspace()->currencies().at(0)), "25\u2009¢");
    EXPECT_EQ(labelOf(inDrawer(500)), "5\u2009$");
    settings()->setCurrencyLabelType(CurrencyLabelType::Dollars);
    // Read without any time passing: a new label type must reach the placed currencies at once.
    EXPECT_EQ(labelOf(workspace()->currencies().at(0)), "0,25\u2009$");
    saveShot("corvano-french");
}

TEST_F(CorvanoPanels, TheCheckListTitleKeepsClearOfTheCloseButtonInBothLanguages)
{
    const std::pair<int, const char*> titles[] = {{ENGLISH, "Choose Currency"}, {FRENCH, "Sélectionner"}};
    for (const auto& [language, title] : titles) {
        SCOPED_TRACE(title);
        settings()->setLocalizationIndex(language);
        advance(1s);
        click(config()->currencySettingsButton());
        advance(1s);
        const auto dialog = config()->currencySettingsDialog();
        ASSERT_TRUE(dialog && dialog->visible());
        const Ref<TitleBar1>& bar = dialog->titleBar();
        const Ref<TextField1>& label = bar->label();
        EXPECT_EQ(label->text(), title);
        // The text's own width must not exceed the field's, or the end of the title would be lost.
        EXPECT_LE(label->textWidth(), label->width()) << "the title is cut";
        EXPECT_GE(label->getBounds(bar).left(), 0);
        // Both edges are measured in the title bar's coordinates, which makes them comparable.
        EXPECT_LE(label->getBounds(bar).right(), dialog->closeButton()->getBounds(bar).left());
        saveShot(std::string("corvano-choose-") + (language == FRENCH ? "fr" : "en"));
        click(dialog->closeButton());
        advance(1s);
    }
}

TEST_F(CorvanoPanels, TheCheckListChoosesTheDenominationsEvenNone)
{
    click(config()->currencySettingsButton());
    advance(1s);
    const auto dialog = config()->currencySettingsDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->visible());
    // The rows rise in value from 1 cent to 100 dollars, so row 4 is the 50 cents. The same rows
    // are used for all the clicks below.
    const auto rows = dialog->currencyList()->itemList();
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_FALSE(rows[4]->selected()) << "50 cents is not offered at first";
    saveShot("corvano-choose");

    click(rows[4]);
    advance(1s);
    EXPECT_EQ(settings()->currencyValuesToDisplay(),
              (std::vector<int>{1, 5, 10, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000}));
    EXPECT_TRUE(inDrawer(50));

    // All twelve are ticked by now, so one click on each unticks them one after another until none
    // is left.
    for (const auto& row : rows) {
        click(row);
        advance(100ms);
    }
    EXPECT_TRUE(settings()->currencyValuesToDisplay().empty());
    EXPECT_TRUE(cashDrawer()->currencyReferenceArray().empty());

    // The empty drawer is recorded, and undo and redo bring it back.
    tool()->appHistory()->undo();
    advance(1s);
    // The hundred-dollar row was the last to be unticked, so undoing that single change brings
    // back its value alone.
    EXPECT_EQ(settings()->currencyValuesToDisplay(), std::vector<int>{10000});
    tool()->appHistory()->redo();
    advance(1s);
    EXPECT_TRUE(settings()->currencyValuesToDisplay().empty());
    EXPECT_TRUE(cashDrawer()->currencyReferenceArray().empty());
}

TEST_F(CorvanoPanels, TheDrawersTabFollowsTheDrawerAsTheChosenCurrencyChangesItsSize)
{
    // Ticks or unticks the rows from first to last, passing over 50 cents, which is not offered.
    const auto choose = [&](std::size_t first, std::size_t last) {
        click(config()->currencySettingsButton());
        advance(1s);
        const auto& dialog = config()->currencySettingsDialog();
        const auto rows = dialog->currencyList()->itemList();
        ASSERT_EQ(rows.size(), 12U);
        for (std::size_t row = first; row <= last; ++row) {
            if (row != 4)
                click(rows[row]);
            advance(100ms);
        }
        // The dialog is closed each time, so that the next call can open it with the same button.
        click(dialog->closeButton());
        advance(1s);
    };

    // Rows 0 to 6 without row 4 are 1, 5, 10 and 25 cents and the one- and two-dollar coins.
    // Unticking them leaves the five notes.
    choose(0, 6);
    ASSERT_EQ(settings()->currencyValuesToDisplay(), (std::vector<int>{500, 1000, 2000, 5000, 10000}));
    expectTabOnTheDrawersEdge("notes only");
    saveShot("corvano-drawer-notes");
    // Rows 7 to 11 are those five notes, so now the drawer has nothing to offer and still needs
    // its tab in place.
    choose(7, 11);
    ASSERT_TRUE(settings()->currencyValuesToDisplay().empty());
    expectTabOnTheDrawersEdge("nothing");
    saveShot("corvano-drawer-empty");

    click(drawer()->toggle());
    advance(2s);
    ASSERT_FALSE(drawer()->isOpen());
    // The coins were unticked above, so the same call now ticks them. The drawer changes its size
    // while shut, when its tab belongs at x 0, and is then opened to check the other edge.
    choose(0, 6);
    expectTabOnTheDrawersEdge("coins only, while shut");
    click(drawer()->toggle());
    advance(2s);
    expectTabOnTheDrawersEdge("coins only");
    saveShot("corvano-drawer-coins");
}

TEST_F(CorvanoPanels, TheSizeButtonsStepEveryCurrencyAndGreyOutAtTheEnds)
{
    dragOut(500, {700, 400});
    const auto note = workspace()->currencies().at(0);
    const double step = settings()->currencyZoomFactor();
    click(lower()->increaseButton());
    advance(1s);
    EXPECT_EQ(settings()->currencyZoomFactor(), step + 1);
    // The note already on the workspace and the one in the drawer must both take the new width.
    EXPECT_DOUBLE_EQ(note->actualWidth(), settings()->billWidth());
    EXPECT_DOUBLE_EQ(inDrawer(500)->billWidth(), settings()->billWidth());
    EXPECT_EQ(descriptions().back(), "setting change currencyZoomFactor to " + numberText(step + 1));

    // The largest step is set past the buttons, so the increase button has to grey itself from the
    // setting and not from a click of its own.
    settings()->setCurrencyZoomFactor(settings()->sizeStepperMax());
    advance(1s);
    EXPECT_EQ(lower()->increaseButton()->alpha(), 0.4);
    click(lower()->increaseButton());
    advance(1s);
    EXPECT_EQ(settings()->currencyZoomFactor(), settings()->sizeStepperMax());
    // Only the button for the end that was reached goes grey; the way back stays open.
    EXPECT_EQ(lower()->decreaseButton()->alpha(), 1);
    saveShot("corvano-largest");
}

TEST_F(CorvanoPanels, HoldingTheIncreaseButtonRepeatsUntilTheLargestStepGreysIt)
{
    settings()->setCurrencyZoomFactor(settings()->sizeStepperMin());
    advance(1s);
    const double lowest = settings()->currencyZoomFactor();
    const double highest = settings()->sizeStepperMax();
    // The timed checks below use up three steps, and some must be left for the long hold to run
    // into the end.
    ASSERT_GT(highest - lowest, 4);
    // Counted after the size was set to its lowest, so that this change is not taken for one of
    // the button's steps.
    const std::size_t entries = descriptions().size();

    press(lower()->increaseButton());
    EXPECT_EQ(settings()->currencyZoomFactor(), lowest + 1) << "a step at the press";
    // The times add up from the press: at 490 ms there is no repeat yet, at 510 ms the one due at
    // 500 has come, and at 590 ms the one due at 580.
    advance(490ms);
    EXPECT_EQ(settings()->currencyZoomFactor(), lowest + 1);
    advance(20ms);
    EXPECT_EQ(settings()->currencyZoomFactor(), lowest + 2) << "again 500 ms later";
    advance(80ms);
    EXPECT_EQ(settings()->currencyZoomFactor(), lowest + 3) << "then every 80 ms";
    // At 80 ms a step, 5 seconds give room for about 62 more steps, which has to be enough to
    // reach the largest.
    advance(5s);
    EXPECT_EQ(settings()->currencyZoomFactor(), highest);
    EXPECT_EQ(lower()->increaseButton()->alpha(), 0.4);
    release(lower()->increaseButton());
    advance(1s);
    // From step 1 to step 9, say, there would be 8 new entries. Holding on at the largest step
    // must add none.
    EXPECT_EQ(descriptions().size(), entries + static_cast<std::size_t>(highest - lowest)) << "one entry a step";
}

} // namespace
} // namespace velmora
