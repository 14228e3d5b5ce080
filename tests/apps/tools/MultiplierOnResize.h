#pragma once

#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestStage.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace velmora {

/// Where the sheets folder is given, a picture of the window under that name.
inline void sheet(TestStage& test, const std::string& name)
{
    if (const char* folder = std::getenv("VELMORA_SHEETS")) {
        test.paint();
        test.savePng(std::string(folder) + "/" + name + ".png");
    }
}

/// Whether the drawer's multiplier list is out.
inline bool multiplierListShows(const Halvex_SelectionPanel& drawer)
{
    const Ref<List1>& list = drawer.multiplierDropDown()->ddlist();
    return list && list->stage() && list->visible();
}

/// Opened in a window of the first size, the drawer's multiplier list closes as the window takes the second, as a
/// desktop drop-down does, and opens again beside its button where that button now is; its choice still counts.
inline void expectTheMultiplierListToCloseOnAResize(TestStage& test,
                                                    const std::function<Ref<Halvex_SelectionPanel>()>& drawer,
                                                    Point from, Point to)
{
    test.resize(static_cast<int>(from.x), static_cast<int>(from.y));
    test.advance(1500ms);
    test.click(drawer()->multiplierDropDown()->dropDownButton());
    test.advance(1s);
    ASSERT_TRUE(multiplierListShows(*drawer())) << "the list did not open";
    sheet(test, "multiplier-open-before-a-resize");

    test.resize(static_cast<int>(to.x), static_cast<int>(to.y));
    test.advance(1500ms);
    EXPECT_FALSE(multiplierListShows(*drawer())) << "the list stayed out after the window changed";
    sheet(test, "multiplier-after-a-resize");

    const Ref<DropDownList1> picker = drawer()->multiplierDropDown();
    test.click(picker->dropDownButton());
    test.advance(1s);
    ASSERT_TRUE(multiplierListShows(*drawer())) << "the list did not open again";
    sheet(test, "multiplier-open-again");
    // The list slides out from the button's edge, so that the two touch.
    constexpr double TOUCHING = 3;
    const Rectangle button = picker->dropDownButton()->getBounds(test.stage().get()).inflated(TOUCHING, TOUCHING);
    const Rectangle list = picker->ddlist()->getBounds(test.stage().get());
    EXPECT_TRUE(button.intersects(list)) << "the list opened away from its button";
    const auto& rows = picker->ddlist()->itemList();
    ASSERT_GE(rows.size(), 2u);
    test.click(rows.back());
    test.advance(1s);
    EXPECT_FALSE(multiplierListShows(*drawer()));
}

} // namespace velmora
