/*
 * Starts the currency tool on a fresh test stage and gives tests short ways to its parts.
 * `startTool` has to succeed first: the accessors look the running tool up through
 * `App::appTarget()` at each call and go on from it without a null check. Since nothing is kept in
 * the fixture, they follow the new tool after a restart.
 */
#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "platform/display/Stage.h"
#include "tests/support/HistoryDescriptions.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// A test stage running the currency tool from its start, with ways to reach its parts.
class CorvanoTest : public StageTest {
protected:
    // A fatal failure in here makes GoogleTest skip the test body.
    void SetUp() override { startTool(); }

    void startTool(const TestStageOptions& options = {})
    {
        restart(options);
        make<Corvano>();
        // The tool may not be there yet at the first look, hence the null check. Input waits until
        // the first build is over, no shield timer is pending and the keyboard shortcuts are on.
        ASSERT_TRUE(advanceUntil([this] {
            const auto root = tool();
            return root && !root->buildingForFirstTime() && !root->shieldTimer().pending() &&
                   root->keyboardShortcutsEnabled();
        }));
    }

    Ref<Corvano> tool() const { return as<Corvano>(App::appTarget()); }
    Ref<Corvano_Settings> settings() const { return tool()->currencySettings(); }
    Ref<Corvano_Workspace> workspace() const { return tool()->currencyWorkspace(); }
    Ref<Corvano_SelectionPanel> drawer() const { return tool()->cashDrawerPanel(); }
    Ref<Corvano_CashDrawer> cashDrawer() const { return drawer()->currencyDisplay()->cashDrawer(); }

    /// The drawer's currency of that value.
    Ref<Corvano_CurrencyLabelled> inDrawer(unsigned value) const
    {
        // Values are in cents: 500 finds the five-dollar note, 25 the quarter. The first match
        // wins, and null means that the drawer holds none.
        for (const Ref<StyledSprite>& currency : cashDrawer()->currencyReferenceArray()) {
            if (const auto element = as<Corvano_CurrencyLabelled>(currency);
                element && element->valueInCents() == value)
                return element;
        }
        return nullptr;
    }

    /// Drags a copy of the drawer's currency of that value to a point of the stage and lets the tool settle.
    void dragOut(unsigned value, Spot to)
    {
        const auto source = inDrawer(value);
        // Leaves only this method, so the calling test goes on; tests that depend on the drop
        // check the number of currencies afterwards.
        ASSERT_TRUE(source) << value << " is not in the drawer";
        drag(source, to);
        advance(1s);
    }

    std::vector<std::string> descriptions() const { return historyDescriptions(*tool()->appHistory()); }

    void saveShot(const std::string& name)
    {
        // Does nothing unless `VELMORA_SHEETS` names a folder, so the call can stay in a test.
        if (const char* folder = std::getenv("VELMORA_SHEETS")) {
            paint();
            savePng(std::string(folder) + "/" + name + ".png");
        }
    }
};

} // namespace velmora
