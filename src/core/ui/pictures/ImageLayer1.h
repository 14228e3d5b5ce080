#pragma once

#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/ImageControlContainer.h"

namespace velmora {

class Button1;
class ImageLayerEvent;
class MouseEvent;
class RectangleSelectableEvent;
class ResizingRectangleEvent;
struct ImageLayerPayload;

/// Holds the pictures that lie over the workspace, the overlay of the selected one and its copy button, and reports
/// what is done to them to the catalog. Dispatches bubbling `ImageLayerEvent`s.
class ImageLayer1 : public DrawPrimitive1 {
    REFLECTED(ImageLayer1, DrawPrimitive1)

public:
    using Picture = Ref<ImageContainer1>;

    void construct() override;
    /// Makes it the catalog's one layer.
    void draw() override;

    /// Where the overlay and the copy button live; the layer itself unless set.
    Ref<DisplayObjectContainer> imageControlLayer() const { return imageControlLayer_.lock(); }
    /// The overlay and the button go into a container of their own inside the one given, which the layer aligns.
    void setImageControlLayer(const Ref<DisplayObjectContainer>& layer);
    /// Moves that layer's origin onto this one's, so that both share their coordinates.
    void alignControlLayer();
    /// A release on this deselects the picture.
    Ref<DisplayObject> backgroundTarget() const { return backgroundTarget_; }
    void setBackgroundTarget(const Ref<DisplayObject>& target) { backgroundTarget_ = target; }
    /// The step of a keyboard move, and the offset of a copy.
    double moveIncrement() const { return moveIncrement_; }
    void setMoveIncrement(double step) { moveIncrement_ = step; }
    /// The window, in the layer's coordinates.
    Rectangle visibleArea() const;
    int numberOfImages() const { return static_cast<int>(pictures().size()); }
    /// The top-left and bottom-right corners of all content; none without pictures.
    std::vector<Point> getExtremePoints() const;

    // Inserting

    /// From the photo library.
    void importImage();
    void importImageFromFileReference(const FileOrAddress& fileRef);
    /// Both make a picture that has no bitmap yet.
    Picture createNewImageFromInitObject(const Bag& initObj);
    Picture createNewImageFromHistoryObject(const Bag& initObj);
    /// A load failed; `placeholder` is empty when it was that of a file or an address.
    virtual void errorHandler(const Picture& placeholder, bool showWarning = true);
    virtual void showImportWarning();

    // The selection

    const Picture& currentlySelectedImage() const { return currentlySelectedImage_; }
    /// Takes a placed picture, the overlay or nothing.
    virtual void setCurrentlySelectedImage(const Ref<FramedPicture>& chosen);
    const Picture& previouslySelectedImage() const { return previouslySelectedImage_; }
    void setPreviouslySelectedImage(const Picture& picture) { previouslySelectedImage_ = picture; }
    /// Selects the lowest picture under that point of the stage.
    void selectImageAt(double stageX, double stageY);
    virtual void deselectAll();
    /// The overlay; it may be hidden, and is empty until a picture is selected.
    const Ref<ImageControlContainer>& imageControlContainer() const { return imageControlContainer_; }
    virtual void showImageControlContainer(bool visible);
    /// The overlay has copied its geometry onto the picture.
    void synchOverHandler(const Picture& currentImage);

    // The copy button

    const Ref<Button1>& copyButton() const { return copyButton_; }
    /// Makes it anew, hidden; -1 is the usual size.
    virtual void createCopyButton(double buttonSize = -1);
    void setCopyButtonSize(double size);
    void showCopyButton(bool visible);
    /// Off the frame's top-left corner, then with the frame's handles kept inside the window and off the panels.
    void positionCopyButton();
    /// The least of a picture, in window pixels across and down, that stays in the workspace's part of the window,
    /// clear of the drawer and the panels, so that it shows and can be taken again; a smaller picture stays whole.
    static constexpr double REACH_STRIP = 48;
    /// Moves a picture on this layer, and the overlay that stands for it, by the least that leaves such a strip of
    /// it in view on each axis. Records nothing; answers whether it moved.
    bool keepInReach(const Picture& picture);
    /// What the button moves down to keep off.
    void setButtonsToAvoid(const std::vector<Ref<DisplayObject>>& objects);
    /// Something that follows the button at its right, and hides during drags.
    void setRecycleReference(const Ref<DisplayObject>& object);

    // What is done to the selected picture; without one, nothing happens.

    virtual void imageCopyButtonClickHandler();
    /// Answers whether there was one.
    virtual bool deleteSelected();
    void recycleHandler() { deleteSelected(); }
    /// In degrees.
    void rotateHandler(double rotationIncrement = -90, bool forceRotate = false);
    // The keyboard records a run of these as one step.
    void moveLeftHandler() { moveSelected({-moveIncrement_, 0}); }
    void moveRightHandler() { moveSelected({moveIncrement_, 0}); }
    void moveUpHandler() { moveSelected({0, -moveIncrement_}); }
    void moveDownHandler() { moveSelected({0, moveIncrement_}); }

    /// Empties the layer and the catalog.
    void clearEverything();
    /// Leaves the selection, the overlay and the catalog as they are; a picture still being chosen or decoded goes
    /// with the rest, and its load ends.
    void removeAllImagesFromStage();

protected:
    /// Each makes an object of the layer's own kind, which is then configured.
    virtual Picture makePicture();
    virtual Ref<ImageControlContainer> makeOverlay();
    virtual void addNewImageListeners(const Picture& picture);
    virtual void reSelectedHandler() {}
    virtual void cancelHandler();
    virtual void startDragHandler(ResizingRectangleEvent& event);
    virtual void stopDragHandler();
    virtual void resizingImageSelectedHandler(ResizingRectangleEvent& event);

    void announce(EventType<ImageLayerEvent> type, ImageLayerPayload payload);
    void broadcastStartDrag(const ResizingRectangleEvent& event);
    void broadcastStopDrag();
    /// Stores the selection and nothing else.
    void noteSelection(const Picture& picture) { currentlySelectedImage_ = picture; }
    void recreateImageControlContainer();
    /// Lets the overlay stand for the selected picture, and listens to its frame.
    void activateOverlay();
    void showOverlayParts(bool visible);
    void discardOverlay();
    /// Replaces the copy button by this one.
    void adoptCopyButton(const Ref<Button1>& button);
    /// The properties of the copy button's icon, apart from its colours.
    Bag copyIconInit(double buttonSize) const;
    void hideCopyButton();
    /// Moves the handles and the copy button that stick out of the window, or cover a panel's button, by the least
    /// that clears them; a copy button that moves keeps off the picture and its handles as well.
    void keepControlsInView();
    /// A copy of the selected picture, beside it.
    Picture cloneSelected();
    /// Takes away what failed loads have left on the layer.
    void removeUnfinishedPictures();
    void withdrawPicturesBeingChosen();

private:
    std::vector<Picture> pictures() const;
    Picture createNewImage();
    void imageLoadSuccess(const Picture& placeholder);
    void endFileLoad(const Picture& placeholder);
    void imageSelectedHandler(RectangleSelectableEvent& event);
    void mouseDownHandler();
    void rotateEndedHandler();
    void applyWheelRule();
    void moveSelected(Point step);
    void showRecycleReference(bool visible);

    Weak<DisplayObjectContainer> imageControlLayer_;
    Weak<DisplayObject> backgroundTarget_;
    double moveIncrement_ = 20;
    double imageScale_ = 0.65;

    Picture currentlySelectedImage_;
    Picture previouslySelectedImage_;
    Ref<ImageControlContainer> imageControlContainer_;
    GestureStart startDragObject_;
    bool dragForRotate_ = false;

    Ref<Button1> copyButton_;
    double copyButtonSize_ = -1;
    std::vector<Weak<DisplayObject>> buttonsToAvoid_;
    Weak<DisplayObject> recycleReference_;

    /// The placeholders of the files that are being loaded.
    std::vector<Picture> fileLoads_;
    /// The pictures that the last load made.
    std::vector<Weak<ImageContainer1>> loadedImageArray_;
};

} // namespace velmora
