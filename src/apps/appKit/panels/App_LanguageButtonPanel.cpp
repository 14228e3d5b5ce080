/*
 * Shows one button that switches the application between English and French; the new index goes to
 * the application settings, and the button then rereads its own label and tooltip.
 */
#include "apps/appKit/panels/App_LanguageButtonPanel.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(App_LanguageButtonPanel) {}

void App_LanguageButtonPanel::draw()
{
    Super::draw();
    // Later draws keep the first button, so its listener is registered once.
    if (langButton_)
        return;
    langButton_ = makeButton({{"labelText", localized(texts().appLanguage.labelText)}});
    if (appTarget()->showToolTips())
        langButtonToolTip_ = addToolTip();
    addChildObject(langButton_);
    langButton_->addEventListener(MouseEvent::CLICK, this, &App_LanguageButtonPanel::switchToOtherLanguage);
}

Ref<App_ToolTip1> App_LanguageButtonPanel::addToolTip()
{
    return App_ToolTip1::createToolTip(
        appTarget(), {{"buttonTarget", langButton_}, {"text", localized(texts().appLanguage.switchLanguageTooltip)}});
}

void App_LanguageButtonPanel::adjustButton()
{
    // Needs the button that draw makes.
    langButton_->setLabelText(localized(texts().appLanguage.labelText));
    setToolTipText(langButtonToolTip_, texts().appLanguage.switchLanguageTooltip);
}

void App_LanguageButtonPanel::setLocalizationIndex(int index)
{
    appTarget()->appSettings()->setLocalizationIndex(index);
}

void App_LanguageButtonPanel::switchToOtherLanguage()
{
    // Whatever is not English leads to English. The index must change before adjustButton, which
    // looks up its texts in the language then current.
    setLocalizationIndex(appTarget()->localizationIndex() == ENGLISH ? FRENCH : ENGLISH);
    adjustButton();
}

} // namespace velmora
