/*
 * Creates tooltips for controls and keeps each beside a pointer to its text member, not the string
 * itself. A language switch can therefore look every text up again and update the existing tips.
 */
#include "apps/appKit/selection/SelectionToolTips.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/settings/App_Localization.h"

namespace velmora {

void SelectionToolTips::add(const Ref<DisplayObject>& control, Text text, double offsetY, Align align, VAlign vAlign)
{
    if (!control || !app_->showToolTips())
        return;
    const Bag bag{{"buttonTarget", control}, {"text", inPresentLanguage(text)}, {"offsetY", offsetY}};
    tips_.emplace_back(App_ToolTip1::createToolTip(app_, bag, align, vAlign), text);
}

void SelectionToolTips::switchLanguage()
{
    for (const auto& [tip, text] : tips_)
        tip->setText(inPresentLanguage(text));
}

void SelectionToolTips::removeAll()
{
    // The tips are taken off their parents before the list that refers to them is cleared.
    for (const auto& [tip, text] : tips_)
        tip->removeFromParent();
    tips_.clear();
}

const std::string& SelectionToolTips::inPresentLanguage(Text text) const
{
    return app_->localized(app_->localization()->multiSelect.*text);
}

} // namespace velmora
