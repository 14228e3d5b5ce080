/*
 * Passes requests about pictures on to the app's picture layer, keeping no state between calls.
 * The layer itself is used without a check, so the app must have one; the panels, the status area,
 * the stage and the selection frame may be missing and are tested first.
 */
#include "apps/appKit/root/PictureCalls.h"

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

using Move = void (ImageLayer1::*)();

// Searched by direction, not indexed: the rows are in another order than the enum, where Down
// comes second.
constexpr std::pair<App_Keyboard::Direction, Move> MOVES[] = {
    {App_Keyboard::Direction::Left, &ImageLayer1::moveLeftHandler},
    {App_Keyboard::Direction::Right, &ImageLayer1::moveRightHandler},
    {App_Keyboard::Direction::Up, &ImageLayer1::moveUpHandler},
    {App_Keyboard::Direction::Down, &ImageLayer1::moveDownHandler},
};

} // namespace

void PictureCalls::setBackgroundTarget(App& app, const Ref<Sprite1>& layer)
{
    app.imageLayer()->setBackgroundTarget(layer);
}

void PictureCalls::fitCopyButton(App& app, double width)
{
    const Ref<App_ImageLayer> layer = app.imageLayer();
    // The list of panels to avoid is handed over before the button is first created, and is
    // replaced on each call by those that exist now.
    layer->alignControlLayer();
    std::vector<Ref<DisplayObject>> avoided;
    if (app.annotationButtonPanel())
        avoided.push_back(app.annotationButtonPanel());
    if (app.undoRedoPanel())
        avoided.push_back(app.undoRedoPanel());
    layer->setButtonsToAvoid(avoided);
    if (!layer->copyButton())
        layer->createCopyButton();
    const Ref<Button1>& button = layer->copyButton();
    // Without a stage the width counts as 0, which skips the resizing below and its division.
    const double onStage = app.stage() ? button->getBounds(app.stage()).width : 0;
    // Scales the button's own width by the ratio of wanted to measured width: drawn 80 wide,
    // measured 100 on the stage and wanted at 150, it is made again at 80 * 150 / 100 = 120.
    if (onStage > 0 && onStage != width)
        layer->createCopyButton(std::floor(button->drawWidth() * width / onStage));
}

void PictureCalls::deselectAll(App& app)
{
    app.imageLayer()->deselectAll();
}

void PictureCalls::importFromPhotoLibrary(App& app)
{
    const Ref<App_ImageLayer> layer = app.imageLayer();
    // With a status area the import is handed to it as a callback; without one it starts directly.
    if (app.statusArea())
        app.statusArea()->show({layer, &ImageLayer1::importImage});
    else
        layer->importImage();
}

void PictureCalls::clearEverything(App& app)
{
    app.imageLayer()->clearEverything();
}

bool PictureCalls::hasSelection(App& app)
{
    return app.imageLayer()->currentlySelectedImage() != nullptr;
}

bool PictureCalls::isSelectionResizing(App& app)
{
    const Ref<ImageControlContainer>& overlay = app.imageLayer()->imageControlContainer();
    const Ref<ImageResizingRectangle1> frame = overlay ? overlay->frame() : nullptr;
    // A frame alone is not enough: without a selected picture the answer is false, whatever the
    // frame reports.
    return hasSelection(app) && frame && frame->amResizing();
}

void PictureCalls::copySelected(App& app)
{
    app.imageLayer()->imageCopyButtonClickHandler();
}

bool PictureCalls::deleteSelected(App& app)
{
    return app.imageLayer()->deleteSelected();
}

void PictureCalls::rotateSelected(App& app)
{
    app.imageLayer()->rotateHandler();
}

void PictureCalls::moveSelected(App& app, App_Keyboard::Direction direction)
{
    const Ref<App_ImageLayer> layer = app.imageLayer();
    for (const auto& [way, move] : MOVES) {
        // The layer is dereferenced first because the member pointer is applied to the object
        // itself. Each direction has one row, so one step is made per call.
        if (way == direction)
            ((*layer).*move)();
    }
}

} // namespace velmora
