/*
 * Builds the undo and redo buttons on the first draw and passes their clicks to the root's
 * history. Tooltips are made only if the root shows them; `switchLanguage` then fills in their
 * texts and can be called again whenever the language changes.
 */
#include "apps/appKit/panels/App_UndoRedoPanel.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/icons/RedoIcon1.h"
#include "core/display/icons/UndoIcon1.h"
#include "core/events/ButtonEvent.h"

namespace velmora {

DESCRIBE(App_UndoRedoPanel) {}

void App_UndoRedoPanel::construct()
{
    Super::construct();
    setAlign(Align::Right);
    setName("app_UndoRedoPanel_mc");
}

void App_UndoRedoPanel::draw()
{
    Super::draw();
    // Drawing again keeps the existing buttons, and so does not attach a second listener that
    // would undo twice for one click.
    if (undoButton_)
        return;
    undoButton_ = addButton(classOf<UndoIcon1>());
    redoButton_ = addButton(classOf<RedoIcon1>());
    undoButton_->addEventListener(ButtonEvent::CLICK_END, this, [this] { appTarget()->appHistory()->undo(); });
    redoButton_->addEventListener(ButtonEvent::CLICK_END, this, [this] { appTarget()->appHistory()->redo(); });
    if (!appTarget()->showToolTips())
        return;
    redoButtonToolTip_ = addToolTip(redoButton_);
    undoButtonToolTip_ = addToolTip(undoButton_);
    switchLanguage();
}

Ref<App_Button1> App_UndoRedoPanel::addButton(const Class* iconClass)
{
    // The button comes first, because `makeButton` stores the size from which `iconSize` is worked
    // out.
    const Ref<App_Button1> button = makeButton();
    button->addIcon(iconClass, iconSize(), iconSize());
    addChildObject(button);
    return button;
}

Ref<App_ToolTip1> App_UndoRedoPanel::addToolTip(const Ref<App_Button1>& button)
{
    // For a button of 40 the tooltip is offset by 60.
    return App_ToolTip1::createToolTip(appTarget(), {{"buttonTarget", button}, {"offsetY", 1.5 * buttonSize()}});
}

void App_UndoRedoPanel::switchLanguage()
{
    setToolTipText(undoButtonToolTip_, texts().history.undo);
    setToolTipText(redoButtonToolTip_, texts().history.redo);
}

} // namespace velmora
