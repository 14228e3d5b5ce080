/*
 * Passes each new value of the root's button colour scheme setting on to the collected buttons.
 * They are held weakly, so being listed here does not keep a button alive.
 */
#include "apps/appKit/buttons/App_ButtonCollection.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"

namespace velmora {

DESCRIBE(App_ButtonCollection) {}

void App_ButtonCollection::construct()
{
    Super::construct();
    appTarget_->addEventListener(App_Event::SETTING_CHANGE, this, &App_ButtonCollection::setAppButtonColourSchemeIndex);
}

void App_ButtonCollection::push(const Ref<App_Button1>& button)
{
    // Entries of destroyed buttons are dropped here, so the list cannot pile up dead ones.
    std::erase_if(buttons_, [](const Weak<App_Button1>& entry) { return !entry; });
    buttons_.push_back(button);
}

void App_ButtonCollection::setAppButtonColourSchemeIndex(App_Event& change)
{
    if (change.setting != "buttonColourSchemeIndex")
        return;
    // Looping over a copy keeps the iteration valid if a button's reaction pushes another button.
    for (const Ref<App_Button1> button : std::vector(buttons_)) {
        if (button)
            button->setColourSchemeIndex(change.newValue.toUint());
    }
}

} // namespace velmora
