/*
 * Keeps the selected picture, its overlay and the copy button in step, and reports selections,
 * copies and deletions to the picture catalog. Choices arrive at `setCurrentlySelectedImage`,
 * which sorts them into a picture, an overlay or nothing; since selecting a picture shows an
 * overlay whose frame may report back, that method is written to be entered again while it runs.
 * The layer also handles failed loads and answers the workspace's selection. The root is held
 * weakly and wired up in `setAppTarget`.
 */
#include "apps/appKit/pictures/App_ImageLayer.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/pictures/App_ImageControlContainer.h"
#include "apps/appKit/pictures/App_ImageResizingControl1.h"
#include "apps/appKit/pictures/App_ImageSelectable1.h"
#include "apps/appKit/pictures/App_ImageSlaveContainer.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/events/ImageLayerEvent.h"
#include "core/events/ResizingRectangleEvent.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

/// The warning waits for the last of several failing loads.
constexpr auto WARNING_DELAY = 500ms;
/// The copy button comes back once a drag has settled.
constexpr auto COPY_CHECK_DELAY = 10ms;
constexpr double WARNING_WIDTH = 300;
constexpr double WARNING_HEIGHT = 225;

} // namespace

DESCRIBE(App_ImageLayer)
{
    info.property("appTarget", &App_ImageLayer::appTarget, &App_ImageLayer::setAppTarget);
}

void App_ImageLayer::construct()
{
    Super::construct();
    setName("App_ImageLayer");
}

// Connects the layer with the parts the root has at this moment. A part that is still missing is
// skipped, so the root's controls, selector and annotation should exist before this call. Null
// just clears the link.
void App_ImageLayer::setAppTarget(const Ref<App>& app)
{
    appTarget_ = app;
    if (!app)
        return;
    app->setImageLayer(this);
    if (const Ref<Sprite> controls = app->controlsLayer())
        setImageControlLayer(controls);
    if (const Ref<App_MultiSelect> selector = app->multiSelector())
        setBackgroundTarget(selector->multiSelectBackgroundLayer()->multiSelectBackgroundLayer());
    if (const Ref<older::kyCanvas_panel> annotation = app->annotationLayer(); annotation && annotation->canvas())
        annotation->canvas()->setImportedImageLayer(Ref<older::CanvasPictureLayer>(this));
}

ImageLayer1::Picture App_ImageLayer::makePicture()
{
    const auto picture = make<App_ImageSlaveContainer>();
    picture->setAppTarget(appTarget());
    return picture;
}

Ref<ImageControlContainer> App_ImageLayer::makeOverlay()
{
    const auto overlay = make<App_ImageControlContainer>();
    overlay->setAppTarget(appTarget());
    overlay->setBackgroundTarget(backgroundTarget());
    // The overlay lies above the panels, yet a press on one of their buttons, or on what the drawer shows over the
    // picture, is meant for that.
    overlay->setPointerFilter([layer = Weak<App_ImageLayer>(Ref<App_ImageLayer>(this)),
                               held = Weak<ImageControlContainer>(overlay)](Point point) {
        // Both references are weak: the overlay stores this filter, and a strong one to itself
        // would keep it alive for good. When either is gone the filter lets the pointer through to
        // the overlay.
        const Ref<App_ImageLayer> self = layer.lock();
        const Ref<ImageControlContainer> own = held.lock();
        return !self || !own || self->overlayTakesPointerAt(*own, point);
    });
    return overlay;
}

bool App_ImageLayer::overlayTakesPointerAt(const ImageControlContainer& overlay, Point point) const
{
    // A gesture begun on the picture keeps the pointer until its release, wherever that is.
    if (const Ref<ImageResizingRectangle1> frame = overlay.frame();
        frame && (frame->amDragging() || frame->amResizing()))
        return true;
    // Otherwise the overlay gives way if something that takes presses is found at the point.
    const Ref<App> app = appTarget();
    return !app || !app->pressTakerBelow(app->controlsLayer(), point, this);
}

// The selection

bool App_ImageLayer::ignoresChoice(const Ref<FramedPicture>& chosen) const
{
    // Choices can be turned away only during a running selection, when a frame reports what is
    // being chosen already or a picture still has no ID. Null is not ignored, so a deselection
    // always gets past this check.
    const Ref<FramedPicture> prospective = prospectiveCurrentlySelectedImage_.lock();
    if (!setCurrentlySelectedImageInProgress_ || !chosen || !prospective)
        return false;
    const auto picture = as<ImageContainer1>(chosen);
    return chosen == prospective || (picture && picture->ID() == NO_INDEX);
}

void App_ImageLayer::setCurrentlySelectedImage(const Ref<FramedPicture>& chosen)
{
    if (ignoresChoice(chosen))
        return;
    bool repeat = false;
    if (setCurrentlySelectedImageInProgress_) {
        // `ignoresChoice` has already stopped a repeated picture or overlay, so this is true when
        // nothing is chosen while nothing was being chosen.
        repeat = chosen == prospectiveCurrentlySelectedImage_.lock();
    } else {
        selectInProgress_ = false;
        // Noted by the outer call alone: nested calls change the current selection, and the
        // catalog needs the one from before the whole sequence.
        truePreviouslySelectedImage_ = currentlySelectedImage();
    }
    if (showingImageControlContainer_ && repeat)
        return;
    setCurrentlySelectedImageInProgress_ = true;
    // A strong copy, as the steps below replace the current selection and may remove the picture.
    const Picture old = currentlySelectedImage();
    prospectiveCurrentlySelectedImage_ = chosen;
    if (const auto picture = as<ImageContainer1>(chosen))
        choosePicture(picture, old);
    else if (const auto overlay = as<ImageControlContainer>(chosen))
        chooseOverlay(*overlay, repeat);
    else
        chooseNothing(old);
    notePreviousSelection(old, repeat);
    setCurrentlySelectedImageInProgress_ = false;
    prospectiveCurrentlySelectedImage_.reset();
}

void App_ImageLayer::choosePicture(const Picture& picture, const Picture& old)
{
    // The selection is noted before the overlay is shown, because `showImageControlContainer`
    // reads it to decide which picture the overlay serves.
    noteSelection(picture);
    addChild(picture);
    const Picture truePrevious = truePreviouslySelectedImage_.lock();
    // The check stands first so that it runs even without a previous picture. The result must be
    // known before the overlay is shown: if its frame reports back, `chooseOverlay` records a
    // selection only while this is false.
    selectInProgress_ = ImageCatalog::instance().checkFloat(picture, old) && truePrevious;
    showingImageControlContainer_ = true;
    showImageControlContainer(true);
    showingImageControlContainer_ = false;
    showCopyButton(true);
}

void App_ImageLayer::chooseOverlay(const ImageControlContainer& overlay, bool repeat)
{
    // An overlay is never the selection itself; it stands for the picture it serves.
    const Picture slave = overlay.slaveImage();
    if (!repeat && !selectInProgress_) {
        const Picture truePrevious = truePreviouslySelectedImage_.lock();
        // With picture 3 selected before and the overlay of picture 5 chosen, the catalog gets
        // picture 5 and the ID 3; with nothing selected before, it gets no ID.
        ImageCatalog::instance().select(slave, truePrevious ? std::optional(truePrevious->ID()) : std::nullopt);
        // Further reports within the same choice now record nothing more.
        selectInProgress_ = true;
    }
    if (currentlySelectedImage() != slave)
        noteSelection(slave);
    showCopyButton(true);
}

void App_ImageLayer::chooseNothing(const Picture& old)
{
    noteSelection(nullptr);
    const Ref<App> app = appTarget();
    const bool elementsSelected =
        app && app->multiSelector() && !app->multiSelector()->multiSelectObjectsArray()->empty();
    // While elements of the workspace are selected, the catalog is not asked to check for a
    // deselection.
    if (old && !elementsSelected)
        ImageCatalog::instance().checkDeselect(old);
    hideCopyButton();
    showImageControlContainer(false);
}

void App_ImageLayer::notePreviousSelection(const Picture& old, bool repeat)
{
    // An ordinary change: the picture left behind becomes the previous one.
    if (currentlySelectedImage() != old && !repeat) {
        setPreviouslySelectedImage(old);
        return;
    }
    // The selection stayed on a picture that is also noted as the previous one. The note is
    // cleared and the picture is recorded as selected, unless this sequence has recorded it
    // already.
    if (old && old == previouslySelectedImage() && !selectInProgress_) {
        setPreviouslySelectedImage(nullptr);
        ImageCatalog::instance().select(old);
    }
}

void App_ImageLayer::showImageControlContainer(bool visible)
{
    const Picture& picture = currentlySelectedImage();
    if (visible && picture) {
        // An overlay belongs to one picture, so one that serves another is thrown away and made
        // anew. Hiding keeps the overlay for the next time.
        if (imageControlContainer() && imageControlContainer()->slaveImage() != picture)
            discardOverlay();
        if (!imageControlContainer())
            recreateImageControlContainer();
        activateOverlay();
    }
    if (imageControlContainer())
        imageControlContainer()->setVisible(visible);
}

void App_ImageLayer::deselectAll()
{
    const Picture picture = currentlySelectedImage();
    // A deselection that waits for its history entry is recorded with that entry.
    const bool waitsForEntry = picture && ImageCatalog::instance().deferred().imageToDeselect == picture;
    // The flag has to cover all of `deselectNow`, whose last step reaches the catalog's
    // `checkDeselect` through `chooseNothing`, and it is lowered again right after because the
    // catalog is shared.
    if (waitsForEntry)
        ImageCatalog::instance().setCurrentlySelecting(true);
    deselectNow();
    if (waitsForEntry)
        ImageCatalog::instance().setCurrentlySelecting(false);
}

// Quiets the frames before the selection is cleared: the stage listeners go first, so that a later
// release is not taken for one on a selected picture, and the change of selection comes last, when
// the overlay no longer shows as selected.
void App_ImageLayer::deselectNow()
{
    if (const Picture& picture = currentlySelectedImage(); picture && picture->imageResizingRectangle())
        picture->imageResizingRectangle()->removeStageListener();
    if (const Ref<ImageControlContainer>& overlay = imageControlContainer()) {
        const Ref<ImageResizingRectangle1> frame = overlay->frame();
        frame->setIsSelected(false);
        showOverlayParts(false);
        frame->removeStageListener();
    }
    hideCopyButton();
    setCurrentlySelectedImage(nullptr);
}

// Reports of the overlay's frame

void App_ImageLayer::resizingImageSelectedHandler(ResizingRectangleEvent& event)
{
    // Frames that sit directly in a picture report here too; only those of an overlay are passed
    // on.
    if (!event.resizingRectangleTarget || !as<ImageControlContainer>(event.resizingRectangleTarget->parent()))
        return;
    announce(ImageLayerEvent::SELECTED_IMAGE, {.selected = event.selected});
}

void App_ImageLayer::startDragHandler(ResizingRectangleEvent& event)
{
    broadcastStartDrag(event);
}

void App_ImageLayer::stopDragHandler()
{
    broadcastStopDrag();
    // Several stops in quick succession lead to a single check, after the last one.
    copyCheckTimer_.cancel();
    copyCheckTimer_ = delayedCall(COPY_CHECK_DELAY, this, &App_ImageLayer::checkCopyButton);
}

void App_ImageLayer::checkCopyButton()
{
    // Asked again after the delay, because the drag may have ended with the picture being deleted
    // or deselected.
    showCopyButton(currentlySelectedImage() != nullptr);
}

// Loads

void App_ImageLayer::reSelectedHandler()
{
    if (const Ref<App> app = appTarget(); app && app->statusArea())
        app->statusArea()->hide();
}

void App_ImageLayer::cancelHandler()
{
    Super::cancelHandler();
    // The root's mark is cleared here and in `errorHandler`, so that a load that was broken off
    // does not count as still running.
    if (const Ref<App> app = appTarget())
        app->setLoadInProgress(false);
}

void App_ImageLayer::errorHandler(const Picture& placeholder, bool showWarning)
{
    if (stage())
        stage()->setFocus(stage());
    // A known placeholder is taken away and the warning follows at once. Without one, each failure
    // starts the wait again: failures at 0, 200 and 400 ms give one warning at 900 ms.
    if (placeholder) {
        if (placeholder->parent())
            placeholder->removeFromParent();
        if (showWarning)
            showWarningAfterFail();
    } else if (showWarning) {
        warningTimer_.cancel();
        warningTimer_ = delayedCall(WARNING_DELAY, this, &App_ImageLayer::showWarningAfterFail);
    }
    if (const Ref<App> app = appTarget())
        app->setLoadInProgress(false);
}

void App_ImageLayer::showImportWarning()
{
    showWarningAfterFail();
}

void App_ImageLayer::showWarningAfterFail()
{
    // The selection is dropped before unfinished pictures are removed, so that it cannot point at
    // one of them. Both happen even without a root; just the dialog and the indicator need it.
    if (currentlySelectedImage())
        setCurrentlySelectedImage(nullptr);
    removeUnfinishedPictures();
    const Ref<App> app = appTarget();
    if (!app)
        return;
    const App_Localization& texts = *app->localization();
    app->showWarningDialog(app->localized(texts.image.importFailed), {app->localized(texts.dialog.gotit)}, {},
                           WARNING_WIDTH, WARNING_HEIGHT, DialogVAlign::Top);
    if (app->statusArea())
        app->statusArea()->hide();
}

// The copy button

void App_ImageLayer::createCopyButton(double buttonSize)
{
    const Ref<App> app = appTarget();
    if (!app) {
        Super::createCopyButton(buttonSize);
        return;
    }
    const Ref<App_MultiSelect> selector = app->multiSelector();
    // A size of -1 asks the layer to choose: first the width of the selector's copy button, then,
    // if there is none or its width is not a number, the root's button size.
    double size = buttonSize;
    if (size == -1 && selector && selector->copyButton())
        size = selector->copyButton()->shapeInit()["drawWidth"].toNumber();
    if (size == -1 || isnan(size))
        size = app->buttonSize();
    const auto button =
        DisplayObject1::create<App_Button1>(nullptr, {{"appTarget", app},
                                                      {"shapeInit", {{"drawWidth", size}, {"drawHeight", size}}},
                                                      {"showShadow", false},
                                                      {"showHighlight", false}});
    if (selector)
        selector->addCopyIconToButton(button);
    adoptCopyButton(button);
    // The old tooltip belongs to the button just replaced, and must go even if no new one is made.
    copyToolTip_.reset();
    if (app->showToolTips())
        copyToolTip_ = App_ToolTip1::createToolTip(app,
                                                   {{"buttonTarget", button},
                                                    {"text", app->localized(app->localization()->multiSelect.copy)},
                                                    {"offsetY", button->width()},
                                                    {"offsetX", 0}},
                                                   Align::Right, VAlign::Middle);
}

void App_ImageLayer::imageCopyButtonClickHandler()
{
    // Held in its own variable, since cloning and selecting the copy change the current selection
    // while the source's ID is still needed for the catalog.
    const Picture source = currentlySelectedImage();
    if (!source || !source->parent())
        return;
    ImageCatalog& catalog = ImageCatalog::instance();
    // The copy is made and selected under this flag, and enters the catalog afterwards through
    // `add`, along with the ID of its source.
    catalog.setCurrentlySelecting(true);
    const Picture copy = cloneSelected();
    if (const Ref<SelectionFrame>& frame = copy->imageResizingRectangle())
        frame->setIsSelected(true);
    catalog.setCurrentlySelecting(false);
    catalog.add(copy, false, source->ID());
}

bool App_ImageLayer::deleteSelected()
{
    const Picture picture = currentlySelectedImage();
    // The local reference keeps the picture alive after it has left its parent. The catalog
    // removes it while it is still the selection; clearing the selection comes last, once the
    // overlay is gone.
    if (picture) {
        picture->repositionContainer();
        picture->removeFromParent();
        if (imageControlContainer())
            imageControlContainer()->removeFromParent();
        ImageCatalog::instance().remove(picture);
        discardOverlay();
        setCurrentlySelectedImage(nullptr);
    }
    hideCopyButton();
    // Announced even when nothing was selected; the return value tells whether a picture was
    // deleted.
    announce(ImageLayerEvent::DELETED_IMAGE, {});
    return picture != nullptr;
}

// What the selection of the workspace asks

void App_ImageLayer::selectPicture(const Ref<DisplayObject>& picture)
{
    // Goes through the picture's own frame instead of setting the selection here. Null, other
    // objects and pictures without a frame are ignored.
    if (const auto placed = as<ImageContainer1>(picture); placed && placed->imageResizingRectangle())
        placed->imageResizingRectangle()->setIsSelected(true);
}

bool App_ImageLayer::isPictureFrame(const Ref<DisplayObject>& object) const
{
    return is<App_ImageSelectable1>(object) || is<App_ImageResizing1>(object);
}

void App_ImageLayer::deselectWithNextEntry()
{
    const Picture picture = currentlySelectedImage();
    if (!picture)
        return;
    // The note has to be in place before `deselectAll`, which looks for it to see that the
    // deselection waits for an entry.
    ImageCatalog::instance().deferred().imageToDeselect = picture;
    deselectAll();
}

bool App_ImageLayer::isDeselectionPending() const
{
    return ImageCatalog::instance().deferred().imageToDeselect != nullptr;
}

void App_ImageLayer::recordDeferred(const std::string& description, const Value& objects, const Value& properties)
{
    ImageCatalog::instance().setupDeferredAddToHistory(description, objects, properties);
}

void App_ImageLayer::ignorePendingDeselect()
{
    // Set only while a frame is waiting for a release on the background; otherwise the mark would
    // linger and swallow a later deselection.
    if (ResizingRectangle1::listeningForBackgroundMouseUp())
        App_ImageResizingControl1::setIgnoreNextDeselect(true);
}

bool App_ImageLayer::isReverting() const
{
    return ImageCatalog::instance().currentlyReverting();
}

} // namespace velmora
