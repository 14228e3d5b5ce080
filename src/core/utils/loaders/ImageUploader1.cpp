/*
 * Draws an upload button with a label and a thin progress bar, and takes one chosen picture
 * through to its decoded state. A click or a direct call of `chooseFile` opens the dialog. The
 * answer comes back through `handleChoice`, which starts decoding after a short delay, and
 * `handleProgress` and `handleDecoded` then update the display and tell the listeners.
 */
#include "core/utils/loaders/ImageUploader1.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"

namespace velmora {
namespace {

constexpr Point SIZE = {170, 40};
constexpr double CORNER_ELLIPSE = 10;
constexpr Colour FACE_COLOUR = 0x00FFFF;
constexpr double IDLE_ALPHA = 0.7;
constexpr double LOADING_ALPHA = 0.9;
constexpr double LABEL_TOP = 5;
constexpr double LABEL_SIZE = 14;
// Centred in the button: 170 - 30 leaves a width of 140, with 15 free on either side.
constexpr Rectangle BAR = {15, 30, SIZE.x - 30, 2};
constexpr Colour BAR_COLOUR = 0xFFFFFF;

} // namespace

void ImageUploader1::construct()
{
    Sprite::construct();
    graphics().beginFill(FACE_COLOUR);
    graphics().drawRoundRect(0, 0, SIZE.x, SIZE.y, CORNER_ELLIPSE);
    graphics().endFill();
    setAlpha(IDLE_ALPHA);
    setButtonMode(true);
    // Makes the button itself the target of the mouse, not the label or the bar that lie on it.
    setMouseChildren(false);
    addLabel();
    addProgressBar();
    addEventListener(MouseEvent::CLICK, this, &ImageUploader1::chooseFile);
}

void ImageUploader1::addLabel()
{
    const Ref<TextFormat> format = make<TextFormat>("Helvetica", LABEL_SIZE, 0x000000);
    format->setAlign(TextAlign::Center);
    label_ = make<TextField>();
    label_->setDefaultTextFormat(format);
    label_->setY(LABEL_TOP);
    // The box is 30 - 5 = 25 high, so the label ends where the bar begins.
    label_->setBoxSize(SIZE.x, BAR.y - LABEL_TOP);
    label_->setText("upload image");
    addChild(label_);
}

void ImageUploader1::addProgressBar()
{
    progressBar_ = make<Sprite>();
    progressBar_->graphics().beginFill(BAR_COLOUR);
    progressBar_->graphics().drawRect(0, 0, BAR.width, BAR.height);
    progressBar_->graphics().endFill();
    progressBar_->setX(BAR.x);
    progressBar_->setY(BAR.y);
    // The bar is drawn at full length and scaled down to nothing; `handleProgress` only has to set
    // the scale to the loaded share.
    progressBar_->setScaleX(0);
    addChild(progressBar_);
}

// Also called directly by `Loader1`, without a click. The listener goes first, so that further
// clicks do not open a second dialog.
void ImageUploader1::chooseFile()
{
    removeEventListener(MouseEvent::CLICK, this, &ImageUploader1::chooseFile);
    label_->setText("image uploading");
    browse(false);
}

// The list holds at least one file, since an empty answer is reported as a cancel before it gets
// here. The address is taken now because the list is passed by reference and the work runs later.
void ImageUploader1::handleChoice(const std::vector<File>& files)
{
    dispatchEvent(EVENT_IMAGE_SELECTED);
    setButtonMode(false);
    delayedCall(READ_DELAY, this, [this, address = files.front().url()] {
        decode(address);
        // Has to follow `decode`, which creates the loader that this listens to.
        imageLoader()->addEventListener(ProgressEvent::PROGRESS, this, &ImageUploader1::handleProgress);
    });
}

void ImageUploader1::handleProgress(const ProgressEvent& event)
{
    dispatchEvent(make<ProgressEvent>(event.bytesLoaded, event.bytesTotal));
    // A total of zero gives no share to show, and the check keeps it from being a divisor.
    if (event.bytesTotal > 0)
        progressBar_->setScaleX(event.bytesLoaded / event.bytesTotal);
    if (event.bytesLoaded > 1)
        setAlpha(LOADING_ALPHA);
}

void ImageUploader1::handleDecoded()
{
    label_->setText("image uploaded");
    dispatchEvent(EVENT_IMAGE_LOADED);
}

} // namespace velmora
