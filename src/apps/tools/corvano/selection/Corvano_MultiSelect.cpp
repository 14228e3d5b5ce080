/*
 * Adapts the base selection to coins and notes: it draws their outlines, switches the surrounding
 * panels' mouse input, and moves the copy button off the drawer. Most of this works through the
 * tool target cast to the currency root, and the methods that need the root do without it quietly
 * when the cast fails. The outline is a child of the currency it marks, so measuring and drawing
 * have to follow a fixed order.
 */
#include "apps/tools/corvano/selection/Corvano_MultiSelect.h"
#include "platform/display/Stage.h"

#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "core/display/Sprite1.h"

namespace velmora {

DESCRIBE(Corvano_MultiSelect) {}

void Corvano_MultiSelect::construct()
{
    Super::construct();
    setIgnoreExtremeIssues(true);
}

void Corvano_MultiSelect::drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight)
{
    const auto currency = as<Corvano_CurrencyLabelled>(element);
    // An element that is not a currency gets no outline, and one passed in for it is wiped.
    if (!currency) {
        if (highlight)
            highlight->graphics().clear();
        return;
    }
    const Ref<Sprite> outline = highlight ? highlight : Ref<Sprite>(make<Sprite1>());
    Graphics& pen = outline->graphics();
    // Cleared before the element is measured, since it is one of the element's children.
    pen.clear();
    outline->removeFromParent();
    // Half the offset is added on every side: an offset of 6 gives 3, so a 100 by 46 note gets a
    // 106 by 52 frame that starts above and to the left of it.
    const double half = round(highlightOffset() / 2);
    const Rectangle bounds = currency->getBounds(currency->parent() ? currency->parent() : currency);
    const double width = bounds.width + 2 * half;
    const double height = bounds.height + 2 * half;
    pen.lineStyle(highlightThickness(), marqueeColour(), HIGHLIGHT_ALPHA);
    if (currency->isNote()) {
        pen.drawRect(0, 0, width, height);
        outline->setX(-half - 1);
        outline->setY(-half - 1);
    } else {
        pen.drawEllipse(0, 0, width, height);
        outline->setX(-half);
        outline->setY(-half);
    }
    // Goes back in after the measuring, as a child, so that it moves along with the currency.
    currency->addChild(outline);
    currency->setMyHighlight(outline);
    currency->setMyHighlightParent(currency);
}

// Panels that do not exist yet are left out, so callers can use every entry without testing it.
std::vector<Ref<DisplayObjectContainer>> Corvano_MultiSelect::otherAppPanels() const
{
    std::vector<Ref<DisplayObjectContainer>> panels;
    const auto root = as<Corvano>(toolTarget());
    if (!root)
        return panels;
    const auto add = [&](const Ref<DisplayObjectContainer>& panel) {
        if (panel)
            panels.push_back(panel);
    };
    add(root->selectionPanel());
    add(root->buttonBarPanel());
    add(root->totalTallyButtonPanel());
    add(root->selectionConfigPanel());
    add(root->lowerSizingPanel());
    add(root->undoRedoPanel());
    add(root->annotationButtonPanel());
    return panels;
}

void Corvano_MultiSelect::mouseEnableOtherAppPanels(bool enabled)
{
    for (const Ref<DisplayObjectContainer>& panel : otherAppPanels()) {
        // Both flags are needed: the first covers the panel itself, the second the buttons and
        // other objects inside it.
        panel->setMouseEnabled(enabled);
        panel->setMouseChildren(enabled);
    }
}

std::optional<SelectionExtents> Corvano_MultiSelect::showCopyButtonIfNeeded()
{
    // Set ahead of the base call so that its decision uses the present button size; a button of 60
    // gives a threshold of 30.
    if (const auto root = as<Corvano>(toolTarget()))
        setCopyButtonHeightThreshold(root->buttonSize() / 2);
    return Super::showCopyButtonIfNeeded();
}

void Corvano_MultiSelect::moveCopyButtonOffToolPanels()
{
    const auto root = as<Corvano>(toolTarget());
    const Ref<App_MultiSelectCopyButton1> button = copyButton();
    const auto drawer = root ? root->selectionPanel() : nullptr;
    if (!button || !button->visible() || !drawer || !drawer->toggle() || !button->parent())
        return;
    // The tab stands out beside the drawer's box, so it is kept clear as well as the box.
    const Rectangle placed = button->getBounds(root->stage());
    if (!placed.intersects(drawer->backgroundLayer()->getBounds(root->stage())) &&
        !placed.intersects(drawer->toggle()->getBounds(root->stage())))
        return;
    // The shift is worked out in the coordinates of the button's parent, since x is set there.
    const Rectangle tab = drawer->toggle()->getBounds(button->parent());
    const Rectangle own = button->getBounds(button.get());
    // Subtracting own.x puts the button's drawn left edge, not its origin, at the tab's right
    // edge: a tab at 200 that is 30 wide and an own.x of -5 give 235. The max means the button is
    // moved to the right or not at all.
    button->setX(max(button->x(), tab.x - own.x + tab.width));
}

void Corvano_MultiSelect::checkOverlapAfterMultiSelectMoveOrCopy()
{
    const auto root = as<Corvano>(toolTarget());
    const auto area = root ? root->currencyWorkspace() : nullptr;
    // A true result from the check is what causes the rule to be relaxed; without a workspace
    // nothing happens.
    if (area && area->checkAllOverlap())
        area->relaxOverlapRule();
}

} // namespace velmora
