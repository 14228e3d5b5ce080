#pragma once

#include "core/ui/pictures/FramedPicture.h"
#include "core/utils/FileUtil.h"
#include "core/utils/loaders/LoadHandlers.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class ImageLayer1;
class Loader;

/// One picture as it lies in the picture layer. While it is selected, the overlay drives it.
class ImageContainer1 : public FramedPicture {
    REFLECTED(ImageContainer1, FramedPicture)

public:
    /// In place of the re-selection, for a picture taken away before it could select itself: while its file was
    /// still being chosen, or between its load and its selecting itself.
    virtual void insertionWithdrawn() {}

    void draw() override;

    /// Of its record in the catalog; -1 until it has one.
    int ID() const { return ID_; }
    void setID(int ID) { ID_ = ID; }
    int imageFileID() const { return imageFileID_; }
    void setImageFileID(int fileID) { imageFileID_ = fileID; }
    /// The picture at its full resolution; empty until it is loaded.
    Ref<BitmapData> bitmap() const;
    /// The layer that it belongs to, even while it is deleted.
    Ref<ImageLayer1> imageLayer() const { return imageLayer_; }
    void setImageLayer(const Ref<ImageLayer1>& layer) { imageLayer_ = layer; }

    /// Lets the user choose a photo, and becomes that picture.
    void chooseFile();
    /// Loads a picture for someone else, who finds it in `loader1`.
    void fromFile(const FileOrAddress& fileRef, LoadHandlers handlers);
    const Ref<Loader1>& loader1() const { return loader1_; }
    /// Takes the loaded picture, stores its file and centres it in the window. It selects itself a moment later.
    void afterImageLoaded(const Loader& decoder);
    /// Gives the insertion up, and takes the picture away.
    virtual void cancelHandler();

    /// Shows the pixels within the present box, at the present angle.
    void loadBitmapData(const Ref<BitmapData>& pixels);
    /// Centres the holder in the box.
    void positionImageLoader();
    /// Turns the holder alone.
    void handleWheelRotation(double angle);

protected:
    Ref<SelectionFrame> createImageResizingRectangle() override;
    Ref<StyledSprite> makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag, bool doDraw, Align align,
                                VAlign vAlign, bool adjustScale) override;

    virtual void imageLoadSuccess();
    virtual void imageLoadFailure(const Ref<Loader1>& faultyLoader, bool showWarning);
    virtual void reSelectImage();

private:
    void initiallyPositionImageContainer();
    void finishInsertion();

    int ID_ = NO_INDEX;
    int imageFileID_ = 0;
    Weak<ImageLayer1> imageLayer_;
    Ref<Loader1> loader1_;
    DelayedCall reSelection_;
};

} // namespace velmora
