/*
 * Takes one picture from file to placed object. Either the user's choice or a given file goes
 * through a loader; the decoded pixels then pass to afterImageLoaded, which sizes the box, shows
 * the content, stores the file and schedules the picture's own selection. Geometry has one chain:
 * the aspect ratio and box come first, then the content size, then the centred holder. Pictures
 * without a fresh load take loadBitmapData or makeClone instead, which skip the catalog entry and
 * the delayed selection. The layer is reached through a weak reference, so steps that need it test
 * for it first.
 */
#include "core/ui/pictures/ImageContainer1.h"

#include "core/events/ImageLayerEvent.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/ImageLayer1.h"
#include "core/ui/pictures/ImageRectangleSelectable1.h"
#include "core/ui/pictures/PictureHost.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/loaders/Loader1.h"
#include "platform/display/Bitmap.h"

namespace velmora {

namespace {

/// A new picture's margin on each side, in button sizes.
constexpr double MARGIN_IN_BUTTONS = 0.6;
/// The frame and gutter that a new picture's first size allows for.
constexpr double BORDER = 24;
/// A new picture selects itself once its load has settled.
constexpr auto RESELECTION_DELAY = 200ms;
/// Where a copy lies from its source when the caller names no place.
constexpr double COPY_OFFSET = 50;

} // namespace

DESCRIBE(ImageContainer1)
{
    info.property("ID", &ImageContainer1::ID, &ImageContainer1::setID);
    info.property("imageFileID", &ImageContainer1::imageFileID, &ImageContainer1::setImageFileID);
    info.property("imageLayer", &ImageContainer1::imageLayer, &ImageContainer1::setImageLayer);
}

// The first draw makes the frame, and later draws only restore it to rest, so drawing again does
// not build a second one.
void ImageContainer1::draw()
{
    Super::draw();
    if (!imageResizingRectangle()) {
        createFrame();
        return;
    }
    restFrame();
}

Ref<BitmapData> ImageContainer1::bitmap() const
{
    return imageContent() ? imageContent()->bitmapData() : nullptr;
}

Ref<SelectionFrame> ImageContainer1::createImageResizingRectangle()
{
    return DisplayObject1::create<ImageRectangleSelectable1>(this, resizingRectangleInit());
}

// Loading

void ImageContainer1::chooseFile()
{
    // The member keeps the loader after this call returns; imageLoadSuccess reads the decoded
    // image from it.
    loader1_ = make<Loader1>(ImageCatalog::instance().appTarget());
    loader1_->chooseFile({.successHandler = {this, &ImageContainer1::imageLoadSuccess},
                          .failureHandler = {this, &ImageContainer1::imageLoadFailure},
                          .cancelHandler = {this, &ImageContainer1::cancelHandler}});
}

void ImageContainer1::fromFile(const FileOrAddress& fileRef, LoadHandlers handlers)
{
    loader1_ = make<Loader1>(ImageCatalog::instance().appTarget());
    // Only a missing failure handler is filled in. The success and cancel handlers go on exactly
    // as the caller gave them, so the caller decides what becomes of the pixels.
    if (!handlers.failureHandler)
        handlers.failureHandler = {this, &ImageContainer1::imageLoadFailure};
    loader1_->fromFile(fileRef, std::move(handlers));
}

void ImageContainer1::imageLoadSuccess()
{
    afterImageLoaded(*loader1_->imageLoader());
}

// The layer's errorHandler takes this picture out of its parent and shows the warning if asked.
// Without a layer nothing happens.
void ImageContainer1::imageLoadFailure(const Ref<Loader1>&, bool showWarning)
{
    if (const Ref<ImageLayer1> layer = imageLayer())
        layer->errorHandler(this, showWarning);
}

void ImageContainer1::cancelHandler()
{
    if (const Ref<SelectionFrame> frame = imageResizingRectangle()) {
        frame->removeStageListener();
        frame->removeFromParent();
    }
    setVisible(false);
    removeFromParent();
}

// Needs a decoder that already has its content. With a button size of 40 the margin is 2 * 0.6 *
// 40 = 48, so a 400 by 300 photo starts with a box of 448 by 348.
void ImageContainer1::afterImageLoaded(const Loader& decoder)
{
    const Ref<BitmapData> pixels = decoder.content()->bitmapData();
    const double width = pixels->width();
    const double height = pixels->height();
    const double margin = 2 * MARGIN_IN_BUTTONS * SystemUtil::getButtonSize();
    // The ratio is height over width, 0.75 for 400 by 300. It must be set before
    // initiallyPositionImageContainer, which derives one side of the box from the other with it.
    setAspectRatio(height / width);
    setDrawWidth(width + margin);
    setDrawHeight(height + margin);
    showBitmapData(pixels);
    setContentSize(width, height);
    initiallyPositionImageContainer();
    positionImageLoader();
    // The name is set first because the file that add stores next takes it. The add in turn needs
    // the bitmap that showBitmapData has put in place.
    ImageFileCatalog::instance().setCurrentFileName(decoder.url());
    imageFileID_ = ImageFileCatalog::instance().add(this);
    finishInsertion();
}

void ImageContainer1::initiallyPositionImageContainer()
{
    const Ref<ImageLayer1> layer = imageLayer();
    // Without a stage or a layer there is no window to fit into, and the box keeps the full size
    // it was given.
    if (!stage() || !layer)
        return;
    const Rectangle visible = layer->visibleArea();
    const double cap = round(initialScreenPercentage() * min(visible.width, visible.height));
    // The longer side is capped and the other follows from the ratio, with the border taken off
    // before scaling and put back after. For a cap of 424 and a ratio of 0.75, a box 448 wide
    // becomes 424 wide and 400 * 0.75 + 24 = 324 high.
    if (aspectRatio() > 1) {
        setDrawHeight(min(cap, drawHeight()));
        setDrawWidth(round((drawHeight() - BORDER) / aspectRatio()) + BORDER);
    } else {
        setDrawWidth(min(drawWidth(), cap));
        setDrawHeight(round((drawWidth() - BORDER) * aspectRatio()) + BORDER);
    }
    setX(visible.x + 0.5 * (visible.width - drawWidth()));
    setY(visible.y + 0.5 * (visible.height - drawHeight()));
    restFrame();
}

void ImageContainer1::finishInsertion()
{
    const Ref<ImageLayer1> layer = imageLayer();
    const Ref<ImageContainer1> selected = layer ? layer->currentlySelectedImage() : nullptr;
    // The new entry also records the ID of the picture selected until now, or no ID when nothing
    // is selected.
    ImageCatalog::instance().add(this, true, NO_INDEX, selected ? std::optional(selected->ID()) : std::nullopt);
    // A wait left from an earlier load is dropped, so that a second load does not lead to two
    // selections.
    reSelection_.cancel();
    // The wait holds the picture: one taken away meanwhile, by a reset or an open, must still end its insertion.
    reSelection_ = delayedCall(RESELECTION_DELAY, this, [this, self = Ref<ImageContainer1>(this)] {
        // No parent means that the picture was taken away during the wait; it reports that and
        // neither selects itself nor tells the layer.
        if (!parent())
            return insertionWithdrawn();
        positionImageLoader();
        reSelectImage();
        if (const Ref<ImageLayer1> owner = imageLayer())
            Event1::fire(owner, ImageLayerEvent::RESELECTED_IMAGE_AFTER_LOAD,
                         {.selected = true, .imageLayerTarget = owner});
    });
}

void ImageContainer1::reSelectImage()
{
    // The layer listens for this frame's selection. The picture is made visible here because the
    // layer creates it hidden.
    if (const Ref<SelectionFrame> frame = imageResizingRectangle(); frame && !frame->isSelected())
        frame->setIsSelected(true);
    setVisible(true);
}

// Geometry

void ImageContainer1::loadBitmapData(const Ref<BitmapData>& pixels)
{
    if (!pixels)
        return;
    // A NaN ratio marks a picture whose proportions are not known yet. A ratio already set is
    // kept, whatever the pixels measure.
    if (isnan(aspectRatio()))
        setAspectRatio(static_cast<double>(pixels->height()) / pixels->width());
    showBitmapData(pixels);
    const double inset = 2 * SystemUtil::imageOffset();
    // The lower bound of 1 keeps the content size positive when the box is smaller than its inset.
    double width = max(1, drawWidth() - inset);
    double height = max(1, drawHeight() - inset);
    // The content takes the largest size of the right ratio that fits. In a room of 400 by 200
    // with a ratio of 0.5 it fills both sides; with a ratio of 1 it becomes 200 by 200.
    if (aspectRatio() * width > height)
        width = height / aspectRatio();
    else
        height = aspectRatio() * width;
    setContentSize(width, height);
    positionImageLoader();
}

void ImageContainer1::positionImageLoader()
{
    const Ref<DisplayObjectContainer>& holder = imageLoader();
    // The holder's position is in this picture's coordinates, so it is left alone while it hangs
    // in another parent.
    if (!holder || holder->parent() != this)
        return;
    holder->setX(drawWidth() / 2);
    holder->setY(drawHeight() / 2);
    setImagePosition();
}

void ImageContainer1::handleWheelRotation(double angle)
{
    if (imageLoader())
        imageLoader()->setRotation(wholeDegrees(angle));
}

Ref<StyledSprite> ImageContainer1::makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag, bool doDraw,
                                             Align align, VAlign vAlign, bool adjustScale)
{
    // The caller's bag stays unchanged. Defaults go in only for keys that it lacks, so a place or
    // file ID that the caller names wins.
    Bag placed = bag.copy();
    if (!placed.has("x"))
        placed.set("x", x() + COPY_OFFSET);
    if (!placed.has("y"))
        placed.set("y", y() + COPY_OFFSET);
    if (!placed.has("imageFileID"))
        placed.set("imageFileID", imageFileID_);
    // The frame's settings are copied, so that a change to the clone's settings does not reach the
    // source.
    placed.set("resizingRectangleInit", resizingRectangleInit().copy());
    const auto copy = as<ImageContainer1>(Super::makeClone(parent, placed, doDraw, align, vAlign, adjustScale));
    copy->setImageLayer(imageLayer());
    // A source that has not loaded yet gives a clone without content. Otherwise the clone takes
    // the source's present content size rather than the size of the pixels.
    if (const Ref<BitmapData> pixels = bitmap()) {
        copy->showBitmapData(pixels);
        copy->setContentSize(imageContent()->width(), imageContent()->height());
        copy->positionImageLoader();
    }
    return copy;
}

} // namespace velmora
