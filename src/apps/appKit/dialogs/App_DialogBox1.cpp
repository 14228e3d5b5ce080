/*
 * Connects a dialog to its root, to which it reports being shown and closed, and closes a modal
 * one when an annotation button is clicked. It also gives derived dialogs their localized texts,
 * ready-made bags and a mapping from keys to buttons. The text helpers read through the root, so
 * it must be set before they are used.
 */
#include "apps/appKit/dialogs/App_DialogBox1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(App_DialogBox1)
{
    // Registered with its setter, so that setting the root by name adds the listeners as well.
    info.property("appTarget", &App_DialogBox1::appTarget, &App_DialogBox1::setAppTarget);
}

void App_DialogBox1::setAppTarget(const Ref<App>& app)
{
    appTarget_ = app;
    // The buttons are looked up only now, so the panel and its buttons must exist before the root
    // is set; one made later would not close this dialog. Either button may be null.
    const Ref<App_AnnotationButtonPanel> panel = app ? app->annotationButtonPanel() : nullptr;
    if (!panel)
        return warn("there is no pencil button for ", name(), " to give way to");
    for (const Ref<App_Button1>& button : {panel->drawButton(), panel->imageButton()}) {
        if (button)
            button->addEventListener(MouseEvent::CLICK, this, &App_DialogBox1::annotationButtonClickHandler);
    }
}

void App_DialogBox1::annotationButtonClickHandler()
{
    // A visible noHitRectangle() marks the dialog as modal. Others stay open while the user
    // annotates.
    if (visible() && noHitRectangle()->visible())
        close();
}

void App_DialogBox1::show()
{
    Super::show();
    if (appTarget_)
        appTarget_->shieldsDown();
    else
        warn(name(), " is shown without a root");
}

void App_DialogBox1::close(bool doBroadcast)
{
    Super::close(doBroadcast);
    // The root is held weakly and may be gone by now; the dialog still closes without it.
    if (appTarget_)
        appTarget_->reactToDialogVisibility(false);
}

const App_Localization& App_DialogBox1::texts() const
{
    return *appTarget_->localization();
}

const std::string& App_DialogBox1::localized(const TextPair& pair) const
{
    return appTarget_->localized(pair);
}

Bag App_DialogBox1::paragraphInit(double x, double y, double width, AutoSize anchor)
{
    return {{"multiline", true}, {"wordWrap", true},  {"border", false}, {"selectable", false}, {"x", x}, {"y", y},
            {"width", width},    {"autoSize", anchor}};
}

Bag App_DialogBox1::buttonInit(double width, double height, const std::string& label)
{
    return {{"shapeCreatorClass", classOf<RoundedRectangle1>()},
            {"colourScheme", ColourScheme1::DARK()},
            {"shapeInit", {{"drawWidth", width}, {"drawHeight", height}}},
            {"labelText", label}};
}

std::optional<std::size_t> App_DialogBox1::buttonIndexOf(const KeyboardEvent& key)
{
    constexpr int KEYED_BUTTONS = 4;
    if (key.keyCode == KeyCode::ENTER)
        return 0;
    // The digits have consecutive key codes in both the top row and the number pad, so 3 on either
    // gives index 2, while 5 gives none. The caller must still compare the index with the number
    // of buttons it has.
    for (const int one : {KeyCode::NUMBER_1, KeyCode::NUMPAD_1}) {
        if (key.keyCode >= one && key.keyCode < one + KEYED_BUTTONS)
            return key.keyCode - one;
    }
    return std::nullopt;
}

} // namespace velmora
