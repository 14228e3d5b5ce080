/*
 * Holds the placed pictures as children and keeps one overlay and one copy button for the selected
 * one. A picture enters through the chooser, a file, a stored description or a copy, and its
 * frame's events are wired here so that a press can select it. Selecting moves it to the front,
 * builds a new overlay above it and hides its own frame. The overlay's drag events then come back
 * here and go on as layer events and as changes recorded in the catalog. Moving, copying, turning
 * and deleting act on the current selection, and the controls are placed afresh whenever the
 * overlay moves.
 */
#include "core/ui/pictures/ImageLayer1.h"

#include "core/display/icons/CopyIcon1.h"
#include "core/events/DragEvent.h"
#include "core/events/ImageLayerEvent.h"
#include "core/events/RectangleSelectableEvent.h"
#include "core/events/ResizingRectangleEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "core/ui/pictures/PictureHost.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/KeepClear.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/loaders/Loader1.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double LAYER_WIDTH = 800;
constexpr double LAYER_HEIGHT = 700;
/// The hidden box of a picture that is being loaded, as shares of the window's shorter side.
constexpr double PLACEHOLDER_WIDTH = 0.5;
constexpr double PLACEHOLDER_HEIGHT = 0.3;
/// The overlay's copy shows what lies beneath it.
constexpr double OVERLAY_CONTENT_ALPHA = 0.5;
/// A copy that would leave the window goes this many move steps from its edge.
constexpr double COPY_EDGE_STEPS = 3;
/// The wheel shows on a frame that is narrower than its knob only when the frame is this much longer.
constexpr double WHEEL_LENGTH_FACTOR = 1.75;
constexpr double COPY_BUTTON_X = 350;
constexpr double COPY_BUTTON_Y = 50;
constexpr double SIZE_PER_ICON_OUTLINE = 36;
/// The one that follows the copy button lies this many button widths to its right.
constexpr double RECYCLE_REFERENCE_GAP = 1.2;

/// The least move along one axis that leaves a strip of the span [low, high] within [areaLow, areaHigh].
double shiftIntoArea(double low, double high, double areaLow, double areaHigh)
{
    // A span shorter than the strip has to show whole. With a strip of 40 and an area from 0 to
    // 1000, a span from -120 to -20 moves by 60 and ends at -60 to 40.
    const double strip = min(ImageLayer1::REACH_STRIP, high - low);
    if (high < areaLow + strip)
        return areaLow + strip - high;
    if (low > areaHigh - strip)
        return areaHigh - strip - low;
    return 0;
}

using Panels = std::vector<Rectangle>;

/// Whether a strip of what lies in view shows beside the panel, above it or below it.
bool showsBeside(const Rectangle& inView, const Rectangle& panel, Point strip)
{
    // One free side is enough. Across, the strip's width counts; above and below, its height does.
    return inView.right() - max(inView.left(), panel.right()) >= strip.x ||
           min(inView.right(), panel.left()) - inView.left() >= strip.x ||
           min(inView.bottom(), panel.top()) - inView.top() >= strip.y ||
           inView.bottom() - max(inView.top(), panel.bottom()) >= strip.y;
}

/// The least move across that brings a strip of the picture out from under a panel that hides what is in view.
double shiftFromUnder(const Rectangle& seen, const Rectangle& area, const Panels& panels)
{
    const Rectangle inView = seen.intersection(area);
    const Point strip{min(ImageLayer1::REACH_STRIP, seen.width), min(ImageLayer1::REACH_STRIP, seen.height)};
    for (const Rectangle& panel : panels) {
        // A picture with nothing in view and a panel that leaves a strip showing need no move. The
        // first panel that hides the picture decides it alone.
        if (inView.isEmpty() || !panel.intersects(inView) || showsBeside(inView, panel, strip))
            continue;
        // The picture comes out on the side towards the area's middle. For a panel from 0 to 200
        // on the left, a picture from 50 to 150 and a strip of 40, the shift is 200 + 40 - 150 =
        // 90, and 40 shows past the panel.
        const bool onTheLeft = panel.centre().x < area.centre().x;
        return onTheLeft ? panel.right() + strip.x - seen.right() : panel.left() - strip.x - seen.left();
    }
    return 0;
}

} // namespace

DESCRIBE(ImageLayer1)
{
    info.property("imageControlLayer", &ImageLayer1::imageControlLayer, &ImageLayer1::setImageControlLayer);
    info.property("backgroundTarget", &ImageLayer1::backgroundTarget, &ImageLayer1::setBackgroundTarget);
    info.property("moveIncrement", &ImageLayer1::moveIncrement, &ImageLayer1::setMoveIncrement);
    info.field("imageScale", &ImageLayer1::imageScale_);
}

void ImageLayer1::construct()
{
    Super::construct();
    setDrawWidth(LAYER_WIDTH);
    setDrawHeight(LAYER_HEIGHT);
    setFillType(FillType::None);
    setName("ImageLayer1");
    moveIncrement_ = SystemUtil::getButtonSize();
    // The catalog is given this layer as the one it works with, so a layer constructed later takes
    // the place of an earlier one there.
    ImageCatalog::instance().setImageLayer(this);
}

void ImageLayer1::draw()
{
    Super::draw();
    // Without a separate place for them, the controls lie in this layer among the pictures. That
    // is why pictures() filters the children by type.
    if (!imageControlLayer_)
        imageControlLayer_ = Ref<DisplayObjectContainer>(this);
}

void ImageLayer1::setImageControlLayer(const Ref<DisplayObjectContainer>& layer)
{
    if (!layer || layer.get() == this) {
        imageControlLayer_ = layer;
        return;
    }
    // Naming the same host again keeps the present sprite, so that the host does not collect empty
    // ones.
    if (const Ref<DisplayObjectContainer> present = imageControlLayer(); present && present->parent() == layer)
        return;
    // The controls get a sprite of their own because alignControlLayer moves and scales it; the
    // host's other children must not move along.
    const auto own = make<Sprite>();
    own->setName("ImageLayer1.controls");
    layer->addChild(own);
    imageControlLayer_ = own;
}

void ImageLayer1::alignControlLayer()
{
    const Ref<DisplayObjectContainer> controls = imageControlLayer();
    // When the controls lie in this layer they share its coordinates already, and there is nothing
    // to align.
    if (!controls || controls.get() == this || !controls->parent() || !stage())
        return;
    // Two points are enough for place and scale. If 0, 0 maps to 20, 10 and 1, 1 maps to 22, 12,
    // the sprite goes to 20, 10 with a scale of 2. An overlay inside it can then use the same
    // coordinates as its picture.
    const Point origin = controls->parent()->globalToLocal(localToGlobal({0, 0}));
    const Point unit = controls->parent()->globalToLocal(localToGlobal({1, 1}));
    controls->setX(origin.x);
    controls->setY(origin.y);
    controls->setScaleX(unit.x - origin.x);
    controls->setScaleY(unit.y - origin.y);
}

// The answer is in the layer's own coordinates, so it changes with the layer's position and scale.
// Off the stage the layer's own box stands in for the window.
Rectangle ImageLayer1::visibleArea() const
{
    if (!stage())
        return {0, 0, drawWidth(), drawHeight()};
    const Point topLeft = globalToLocal({0, 0});
    const Point bottomRight = globalToLocal({stage()->stageWidth(), stage()->stageHeight()});
    return Rectangle::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

std::vector<ImageLayer1::Picture> ImageLayer1::pictures() const
{
    std::vector<Picture> found;
    // Follows the order of the children. The references returned keep the pictures alive while a
    // caller changes the child list.
    for (const Ref<DisplayObject>& child : children()) {
        if (const auto picture = as<ImageContainer1>(child))
            found.push_back(picture);
    }
    return found;
}

std::vector<Point> ImageLayer1::getExtremePoints() const
{
    // Starts empty rather than as a zero rectangle, which would draw the point 0, 0 into the
    // union. The answer is either no points or exactly two, the upper left and the lower right.
    std::optional<Rectangle> all;
    for (const Picture& picture : pictures()) {
        if (!picture->imageContent())
            continue;
        const Rectangle bounds = picture->imageContent()->getBounds(this);
        all = all ? all->united(bounds) : bounds;
    }
    if (!all)
        return {};
    return {{all->left(), all->top()}, {all->right(), all->bottom()}};
}

// Inserting

ImageLayer1::Picture ImageLayer1::makePicture()
{
    return make<ImageContainer1>();
}

Ref<ImageControlContainer> ImageLayer1::makeOverlay()
{
    return make<ImageControlContainer>();
}

// Makes a hidden box in the middle of the window. In a window of 1000 by 800 the shorter side is
// 800, so the box is 400 by 240 and lies at 300, 280.
ImageLayer1::Picture ImageLayer1::createNewImage()
{
    const Rectangle visible = visibleArea();
    const double side = min(visible.width, visible.height);
    const Picture picture = makePicture();
    picture->setImageLayer(this);
    DisplayObject1::setUp(picture, this,
                          {{"x", visible.x + visible.width / 2 - PLACEHOLDER_WIDTH / 2 * side},
                           {"y", visible.y + visible.height / 2 - PLACEHOLDER_HEIGHT / 2 * side},
                           {"drawWidth", PLACEHOLDER_WIDTH * side},
                           {"drawHeight", PLACEHOLDER_HEIGHT * side},
                           {"visible", false},
                           {"fitFrame", true}});
    addNewImageListeners(picture);
    return picture;
}

void ImageLayer1::addNewImageListeners(const Picture& picture)
{
    // The frame is made when the picture is drawn, so this must follow the setup. A picture
    // without a frame gets no listeners and cannot be selected by a press.
    if (const Ref<SelectionFrame>& frame = picture->imageResizingRectangle()) {
        frame->addEventListener(RectangleSelectableEvent::IS_SELECTED, this, &ImageLayer1::imageSelectedHandler);
        frame->addEventListener(MouseEvent::MOUSE_DOWN, this, &ImageLayer1::mouseDownHandler);
    }
}

void ImageLayer1::importImage()
{
    // The list covers one import at a time. The placeholder is entered before the chooser opens,
    // so that withdrawPicturesBeingChosen can find it while the user is still choosing.
    loadedImageArray_.clear();
    const Picture placeholder = createNewImage();
    loadedImageArray_.push_back(placeholder);
    placeholder->chooseFile();
    addEventListener(ImageLayerEvent::RESELECTED_IMAGE_AFTER_LOAD, this, &ImageLayer1::reSelectedHandler);
}

void ImageLayer1::importImageFromFileReference(const FileOrAddress& fileRef)
{
    loadedImageArray_.clear();
    const Picture placeholder = createNewImage();
    // The entry lasts for as long as the file loads; endFileLoad takes it out on success and on
    // failure.
    fileLoads_.push_back(placeholder);
    // The placeholder holds its loader, and the loader these handlers: they must not hold the placeholder.
    const Weak<ImageContainer1> loading = placeholder;
    const auto succeeded = [this, loading] {
        if (const Picture done = loading.lock())
            imageLoadSuccess(done);
    };
    const auto failed = [this, loading](const Ref<Loader1>&, bool showWarning) {
        if (const Picture done = loading.lock())
            endFileLoad(done);
        // No placeholder is passed, because endFileLoad has already removed it. Only the warning
        // is left to do.
        errorHandler(nullptr, showWarning);
    };
    placeholder->fromFile(fileRef, {.successHandler = {this, succeeded},
                                    .failureHandler = {this, failed},
                                    .cancelHandler = {this, &ImageLayer1::cancelHandler}});
}

void ImageLayer1::imageLoadSuccess(const Picture& placeholder)
{
    // The placeholder leaves the layer here, but the caller's reference still holds it, so its
    // loader can be read further down.
    endFileLoad(placeholder);
    if (!copyButton_)
        createCopyButton();
    const Picture picture = createNewImage();
    // The count is taken before this picture joins the list. With a button size of 40 the first
    // picture is not shifted, the second moves by 40 and the third by 80, so that they do not hide
    // one another.
    const double step = SystemUtil::getButtonSize() * static_cast<double>(loadedImageArray_.size());
    loadedImageArray_.push_back(picture);
    picture->afterImageLoaded(*placeholder->loader1()->imageLoader());
    // The shift has to come after afterImageLoaded, which centres the picture and would overwrite
    // it.
    picture->setX(picture->x() + step);
    picture->setY(picture->y() + step);
    if (stage())
        stage()->setFocus(stage());
}

/// The placeholder of a file only carries the load; the picture is made afresh.
void ImageLayer1::endFileLoad(const Picture& placeholder)
{
    std::erase(fileLoads_, placeholder);
    placeholder->removeFromParent();
}

void ImageLayer1::cancelHandler()
{
    // The keyboard focus goes back to the stage, so that keys reach the program again after the
    // chooser.
    if (stage())
        stage()->setFocus(stage());
}

void ImageLayer1::errorHandler(const Picture& placeholder, bool showWarning)
{
    // Both parts are optional: a load from a file passes no placeholder, and a failure can be
    // passed on without a warning.
    if (placeholder && placeholder->parent())
        placeholder->removeFromParent();
    if (showWarning)
        showImportWarning();
}

void ImageLayer1::showImportWarning()
{
    if (!stage())
        return;
    // The texts come from the host program, so a stage and a host must both be there by now.
    const PictureHost::FailureTexts texts = ImageCatalog::instance().appTarget()->failureTexts();
    AlertDialog::showOn(stage(), texts.title, texts.message, texts.button);
    stage()->setFocus(stage());
}

/// A picture whose file the chooser has not yet given goes too, and its load ends with it: the chooser's answer
/// would have gone to it.
void ImageLayer1::withdrawPicturesBeingChosen()
{
    for (const Weak<ImageContainer1>& made : loadedImageArray_) {
        // A picture that already has its bitmap is left out. Its own delayed call will find that
        // it has no parent and report the withdrawal, so the report is not made twice.
        if (const Ref<ImageContainer1> picture = made.lock();
            picture && picture->parent().get() == this && !picture->bitmap())
            picture->insertionWithdrawn();
    }
}

void ImageLayer1::removeUnfinishedPictures()
{
    for (const Weak<ImageContainer1>& made : loadedImageArray_) {
        // Loaded or not, whatever the current import has put into this layer goes. Pictures that
        // have been removed or moved elsewhere are passed over.
        if (const Ref<ImageContainer1> picture = made.lock(); picture && picture->parent().get() == this)
            picture->removeFromParent();
    }
    loadedImageArray_.clear();
}

ImageLayer1::Picture ImageLayer1::createNewImageFromInitObject(const Bag& initObj)
{
    // The caller's description stays as it was; the derived values go into a copy.
    Bag bag = initObj.copy();
    if (const Value* angle = initObj.find("rotationAngle")) {
        // The description holds just the angle. Whether the content lies on its side follows from
        // it, and the frame gets the same angle so that both agree. Without an angle neither value
        // is set.
        bag.set("contentInverted", FramedPicture::isQuarterTurn(angle->toNumber()));
        bag.set("resizingRectangleInit", Bag{{"rotationAngle", *angle}});
    }
    const Picture picture = makePicture();
    picture->setImageLayer(this);
    DisplayObject1::setUp(picture, this, bag);
    addNewImageListeners(picture);
    return picture;
}

ImageLayer1::Picture ImageLayer1::createNewImageFromHistoryObject(const Bag& initObj)
{
    if (!copyButton_)
        createCopyButton();
    const Picture picture = createNewImageFromInitObject(initObj);
    // This picture has not been through a load, which would have put its frame to rest, so that is
    // done here.
    picture->restFrame();
    return picture;
}

// The selection

void ImageLayer1::setCurrentlySelectedImage(const Ref<FramedPicture>& chosen)
{
    // Clearing only hides the controls. currentlySelectedImage_ keeps its value, and a caller that
    // wants it empty resets it, as deleteSelected does.
    if (!chosen) {
        hideCopyButton();
        showImageControlContainer(false);
        return;
    }
    // The overlay can be passed in too. It stands for the picture already selected, so the
    // selection stays and only the button is shown.
    if (chosen == imageControlContainer_) {
        showCopyButton(true);
        return;
    }
    const auto picture = as<ImageContainer1>(chosen);
    // The former selection must be noted before it is overwritten: showImageControlContainer uses
    // it to deselect that picture's frame.
    previouslySelectedImage_ = currentlySelectedImage_;
    currentlySelectedImage_ = picture;
    // The picture is a child already; adding it again brings it to the front.
    addChild(picture);
    // Called after the picture has moved to the front, so the catalog meets the new order.
    ImageCatalog::instance().checkFloat(picture, previouslySelectedImage_);
    showImageControlContainer(true);
    showCopyButton(true);
}

void ImageLayer1::imageSelectedHandler(RectangleSelectableEvent& event)
{
    // The frame reports deselection with the same event; that is handled elsewhere, through the
    // overlay's frame or deselectAll.
    if (!event.selected)
        return;
    // The event names the frame, and the picture is the frame's parent.
    const auto picture = as<ImageContainer1>(event.rectangleSelectableTarget->parent());
    positionCopyButton();
    setCurrentlySelectedImage(picture);
    announce(ImageLayerEvent::SELECTED_IMAGE, {.selectedImage = picture, .selected = true});
}

void ImageLayer1::mouseDownHandler()
{
    announce(ImageLayerEvent::IMAGE_MOUSE_DOWN, {});
}

void ImageLayer1::selectImageAt(double stageX, double stageY)
{
    for (const Picture& picture : pictures()) {
        // The point is in stage coordinates and is tested against the bounding box. A picture that
        // has no frame yet is passed over. Selecting the frame leads on to imageSelectedHandler.
        if (picture->getBounds(stage()).contains(stageX, stageY) && picture->imageResizingRectangle()) {
            picture->imageResizingRectangle()->setIsSelected(true);
            return;
        }
    }
}

void ImageLayer1::deselectAll()
{
    if (const Picture picture = currentlySelectedImage_) {
        if (const Ref<SelectionFrame>& frame = picture->imageResizingRectangle()) {
            // The frame was made transparent while the overlay stood in for it, so it has to be
            // opaque again before the picture shows without the overlay.
            frame->setAlpha(1);
            frame->setIsSelected(false);
        }
        // The overlay itself stays with its parts hidden; the next selection discards it.
        showOverlayParts(false);
        currentlySelectedImage_.reset();
    }
    hideCopyButton();
}

void ImageLayer1::showImageControlContainer(bool visible)
{
    if (visible && currentlySelectedImage_) {
        // Each new selection starts with a new overlay, so no drag state or listener of the former
        // picture carries over.
        discardOverlay();
        // The former picture's frame may still count as selected. It is released before the new
        // overlay exists.
        if (previouslySelectedImage_ && previouslySelectedImage_->imageResizingRectangle() &&
            previouslySelectedImage_->imageResizingRectangle()->isSelected())
            previouslySelectedImage_->imageResizingRectangle()->setIsSelected(false);
        recreateImageControlContainer();
        activateOverlay();
    }
    positionCopyButton();
    if (imageControlContainer_)
        imageControlContainer_->setVisible(visible);
}

void ImageLayer1::recreateImageControlContainer()
{
    const Picture& picture = currentlySelectedImage_;
    if (!picture)
        return;
    // The layer may have been moved or scaled since the last selection. The overlay takes over the
    // picture's coordinates unchanged, so its host has to match first.
    alignControlLayer();
    // The holder's rotation is what the user sees, so it comes before the stored angle, which
    // serves only when there is no holder.
    const double degrees = picture->imageLoader() ? picture->imageLoader()->rotation()
                                                  : FramedPicture::wholeDegrees(picture->rotationAngle());
    Bag frameInit = picture->imageResizingRectangle() ? picture->imageResizingRectangle()->getInitObj() : Bag();
    // The settings are taken from the picture's frame, which may be transparent at this moment;
    // the overlay's frame must not inherit that.
    frameInit.set("alpha", 1);
    frameInit.set("allowSkewing", false);
    frameInit.set("rotationAngle", toRadians(degrees));
    frameInit.set("minDrawDimension", ImageResizingRectangle1::leastSideAtThePresentInset());
    frameInit.erase("fitFrame");
    Bag init = picture->getInitObj();
    init.set("imageLayer", Ref<ImageLayer1>(this));
    init.set("slaveImage", picture);
    init.set("resizingRectangleInit", frameInit);
    // A new overlay is set up and gets its listeners here. An existing one only takes new values,
    // so that the listeners are not registered again.
    if (!imageControlContainer_) {
        imageControlContainer_ = makeOverlay();
        // The overlay is put into the control layer first, and the setup then gets no parent of
        // its own.
        if (const Ref<DisplayObjectContainer> controls = imageControlLayer())
            controls->addChild(imageControlContainer_);
        DisplayObject1::setUp(imageControlContainer_, nullptr, init);
        const Ref<ImageResizingRectangle1> frame = imageControlContainer_->frame();
        frame->rotationWheel()->addEventListener(DragEvent::DRAG_END, this, &ImageLayer1::applyWheelRule);
        frame->addEventListener(Event::CHANGE, this, &ImageLayer1::applyWheelRule);
    } else {
        imageControlContainer_->setProps(init);
    }
    // Comes after slaveImage has been set, because loadBitmapData takes its size from the placed
    // picture.
    imageControlContainer_->loadBitmapData(picture->bitmap());
}

void ImageLayer1::activateOverlay()
{
    const Ref<ImageControlContainer>& overlay = imageControlContainer_;
    const Picture& picture = currentlySelectedImage_;
    if (!overlay || !picture)
        return;
    const Ref<ImageResizingRectangle1> frame = overlay->frame();
    // An overlay kept from an earlier selection was given the least side of the inset of its day.
    frame->setMinDrawDimension(ImageResizingRectangle1::leastSideAtThePresentInset());
    overlay->imageLoader()->setAlpha(OVERLAY_CONTENT_ALPHA);
    showOverlayParts(true);
    if (const Ref<SelectionFrame>& own = picture->imageResizingRectangle()) {
        // From here on the overlay's frame answers the user. The picture's own frame stops
        // listening to the stage and turns transparent, so that two frames do not show or react at
        // once.
        own->removeStageListener();
        own->setAlpha(0);
        own->draw();
    }
    frame->setAlpha(1);
    frame->drawFrame();
    // On a new overlay the frame is selected before the listeners below are added, so this
    // selection does not come back through resizingImageSelectedHandler.
    frame->setIsSelected(true);
    frame->addEventListener(ResizingRectangleEvent::START_DRAG, this, &ImageLayer1::startDragHandler);
    frame->addEventListener(ResizingRectangleEvent::STOP_DRAG, this, &ImageLayer1::stopDragHandler);
    frame->addEventListener(ResizingRectangleEvent::IS_SELECTED, this, &ImageLayer1::resizingImageSelectedHandler);
    frame->addEventListener(ResizingRectangleEvent::ROTATE_ENDED, this, &ImageLayer1::rotateEndedHandler);
}

void ImageLayer1::showOverlayParts(bool visible)
{
    if (!imageControlContainer_)
        return;
    // Frame and content are switched one by one, and the overlay's own visibility is left to
    // showImageControlContainer.
    if (const Ref<SelectionFrame>& frame = imageControlContainer_->imageResizingRectangle())
        frame->setVisible(visible);
    if (const Ref<DisplayObjectContainer>& holder = imageControlContainer_->imageLoader())
        holder->setVisible(visible);
}

void ImageLayer1::discardOverlay()
{
    if (!imageControlContainer_)
        return;
    // The frame may outlive this call if something else still holds it, so its reports to this
    // layer are cut off first.
    if (const Ref<SelectionFrame>& frame = imageControlContainer_->imageResizingRectangle())
        frame->removeEventListeners(this);
    imageControlContainer_->removeFromParent();
    imageControlContainer_.reset();
}

void ImageLayer1::synchOverHandler(const Picture& currentImage)
{
    ImageCatalog::instance().synchOverHandler(currentImage);
}

void ImageLayer1::applyWheelRule()
{
    if (!imageControlContainer_)
        return;
    const Ref<ImageResizingRectangle1> frame = imageControlContainer_->frame();
    const Ref<RotationWheel1> wheel = frame ? frame->rotationWheel() : nullptr;
    // The rule waits until a resize is over and does nothing while the thumbs are hidden. The
    // sizes are measured on the stage, so it needs one.
    if (!wheel || frame->amResizing() || !frame->thumbsShowing() || !stage())
        return;
    const Point sides = frame->getGlobalDimensions();
    const double shorter = min(sides.x, sides.y);
    const double longer = max(sides.x, sides.y);
    const double knob = wheel->thumb()->getBounds(stage()).width;
    // With a knob of 40 the length has to pass 70 on a narrow frame: 30 by 80 shows the wheel, 30
    // by 60 hides it. A frame of 50 by 50 shows it, being wider than the knob.
    wheel->setVisible(shorter > knob || (shorter < knob && longer > WHEEL_LENGTH_FACTOR * knob));
}

// Reports of the overlay's frame

void ImageLayer1::announce(EventType<ImageLayerEvent> type, ImageLayerPayload payload)
{
    payload.imageLayerTarget = this;
    // A caller may name the former picture; otherwise the current selection at the time of the
    // call is filled in.
    if (!payload.previousSelectedImage)
        payload.previousSelectedImage = currentlySelectedImage_;
    Event1::fire(this, type, std::move(payload));
}

void ImageLayer1::startDragHandler(ResizingRectangleEvent& event)
{
    // The button and its follower would trail behind the moving frame, so they go for the length
    // of the drag and stopDragHandler brings them back.
    hideCopyButton();
    showRecycleReference(false);
    broadcastStartDrag(event);
}

void ImageLayer1::stopDragHandler()
{
    showCopyButton(true);
    showRecycleReference(true);
    broadcastStopDrag();
}

void ImageLayer1::broadcastStartDrag(const ResizingRectangleEvent& event)
{
    // Remembered until the drag stops, because the stop event does not say whether it was a turn.
    dragForRotate_ = event.rotating;
    if (const Picture& picture = currentlySelectedImage_) {
        // A snapshot of the state before the drag. It is handed to the catalog's reposition
        // afterwards, so it has to be taken before the geometry changes.
        startDragObject_ = {.box = picture->box(),
                            .rotationAngle = picture->rotationAngle(),
                            .childIndex = picture->parent() ? picture->parent()->getChildIndex(picture) : 0};
    }
    announce(ImageLayerEvent::START_DRAG, {.resizing = event.resizing});
}

void ImageLayer1::broadcastStopDrag()
{
    announce(ImageLayerEvent::STOP_DRAG, {});
    // A turn is left out here, since rotateEndedHandler reports it; otherwise one gesture would be
    // recorded twice.
    if (!dragForRotate_ && currentlySelectedImage_)
        ImageCatalog::instance().reposition(currentlySelectedImage_, startDragObject_, true);
}

void ImageLayer1::rotateEndedHandler()
{
    if (currentlySelectedImage_)
        ImageCatalog::instance().reposition(currentlySelectedImage_, startDragObject_, false);
}

void ImageLayer1::resizingImageSelectedHandler(ResizingRectangleEvent& event)
{
    // Reports from a frame that does not belong to an overlay are ignored.
    if (!as<ImageControlContainer>(event.resizingRectangleTarget->parent()))
        return;
    // The local reference keeps the picture in hand although the member may be reset further down.
    const Picture picture = currentlySelectedImage_;
    if (!event.selected && picture) {
        if (const Ref<SelectionFrame>& own = picture->imageResizingRectangle()) {
            own->setIsSelected(false);
            own->setAlpha(1);
        }
        showOverlayParts(false);
        hideCopyButton();
        // Off the stage there is no pointer, and NaN coordinates take the place of a position.
        const Point pointer = stage() ? stage()->pointerPosition() : Point{NaN, NaN};
        // A press on the copy button also deselects the overlay. The selection is kept in that
        // case, because the click that follows needs it as the source of the copy.
        if (!copyButton_ || !copyButton_->hitTestPoint(pointer.x, pointer.y))
            currentlySelectedImage_.reset();
    } else if (event.selected && picture) {
        if (const Ref<SelectionFrame>& own = picture->imageResizingRectangle())
            own->setAlpha(0);
        showCopyButton(true);
    }
    announce(ImageLayerEvent::SELECTED_IMAGE, {.selected = event.selected});
}

// The copy button

void ImageLayer1::createCopyButton(double buttonSize)
{
    // The value -1 means that no size was given. The size used last then applies, or the general
    // button size when there has been none.
    if (buttonSize != -1)
        copyButtonSize_ = buttonSize;
    else if (copyButtonSize_ == -1)
        copyButtonSize_ = SystemUtil::getButtonSize();
    const auto button = DisplayObject1::create<Button1>(
        nullptr, {{"shapeInit", {{"drawWidth", copyButtonSize_}, {"drawHeight", copyButtonSize_}}},
                  {"showShadow", false},
                  {"showHighlight", false}});
    DisplayObject1::create<CopyIcon1>(button->displayLayer(), copyIconInit(copyButtonSize_), true, Align::Centre,
                                      VAlign::Middle);
    adoptCopyButton(button);
}

Bag ImageLayer1::copyIconInit(double buttonSize) const
{
    // The line grows with the button but never drops below 1: a button of 72 gets 2, and one of 10
    // would round to 0 and gets 1.
    return {{"drawWidth", imageScale_ * buttonSize},
            {"drawHeight", imageScale_ * buttonSize},
            {"outlineThickness", max(1, round(buttonSize / SIZE_PER_ICON_OUTLINE))}};
}

void ImageLayer1::adoptCopyButton(const Ref<Button1>& button)
{
    // A button that is replaced leaves the display first, so that two do not show.
    if (copyButton_)
        copyButton_->removeFromParent();
    copyButton_ = button;
    copyButton_->setX(COPY_BUTTON_X);
    copyButton_->setY(COPY_BUTTON_Y);
    // The place set above is only a starting point. The button stays hidden until a selection
    // shows it and positionCopyButton places it.
    copyButton_->setVisible(false);
    if (const Ref<DisplayObjectContainer> controls = imageControlLayer())
        controls->addChild(copyButton_);
    copyButton_->addEventListener(MouseEvent::CLICK, this, &ImageLayer1::imageCopyButtonClickHandler);
}

void ImageLayer1::setCopyButtonSize(double size)
{
    copyButtonSize_ = size;
    // A button without a width cannot be scaled, as the factor divides by it. The size is still
    // remembered for the next button made.
    if (!copyButton_ || copyButton_->drawWidth() == 0)
        return;
    // The button is scaled from its drawn width and not drawn again: one drawn at 40 and set to 60
    // gets a factor of 1.5 on both axes.
    copyButton_->setScaleX(size / copyButton_->drawWidth());
    copyButton_->setScaleY(size / copyButton_->drawWidth());
    positionCopyButton();
}

void ImageLayer1::showCopyButton(bool visible)
{
    // The button is made on first use, so a caller need not create it beforehand.
    if (!copyButton_)
        createCopyButton();
    copyButton_->setVisible(visible);
    if (visible && currentlySelectedImage_)
        positionCopyButton();
}

void ImageLayer1::hideCopyButton()
{
    if (copyButton_)
        copyButton_->setVisible(false);
}

void ImageLayer1::positionCopyButton()
{
    if (!copyButton_ || !imageControlContainer_)
        return;
    const Ref<SelectionFrame>& frame = imageControlContainer_->imageResizingRectangle();
    if (!frame)
        return;
    // The button's lower right corner touches the frame's upper left one. With the overlay at 100,
    // the frame at 0 and a button 40 wide, it starts at 60.
    copyButton_->setX(imageControlContainer_->x() + frame->x() - copyButton_->width());
    copyButton_->setY(imageControlContainer_->y() + frame->y() - copyButton_->height());
    if (stage()) {
        for (const Weak<DisplayObject>& avoided : buttonsToAvoid_) {
            const Ref<DisplayObject> other = avoided.lock();
            // Each listed control that the button overlaps pushes it down by one button width. The
            // bounds are measured again for every control, so a later one sees the button where
            // the earlier ones left it.
            if (other && copyButton_->getBounds(stage()).intersects(other->getBounds(stage())))
                copyButton_->setY(copyButton_->y() + copyButton_->width());
        }
    }
    keepControlsInView();
    // The follower is placed last, because keepControlsInView may still have moved the button.
    if (const Ref<DisplayObject> follower = recycleReference_.lock()) {
        follower->setX(copyButton_->x() + RECYCLE_REFERENCE_GAP * copyButton_->width());
        follower->setY(copyButton_->y());
    }
}

void ImageLayer1::keepControlsInView()
{
    const Ref<ImageResizingRectangle1> frame = imageControlContainer_->frame();
    const Ref<Stage> onStage = stage();
    if (!frame || !onStage)
        return;
    // The thumbs go back to their own places first. The offsets below are measured from there and
    // would otherwise add up from call to call.
    frame->unshiftThumbs();
    std::vector<Ref<ThumbResizing1>> thumbs;
    std::vector<Rectangle> boxes;
    for (const Ref<ThumbResizing1>& thumb : frame->thumbArray()) {
        // The knob is what shows and what takes the press; its larger disc shows only while it is dragged.
        if (thumb->visible() && thumb != frame->activeThumb()) {
            thumbs.push_back(thumb);
            boxes.push_back(thumb->outerSmallCircle()->getBounds(onStage.get()));
        }
    }
    const Ref<PictureHost>& host = ImageCatalog::instance().appTarget();
    const KeepClear pass({0, 0, onStage->stageWidth(), onStage->stageHeight()},
                         host ? host->controlObstacles() : std::vector<Rectangle>{});
    const std::vector<Point> offsets = pass.offsets(boxes);
    // The offsets come in the order of the boxes, so one index serves both lists. The boxes are
    // moved along, because the button has to avoid the thumbs where they are now.
    for (std::size_t index = 0; index < thumbs.size(); ++index) {
        frame->shiftThumb(thumbs[index], offsets[index]);
        boxes[index] = boxes[index].translated(offsets[index].x, offsets[index].y);
    }
    if (!copyButton_->visible())
        return;
    // The overlay lies above the button, so a button moved onto the picture could no longer be pressed.
    boxes.push_back(frame->concatenatedMatrix().transformBox({0, 0, frame->drawWidth(), frame->drawHeight()}));
    // The button goes last, with the shifted thumbs and the frame's area as places already taken.
    moveOnStageBy(*copyButton_, pass.offsets({copyButton_->getBounds(onStage.get())}, boxes).front());
}

void ImageLayer1::setButtonsToAvoid(const std::vector<Ref<DisplayObject>>& objects)
{
    // Only weak references are kept, so a control that has gone is skipped when the button is
    // placed.
    buttonsToAvoid_.assign(objects.begin(), objects.end());
}

void ImageLayer1::setRecycleReference(const Ref<DisplayObject>& object)
{
    recycleReference_ = object;
    // Fits the follower to the copy button's width: at a scale of 1 and a width of 80, a button of
    // 40 gives it a scale of 0.5. The test for a width above 0 avoids a division by zero.
    if (object && copyButton_ && object->width() > 0)
        object->setScaleX(object->scaleX() * copyButton_->width() / object->width());
}

void ImageLayer1::showRecycleReference(bool visible)
{
    if (const Ref<DisplayObject> follower = recycleReference_.lock())
        follower->setVisible(visible);
}

// Acting on the selection

ImageLayer1::Picture ImageLayer1::cloneSelected()
{
    // Needs a selection; the click handler has checked for one before it calls.
    const Picture source = currentlySelectedImage_;
    const double step = moveIncrement_;
    Point place{source->x() + step, source->y() + step};
    const Ref<DisplayObjectContainer> parent = source->parent();
    if (stage() && parent) {
        // The copy's far corner is judged on the stage, whatever the scale of the parent. Each
        // axis is decided by itself, so a copy that is only too far right keeps its height.
        const Point farCorner = parent->localToGlobal({place.x + source->width(), place.y + source->height()});
        // With a step of 40 this is the parent's point for 120, 120 on the stage, near the
        // window's upper left corner.
        const Point edgePlace = parent->globalToLocal({COPY_EDGE_STEPS * step, COPY_EDGE_STEPS * step});
        if (farCorner.x > stage()->stageWidth())
            place.x = edgePlace.x;
        if (farCorner.y > stage()->stageHeight())
            place.y = edgePlace.y;
    }
    return source->clone<ImageContainer1>(parent ? parent : Ref<DisplayObjectContainer>(this),
                                          {{"imageFileID", source->imageFileID()}, {"x", place.x}, {"y", place.y}});
}

void ImageLayer1::imageCopyButtonClickHandler()
{
    const Picture source = currentlySelectedImage_;
    if (!source)
        return;
    ImageCatalog& catalog = ImageCatalog::instance();
    // The flag covers all the selecting and deselecting in between. It is cleared before the
    // catalog gets the copy, so that this one entry is made outside it.
    catalog.setCurrentlyReverting(true);
    if (const Ref<SelectionFrame>& frame = source->imageResizingRectangle())
        frame->setIsSelected(false);
    const Picture copy = cloneSelected();
    // The listeners must be in place before the copy's frame is selected below, or
    // imageSelectedHandler would not hear of it.
    addNewImageListeners(copy);
    if (const Ref<SelectionFrame>& frame = copy->imageResizingRectangle())
        frame->setIsSelected(true);
    setCurrentlySelectedImage(copy);
    catalog.setCurrentlyReverting(false);
    catalog.add(copy, false, source->ID());
}

bool ImageLayer1::deleteSelected()
{
    // The local reference keeps the picture alive after it leaves its parent, as the catalog still
    // needs it.
    const Picture picture = currentlySelectedImage_;
    if (picture) {
        picture->removeFromParent();
        if (imageControlContainer_)
            imageControlContainer_->removeFromParent();
        ImageCatalog::instance().remove(picture);
        // The overlay is dropped before the selection is cleared, so the call below finds none to
        // place or hide.
        imageControlContainer_.reset();
        setCurrentlySelectedImage(nullptr);
        currentlySelectedImage_.reset();
        showRecycleReference(false);
    }
    hideCopyButton();
    // The event is sent even when nothing was selected. The return value tells the two cases
    // apart.
    announce(ImageLayerEvent::DELETED_IMAGE, {});
    return picture != nullptr;
}

void ImageLayer1::rotateHandler(double rotationIncrement, bool forceRotate)
{
    const Picture& picture = currentlySelectedImage_;
    if (!picture || !imageControlContainer_ || !picture->imageLoader())
        return;
    const double degrees = picture->imageLoader()->rotation();
    // A turn leaves the box alone, so only the former angle is recorded. The holder counts in
    // degrees, the stored angle in radians.
    startDragObject_ = {.rotationAngle = toRadians(degrees)};
    dragForRotate_ = true;
    const double target = degrees + rotationIncrement;
    const Ref<DisplayObjectContainer>& holder = imageControlContainer_->imageLoader();
    // An overlay already at the target needs no turn, unless the caller forces one.
    if (!forceRotate && holder && holder->rotation() == target)
        return;
    imageControlContainer_->handleWheelRotation(toRadians(target), true);
    imageControlContainer_->frame()->endRotation();
}

void ImageLayer1::moveSelected(Point step)
{
    const Picture& picture = currentlySelectedImage_;
    if (!picture)
        return;
    picture->setX(picture->x() + step.x);
    picture->setY(picture->y() + step.y);
    // Picture and overlay move by the same step, so they stay in line without a full
    // synchronisation.
    if (imageControlContainer_) {
        imageControlContainer_->setX(imageControlContainer_->x() + step.x);
        imageControlContainer_->setY(imageControlContainer_->y() + step.y);
    }
    // The step may have carried the picture out of view. The buttons are placed after this
    // correction, when the final position is known.
    keepInReach(picture);
    positionCopyButton();
}

bool ImageLayer1::keepInReach(const Picture& picture)
{
    const Ref<Stage> onStage = stage();
    if (!picture || !onStage || picture->parent().get() != this)
        return false;
    const Ref<PictureHost>& host = ImageCatalog::instance().appTarget();
    Rectangle area = host ? host->workArea() : Rectangle{};
    // A host that names no work area, or no host at all, leaves the whole stage as the area.
    if (area.isEmpty())
        area = {0, 0, onStage->stageWidth(), onStage->stageHeight()};
    // What shows of a picture is its content; the frame's margin round it is empty.
    const Ref<DisplayObject> content = picture->imageContent();
    const Rectangle seen = (content ? content : Ref<DisplayObject>(picture))->getBounds(onStage.get());
    Point shift{shiftIntoArea(seen.left(), seen.right(), area.left(), area.right()),
                shiftIntoArea(seen.top(), seen.bottom(), area.top(), area.bottom())};
    // The panels are tested with the picture where the first shift puts it. Leaving a panel
    // changes only the horizontal part.
    shift.x += shiftFromUnder(seen.translated(shift.x, shift.y), area, host ? host->coveringPanels() : Panels{});
    if (shift == Point())
        return false;
    // The shift is a distance on the stage, not a point. Subtracting the converted origin takes
    // out the layer's own position and leaves its scale: at a scale of 2, a shift of 60 becomes
    // 30.
    const Point step = globalToLocal(shift) - globalToLocal({0, 0});
    picture->setX(picture->x() + step.x);
    picture->setY(picture->y() + step.y);
    // The overlay goes along only when it belongs to this picture; another picture's overlay stays
    // where it is.
    if (imageControlContainer_ && imageControlContainer_->slaveImage() == picture) {
        imageControlContainer_->setX(imageControlContainer_->x() + step.x);
        imageControlContainer_->setY(imageControlContainer_->y() + step.y);
        positionCopyButton();
    }
    return true;
}

/// An undo to the start or a fresh start takes every picture away. One still being chosen holds the only receiver of
/// the chooser's answer: it must end its load as it goes, or the program claims to be loading for good.
void ImageLayer1::removeAllImagesFromStage()
{
    // Has to come before the removal, because only pictures that still lie in this layer are
    // withdrawn.
    withdrawPicturesBeingChosen();
    removeChildren();
}

void ImageLayer1::clearEverything()
{
    withdrawPicturesBeingChosen();
    // Runs from the last child to the first, so that a removal does not change the indices still
    // to come.
    for (int index = numChildren() - 1; index >= 0; --index)
        removeChildAt(index);
    currentlySelectedImage_.reset();
    previouslySelectedImage_.reset();
    // The overlay may lie in a separate control layer, which the loop above does not reach.
    discardOverlay();
    hideCopyButton();
    ImageCatalog::instance().reset();
}

} // namespace velmora
