#pragma once

#include "annotation/ui/canvas/CanvasPictureLayer.h"
#include "apps/appKit/selection/SelectablePictures.h"
#include "core/ui/pictures/ImageLayer1.h"

namespace velmora {

class App_ToolTip1;

/// The picture layer of a tool. It ties the pictures to the kit's selection, history, busy indicator and dialogs.
///
///     DisplayObject1::create<App_ImageLayer>(workspace->imageLayer(), {{"appTarget", app},
///         {"imageControlLayer", app->controlsLayer()}, {"moveIncrement", elementSize}});
class App_ImageLayer : public ImageLayer1, public SelectablePictures, public older::CanvasPictureLayer {
    REFLECTED(App_ImageLayer, ImageLayer1)

public:
    void construct() override;

    Ref<App> appTarget() const { return appTarget_; }
    /// Becomes the root's `imageLayer`, and connects the catalog with the root and its history.
    void setAppTarget(const Ref<App>& app);

    /// May be entered again while it runs, by the overlay's frame and by the catalog.
    void setCurrentlySelectedImage(const Ref<FramedPicture>& chosen) override;
    /// The overlay stays, hidden, for a later selection of the same picture.
    void deselectAll() override;
    void showImageControlContainer(bool visible) override;
    void errorHandler(const Picture& placeholder, bool showWarning = true) override;
    void showImportWarning() override;
    void createCopyButton(double buttonSize = -1) override;
    const Ref<App_ToolTip1>& copyToolTip() const { return copyToolTip_; }
    void imageCopyButtonClickHandler() override;
    bool deleteSelected() override;

    Ref<DisplayObject> selectedPicture() const override { return currentlySelectedImage(); }
    void selectPicture(const Ref<DisplayObject>& picture) override;
    bool isPictureFrame(const Ref<DisplayObject>& object) const override;
    void deselectWithNextEntry() override;
    bool isDeselectionPending() const override;
    void recordDeferred(const std::string& description, const Value& objects, const Value& properties) override;
    bool isReverting() const override;
    /// While the selected picture's frame waits for a release on the background, has it keep its selection at the
    /// next such release: an action recorded meanwhile goes with no deselection.
    void ignorePendingDeselect();
    /// Whether the selected picture's overlay takes a press at the stage point, rather than a panel's button beneath.
    bool overlayTakesPointerAt(const ImageControlContainer& overlay, Point point) const;

protected:
    Picture makePicture() override;
    Ref<ImageControlContainer> makeOverlay() override;
    /// None: the kit's frames set the selection themselves.
    void addNewImageListeners(const Picture&) override {}
    void reSelectedHandler() override;
    void cancelHandler() override;
    void startDragHandler(ResizingRectangleEvent& event) override;
    void stopDragHandler() override;
    void resizingImageSelectedHandler(ResizingRectangleEvent& event) override;

private:
    void deselectNow();
    bool ignoresChoice(const Ref<FramedPicture>& chosen) const;
    void choosePicture(const Picture& picture, const Picture& old);
    void chooseOverlay(const ImageControlContainer& overlay, bool repeat);
    void chooseNothing(const Picture& old);
    void notePreviousSelection(const Picture& old, bool repeat);
    void checkCopyButton();
    void showWarningAfterFail();

    Weak<App> appTarget_;
    Ref<App_ToolTip1> copyToolTip_;
    DelayedCall warningTimer_;
    DelayedCall copyCheckTimer_;

    bool setCurrentlySelectedImageInProgress_ = false;
    /// The running change of selection has its picture step under way already.
    bool selectInProgress_ = false;
    bool showingImageControlContainer_ = false;
    Weak<FramedPicture> prospectiveCurrentlySelectedImage_;
    /// The selection when the outermost running change began.
    Weak<ImageContainer1> truePreviouslySelectedImage_;
};

} // namespace velmora
