/*
 * Answers the picture code's questions and requests from the state of the app and its panels.
 * Calls go one way, from the host to the app's history, status area, settings, selection and
 * drawers. Any of these may be absent, so the methods check the links they need and fall back to
 * the base host, a neutral value or no action. Results are worked out on each call and not cached.
 */
#include "apps/appKit/pictures/App_PictureHost.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/areas/App_AreaSliding.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/root/App_Keyboard.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/utils/PermissionStrictUtil.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"

namespace velmora {

void App_PictureHost::requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted)
{
    const Ref<App> app = appTarget_;
    // The base host takes the request if any link to the granter is absent, so the callback is
    // still handed on.
    if (!app || !app->appHistory() || !app->appHistory()->permissionGranter()) {
        PictureHost::requestPermission(target, std::move(onGranted));
        return;
    }
    app->appHistory()->permissionGranter()->requestPermission(target, std::move(onGranted));
}

void App_PictureHost::hideBusyIndicator()
{
    const Ref<App> app = appTarget_;
    if (app && app->statusArea() && app->statusArea()->visible())
        app->statusArea()->hide();
}

void App_PictureHost::showBusyIndicatorWithShields()
{
    const Ref<App> app = appTarget_;
    if (!app || !app->statusArea())
        return;
    // Set before show(), so that the indicator already has its shields on when it appears.
    app->statusArea()->setTriggerShields(true);
    app->statusArea()->show();
}

void App_PictureHost::stopTriggeringShields()
{
    const Ref<App> app = appTarget_;
    if (app && app->statusArea())
        app->statusArea()->setTriggerShields(false);
}

void App_PictureHost::noteProgress()
{
    const Ref<App> app = appTarget_;
    // Restarts the count towards "too long" only while the indicator is showing; progress noted at
    // other times has no effect.
    if (app && app->statusArea() && app->statusArea()->visible() && app->statusArea()->tooLongTimer())
        app->statusArea()->tooLongTimer()->reset();
}

std::string App_PictureHost::languageCode() const
{
    // The codes are passed off as a translated text, so the app's usual choice of language picks
    // the code: "fr" where it would show the French text.
    static const TextPair CODES{"en", "fr"};
    const Ref<App> app = appTarget_;
    return app ? app->localized(CODES) : PictureHost::languageCode();
}

PictureHost::FailureTexts App_PictureHost::failureTexts() const
{
    const Ref<App> app = appTarget_;
    if (!app)
        return PictureHost::failureTexts();
    const Ref<App_Localization> texts = app->localization();
    // The order matters, as the values fill the fields of FailureTexts by position: the warning,
    // the failure message, then the button's text.
    return {app->localized(texts->dialog.warning), app->localized(texts->image.importFailed),
            app->localized(texts->dialog.gotit)};
}

void App_PictureHost::setImageStep(int step)
{
    const Ref<App> app = appTarget_;
    if (app && app->appSettings())
        app->appSettings()->setImageStep(step);
}

void App_PictureHost::addToHistory(const std::string& description, const Value& objectsAltered)
{
    if (const Ref<App> app = appTarget_)
        app->addToHistory(description, objectsAltered);
}

bool App_PictureHost::skipsHistory() const
{
    const Ref<App> app = appTarget_;
    // Without an app this is false, so nothing is skipped, though addToHistory then records
    // nothing.
    return app && app->skipNextAddToHistory();
}

List App_PictureHost::selectedElements() const
{
    const Ref<App> app = appTarget_;
    List elements;
    if (!app || !app->multiSelector() || !app->multiSelector()->multiSelectObjectsArray())
        return elements;
    // Copies the references into a new list. Later changes to the selection do not alter the list,
    // but the elements in it are the live ones.
    for (const Ref<App_Element>& element : app->multiSelector()->multiSelectObjectsArray()->elements())
        elements.push(Value(element));
    return elements;
}

void App_PictureHost::markSelectedElements(bool selected)
{
    const Ref<App> app = appTarget_;
    if (!app || !app->multiSelector() || !app->multiSelector()->multiSelectObjectsArray())
        return;
    // Changes only the mark on each element; the selection's own array is left as it is.
    for (const Ref<App_Element>& element : app->multiSelector()->multiSelectObjectsArray()->elements())
        element->setMultiSelected(selected);
}

bool App_PictureHost::isKeyboardMovingPicture() const
{
    const Ref<App> app = appTarget_;
    return app && app->appKeyboard() && app->appKeyboard()->isImageMoving();
}

bool App_PictureHost::isResizing() const
{
    const Ref<App> app = appTarget_;
    // A locking of the orientation counts as a resize too.
    return app && (app->resizeInProgress() || app->lockingOrientation());
}

bool App_PictureHost::scalesWithGrid() const
{
    const Ref<App> app = appTarget_;
    // Scaling is the default: it is off only when settings exist and say so.
    return !app || !app->appSettings() || app->appSettings()->scaleAnnotation();
}

double App_PictureHost::margin() const
{
    const Ref<App> app = appTarget_;
    return app ? app->margin() : 0;
}

std::vector<Rectangle> App_PictureHost::controlObstacles() const
{
    const Ref<App> app = appTarget_;
    return app ? app->panelButtonBoxes() : std::vector<Rectangle>{};
}

Rectangle App_PictureHost::workArea() const
{
    const Ref<App> app = appTarget_;
    const Ref<App_MultiSelect> selector = app ? app->multiSelector() : nullptr;
    if (!selector || !app->stage())
        return {};
    // The margins are distances from the stage's edges. On a stage of 1000 by 800 with margins of
    // 100 left, 50 top, 20 right and 30 bottom, the area runs from (100, 50) to (980, 770), so it
    // is 880 by 720.
    const Rectangle area = Rectangle::fromEdges(selector->moveLeftMargin(), selector->moveTopMargin(),
                                                app->stage()->stageWidth() - selector->moveRightMargin(),
                                                app->stage()->stageHeight() - selector->moveBottomMargin());
    // Margins that meet or cross leave no area. With 600 left and 500 right on a width of 1000 the
    // width would be -100, and the caller gets an empty rectangle, the same answer as without a
    // selector or stage.
    return area.width > 0 && area.height > 0 ? area : Rectangle{};
}

std::vector<Rectangle> App_PictureHost::coveringPanels() const
{
    std::vector<Rectangle> boxes;
    const Ref<App> app = appTarget_;
    if (!app || !app->stage() || !app->appAreaCollection())
        return boxes;
    for (const App_AreaArrayType& record : app->appAreaCollection()->appAreasArray()) {
        const auto drawer = as<App_AreaSliding>(record.area);
        // Areas of other kinds fail the cast and are passed over. A drawer counts only while it is
        // visible, open and on the stage.
        if (drawer && drawer->visible() && drawer->isOpen() && drawer->stage() && drawer->backgroundLayer())
            boxes.push_back(drawer->backgroundLayer()->getBounds(app->stage().get()));
    }
    return boxes;
}

} // namespace velmora
