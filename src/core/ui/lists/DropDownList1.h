#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class ButtonInteractiveObject;
class DrawPrimitive1;
class List1;
class Rectangle1;
class Triangle1;
class Tween;

/// A button with a corner mark and a list that slides out at its edge. Owners listen to the list.
class DropDownList1 : public Sprite {
    REFLECTED(DropDownList1, Sprite)

public:
    void construct() override;

    /// The drop-down measures as its button's face, wherever the list is.
    double width() const override;
    double height() const override;
    Rectangle getBounds(const Ref<DisplayObject>& space) const;

    /// Slides the list out when it is in, and in when it is out. The button's `CLICK_END` calls this.
    void toggleList();
    /// What any press on the stage and any key do.
    void stageClickToggleList();
    void addItem(const Bag& item);
    /// Makes the face as wide as a row.
    void resizeButtonImage();
    /// Puts the list and its mask just below the button.
    void placeList();

    const Ref<List1>& ddlist() const { return ddlist_; }
    void setDdlist(const Ref<List1>& list);
    const Ref<DrawPrimitive1>& dropDownButtonImage() const { return dropDownButtonImage_; }
    /// Makes a new button over the face.
    void setDropDownButtonImage(const Ref<DrawPrimitive1>& face);
    const Ref<ButtonInteractiveObject>& dropDownButton() const { return dropDownButton_; }
    const Ref<Rectangle1>& listMask() const { return listMask_; }
    /// The latest slide.
    const Ref<Tween>& myTween() const { return myTween_; }

    /// Where the list lies while it is out; when empty, in the drop-down itself.
    Ref<DisplayObjectContainer> listTarget() const { return listTarget_; }
    void setListTarget(const Ref<DisplayObjectContainer>& target) { listTarget_ = target; }
    /// While set, the next press or key only clears it.
    bool ignoreStageClick() const { return ignoreStageClick_; }
    void setIgnoreStageClick(bool ignore) { ignoreStageClick_ = ignore; }

    /// The pictures that the button shows, one for each row.
    const std::vector<Ref<DisplayObject>>& dropDownImages() const { return dropDownImages_; }
    void setDropDownImages(std::vector<Ref<DisplayObject>> pictures);
    void addDropDownItem(const Ref<DisplayObject>& picture);
    /// A position past the last picture counts as the last.
    void showImageAtIndex(int position = 0);
    int defaultImageIndex() const { return defaultImageIndex_; }
    void setDefaultImageIndex(int position);

private:
    bool isListShowing() const;
    void addCornerMark();
    void centreOnFace(DisplayObject& picture) const;
    void hideImages();
    void handleRowChoice();
    void listenToStage();
    /// A resize of the window takes an open list away at once.
    void closeOnResize();
    void ignoreStage();
    void handleRemovedFromStage();
    void putListAway();

    Ref<List1> ddlist_;
    Ref<Rectangle1> listMask_;
    Ref<DrawPrimitive1> dropDownButtonImage_;
    Ref<ButtonInteractiveObject> dropDownButton_;
    Ref<Triangle1> cornerMark_;
    Ref<Tween> myTween_;
    Weak<DisplayObjectContainer> listTarget_;
    std::vector<Ref<DisplayObject>> dropDownImages_;
    int defaultImageIndex_ = 0;
    bool ignoreStageClick_ = false;
    bool slidingIn_ = false;
};

} // namespace velmora
