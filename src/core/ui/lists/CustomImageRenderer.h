#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class RollOverInteractiveObject;
class TextField;
class TextFormat1;

/// Where something sits across a row, and down it. The last three of each mean the same.
enum class CellAlign { Left, Right, Middle, Centre, Center };
TEXT_ENUM(CellAlign, "left", "right", "middle", "centre", "center")
enum class CellVAlign { Top, Bottom, Middle, Centre, Center };
TEXT_ENUM(CellVAlign, "top", "bottom", "middle", "centre", "center")

/// A row of a list: a background, a label, a picture and a roll-over overlay, set up from an item whose keys name the
/// row's properties.
class CustomImageRenderer : public Sprite {
    REFLECTED(CustomImageRenderer, Sprite)

public:
    void construct() override;

    /// The item that the row was made from. Keys that name no property are passed over.
    const Bag& data() const { return data_; }
    virtual void setData(const Bag& item);

    virtual void positionText();
    void positionDisplayImage();
    void scaleTheImage();
    /// Sizes the background and renews the overlay.
    void resizeBackground();

    /// Writing either places the label and the picture; the background is sized only when an item is applied.
    double rowWidth() const { return rowWidth_; }
    void setRowWidth(double width);
    double rowHeight() const { return rowHeight_; }
    virtual void setRowHeight(double height);

    bool selected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool allowMultipleSelection() const { return allowMultipleSelection_; }
    void setAllowMultipleSelection(bool allow) { allowMultipleSelection_ = allow; }
    /// The row's position when it was added.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    /// Free for the list's user.
    const Value& customValue() const { return customValue_; }
    void setCustomValue(const Value& value) { customValue_ = value; }

    /// In an item also "label".
    std::string labelText() const { return labelText_.value_or(""); }
    virtual void setLabelText(const std::string& text);
    /// Empty when the row has no label.
    const Ref<TextField>& labelTextField() const { return labelTextField_; }
    void setLabelTextField(const Ref<TextField>& field);
    Bag textFormatInit() const;
    /// Merges into the label's format.
    void setTextFormatInit(const Bag& bag);
    /// Above 0 the label's font size; otherwise the label only shrinks to fit.
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }

    const Ref<DisplayObject>& displayImage() const { return displayImage_; }
    void setDisplayImage(const Ref<DisplayObject>& image);
    bool autoScaleImage() const { return autoScaleImage_; }
    void setAutoScaleImage(bool fit) { autoScaleImage_ = fit; }

    const Ref<DisplayObject>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const Ref<DisplayObject>& background);
    bool useBackgroundImage() const { return useBackgroundImage_; }
    void setUseBackgroundImage(bool use) { useBackgroundImage_ = use; }
    /// Empty without a background.
    const Ref<RollOverInteractiveObject>& overlay() const { return overlay_; }

    CellAlign textHorizontalAlignment() const { return textHorizontalAlignment_; }
    void setTextHorizontalAlignment(CellAlign align);
    CellVAlign textVerticalAlignment() const { return textVerticalAlignment_; }
    void setTextVerticalAlignment(CellVAlign align);
    CellAlign imageHorizontalAlignment() const { return imageHorizontalAlignment_; }
    void setImageHorizontalAlignment(CellAlign align) { imageHorizontalAlignment_ = align; }
    CellVAlign imageVerticalAlignment() const { return imageVerticalAlignment_; }
    void setImageVerticalAlignment(CellVAlign align) { imageVerticalAlignment_ = align; }

    // Margins are fractions of the row's width or height.
    double leftCellMargin() const { return leftCellMargin_; }
    void setLeftCellMargin(double margin) { leftCellMargin_ = margin; }
    /// Above 0, the picture's left margin.
    double imageLeftCellMargin() const { return imageLeftCellMargin_; }
    void setImageLeftCellMargin(double margin) { imageLeftCellMargin_ = margin; }
    double rightCellMargin() const { return rightCellMargin_; }
    void setRightCellMargin(double margin) { rightCellMargin_ = margin; }
    double topCellMargin() const { return topCellMargin_; }
    void setTopCellMargin(double margin) { topCellMargin_ = margin; }
    /// For the label only.
    double bottomCellMargin() const { return bottomCellMargin_; }
    void setBottomCellMargin(double margin) { bottomCellMargin_ = margin; }

protected:
    /// Changes the state without marking the row.
    void storeSelected(bool selected) { selected_ = selected; }

private:
    static constexpr double DEFAULT_MARGIN = 0.05;

    bool applyItemKey(const std::string& key, const Value& value);
    void addLabelField(const std::string& text);
    void fitLabel();
    void resizeRow(double& side, double value);
    void placeInCell(DisplayObject& part, CellAlign align, CellVAlign vAlign, double leftMargin,
                     double bottomMargin) const;

    double rowWidth_ = 120;
    double rowHeight_ = 30;
    double fontSize_ = -1;
    double leftCellMargin_ = DEFAULT_MARGIN;
    double imageLeftCellMargin_ = 0;
    double rightCellMargin_ = DEFAULT_MARGIN;
    double topCellMargin_ = DEFAULT_MARGIN;
    double bottomCellMargin_ = DEFAULT_MARGIN;
    CellAlign textHorizontalAlignment_ = CellAlign::Left;
    CellAlign imageHorizontalAlignment_ = CellAlign::Left;
    CellVAlign textVerticalAlignment_ = CellVAlign::Center;
    CellVAlign imageVerticalAlignment_ = CellVAlign::Center;
    int index_ = 0;
    bool selected_ = false;
    bool allowMultipleSelection_ = false;
    bool autoScaleImage_ = false;
    bool useBackgroundImage_ = true;
    std::optional<std::string> labelText_;
    Value customValue_;
    Bag data_;
    Ref<TextFormat1> textFormat_;
    Ref<TextField> labelTextField_;
    Ref<DisplayObject> displayImage_;
    Ref<DisplayObject> backgroundImage_;
    Ref<RollOverInteractiveObject> overlay_;
};

} // namespace velmora
