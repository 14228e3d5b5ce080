#pragma once

#include "core/display/Draw1.h"
#include "core/display/shapes/ShapeDirection.h"

namespace velmora {

class ButtonEvent;
class ColourScheme1;
class DropDownList1;
class List1;
class ListEvent;
class TextFormat1;

/// Builds a drop-down of text or picture rows as large as its button, and puts it in its own place in its parent.
///
///     const auto builder = DisplayObject1::create<DropDown1>(this, {{"textArray", labels}}, false);
///     builder->setReactToChangeFunction({this, &Panel::handleChoice});
///     builder->draw();
///     picker_ = builder->dropDownList();
class DropDown1 : public Draw1 {
    REFLECTED(DropDown1, Draw1)

public:
    void construct() override;
    void draw() override;

    /// Empty until the builder is drawn.
    const Ref<DropDownList1>& dropDownList() const { return dropDownList_; }

    // The builder measures as what it built.
    double width() const override;
    double height() const override;
    Rectangle getBounds(const Ref<DisplayObject>& space) const;

    double buttonWidth() const { return buttonWidth_; }
    void setButtonWidth(double width) { buttonWidth_ = width; }
    double buttonHeight() const { return buttonHeight_; }
    void setButtonHeight(double height) { buttonHeight_ = height; }
    const std::vector<std::string>& textArray() const { return textArray_; }
    void setTextArray(const std::vector<std::string>& texts) { textArray_ = texts; }
    /// Above 0, the font size of the rows and of the button.
    double dropDownTextSize() const { return dropDownTextSize_; }
    void setDropDownTextSize(double size) { dropDownTextSize_ = size; }
    ShapeDirection dropDownListFlyoutDirection() const { return direction_; }
    void setDropDownListFlyoutDirection(ShapeDirection direction) { direction_ = direction; }

    const Ref<ColourScheme1>& colourScheme() const { return colourScheme_; }
    /// Also gives both formats the scheme's text colour.
    void setColourScheme(const Ref<ColourScheme1>& scheme);
    const Ref<TextFormat1>& textFormatList() const { return textFormatList_; }
    void setTextFormatList(const Ref<TextFormat1>& format) { textFormatList_ = format; }
    const Ref<TextFormat1>& textFormatListBold() const { return textFormatListBold_; }
    void setTextFormatListBold(const Ref<TextFormat1>& format) { textFormatListBold_ = format; }

    /// When there are any, one row for each in place of the texts.
    void setListImages(const std::vector<Ref<DisplayObject>>& pictures) { listImages_ = pictures; }
    void setAutoScaleImage(bool fit) { autoScaleImage_ = fit; }
    /// Shown on the button in place of its label.
    void setDropDownImages(const std::vector<Ref<DisplayObject>>& pictures) { dropDownImages_ = pictures; }

    /// Where the list lies while it is out.
    void setAlternateListTarget(const Ref<DisplayObjectContainer>& target) { alternateListTarget_ = target; }
    /// Receives the drop-down in place of the builder's parent.
    void setDropDownTarget(const Ref<DisplayObjectContainer>& target) { dropDownTarget_ = target; }

    /// Hears a row being chosen, before the drop-down does.
    void setReactToChangeFunction(Callback<ListEvent&> work) { reactToChangeFunction_ = std::move(work); }
    /// Hears the button being clicked.
    void setClickHandler(Callback<ButtonEvent&> work) { clickHandler_ = std::move(work); }

private:
    Bag cellLook(double outlineThickness) const;
    Ref<List1> buildList();
    Bag pictureItem(const Ref<DisplayObject>& picture) const;
    Bag textItem(const std::string& text) const;
    void dressButton();
    void placeDropDown();

    double buttonWidth_ = 70;
    double buttonHeight_ = 30;
    double dropDownTextSize_ = NaN;
    ShapeDirection direction_ = ShapeDirection::Down;
    bool autoScaleImage_ = false;
    std::vector<std::string> textArray_{"Yes", "No"};
    std::vector<Ref<DisplayObject>> listImages_;
    std::vector<Ref<DisplayObject>> dropDownImages_;
    Ref<ColourScheme1> colourScheme_;
    Ref<TextFormat1> textFormatList_;
    Ref<TextFormat1> textFormatListBold_;
    Weak<DisplayObjectContainer> alternateListTarget_;
    Weak<DisplayObjectContainer> dropDownTarget_;
    Callback<ListEvent&> reactToChangeFunction_;
    Callback<ButtonEvent&> clickHandler_;
    Ref<DropDownList1> dropDownList_;
};

} // namespace velmora
