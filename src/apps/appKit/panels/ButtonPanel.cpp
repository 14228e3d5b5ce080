/*
 * Gives button panels their common set-up, standard buttons and texts in the present language, all
 * taken from the root, so the root must be set before these helpers are used.
 */
#include "apps/appKit/panels/ButtonPanel.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/settings/App_Localization.h"

namespace velmora {

DESCRIBE(ButtonPanel)
{
    info.field("imageScale", &ButtonPanel::imageScale_);
}

void ButtonPanel::construct()
{
    Super::construct();
    setAlign(Align::Centre);
    setCapScaleFactorOnMobile(true);
}

Ref<App_Button1> ButtonPanel::makeButton(const Bag& bag)
{
    // `iconSize` depends on this value: a button of 50 with a scale of 0.67 gives icons of 33.5.
    buttonSize_ = appTarget()->buttonSize();
    return App_Button1::createStandard(appTarget(), bag);
}

const App_Localization& ButtonPanel::texts() const
{
    return *appTarget()->localization();
}

const std::string& ButtonPanel::localized(const TextPair& pair) const
{
    return appTarget()->localized(pair);
}

void ButtonPanel::setToolTipText(const Ref<App_ToolTip1>& toolTip, const TextPair& text) const
{
    if (toolTip)
        toolTip->setText(localized(text));
}

} // namespace velmora
